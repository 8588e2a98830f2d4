/*
 * Builds elements by putting flags and components on an entity in a fixed order. Arguments that
 * can be refused are checked before an entity is created or changed. Combos share a common base
 * and a common finish, and conveyor cells share one helper. How an element behaves follows from
 * its flags: the fall rules, for example, look at `MainLayer`, `Fallable` and `CellFallBlock`, not
 * at its kind.
 */
#include "match3/rules/entity_factory.h"

#include <algorithm>

#include "match3/level/gameplay_settings.h"
#include "match3/model/queries/entity_queries.h"
#include "support/log/log_util.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// Groups see every step, so the order in which an element gets its components is part of the rules.
GameEntity& RaiseFlags(GameEntity& entity, std::initializer_list<GameMatcher> flags) {
    for (const GameMatcher flag : flags) {
        entity.SetFlag(flag, true);
    }
    return entity;
}

// `MainLayer` comes after the flags of the kind, so a group that waits for it finds a combo whose
// kind is already known. With 0 lightnings the component is left out, not added with a zero.
GameEntity& FinishCombo(GameEntity& combo, std::initializer_list<GameMatcher> flags, int lightnings) {
    RaiseFlags(combo, flags).setMainLayer(true);
    if (lightnings > 0) {
        combo.AddLightningGenerate(lightnings, 1);
    }
    return combo;
}

GameEntity& MakeConveyorCell(GameEntity& cell, int conveyorId) {
    RaiseFlags(cell, {GameMatcher::FieldElement, GameMatcher::FieldStructureLayer});
    cell.AddStructureLowerPosition(StructureLowerPositionIndex::Conveyor);
    cell.AddConveyorCell(conveyorId);
    return cell;
}

template <class Enum>
void RefuseNone(Enum value, std::string_view paramName) {
    if (value == Enum::None) {
        ThrowInvalidEnum(paramName, value);
    }
}

// Callers run this before `CreateEntity`; an entity made first would stay in the context half
// built when it throws.
void RefuseOutside(const Range& range, int value, std::string_view paramName = "lives") {
    if (!range.Contains(value)) {
        throw ArgumentOutOfRangeException(paramName);
    }
}

bool IsStatuetteSize(int width, int height) {
    const auto& sizes = GameplaySettings::statuetteSizes;
    // The shorter side is compared with the width of an entry, so one entry serves both
    // orientations: 2 by 1 and 1 by 2 are both looked up as 1 by 2. Entries must therefore have a
    // width no greater than their height.
    return std::any_of(sizes.begin(), sizes.end(), [&](const auto& size) {
        return size.width == std::min(width, height) && size.height == std::max(width, height);
    });
}

}  // namespace

// With `MainLayer` but without `Fallable`, it fills its cell and stops what would fall through it.
GameEntity& EntityFactory::CreateRandomElement() {
    using enum GameMatcher;
    return CreateWith({RandomElement, FieldElement, MainLayer});
}

GameEntity& EntityFactory::CreateCrystal(ElementColor color, GameEntity* entity) {
    using enum GameMatcher;
    if (color == ElementColor::None) {
        throw ArgumentException(Concat(color, " is not supported."), "color");
    }
    // `Color` is added last, so a group that matches on `Matchable` sees the crystal before it has
    // a colour. A given entity goes through the same steps as a new one.
    GameEntity& crystal = RaiseFlags(entity ? *entity : _game.CreateEntity(), {Crystal, FieldElement, MainLayer});
    crystal.AddHealth(1);
    RaiseFlags(crystal, {Selectable, Swappable, Fallable, Matchable});
    crystal.AddColor(color);
    return crystal;
}

GameEntity& EntityFactory::CreateRandomCrystal(IRandomGenerator& randomGenerator, ElementColor elementColor) {
    // A fixed colour leaves the generator untouched, and with it the sequence of later draws.
    return CreateCrystal(elementColor == ElementColor::None ? randomGenerator.GetRandom(kElementColors) : elementColor);
}

GameEntity& EntityFactory::CreateBombCombo(bool withLightning) {
    using enum GameMatcher;
    return FinishCombo(CreateComboBase(), {BombCombo, ComboSwapActivatable, ComboTouchActivatable},
                       withLightning ? 2 : 0);
}

GameEntity& EntityFactory::CreateRainbowCombo(bool withLightning) {
    using enum GameMatcher;
    return FinishCombo(CreateComboBase(), {RainbowCombo, SameSwapActivatable, ComboSwapWithColorActivatable},
                       withLightning ? 2 : 0);
}

GameEntity& EntityFactory::CreateDynamiteCombo(bool withLightning) {
    using enum GameMatcher;
    return FinishCombo(CreateComboBase(), {DynamiteCombo, ComboSwapActivatable, ComboTouchActivatable},
                       withLightning ? 3 : 0);
}

