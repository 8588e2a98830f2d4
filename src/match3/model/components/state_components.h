// The records of the state context: the state machine, moves, boosters, goals, and hits and actions on their way.
#pragma once

#include <optional>
#include <vector>

#include "base/object.h"
#include "match3/model/board_types.h"
#include "match3/model/game_state.h"
#include "match3/model/level/booster_type.h"
#include "match3/model/position.h"

namespace calverin {

class IAnyBonusCoinsListener;
class IGoal;
class ILeaveGameDelegate;
class IProbabilitySet;
class IShowLevelGoalsWindowTask;
template <class T>
class IModelList;

// The level and its state machine.

struct GameStateComponent {
    GameState current = GameState::None;
    GameState previous = GameState::None;
};

struct LevelComponent {
    int value = 0;
};

struct ColorProbabilityComponent {
    Ref<IProbabilitySet> value;
};

/// The list of the level's parameters itself; the rules count on its goals.
struct GoalsComponent {
    Ref<IModelList<Ref<IGoal>>> current;
};

/// On the intent that waits for the goals window.
struct LevelGoalsWindowOpenedComponent {
    Ref<IShowLevelGoalsWindowTask> showTask;
};

struct TutorialComponent {
    bool isStepInProgress = false;
};

/// Comes with every intent to fail the level.
struct FinishGameReasonComponent {
    FinishGameReason reason = FinishGameReason::None;
};

/// On the game-state entity, once the result has been reported.
struct FinishGameComponent {
    GameFinishState state = GameFinishState::None;
    Ref<ILeaveGameDelegate> leaveGameDelegate;
};

// Moves.

struct MovesStateComponent {
    /// What the level grants.
    int count = 0;
    int addedCount = 0;
    /// Unspent moves already turned into bonuses.
    int activatedCount = 0;
    /// How often more moves have been offered.
    int outOfMovesCount = 0;
};

struct AddMovesComponent {
    int count = 0;
    AddMovesSource source = AddMovesSource::None;
};

/// Moves bought outside the board, on their way to become an `AddMoves`.
struct AdditionalMovesComponent {
    int count = 0;
};

struct OutOfMovesComponent {
    OutOfMovesState state = OutOfMovesState::None;
};

/// The move that the search found. A combo to tap has `secondaryTargetId` -1 and no list of matched elements.
struct AvailablePlayerActionComponent {
    int primaryTargetId = 0;
    int secondaryTargetId = 0;
    std::optional<std::vector<int>> matchedElementIds;
};

struct PlayerActionFilterComponent {
    PlayerActionFilter filter = PlayerActionFilter::None;
};

// Boosters.

struct ActiveBoosterComponent {
    BoosterType type = BoosterType::None;
    /// The player has touched a valid target. Written in place.
    bool isUsed = false;
};

/// The active boosters spent; absent until the first.
struct ActiveBoosterCounterComponent {
    int value = 0;
};

struct PassiveBoosterBombsComponent {
    int comboCount = 0;
};

struct PassiveBoosterMovesComponent {
    int movesCount = 0;
};

// Hits.

/// A hit on whatever stands in the cell once no animation holds it back.
struct HitIntentComponent {
    Position position;
    HitSourceType hitSourceType = HitSourceType::None;
};

struct HitAppliedComponent {
    Position position;
};

struct RadialHitComponent {
    Position center;
    HitRadius radius = HitRadius::None;
};

/// A super-combo's explosion: the whole field, or a rough circle and lines of that thickness (both ways for `None`).
struct ExplodeComponent {
    int radius = 0;
    int thickness = 0;
    Axis2D axis = Axis2D::None;
    bool wholeField = false;
};

// Actions.

/// A pending board action and the entity that it concerns, or -1.
struct ActionComponent {
    ActionType type = ActionType::None;
    int entityId = 0;
};

struct BonusComponent {
    ComboType type = ComboType::None;
};

/// Asks for a crystal or a combo; the entity's `Color` or combo component says which, else chance does.
struct BuildElementComponent {
    ElementType elementType = ElementType::None;
    bool activate = false;
};

struct SelectTargetComponent {
    SelectTargetType type = SelectTargetType::None;
};

/// The element that acts: the one built for a request, or the one that caused a hit.
struct SourceComponent {
    int entityId = 0;
};

// Coins.

/// One gain, and the cell of the combo that earned it.
struct BonusCoinsComponent {
    int coins = 0;
    Position position;
};

struct CollectedCoinsComponent {
    int level = 0;
    int bonus = 0;
};

struct AnyBonusCoinsListenerComponent {
    std::vector<IAnyBonusCoinsListener*> value;
};

}  // namespace calverin
