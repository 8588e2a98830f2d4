/*
 * Plays small levels on a built board scene and checks where the views of elements are during and
 * after swaps, falls, hints, casket openings, portals and belts. A test starts a level with Play,
 * drives it by drags, by the bot or by changing entities directly, steps frames until a condition
 * holds, and then compares views with the cells of their entities. Several tests end with
 * StopLevel and count or query the pooled views, since an effect cut short must still give its
 * view back. Logged errors are gathered for the whole test and checked on teardown.
 */
#include <set>

#include "game_harness/board_bot.h"
#include "game_harness/board_scene_fixture.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/animation/moves/conveyor_animated_view.h"
#include "match3/view/animation/systems/conveyors.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_view.h"
#include "presentation/scene/elements/casket_tail.h"

namespace calverin {
namespace {

// No line of three stands here at the start. Swapping {2,3} with {2,2} brings an R up into the
// third row, which becomes R R R Y B, while swapping {0,0} with {1,0} makes no line and is
// refused.
constexpr std::string_view kOneMatch = "G Y B V A / Y B V A G / R R G Y B / G Y R B V";

class BoardMotion : public BoardSceneFixture {
protected:
    // Comparing the whole list, not its size, prints the messages when it fails. A test that
    // provokes an error has to remove it from the log before it ends.
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    // Filming also moves the game on, by pictures times framesApart frames: twelve pictures six
    // frames apart take 72 frames, so a check placed after it sees a later moment.
    void Film(std::string_view name, int pictures, int framesApart) {
        for (int index = 0; index < pictures; ++index) {
            Step(framesApart);
            // Counting from 10 keeps the numbers at two digits for up to 90 pictures, so that the
            // files sort in the order they were taken.
            SavePicture(Concat(name, "-", 10 + index));
        }
    }

    // Measured in view units on x and y only, so a view lifted in depth still counts as being on
    // its cell.
    float DistanceFromCell(const SceneObject& view, Position cell) {
        return glm::distance(Vec2(view.position()), Vec2(fieldView().FieldPointToView(cell)));
    }

    // Waits out late motion before it compares: a fixed 0.6 seconds first, then until no falling
    // fade is requested and the conveyor is idle. Elements without a view are not in the group and
    // are passed over.
    void ExpectEveryViewOnItsCell() {
        StepSeconds(0.6);
        StepUntil(
            [this] { return CountRequests(AnimationId::FallingFade) == 0 && !contexts.state.isConveyorActive(); });
        for (GameEntity& element :
             contexts.game.GetGroup(AllOf(GameMatcher::MainLayer, GameMatcher::Position, GameMatcher::ViewElement))) {
            const Ref<SceneObject> view = GetView(element, contexts.view);
            EXPECT_LT(DistanceFromCell(*view, element.position().value), 0.001f) << ToText(element);
            // A view can be back on its cell and still keep the scale of an unfinished animation.
            EXPECT_NEAR(view->localScale().x, 1, 0.001f) << ToText(element);
        }
    }

    // Counts the entities that hold a request with this id, adding each comparison as 0 or 1.
    int CountRequests(AnimationId id) {
        int count = 0;
        for (const AnimationEntity& request : contexts.animation.GetGroup(AnimationMatcher::Animation)) {
            count += request.animation().id == id;
        }
        return count;
    }

    // The bot acts through the fixture's own clicks and drags, so its moves take the same path as
    // a player's. The callbacks hold `this`, so a bot must not outlive the test.
    BoardBot Bot() {
        return {contexts, gameView(), {[this](Vec2 at) { Click(at); }, [this](Vec2 from, Vec2 to) { Drag(from, to); }}};
    }