GameEntity& EntityFactory::CreateLineCombo(Axis2D effectAxis, bool withLightning) {
    using enum GameMatcher;
    if (effectAxis == Axis2D::None) {
        throw ArgumentOutOfRangeException("effectAxis", Concat(effectAxis, " is not supported."));
    }
    GameEntity& line = CreateComboBase();
    // The axis stands in for a flag of the kind, and is in place before `FinishCombo` raises
    // `MainLayer`.
    line.AddLineCombo(effectAxis);
    return FinishCombo(line, {ComboSwapActivatable, ComboTouchActivatable}, withLightning ? 1 : 0);
}

GameEntity& EntityFactory::CreateRandomCombo(IRandomGenerator& randomGenerator, ComboType comboType,
                                             bool generateLighting) {
    // The number of draws depends on the kind: `None` that comes out as `Line` takes two, a given
    // `Line` one for its axis, a given `Bomb` none.
    switch (comboType == ComboType::None ? randomGenerator.GetRandom(kComboTypes) : comboType) {
        case ComboType::Line:
            return CreateLineCombo(randomGenerator.NextFlag() ? Axis2D::Horizontal : Axis2D::Vertical,
                                   generateLighting);
        case ComboType::Bomb:
            return CreateBombCombo(generateLighting);
        case ComboType::Rainbow:
            return CreateRainbowCombo(generateLighting);
        case ComboType::Dynamite:
            return CreateDynamiteCombo(generateLighting);
        default:
            ThrowInvalidEnum("comboType", comboType);
    }
}

GameEntity& EntityFactory::CreateSuperCombo(SuperComboType superComboType, int sourceEntityId, int targetEntityId) {
    RefuseNone(superComboType, "superComboType");
    GameEntity& superCombo = _game.CreateEntity();
    // Holds the two sources by id and gets no field flags, so it is not itself an element of the
    // field.
    superCombo.AddSuperCombo(superComboType, sourceEntityId, targetEntityId);
    return superCombo;
}

GameEntity& EntityFactory::CreateCrate(int lives) {
    using enum GameMatcher;
    RefuseOutside(GameplaySettings::crateLives, lives);
    GameEntity& crate = CreateWith({FieldElement, Crate, MainLayer});
    crate.AddHealth(lives);
    // Raised after `Health`, so a group on this flag finds the lives already there.
    return RaiseFlags(crate, {HitByMatchAdjacency});
}

GameEntity& EntityFactory::CreateRock(int lives) {
    using enum GameMatcher;
    RefuseOutside(GameplaySettings::rockLives, lives);
    GameEntity& rock = CreateWith({FieldElement, Rock, MainLayer});
    rock.AddHealth(lives);
    return rock;
}

GameEntity& EntityFactory::CreateButton() {
    using enum GameMatcher;
    GameEntity& button = CreateWith({FieldElement, Button, MainLayer});
    button.AddHealth(1);
    return RaiseFlags(button, {Selectable, Swappable, Fallable, HitByMatchAdjacency, ExplosiveWaveBlock});
}

GameEntity& EntityFactory::CreateKey() {
    using enum GameMatcher;
    return CreateWith(
        {FieldElement, Key, MainLayer, Selectable, Swappable, Fallable, ReachBottomCollect, ShuffleIgnore});
}

// Colour and crystal count are added before `MainLayer`, so groups on that layer can read them.
// The lives come from the settings and do not depend on `numCrystals`.
GameEntity& EntityFactory::CreateCasket(ElementColor color, int numCrystals) {
    RefuseNone(color, "color");
    RefuseOutside(GameplaySettings::casketCrystals, numCrystals, "numCrystals");
    GameEntity& casket = CreateWith({GameMatcher::FieldElement});
    casket.AddColor(color);
    casket.AddCasket(numCrystals);
    casket.setMainLayer(true);
    casket.AddHealth(GameplaySettings::CASKET_LIVES);
    casket.setHitByMatchAdjacency(true);
    return casket;
}

// Without `MainLayer` it can share a cell with an element that has it. `CellFallBlock` then holds
// that element in place and keeps others from falling in.
GameEntity& EntityFactory::CreateChain(int lives) {
    using enum GameMatcher;
    RefuseOutside(GameplaySettings::chainLives, lives);
    GameEntity& chain = CreateWith({FieldElement, Chain});
    chain.AddCoverLayer(CoverPositionIndex::Chain);
    chain.AddHealth(lives);
    return RaiseFlags(chain, {CellFallBlock});
}

// Has no `CellFallBlock`, so unlike a chain it does not by itself stop falls into or out of its
// cell.
GameEntity& EntityFactory::CreateIce(int lives) {
    using enum GameMatcher;
    RefuseOutside(GameplaySettings::iceLives, lives);
    GameEntity& ice = CreateWith({FieldElement, Ice, Follower, PermitSelection});
    ice.AddCoverLayer(CoverPositionIndex::Ice);
    ice.AddHealth(lives);
    return ice;
}

