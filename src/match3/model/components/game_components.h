// The records of the game context beyond the element data. Entities name one another by id; -1 is no entity.
#pragma once

#include <optional>
#include <vector>

#include "match3/model/animation_id.h"
#include "match3/model/components/element_data.h"

namespace calverin {

// The field, and an element's place on it.

struct FieldComponent {
    int width = 0;
    int height = 0;
};

struct IdComponent {
    int value = 0;
};

struct PositionComponent {
    Position value;
};

struct CoverLayerComponent {
    CoverPositionIndex index = CoverPositionIndex::None;
};

struct SubstrateLayerComponent {
    SubstratePositionIndex index = SubstratePositionIndex::None;
};

struct StructureLowerPositionComponent {
    StructureLowerPositionIndex index = StructureLowerPositionIndex::None;
};

struct StructureUpperPositionComponent {
    StructureUpperPositionIndex index = StructureUpperPositionIndex::None;
};

/// On every cell of a belt: the id of the belt's head.
struct ConveyorCellComponent {
    int conveyorId = 0;
};

struct ConveyorNextPositionComponent {
    Position next;
};

/// On every part of a statuette, its head included.
struct StatuetteComponent {
    int headEntityId = 0;
};

/// A follower and the element that it follows each hold the other's id.
struct FollowLinkComponent {
    int elementId = 0;
};

/// A random-element placeholder and the crystal drawn for it each hold the other's id.
struct GeneratedComponent {
    int entityId = 0;
};

// Swaps, matches and combos.

/// On both elements of a swap; the steps of the swap act through the one where the gesture began.
struct SwapIntentComponent {
    int linkedId = 0;
    bool isSource = false;
};

struct MatchedComponent {
    unsigned matchId = 0;
};

/// On a matched element that went into a new combo.
struct MatchedComboComponent {
    ComboType comboType = ComboType::None;
};

/// On the game-data entity: the id of the next match. Written in place.
struct MatchIdComponent {
    unsigned value = 0;
};

/// The colour of the element that a rainbow was swapped with.
struct ComboActivateColorComponent {
    ElementColor color = ElementColor::None;
};

/// The matched elements that formed a combo; a new component has no list at all.
struct ComboMatchComponent {
    std::optional<std::vector<int>> elementIds;
};

/// On an entity of its own, made when two combos are swapped.
struct SuperComboComponent {
    SuperComboType superComboType = SuperComboType::None;
    int sourceId = 0;
    int targetId = 0;
};

/// Collecting the combo gives the accumulative bonus `count` times `multiplier` lightnings.
struct LightningGenerateComponent {
    int count = 0;
    int multiplier = 1;
};

/// A request and the element that it chose each hold the other's id.
struct TargetComponent {
    int entityId = 0;
};

// Damage.

/// Damage pending on an element.
struct HitComponent {
    int damage = 1;
};

/// On an entity of its own with a `Position`: damage for the cell's cover first, then for the element under it.
struct TopDownHitComponent {
    int damage = 1;
    HitSourceType sourceType = HitSourceType::None;
};

/// Health already lost that the rules have yet to react to.
struct HealthLossComponent {
    int value = 0;
};

// Movement.

/// The element waits above column `x` to enter the field.
struct EntryLineComponent {
    int x = 0;
};

/// The last step of a fall, until the view takes it. A further step overwrites it in place.
struct FallingPathComponent {
    bool isAdded = false;
    bool isPortal = false;
    Position startPosition;
    Position targetPosition;
};

/// A move outside gravity; `throughTheEdge` shows it leaving the board and coming back, as a belt wraps round.
struct ChangePositionIntentComponent {
    Position targetPosition;
    bool throughTheEdge = false;
};

// Turns and goals.

struct TurnCounterComponent {
    int turnCount = 0;
};

struct GoalElementComponent {
    int goalIndex = 0;
};

// Views and animations.

/// The element's view entity, and whether that has its scene object yet.
struct ViewElementComponent {
    int viewElementId = 0;
    bool isCreated = false;
};

struct AnimationIntentComponent {
    AnimationId animationId = AnimationId::None;
};

/// The animation entity that runs on this entity's behalf.
struct AnimationLinkComponent {
    int animationEntityId = 0;
};

/// The speed at which the element landed.
struct FallFadeAnimateIntentComponent {
    float speed = 0;
};

struct GoalElementCollectAnimationIntentComponent {
    int goalIndex = 0;
};

struct LoseHealthAnimationIntentComponent {
    int healthLeft = 0;
};

/// The cell that the element stood on before the shuffle.
struct ShuffleAnimationIntentComponent {
    Position initialPos;
};

}  // namespace calverin