    LogCapture log;
};

// The cell is {2,2} and y grows downwards, so neighbours at {2,1} and {3,2} give AboveRight. Each
// pair is tried in both orders, and two diagonal neighbours give None.
TEST(ConveyorShapes, ACellsShapeFollowsItsTwoNeighboursWhicheverWayTheBeltRuns) {
    const struct {
        Position next;
        Position prev;
        ConveyorShape shape;
    } cases[] = {
        {{1, 2}, {3, 2}, ConveyorShape::Row},        {{2, 3}, {2, 1}, ConveyorShape::Column},
        {{2, 1}, {3, 2}, ConveyorShape::AboveRight}, {{3, 2}, {2, 3}, ConveyorShape::BelowRight},
        {{1, 2}, {2, 1}, ConveyorShape::AboveLeft},  {{2, 3}, {1, 2}, ConveyorShape::BelowLeft},
        {{3, 3}, {1, 1}, ConveyorShape::None},
    };
    for (const auto& [next, prev, shape] : cases) {
        EXPECT_EQ(GetStateByNeighborPositions({2, 2}, next, prev), shape) << ToText(next) << " " << ToText(prev);
        EXPECT_EQ(GetStateByNeighborPositions({2, 2}, prev, next), shape) << ToText(next) << " " << ToText(prev);
    }
}

TEST_F(BoardMotion, ARefusedSwapGoesThereAndBackUnderLock) {
    Play(kOneMatch);
    const Ref<SceneObject> view = ViewAt({0, 0});
    const SortingLayer layer = GetSortingLayer(*view);

    DragCell({0, 0}, {1, 0});
    // Stops at the far end of the trip, within 0.02 of the neighbouring cell, where the element
    // must still be locked because the way back is to come.
    StepUntil([&] { return DistanceFromCell(*view, {1, 0}) < 0.02f; }, 0.5);
    EXPECT_TRUE(GetMainLayerElementAtPos(contexts.game, {0, 0})->isAnimationLocked());

    Settle();
    EXPECT_EQ(ViewAt({0, 0}), view);
    // A sorting layer changed for the trip has to be restored, or the element would go on drawing
    // at the wrong depth.
    EXPECT_EQ(GetSortingLayer(*view), layer);
    ExpectEveryViewOnItsCell();
}

TEST_F(BoardMotion, ASwapEffectCutShortByTheLevelsEndGoesBackToThePool) {
    Play(kOneMatch);
    DragCell({0, 0}, {1, 0});
    // The level must end while the effect is on the field, so the test waits for a child of the
    // animation container and goes no further without one.
    ASSERT_TRUE(StepUntil([this] { return !fieldView().animationContainer()->children().empty(); }, 0.2));
    StopLevel();
    EXPECT_EQ(CountViewsInUse(), 0);
}

TEST_F(BoardMotion, AfterAMatchTheColumnsFallOntoTheirCells) {
    Play(kOneMatch);
    const Ref<SceneObject> top = ViewAt({0, 0});
    DragCell({2, 3}, {2, 2});
    Film("match", 12, 6);
    Settle();
    // The match takes one cell out of column 0 below this view, so it falls from {0,0} to {0,1}, a
    // little over one unit. This shows that the column really moved.
    EXPECT_GT(DistanceFromCell(*top, {0, 0}), 1);
    ExpectEveryViewOnItsCell();
}

TEST_F(BoardMotion, AHintNudgesItsElementAndLeavesNothingBehind) {
    Play(kOneMatch);
    EXPECT_EQ(CountRequests(AnimationId::MoveHint), 0);
    ASSERT_TRUE(StepUntil([this] { return CountRequests(AnimationId::MoveHint) == 1; }));
    const GameEntity& hinted = *contexts.game.GetEntityWithId(contexts.state.availablePlayerAction().primaryTargetId);
    const Ref<SceneObject> view = GetView(hinted, contexts.view);
    StepUntil([&] { return DistanceFromCell(*view, hinted.position().value) > 0.15f; }, 2);
    Film("hint", 4, 10);

    // Activating a booster without using it ends the hint and leaves the board unchanged, so the
    // hinted element must return to the cell it had.
    ASSERT_TRUE(running().activateBooster()->ActivateBooster(BoosterType::Hammer));
    ExpectEveryViewOnItsCell();
    EXPECT_EQ(CountRequests(AnimationId::MoveHint), 0);
    EXPECT_TRUE(fieldView().animationContainer()->children().empty());
}

TEST_F(BoardMotion, AHintLeavesOutTheMatchedElementsThatHaveNoView) {
    Play(kOneMatch);
    // During the delay the move is already chosen but its hint has not begun, which is the moment
    // to change the list that the hint will read.
    ASSERT_TRUE(StepUntil([this] { return CountRequests(AnimationId::HintDelay) == 1; }));
    StateEntity& action = *contexts.state.availablePlayerActionEntity();
    AvailablePlayerActionComponent move = action.availablePlayerAction();
    ASSERT_TRUE(move.matchedElementIds);
    // Taken before the two extra ids are added, since those must bring no glow.
    const std::size_t matched = move.matchedElementIds->size();
    move.matchedElementIds->push_back(GetId(contexts.game.CreateEntity()));
    move.matchedElementIds->push_back(-1);
    action.ReplaceAvailablePlayerAction(move);

    ASSERT_TRUE(StepUntil([this] { return CountRequests(AnimationId::MoveHint) == 1; }));
    // A glow on the source and on each matched element that is there.
    EXPECT_EQ(fieldView().animationContainer()->children().size(), 1 + matched);
}

TEST_F(BoardMotion, ACasketOpensOnceAndThrowsItsCrystalsOneAfterAnother) {
    Play("G Y B V sR4 / Y B V A G / R R G Y B / G Y R B V");
    GameEntity& casket = *contexts.game.GetGroup(GameMatcher::Casket).begin();
    // Setting the health to zero opens the casket without having to play matches beside it.
    casket.ReplaceHealth(0);
    ASSERT_TRUE(StepUntil([this] { return CountRequests(AnimationId::CasketCrystalReplace) > 0; }, 1));

    EXPECT_EQ(CountRequests(AnimationId::Activate), 1);
    // A multiset makes the check independent of the group's order and still shows an order given
    // twice. A view with no order counts as 0, which is not among the expected values.
    std::multiset<int> orders;
    for (const AnimationEntity& request : contexts.animation.GetGroup(AnimationMatcher::Animation)) {
        if (request.animation().id == AnimationId::CasketCrystalReplace) {
            const GameEntity* crystal = contexts.game.GetEntityWithId(request.animation().gameEntityIds.at(1));
            orders.insert(GetSortingLayer(*GetView(crystal, contexts.view)).order.value_or(0));
        }
    }
    // Each is drawn over the one before, and leaves the casket a little after it.
    EXPECT_EQ(orders, (std::multiset<int>{1, 2, 3, 4}));
    Film("casket", 8, 4);
    Settle();
    ExpectEveryViewOnItsCell();
}

TEST_F(BoardMotion, AWaitEndsWithItsAnimationEvenBeforeItHasBegun) {
    Play(kOneMatch);
    auto& factory = Shared<IGameplayAnimationFactory>();
    for (const bool isPlayed : {true, false}) {
        const Ref<IEventAnimation> label = factory.CreateLabelShuffle();
        // The test never raises this event, so only the end of the label can release the wait. The
        // label ends before the wait is executed, once by interruption and once by disposal
        // without having played.
        const Ref<IAnimation> wait = factory.CreateWaitForEvent(label, "Never");
        if (isPlayed) {
            label->Execute();
            Film("shuffle", 4, 12);
            label->Interrupt();
        } else {
            label->Dispose();
        }
        wait->Execute();
        EXPECT_FALSE(wait->isExecuting());
    }
}

TEST_F(BoardMotion, ACasketTailFollowsItsCrystalAtItsOwnSizeAndGoesBackToThePoolAtTheLevelsEnd) {
    Play(kOneMatch);
    const Ref<SceneObject> crystal = ViewAt({4, 3});
    CasketCrystalFlight flight{.oldElementView = ViewAt({3, 3}), .newElementView = crystal};
    // The flight crosses the board from {0,0} to {4,3}, although both views rest in the bottom
    // row, which gives the tail a long path to follow.
    flight.fromPosition = fieldView().FieldPointToView(Position{0, 0});
    flight.toPosition = fieldView().FieldPointToView(Position{4, 3});
    CreateGameAnimation(contexts.animation, AnimationId::CasketReplace,
                        Shared<IGameplayAnimationFactory>().CreateCasketCrystalReplaceElement(flight));
    Step(3);
    // Looks only at active children, so a tail that has been switched off is not found.
    const auto findTail = [this]() -> Ref<SceneObject> {
        for (const Ref<SceneObject>& child : fieldView().animationContainer()->children()) {
            if (child->GetComponent<ICasketTail>() && child->isActiveSelf()) {
                return child;
            }
        }
        return nullptr;
    };
    const Ref<SceneObject> tail = findTail();
    ASSERT_TRUE(tail);
    EXPECT_FALSE(Shared<IGameplayViewFactory>().IsElementViewReleased(tail));
    // The tail goes where the crystal goes, at its own size while the crystal grows.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        EXPECT_LT(glm::distance(Vec2(tail->position()), Vec2(crystal->position())), 0.001f);
        // World scale is compared because it includes the parents' scale, so growth passed on from
        // the crystal would show here.
        EXPECT_NEAR(tail->worldScale().x, 1, 0.001f) << "with the crystal at " << crystal->localScale().x;
    }