GameEntity& EntityFactory::CreateSpiderWeb(int lives) {
    using enum GameMatcher;
    RefuseOutside(GameplaySettings::spiderWebLives, lives);
    GameEntity& web = CreateWith({FieldElement, SpiderWeb});
    web.AddCoverLayer(CoverPositionIndex::SpiderWeb);
    web.AddHealth(lives);
    return RaiseFlags(web, {CellFallBlock, MatchLockBlock, HitByMatchAdjacency});
}

GameEntity& EntityFactory::CreateGlass(int lives) {
    using enum GameMatcher;
    RefuseOutside(GameplaySettings::glassLives, lives);
    GameEntity& glass = CreateWith({FieldElement, Glass});
    glass.AddSubstrateLayer(SubstratePositionIndex::Glass);
    glass.AddHealth(lives);
    return glass;
}

// `Bottom` is logged and then built like the other directions, while `None` and a size missing
// from the settings throw before an entity exists.
std::vector<GameEntity*> EntityFactory::CreateStatuette(Direction2D direction, int width, int height) {
    if (direction == Direction2D::Bottom) {
        LogUtil::Error("Upside down statuette created!", typeName());
    }
    RefuseNone(direction, "direction");
    if (!IsStatuetteSize(width, height)) {
        throw ArgumentException(Concat("Incorrect statuette size : ", width, "x", height));
    }

    GameEntity& head = _game.CreateEntity();
    head.AddSize(static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height));
    head.AddStatuetteHead(direction);
    const int headId = GetId(head);

    std::vector<GameEntity*> parts;
    for (int i = 0; i < width * height; ++i) {
        // The head is also part 0, so it carries its own id in `Statuette` and any part leads to
        // the head in the same way. A size of 2 by 3 would give 6 parts, of which 5 are created
        // here.
        GameEntity& part = i == 0 ? head : _game.CreateEntity();
        part.setFieldElement(true);
        part.AddSubstrateLayer(SubstratePositionIndex::Statuette);
        part.AddStatuette(headId);
        parts.push_back(&part);
    }
    return parts;
}

GameEntity& EntityFactory::CreateSpace() {
    using enum GameMatcher;
    return CreateWith({Space, FieldStructureLayer, FieldElement, ViewLess});
}

// The axis is that of the movement it stops, as the fall rules read it: `Vertical` closes the top
// edge of its cell, `Horizontal` the left edge. A wall under a cell therefore belongs to the cell
// below.
GameEntity& EntityFactory::CreateBarrier(Axis2D blockAxis) {
    using enum GameMatcher;
    RefuseNone(blockAxis, "blockAxis");
    GameEntity& barrier = CreateWith({FieldElement, FieldStructureLayer});
    barrier.AddStructureUpperPosition(StructureUpperPositionIndex::Barrier);
    barrier.AddBarrier(blockAxis);
    return barrier;
}

// The two ends have to name each other. For `In` the target is the cell where the element comes
// out; for `Out` it is the entry cell, and `CanFallInto` refuses arrivals from anywhere else.
GameEntity& EntityFactory::CreatePortal(PortalType type, Position targetPosition) {
    using enum GameMatcher;
    RefuseNone(type, "type");
    GameEntity& portal = CreateWith({FieldElement, FieldStructureLayer});
    portal.AddPortal(type, targetPosition);
    return portal;
}

GameEntity& EntityFactory::CreateConveyorHead(bool isClockwise) {
    GameEntity& head = _game.CreateEntity();
    // The head's own id serves as the conveyor's id, so the entity must exist before its
    // `ConveyorCell` is filled in.
    MakeConveyorCell(head, GetId(head)).AddConveyor(isClockwise);
    return head;
}

GameEntity& EntityFactory::CreateConveyorCell(int conveyorId) {
    return MakeConveyorCell(_game.CreateEntity(), conveyorId);
}

GameEntity& EntityFactory::CreateConveyorPlate() {
    using enum GameMatcher;
    GameEntity& plate = CreateWith({FieldElement, FieldStructureLayer});
    plate.AddStructureLowerPosition(StructureLowerPositionIndex::ConveyorPlate);
    return RaiseFlags(plate, {ConveyorPlate});
}

GameEntity& EntityFactory::CreateWith(std::initializer_list<GameMatcher> flags) {
    return RaiseFlags(_game.CreateEntity(), flags);
}

// `MainLayer` is left to `FinishCombo`. Neither of them adds `Health`, unlike `CreateCrystal`.
GameEntity& EntityFactory::CreateComboBase() {
    using enum GameMatcher;
    return CreateWith({FieldElement, Fallable, Selectable, Swappable});
}

}  // namespace calverin
