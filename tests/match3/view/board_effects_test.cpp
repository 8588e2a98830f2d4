/*
 * Plays whole levels in a real scene and checks that the effects show at the right time and leave
 * nothing behind. A test lays out a board from text, makes moves by drags and taps, steps frames
 * while saving pictures, and then reads the contexts, the recorded panel calls and the views. The
 * shared helpers check the two resting points: a settled board whose views all look untouched, and
 * a stopped level with no view in use. The errors in the log must be empty at the end of each
 * test.
 */
#include <charconv>
#include <cstdlib>
#include <random>

#include "game_harness/board_bot.h"
#include "game_harness/board_panels.h"
#include "game_harness/board_scene_fixture.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/base/finish_callbacks.h"
#include "match3/rules/booster/booster_choice.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/effects/animations/moves_animations.h"
#include "match3/view/effects/systems/explosions.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "presentation/animation/animation_util.h"
#include "presentation/scene/camera/camera_behaviour.h"

namespace calverin {
namespace {

/// Nine by seven, with the two cells 4,3 and 5,3 given.
std::string BoardAround(std::string_view pair, std::string_view settings = "moves 20") {
    // In the fourth row "A G Y c2" takes the columns 0 to 3, so the pair must be exactly two cells
    // with a space between them to land on 4 and 5. The settings replace the default as a whole,
    // so a caller that passes its own has to name the moves again.
    return Concat(settings, " / G Y B V A G Y B V / B V A G Y B V A G / Y B V A G Y B V A / A G Y c2 ", pair,
                  " G Y B / V A G Y B V A G Y / G Y B V A G Y B V / B V A G Y B V A G");
}

constexpr std::string_view kCrowdedLevel =
    "moves 14 / colors 20 20 20 20 20 0 / bonus Dynamite 4 / collect 25 Red Crystal / collect 1 Statuette / "
    ". . k . . u . . . / . . . . . . . .w2 . / . .h2 . - @ . . . . / . . .i2 . . . . sR4 . / . . . ! * . . . . / "
    "c2 . . . . . . . r2 / . . .g1 .g1 . . | . . / statuette 2,6 2x1 Left";

/// The other elements, with holes, an empty cell, barriers, a belt and a portal.
constexpr std::string_view kEveryElementLevel =
    "moves 6 / colors 20 20 20 20 20 0 / bonus Rainbow 4 / collect 30 Green Crystal / collect 1 Key / "
    "_ . k . . u . . _ / . .w1 . .w4 . . .h3 . . / . .h1 .< - @ . .i1 . . / c1 . .i3 . o . sG5 . r1 / "
    ". . . ! * . . .^ . / . .g2 . . . . . | . / . . . . . . . . . / _ . . . . . . . _ / "
    "belt clockwise 1,6 to 7,6 to 7,7 to 1,7 / portal 0,6 8,1";

class LeaveCounter final : public ILeaveGameDelegate {
public:
    void LeaveGame() override { ++count; }
    int count = 0;
};

class BoardEffects : public BoardSceneFixture {
protected:
    // Sets every bit of the mask, so the camera leaves out no layer.
    BoardEffects() { gameView().gameCamera()->GetCamera()->setCullingMask(~0u); }

    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    // Filming also plays the game: 12 pictures 6 frames apart advance it by 72 frames. Counting
    // from 10 keeps the numbers at two digits for up to ninety pictures, so the names sort in
    // order.
    void Film(std::string_view name, int pictures, int framesApart) {
        for (int index = 0; index < pictures; ++index) {
            Step(framesApart);
            SavePicture(Concat(name, "-", 10 + index));
        }
    }

    void ExpectACleanBoard() {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Settle());
        // Effects may outlast the rules, so they get another second and a half before their
        // containers have to be empty.
        StepSeconds(1.5);
        EXPECT_TRUE(fieldView().animationContainer()->children().empty());
        EXPECT_TRUE(gameView().uiAnimationContainer()->children().empty());
        // Place, scale, opacity, activity and layer are what an animation may change on a view it
        // borrows, so each must be back at its resting value.
        for (GameEntity& element : contexts.game.GetGroup(AllOf(GameMatcher::MainLayer, GameMatcher::Position))) {
            const Ref<SceneObject> view = GetView(element, contexts.view);
            const Vec2 cell(fieldView().FieldPointToView(element.position().value));
            EXPECT_LT(glm::distance(Vec2(view->position()), cell), 0.01f) << ToText(element);
            EXPECT_NEAR(view->localScale().x, 1, 0.01f) << ToText(element);
            EXPECT_NEAR(AnimationUtil::GetAlpha(*view), 1, 0.01f) << ToText(element);
            EXPECT_TRUE(view->isActiveInHierarchy() && view->layer() == layers::kDefault) << ToText(element);
        }
    }