    StopLevel();
    EXPECT_TRUE(Shared<IGameplayViewFactory>().IsElementViewReleased(tail));
    EXPECT_FALSE(findTail());
}

TEST_F(BoardMotion, ElementsFallThroughPortalsAndRideBelts) {
    Play("G Y B V _ / Y B V A G / R R G Y B / G Y R B V / V A B G A / portal 0,4 4,1 / belt clockwise 0,0 to 3,0");
    ExpectEveryViewOnItsCell();
    // Keeps the two end pieces of the open belt referenced, so that they can still be examined
    // after the level has stopped.
    std::vector<Ref<SceneObject>> edges;
    for (const Ref<SceneObject>& belt : fieldView().structureContainer()->children()) {
        for (const Ref<SceneObject>& child : belt->children()) {
            if (child->GetComponent<IConveyorAnimatedView>()) {
                edges.push_back(child);
            }
        }
    }
    EXPECT_EQ(edges.size(), 2U);
    for (int turn = 0; turn < 6; ++turn) {
        ASSERT_TRUE(Bot().PlayBestMove());
        Film(Concat("belt", turn), 4, 16);
        ASSERT_TRUE(Settle());
        ExpectEveryViewOnItsCell();
    }
    StopLevel();
    EXPECT_EQ(CountViewsInUse(), 0);
    for (const Ref<SceneObject>& edge : edges) {
        EXPECT_TRUE(Shared<IGameplayViewFactory>().IsElementViewReleased(edge));
        // An end piece left under a belt's view would come along when that view is used again.
        EXPECT_FALSE(edge->parent() && edge->parent()->GetComponent<IConveyorAnimatedView>());
    }
}

TEST_F(BoardMotion, ATeleportWithoutEitherPortalsViewNamesBoth) {
    // The match in the second row empties 4,1, which only the portal from 0,4 refills.
    Play("G Y B V _ / Y B G A G / R R Y G B / G Y R B V / V A B G A / portal 0,4 4,1");
    ExpectEveryViewOnItsCell();
    for (const Position cell : {Position{0, 4}, Position{4, 1}}) {
        const Ref<SceneObject> portal = GetView(*GetPortalAt(contexts.game, cell), contexts.view);
        // Removes only the animated view and keeps the portal's entity, so the element is still
        // teleported but the animation has neither end.
        As<Behaviour>(portal->GetComponent<IAnimatedView>())->DestroyImmediate();
    }
    DragCell({3, 2}, {3, 1});
    StepSeconds(2);
    EXPECT_THAT(log.errors,
                testing::Contains(testing::HasSubstr("Failed to create portal animation: portalIn animated view not "
                                                     "found;portalOut animated view not found")));
    // The error was expected, and TearDown would fail on it.
    log.errors.clear();
}

TEST_F(BoardMotion, TheBotPlaysOnAndAnExitInMidMoveReturnsEveryView) {
    for (int seed = 0; seed < 3; ++seed) {
        Play(". . . . . . / . . . . . . / . . _ . . . / . . . . . . / . . . . . .", {.seed = seed});
        for (int turn = 0; turn < 4; ++turn) {
            ASSERT_TRUE(Bot().PlayBestMove());
            ASSERT_TRUE(Settle());
            ExpectEveryViewOnItsCell();
        }
        Bot().PlayBestMove();
        // Leaves the level 3, 18 or 33 frames after the last move, to catch it at different
        // stages.
        Step(3 + 15 * seed);
        StopLevel();
        EXPECT_EQ(CountViewsInUse(), 0);
    }
}

}  // namespace
}  // namespace calverin
