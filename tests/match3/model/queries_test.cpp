/*
 * Checks the read-only questions and small commands that rules ask of the board, the state and the
 * animations. The fixture owns a fresh set of contexts and a factory bound to the game context;
 * tests create elements, place them with Put and query the result. Elements often share the
 * default cell (0, 0), which is how covers and the things beneath them are stacked. Tests that
 * expect a warning capture the log before making the call that writes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_harness/log_capture.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/entity_factory.h"

namespace calverin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Queries : public testing::Test {
protected:
    // Adds the position and hands the element back, so creation, placement and further changes fit
    // in one expression. It must be called once per element unless the position was removed.
    static GameEntity& Put(GameEntity& element, Position cell = {}) {
        element.AddPosition(cell);
        return element;
    }

    /// One column from the top: '.' is a plain cell, ' ' a hole, '=' a bare belt, '#' a belt with a plate, and 'I' and
    /// 'O' are the ends of portals.
    void BuildColumn(std::string_view cells) {
        // The reset lets one test build many columns in turn, since SetField throws when the
        // context already has a field.
        contexts.Reset();
        game.SetField(1, static_cast<int>(cells.size()));
        for (Position cell; const char kind : cells) {
            if (kind == ' ') {
                Put(make->CreateSpace(), cell);
            } else if (kind == 'I' || kind == 'O') {
                Put(make->CreatePortal(kind == 'I' ? PortalType::In : PortalType::Out, {}), cell);
            } else if (kind != '.') {
                // Reached for both '=' and '#'. The plate is a separate element, added to the same
                // cell below.
                Put(make->CreateConveyorCell(0), cell);
            }
            if (kind == '#') {
                Put(make->CreateConveyorPlate(), cell);
            }
            ++cell.y;
        }
    }

    // Members are initialised in declaration order, so contexts must stay first: the two
    // references and the factory are built from it.
    Contexts contexts;
    GameContext& game = contexts.game;
    StateContext& state = contexts.state;
    Ref<EntityFactory> make = Make<EntityFactory>(game);
};

TEST_F(Queries, AColumnIsEnteredAtItsFirstRealCellAndLeftAtItsLast) {
    // A value of -1 means that there is no such cell. In " O." the first real cell is the exit of
    // a portal, so nothing enters the column from above. In ".OI" the last one leads into a
    // portal, so nothing leaves there.
    const struct {
        std::string_view column;
        int entry;
        int exit;
    } cases[] = {{"...", 0, 2}, {"  .", 2, 2},  {".. ", 0, 1}, {"   ", -1, -1},
                 {"=#.", 1, 2}, {" O.", -1, 2}, {".OI", 0, -1}};
    for (const auto& [column, entry, exit] : cases) {
        SCOPED_TRACE(column);
        BuildColumn(column);
        EXPECT_EQ(GetEntryPositionY(game, 0), entry);
        // The field is one cell wide, so column 1 lies outside it and has no entry.
        EXPECT_EQ(GetEntryPositionY(game, 1), -1);
        for (int y = 0; y < 3; ++y) {
            // At most one row may answer true, and none does when exit is -1.
            EXPECT_EQ(IsExitPosition(game, {0, y}), y == exit);
        }
    }
}

TEST_F(Queries, ACellIsAvailableUnlessSomethingHoldsIt) {
    BuildColumn(" =#...");
    Put(make->CreateChain(1), {0, 3});
    Put(make->CreateIce(1), {0, 4});
    Put(make->CreateCrystal(ElementColor::Red), {0, 5}).setCollected(true);
    // From the top: a hole, a bare belt, a belt with a plate, a chain, ice, and a crystal already
    // collected. The plate makes a belt usable, and ice, unlike a chain, does not hold its cell.
    const bool expected[] = {false, false, true, false, true, false};
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(IsPositionAvailable(game, {0, y}), expected[y]) << y;
    }
    // A collected crystal keeps its cell until the caller asks to ignore collected ones. Ignoring
    // destroyed ones does not cover it, because the two marks are separate.
    EXPECT_TRUE(IsPositionAvailable(game, {0, 5}, ElementQueryParams::IgnoreCollected));
    EXPECT_FALSE(IsPositionAvailable(game, {0, 5}, ElementQueryParams::IgnoreDestroyed));
}

TEST_F(Queries, ACoverTakesHitsFirstAndOnlyIceLetsTouchesThrough) {
    GameEntity& crystal = Put(make->CreateCrystal(ElementColor::Red));
    GameEntity& chain = Put(make->CreateChain(1));
    EXPECT_EQ(GetHittableElementAtPos(game, {}), &chain);
    EXPECT_FALSE(IsSwappableElement(game, crystal));

    // A collected cover no longer shields, so the next hit goes to the crystal although the chain
    // entity still exists.
    chain.setCollected(true);
    EXPECT_EQ(GetHittableElementAtPos(game, {}), &crystal);
    Put(make->CreateIce(1));
    // Under ice the crystal counts as covered yet can still be selected, so neither query can
    // replace the other.
    EXPECT_TRUE(IsSelectableElement(game, crystal));
    EXPECT_FALSE(IsUncoveredElement(game, crystal));
    // Nothing stands on (5, 5), so the lookup finds no element and the query must answer false for
    // that.
    EXPECT_FALSE(IsSelectableElement(game, GetMainLayerElementAtPos(game, {5, 5})));
}

TEST_F(Queries, AFakeNeighborIsBeyondAnEdgeOrElseInAHole) {
    game.SetField(9, 9);
    Put(make->CreateSpace(), {4, 3});
    Put(make->CreateSpace(), {3, 4});
    Put(make->CreateSpace(), {7, 4});
    // These cases fix the priorities. At (0, 0) the left edge wins over the top one. At (8, 4) the
    // right edge wins over the hole on the left at (7, 4). At (3, 3), with holes to the right and
    // below, the right one is taken. A cell with neither, such as (1, 1), gets itself back.
    const std::pair<Position, Position> cases[] = {{{0, 0}, {-1, 0}}, {{4, 0}, {4, -1}}, {{8, 4}, {9, 4}},
                                                   {{4, 8}, {4, 9}},  {{3, 3}, {4, 3}},  {{1, 1}, {1, 1}}};
    for (const auto& [cell, neighbor] : cases) {
        EXPECT_EQ(GetFakeNeighbor(cell, game), neighbor);
    }
}

TEST_F(Queries, EveryKindOfElementTellsItsTypeLayerAndViewState) {
    const struct {
        GameEntity& element;
        ElementType type;
        const char* viewState;
    } cases[] = {
        {make->CreateCrystal(ElementColor::Red), ElementType::Crystal, "IdleRed_1"},
        {make->CreateLineCombo(Axis2D::Vertical), ElementType::Combo, "Idle"},
        {make->CreateRandomElement(), ElementType::Random, "Idle"},
        {make->CreateGlass(2), ElementType::Glass, "Idle_2"},
        {*make->CreateStatuette(Direction2D::Left, 4, 2)[0], ElementType::Statuette, "Idle_2x4"},
        {make->CreateSpace(), ElementType::Space, "Idle"},
        {make->CreateChain(3), ElementType::Chain, "Idle_3"},
        {make->CreateCrate(2), ElementType::Crate, "Idle_2"},
        {make->CreateButton(), ElementType::Button, "Idle_1"},
        {make->CreateKey(), ElementType::Key, "Idle"},
        {make->CreateIce(1), ElementType::Ice, "Idle_1"},
        {make->CreateConveyorHead(true), ElementType::Conveyor, "Idle"},
        {make->CreateConveyorPlate(), ElementType::ConveyorPlate, "Idle"},
        {make->CreateCasket(ElementColor::Blue, 4), ElementType::Casket, "Idle_3"},
        {make->CreateBarrier(Axis2D::Vertical), ElementType::Barrier, "Idle"},
        {make->CreateRock(1), ElementType::Rock, "Idle_1"},
        {make->CreatePortal(PortalType::Out, {}), ElementType::Portal, "OutIdle"},
        {make->CreateSpiderWeb(4), ElementType::SpiderWeb, "Idle_4"},
    };
    for (const auto& [element, type, viewState] : cases) {
        SCOPED_TRACE(element.ToString());
        // Before it is placed, an element reports no type at all, so the type must be read after
        // Put.
        EXPECT_EQ(GetElementType(element), ElementType::None);
        Put(element);
        EXPECT_EQ(GetElementType(element), type);
        EXPECT_EQ(GameElementViewState(element), viewState);
        // The factory sets the layer flags on the entity, while these helpers derive the layer
        // from the type. A new element kind has to agree in both places.
        EXPECT_EQ(element.isMainLayer(), IsMainLayer(type));
        EXPECT_EQ(element.hasCoverLayer(), IsCoverLayer(type));
        EXPECT_EQ(element.hasSubstrateLayer(), GetLayerType(type) == ElementLayerType::Substrate);
    }
}

TEST_F(Queries, CombosPairInEitherOrderAndABoosterCannotHitARainbow) {
    GameEntity& bomb = Put(make->CreateBombCombo());
    GameEntity& rainbow = Put(make->CreateRainbowCombo());
    EXPECT_EQ(GetSuperComboType(bomb, rainbow), SuperComboType::RainbowBomb);
    EXPECT_EQ(GetSuperComboType(rainbow, bomb), SuperComboType::RainbowBomb);
    EXPECT_EQ(GetSuperComboType(bomb, make->CreateKey()), SuperComboType::None);
    // Two rainbows count as the same element, but two bombs do not, so the comparison is not
    // simply one of combo types.
    EXPECT_TRUE(IsSameElementTo(rainbow, Put(make->CreateRainbowCombo())));
    EXPECT_FALSE(IsSameElementTo(bomb, Put(make->CreateBombCombo())));

    EXPECT_TRUE(IsActiveBoosterValidTarget(bomb));
    EXPECT_FALSE(IsActiveBoosterValidTarget(rainbow));
    // A running animation lock is enough to rule out a target that was valid a moment before.
    bomb.setAnimationLocked(true);
    EXPECT_FALSE(IsActiveBoosterValidTarget(bomb));
}

TEST_F(Queries, HitsAddUpAndAMatchLockStopsOnlyTrials) {
    LogCapture log;
    GameEntity& crystal = make->CreateCrystal(ElementColor::Red);
    DirectHit(crystal);
    // A second hit before the first is handled adds to the damage rather than replacing it.
    DirectHit(crystal);
    EXPECT_EQ(crystal.hit().damage, 2);

    // The crystal has no position yet, so the call can only warn. Once it is placed at (1, 2), the
    // same call produces a TopDownHit there.
    TopDownHit(crystal, game, HitSourceType::Hammer);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("(no position)")));
    TopDownHit(Put(crystal, {1, 2}), game, HitSourceType::Hammer);
    EXPECT_EQ(game.GetGroup(GameMatcher::TopDownHit).GetSingleEntity()->position().value, (Position{1, 2}));

    crystal.setMatchLocked(true);
    // The second argument makes this a trial, which the lock refuses. The plain demand after it
    // goes through despite the lock.
    MatchDemand(crystal, true);
    EXPECT_FALSE(crystal.isMatchDemand());
    MatchDemand(crystal);
    EXPECT_TRUE(crystal.isMatchDemand());
}

TEST_F(Queries, AMissingViewIsAWarningButAMissingElementIsNot) {
    LogCapture log;
    GameEntity& element = make->CreateKey();
    ViewEntity& view = contexts.view.CreateEntity();
    view.AddGameElement(GetId(element));
    element.AddViewElement(GetId(view), false);
    EXPECT_EQ(GetViewEntity(element, contexts.view), &view);
    EXPECT_EQ(FindViewEntity(element, contexts.view), &view);
    EXPECT_FALSE(GetView(nullptr, contexts.view));

    // The element still stores the id of the destroyed view, so the lookup fails and warns, naming
    // the calling function. The list holds exactly one warning, so the null lookup above was
    // silent.
    view.Destroy();
    EXPECT_FALSE(GetView(element, contexts.view));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("#TestBody] View entity with id: 0 not found.")));
}

TEST_F(Queries, MovesLeftCountGrantsBonusesAndTurns) {
    // No moves state exists yet, and a grant at this point must pass without throwing.
    AddMoves(state, 1);
    state.SetMovesState(20, 2, 2, 1);
    game.SetTurnCounter(10);
    AddMoves(state, 3);
    EXPECT_EQ(GetAvailableMovesCount(state, game), 13);
    EXPECT_THROW(AddMoves(state, 0), ArgumentOutOfRangeException);

    StateEntity& grant = state.CreateEntity();
    grant.AddAddMoves(5, AddMovesSource::KitOfMoves);
    EXPECT_TRUE(IsMovesAdding(state));
    // No cleanup runs between the two checks, so a mark alone is enough to stop a grant from
    // counting.
    MarkDestroyed(state.GetGroup(StateMatcher::AddMoves));
    EXPECT_FALSE(IsMovesAdding(state));
}

TEST_F(Queries, MarkedComponentsMoveTogether) {
    StateEntity& current = state.SetGameState(GameState::Playing, GameState::Ready);
    current.AddActiveBooster(BoosterType::Hammer, true);
    StateEntity& intent = state.CreateEntity();
    intent.setFailedGameStateIntent(true);
    intent.AddFinishGameReason(FinishGameReason::Interrupt);

    // Removal comes first, so that the booster goes and the copied reason stays. GameState on the
    // target and the intent flag on the source are left alone, which shows that they do not carry
    // this marker.
    RemoveAnyImplComponent(current, IGameStateDataComponent);
    CopyAnyImplComponent(intent, current, IGameStateDataComponent);
    EXPECT_EQ(current.ToString(), "Entity_0(FinishGameReason{Interrupt}, GameState{current=Playing, previous=Ready})");
    EXPECT_TRUE(IsGameStateOneOf(state, GameState::OutOfMoves, GameState::Playing));

    state.setShuffle(true);
    EXPECT_EQ(state.GetGroup(AnyImplOf(state, IFieldFallLock)).GetSingleEntity(), state.shuffleEntity());
    // The query works per context: with nothing of that marker present in the state context it
    // yields an empty group, not an error.
    EXPECT_TRUE(state.GetGroup(AnyImplOf(state, IGlassComponent)).empty());
}

TEST_F(Queries, AnimationGroupsSelectByIdAndReportTheIdsOfWhatLeft) {
    AnimationContext& animations = contexts.animation;
    const auto anyFall = GetAnyAnimationGroupById(animations, {AnimationId::Falling});
    const auto strongFalls = GetNotWeakAnimationGroupById(animations, {AnimationId::Falling});
    const auto others = GetNotWeakAnimationGroupExceptId(animations, {AnimationId::Falling});
    std::vector<int> released;
    anyFall.entityRemoved().Add([&](AnimationEntity& entity, const ecs::Component& component) {
        // Reads the ids from the component handed to the callback, which is still readable while
        // the entity is being destroyed.
        released = GetReferencedIds<GameEntity>(entity, component);
    });

    AnimationEntity& fall = animations.CreateEntity();
    fall.AddAnimation({.id = AnimationId::Falling, .gameEntityIds = {3, 5}});
    fall.setWeakAnimation(true);
    EXPECT_TRUE(anyFall.Contains(fall));
    // Both groups are empty for different reasons: the first wants animations that are not weak,
    // the second excludes the Falling id.
    EXPECT_TRUE(strongFalls.empty() && others.empty());
    fall.Destroy();
    EXPECT_THAT(released, ElementsAre(3, 5));

    EXPECT_THROW(CreateGameAnimation(animations, AnimationId::Swap, nullptr), ArgumentNullException);
    // The null target was refused without leaving a half-built entity behind.
    EXPECT_EQ(animations.count(), 0);
}

}  // namespace
}  // namespace calverin