    void ExpectEveryViewBackAfterStop() {
        StopLevel();
        // Views are counted one frame after the stop.
        Step();
        EXPECT_EQ(CountViewsInUse(), 0);
    }

    void UseBooster(BoosterType type, Position cell) {
        // A refused activation is passed over without a word, so a test that needs the strike has
        // to check it by other means, such as the number of boosters spent.
        if (running().activateBooster()->ActivateBooster(type)) {
            Step(3);
            TapCell(cell);
        }
    }

    /// The level's state, the running animations, and everything on the board.
    std::string DescribeStall() {
        std::string text = Concat(gameState(), "\n");
        const auto list = [&text](const auto& group) {
            for (const auto& entity : group) {
                text += Concat(entity, "\n");
            }
        };
        list(contexts.animation.GetGroup(AnimationMatcher::Animation));
        list(contexts.state.GetEntities());
        list(contexts.game.GetEntities());
        return text;
    }

    // The bot acts through clicks and drags in the scene, so its moves take the same way as a
    // player's input. The callbacks hold this fixture and must not outlive it.
    BoardBot Bot() {
        return {contexts, gameView(), {[this](Vec2 at) { Click(at); }, [this](Vec2 from, Vec2 to) { Drag(from, to); }}};
    }

    LogCapture log;
};

TEST(LineComboBlocks, OnlyTheBlocksOnTheLineStopItsRockets) {
    // The block at 6,2 is in neither row 3 nor column 4, so it must be ignored on both axes. 2,3
    // is in the row before the line, and 4,5 is in the column after it.
    LineComboFlight line{.position = {4, 3}, .effectAxis = Axis2D::Horizontal};
    SetMinMaxBlockPosition(line, {{2, 3}, {6, 2}, {4, 5}});
    EXPECT_EQ(line.minBlockPosition, (Position{2, 3}));
    EXPECT_FALSE(line.maxBlockPosition);

    line.effectAxis = Axis2D::Vertical;
    // The same line is used again, so this call must also clear the minimum that the first one
    // found.
    SetMinMaxBlockPosition(line, {{2, 3}, {6, 2}, {4, 5}});
    EXPECT_FALSE(line.minBlockPosition);
    EXPECT_EQ(line.maxBlockPosition, (Position{4, 5}));
}

TEST_F(BoardEffects, EveryComboAndSuperComboPlaysOutAndLeavesACleanBoard) {
    // The first four put a combo next to a plain element, the others put two combos side by side.
    // The names only label the traces and the pictures.
    const std::pair<const char*, const char*> cases[] = {
        {"line", "- R"},      {"bomb", "@ R"},       {"dynamite", "! R"},   {"prism", "* Y"},
        {"line-line", "- |"}, {"line-bomb", "- @"},  {"line-stick", "| !"}, {"bomb-bomb", "@ @"},
        {"big", "! !"},       {"bomb-stick", "@ !"}, {"prism-line", "* -"}, {"prisms", "* *"},
    };
    for (const auto& [name, pair] : cases) {
        SCOPED_TRACE(name);
        Play(BoardAround(pair));
        DragCell({4, 3}, {5, 3});
        Film(name, 12, 6);
        ExpectACleanBoard();
        // One drag costs one of the 20 moves, however long the chain it sets off.
        EXPECT_EQ(panels->record.moveCounts.back(), 19);
    }
}

/// The board's effects draw from one atlas, and draws that do not overlap share calls whatever their order. The
/// picture is that of the same frame drawn in order, each draw filtered as it alone needs, but for rounding: sums taken
/// in another order, and the software driver, which rounds a few units otherwise depending on what else a call holds,
/// also where no draw has changed its place. A draw put before one that it lies on, or softened by a smaller level,
/// differs by tens.
TEST_F(BoardEffects, SuperCombosDrawInAtMostThirtyCallsAndLookAsDrawnInOrder) {
    RenderSystem& rendering = engine().Get<RenderSystem>();
    for (const char* pair : {"* Y", "* *", "@ @", "! !"}) {
        SCOPED_TRACE(pair);
        Play(BoardAround(pair));
        DragCell({4, 3}, {5, 3});
        std::size_t most = 0;
        int mostDifference = 0;
        for (int picture = 0; picture < 30; ++picture) {
            Step(3);
            // No step lies between the two pictures, so both show the same frame.
            const Bitmap batched = rendering.TakePicture();
            // The count has to be read before the second picture, which draws the frame again in
            // its own way.
            most = std::max(most, rendering.device().drawCallCount());
            rendering.setReordering(false);
            const Bitmap inOrder = rendering.TakePicture();
            // Switched back on at once, so that the next picture is again drawn in batches.
            rendering.setReordering(true);
            ASSERT_EQ(batched.size(), inOrder.size());
            for (int y = 0; y < batched.height(); ++y) {
                for (int x = 0; x < batched.width(); ++x) {
                    const Color32 first = batched.At(x, y);
                    const Color32 second = inOrder.At(x, y);
                    mostDifference =
                        std::max({mostDifference, std::abs(first.r - second.r), std::abs(first.g - second.g),
                                  std::abs(first.b - second.b), std::abs(first.a - second.a)});
                }
            }
        }
        EXPECT_LE(most, 30U);
        EXPECT_LE(mostDifference, 8);
        ASSERT_TRUE(Settle());
    }
}

TEST_F(BoardEffects, ARocketHoldsEachElementUntilItGetsThere) {
    Play(BoardAround("- R"));
    // The pair ends at column 5, so the rocket has one cell to go to the near element and three to
    // the far one. Both are looked up before the drag, while they are still in their places.
    const GameEntity& near = *GetMainLayerElementAtPos(contexts.game, {6, 3});
    const GameEntity& far = *GetMainLayerElementAtPos(contexts.game, {8, 3});
    DragCell({4, 3}, {5, 3});
    ASSERT_TRUE(StepUntil([&] { return near.isCollected(); }));
    // The far element is already held by its lock although the rocket has not reached it.
    EXPECT_TRUE(far.isAnimationLocked() && !far.isCollected());
    EXPECT_TRUE(StepUntil([&] { return far.isCollected(); }, 0.2));
}

TEST_F(BoardEffects, ANewComboShowsOnlyOnceItsMatchHasGathered) {
    Play("G Y B V A / Y B V A G / R R G R B / G Y R B V");
    // Lifts the red from 2,3 into the gap of "R R G R", which gives four in a row and so a line
    // combo.
    DragCell({2, 3}, {2, 2});
    const GameGroup combos = contexts.game.GetGroup(AllOf(GameMatcher::LineCombo, GameMatcher::ViewElement));
    // The combo is in the game context before its match has finished gathering. Only its view
    // comes later.
    ASSERT_TRUE(StepUntil([&] { return !combos.empty(); }));
    const GameEntity& combo = *combos.GetSingleEntity();
    // These 16 frames must end before the view is made, and the 32 that follow must include that
    // moment. A gathering time outside this span breaks the test.
    Film("gather", 4, 4);
    EXPECT_FALSE(combo.viewElement().isCreated);
    Film("gathered", 8, 4);
    EXPECT_TRUE(combo.viewElement().isCreated);
    ExpectACleanBoard();
}

TEST_F(BoardEffects, BoostersArriveAndStrike) {
    // The level is held back by play = false, so the pictures can start with the arrival of the
    // boosters. The intent set below lets it begin.
    Play(BoardAround("R R"),
         {.boosters = {BoosterType::Rainbow, BoosterType::Bombs, BoosterType::Moves}, .play = false});
    Step(2);
    contexts.state.setReadyGameStateIntent(true);
    Film("passive", 12, 14);
    ASSERT_TRUE(StepUntil([this] { return gameState() == GameState::Playing; }));
    ExpectACleanBoard();
    // The count has grown by the Moves booster, and no move has been spent yet.
    EXPECT_EQ(panels->record.moveCounts.back(), 20 + TestBoard::kBoosterMoves);

    for (const BoosterType type : {BoosterType::Hammer, BoosterType::Explosive}) {
        UseBooster(type, {3, 3});
        Film(EnumName(type), 12, 6);
        ExpectACleanBoard();
    }
    // Shows that neither booster was refused, which UseBooster would not have told.
    EXPECT_EQ(events.boostersSpent, 2);
}

TEST_F(BoardEffects, LightningsFillTheBonusWhichFliesBack) {
    for (const char* bonus : {"Rainbow", "Moves"}) {
        // The bonus asks for 4, which is why at least four lightnings are expected below.
        Play(BoardAround("@ @", Concat("moves 20 / bonus ", bonus, " 4")));
        DragCell({4, 3}, {5, 3});
        Film(Concat("charge", bonus), 12, 20);
        ASSERT_TRUE(StepUntil([this] { return panels->record.bonusActivations > 0; }));
        ExpectACleanBoard();
        EXPECT_GE(panels->record.lightnings, 4);
    }
}

TEST_F(BoardEffects, WithoutABonusPanelTheAnimationsOfTheBonusRefuseToBeMade) {
    Play(BoardAround("R R", "moves 20 / bonus Rainbow 4"));
    // The panel goes only after the level has started with it, so nothing but the factory calls
    // below meets its absence.
    panels->hasBonusPanel = false;
    auto& factory = Shared<IGameplayAnimationFactory>();
    // Gives back the message of the exception, or "nothing" if none was thrown. An exception of
    // another type passes through and fails the test.
    const auto complaint = [](const std::function<void()>& make) {
        try {
            make();
        } catch (const InvalidOperationException& error) {
            return std::string(error.what());
        }
        return std::string("nothing");
    };
    const std::string mine = "Accumulative bonus panel can not be found.";
    // The whole text is compared, so a change in the wording of a message has to be made here too.
    EXPECT_EQ(complaint([&] { factory.CreateAccumulateBonusActivation(); }), mine);
    EXPECT_EQ(complaint([&] { factory.CreateLightningFlyToPanel(factory.CreateLightningFade(), {1, 1}); }), mine);
    EXPECT_EQ(complaint([&] { factory.CreateAccumulateBonus(factory.CreateDelay(1), 2); }), mine);
    EXPECT_EQ(complaint([&] {
                  factory.CreateAccumulativeBonusReplaceElement(ViewAt({1, 1}), ViewAt({2, 1}));
              }),
              "Accumulative bonus panel not found");
    panels->hasBonusPanel = true;
}

TEST_F(BoardEffects, AMovesTokenWhoseFlightFailsEndsWithThatFailureAndNoReady) {
    Play(BoardAround("R R"));
    // A template without the token's "Fly".
    const auto token = container().Resolve<AddMovesAnimation>();
    token->Setup(gameView().uiAnimationContainer(), {.effectId = AnimationId::TurningBonus, .travelTimeSeconds = 0.2f});
    std::vector<std::string> events;
    // Listening starts before the animation is played, so a Ready sent at any point of the flight
    // would be caught.
    token->AddEventListener(Bind(token.get(), [&events](const std::string& eventId) { events.push_back(eventId); }));
    const Outcome outcome = Await(token);
    EXPECT_EQ(outcome.code(), AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND);
    EXPECT_EQ(std::count(events.begin(), events.end(), AnimationEvent::kReady), 0);
    // The container is looked at one frame after the failure.
    Step();
    EXPECT_TRUE(gameView().uiAnimationContainer()->children().empty());
}

TEST_F(BoardEffects, AWonLevelCountsItsMovesDownAndIsLeftWhenItsWindowCloses) {
    Play(
        "moves 4 / collect 3 Red Crystal / colors 25 0 25 25 25 0 / G Y B V A G Y / Y B V A G Y B / R R G Y B V A / "
        "G Y R B V A G / B V A G Y B V");
    // Brings the red at 2,3 up beside the two at 0,2 and 1,2. These three reds are the whole goal,
    // so the first move wins and three moves are left over.
    DragCell({2, 3}, {2, 2});
    Film("goal", 12, 5);
    ASSERT_TRUE(StepUntil([this] { return panels->window && panels->window->canSkip; }));
    EXPECT_EQ(panels->record.goalUpdates, 3);
    const Ref<LevelCompleteWindowStandIn> window = panels->window;
    Film("finale", 12, 9);
    ASSERT_TRUE(StepUntil([&] { return window->isBonusPhaseOver && events.finish; }, 60));
    // The start shows 4 and the winning move 3. The finale then uses up the rest one at a time,
    // down to 0.
    EXPECT_EQ(panels->record.moveCounts, (std::vector{4, 3, 2, 1, 0}));
    // Each of the three moves left is worth at least one combo. Chains may add more, so this is a
    // lower bound.
    EXPECT_GE(window->coins, TestBoard::kLevelCoins + 3 * TestBoard::kComboCoins);

    const auto leave = Make<LeaveCounter>();
    // The handler gets its delegate before the window closes, because closing the window is what
    // leads to LeaveGame.
    events.finish->handler->Finished({}, leave, [] {});
    window->level->ReadyToFinishGame();
    Step(2);
    EXPECT_TRUE(window->showsFinishScreen);
    window->Succeed();
    EXPECT_EQ(leave->count, 1);
    ExpectEveryViewBackAfterStop();
}

/// The seeds of the bot's games: $CALVERIN_BOT_SEEDS as "first-last", else a dozen.
std::pair<int, int> BotSeeds() {
    // "3-7" gives the seeds 3 to 7 and "5" gives 5 alone.
    int first = 0;
    int last = 11;
    if (const char* range = std::getenv("CALVERIN_BOT_SEEDS")) {
        const std::string_view text(range);
        const size_t dash = text.find('-');
        // Without a dash the position is npos, so the smaller value makes the whole text the first
        // number. Text that is not a number leaves the value as it was.
        std::from_chars(text.data(), text.data() + std::min(dash, text.size()), first);
        last = first;
        if (dash != std::string_view::npos) {
            std::from_chars(text.data() + dash + 1, text.data() + text.size(), last);
        }
    }
    return {first, last};
}

TEST_F(BoardEffects, TheBotPlaysEveryElementToTheEndWithBoostersSkipsAndExits) {
    const auto [firstSeed, lastSeed] = BotSeeds();
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
        SCOPED_TRACE(seed);
        // The test's own choices of when to strike, skip and leave; the board has its own generator.
        std::minstd_rand choices(static_cast<unsigned>(seed) + 1);
        // All choices come from one sequence, so adding, removing or moving a draw changes the
        // rest of the game for each seed. The bound must be above zero, and the result is below
        // it.
        const auto below = [&choices](int bound) { return static_cast<int>(choices() % static_cast<unsigned>(bound)); };
        const auto chance = [&below](int percent) { return below(100) < percent; };
        std::vector<BoosterType> takenAlong;
        if (chance(40)) {
            takenAlong = {BoosterType::Rainbow, BoosterType::Bombs, BoosterType::Moves};
        }
        // Odd seeds play the crowded level and even ones the other, so a range of at least two
        // seeds covers both.
        Play(seed % 2 ? kCrowdedLevel : kEveryElementLevel, {.seed = seed, .boosters = takenAlong});
        // A game is over once the window of a won level is there or an offer has been made.
        const auto isOver = [this] { return panels->window || !events.offers.empty(); };
        // About a third of the games get a turn from 0 to 7 at which to leave, though they may end
        // sooner. The -1 equals no turn, so the others are played out.
        const int exitTurn = chance(35) ? below(8) : -1;
        bool left = false;
        for (int turn = 0; !isOver() && !left; ++turn) {
            Bot().PlayBestMove();
            // A booster at any moment of the move, aimed at any cell, or taken back before it strikes.
            Step(below(60));
            if (chance(40) && running().activateBooster()->ActivateBooster(chance(50) ? BoosterType::Hammer
                                                                                      : BoosterType::Explosive)) {
                // Reached only if the draw came up and the rules accepted the booster.
                Step(1 + below(20));
                if (chance(80)) {
                    // The rows go up to 7, which only the level with every element has. On the
                    // crowded one, with its seven rows, such a tap lands off the board.
                    TapCell({below(9), below(8)});
                }
                Step(below(10));
                // By now the tap may have used the booster, so it is taken back only while it is
                // still being aimed.
                if (IsAimingBooster(contexts.state)) {
                    running().activateBooster()->CancelBooster();
                }
            }
            if (turn == exitTurn) {
                // Leaves up to 39 frames later without waiting for the board to rest, so the stop
                // may come in the middle of animations.
                Step(below(40));
                left = true;
            } else {
                ASSERT_TRUE(StepUntil([&] { return isOver() || IsBoardWaitingForMove(contexts); }, 60))
                    << DescribeStall();
            }
        }
        // The window is null for a game that was left and for one that ended with an offer. Both
        // go straight to the stop.
        if (const Ref<LevelCompleteWindowStandIn> window = left ? nullptr : panels->window) {
            if (chance(50)) {
                // Skips at any of the first 300 frames, so the finale is cut at a different stage
                // from seed to seed.
                Step(below(300));
                window->level->SkipBonusActivation();
            }
            ASSERT_TRUE(StepUntil([&] { return window->isBonusPhaseOver && events.finish; }, 900)) << DescribeStall();
            // Here the level stops before the window closes. The helper below stops it again, so a
            // second stop must do no harm.
            StopLevel();
            window->Succeed();
        }
        ExpectEveryViewBackAfterStop();
        EXPECT_EQ(PooledViewsOut(), std::vector<std::string>());
        EXPECT_EQ(log.errors, std::vector<std::string>());
        // Each seed answers for its own errors. Without this, one error would be reported again
        // for each later seed.
        log.errors.clear();
    }
}

}  // namespace
}  // namespace calverin
