/*
 * Plays short levels on a TestBoard and checks their course: game states, locks on matching and
 * falling, goals, offers of more moves, the finale and the coins. State changes are asked for by
 * intent entities in the state context, which a step turns into a switch or refuses. Tests set
 * intents and flags by hand or make a real move, advance the board with Step or Settle, and read
 * the state, the recorded events and the log. The last two tests check the passes of a frame and
 * the history text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_harness/test_board.h"
#include "match3/level/gameplay_history.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/goal.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/base/finish_callbacks.h"
#include "match3/rules/hit/hits.h"

namespace calverin {
namespace {

using Lines = std::vector<std::string>;

/// Swapping (2, 1) with (2, 0) makes three reds in the top row; the greens at the bottom keep another move in store.
std::string CourseBoard(std::string_view settings) {
    return Concat(settings, " / R R G B V / B Y R V A / V A B Y B / Y B G A V / G G Y B A");
}

// Uses up one move. The ASSERT ends just this helper, so the calling test goes on even if the swap
// fails.
void MakeRedMatch(TestBoard& board) {
    ASSERT_TRUE(board.Swap({2, 1}, {2, 0})) << board.Text();
}

TEST(GameStates, PassiveBoostersComeBeforePlay) {
    TestBoard board(CourseBoard("moves 5"), {.boosters = {BoosterType::Moves, BoosterType::Hammer}});
    EXPECT_EQ(board.gameState(), GameState::Playing);
    // The previous state shows that the boosters were applied on the way into Playing, so the
    // added moves are there from the first turn; the Hammer adds none.
    EXPECT_EQ(board.state.gameState().previous, GameState::PassiveBoosters);
    EXPECT_EQ(board.events.stateChanges, 4);
    EXPECT_EQ(board.movesLeft(), 5 + TestBoard::kBoosterMoves);
    EXPECT_EQ(board.log.errors, Lines{});
}

TEST(GameStates, AnIntentFromTheWrongStateIsRefusedAndVictoryWinsARace) {
    TestBoard board(CourseBoard(""));
    board.state.CreateEntity().setLeaveGameStateIntent(true);
    board.Step();
    EXPECT_EQ(board.log.errors,
              Lines{"[GameStateSwitchSystem#SwitchState] Attempt to set Leave game state from Playing state"});

    board.state.CreateEntity().setOutOfMovesGameStateIntent(true);
    // Created second and still carried out, so the order of creation does not decide. The losing
    // intent is removed as well; left in place, it could be taken up at a later step.
    board.state.CreateEntity().setGoalsCompletedGameStateIntent(true);
    board.Step();
    EXPECT_EQ(board.gameState(), GameState::GoalsCompleted);
    EXPECT_TRUE(board.state.GetGroup(StateMatcher::OutOfMovesGameStateIntent).empty());
}

TEST(GameStates, AnIntentsDataMovesToTheStateUntilTheNextSwitchAndABoosterIntentNeedsItsBooster) {
    TestBoard board(CourseBoard(""));
    StateEntity& aimless = board.state.CreateEntity();
    // The intent comes without an active booster, so it is dropped with a warning and the state
    // stays as it was.
    aimless.setBoosterActivatingGameStateIntent(true);
    board.Step();
    EXPECT_FALSE(aimless.isEnabled());
    EXPECT_EQ(board.gameState(), GameState::Playing);
    EXPECT_THAT(board.log.warnings,
                testing::ElementsAre(testing::StartsWith("[GameStateSwitchSystem#Execute] An unexpected entity: ")));

    StateEntity& aimed = board.state.CreateEntity();
    aimed.AddActiveBooster(BoosterType::Hammer, false);
    aimed.setBoosterActivatingGameStateIntent(true);
    board.Step();
    EXPECT_EQ(board.state.gameStateEntity()->activeBooster().type, BoosterType::Hammer);

    board.running().activateBooster()->CancelBooster();
    board.Step();
    board.state.CreateEntity().setFailedGameStateIntent(true);
    board.Step();
    const StateEntity& holder = *board.state.gameStateEntity();
    EXPECT_FALSE(holder.hasActiveBooster());
    EXPECT_EQ(holder.gameState().current, GameState::Failed);
    ASSERT_TRUE(board.events.finish);
    EXPECT_EQ(board.events.finish->reason, FinishGameReason::Fail);

    // Leaving was refused from Playing in the test above and is accepted from Failed.
    board.state.CreateEntity().setLeaveGameStateIntent(true);
    board.Step();
    EXPECT_EQ(board.gameState(), GameState::Leave);
    EXPECT_TRUE(board.state.isGameplayPause());
    EXPECT_EQ(board.log.errors, Lines{});
}

TEST(GameStates, ATutorialStepHoldsPlayAndTheFallBack) {
    TestBoard board(CourseBoard(""), {.play = false});
    // The flag has to be there before Begin, hence a board created without play; otherwise the
    // level would already have passed Ready.
    board.state.ReplaceTutorial(true);
    board.Begin();
    EXPECT_EQ(board.gameState(), GameState::Ready);
    EXPECT_TRUE(board.game.isFallLocked());
    EXPECT_TRUE(board.state.gameStateEntity()->isShowFieldLocked());

    board.state.ReplaceTutorial(false);
    board.Step();
    EXPECT_EQ(board.gameState(), GameState::Playing);
    EXPECT_FALSE(board.game.isFallLocked());
}

TEST(FeatureLocks, AFlagStaysUntilItsLastSourceIsGone) {
    TestBoard board("Rw1 G B", {.play = false});
    EXPECT_TRUE(board.At({0, 0})->isMatchLocked());

    GameEntity& element = *board.At({1, 0});
    // The animation refers to the element by its id, so the id has to exist first.
    element.AddId(element.creationIndex());
    AnimationEntity& animation = board.contexts.animation.CreateEntity();
    animation.AddAnimation({.id = AnimationId::Appear, .gameEntityIds = {element.id().value}});
    element.setCollected(true);
    animation.setDestroyed(true);
    // Two sources held the element and one of them, the animation, is gone. No step runs in
    // between: the locks follow the components at once.
    EXPECT_TRUE(element.isFallableLocked());
    element.setCollected(false);
    EXPECT_FALSE(element.isFallableLocked());

    board.game.GetGroup(GameMatcher::SpiderWeb).GetSingleEntity()->Destroy();
    EXPECT_FALSE(board.At({0, 0})->isMatchLocked());
}

TEST(FeatureLocks, TheFallWaitsWhileAnySourceOnEitherBoardOrStateHoldsIt) {
    TestBoard board(CourseBoard(""));
    GameEntity& element = *board.At({0, 0});
    element.setFieldFallLock(true);
    board.state.setAnimationFieldFallLock(true);
    board.state.setShuffle(true);
    element.setFieldFallLock(false);
    board.state.setAnimationFieldFallLock(false);
    // Of the three sources, one on an element and two in the state context, Shuffle alone is left,
    // and it still holds the fall.
    EXPECT_TRUE(board.game.isFallLocked());
    board.state.setShuffle(false);
    EXPECT_FALSE(board.game.isFallLocked());

    // Running out of moves leaves the fall free, unlike the tutorial hold in Ready.
    board.state.CreateEntity().setOutOfMovesGameStateIntent(true);
    board.Step();
    EXPECT_EQ(board.gameState(), GameState::OutOfMoves);
    EXPECT_FALSE(board.game.isFallLocked());
}

TEST(FieldIdle, ComesAtTheSecondQuietCleanUpAndIsAnnouncedOnce) {
    TestBoard board(CourseBoard(""));
    // Idleness may have been announced before this point, so later counts are compared with this
    // one.
    const int notices = board.events.idleNotices;
    StateEntity& disturbance = board.state.CreateEntity();
    disturbance.setFieldIdleAffect(true);
    // The disturbance ends idleness at once, without a step, and getting it back takes two steps
    // after it is gone. The notice comes later still: not within the next 4 steps, but within the
    // 50 after those.
    EXPECT_FALSE(board.game.isFieldIdle());
    disturbance.Destroy();
    board.Step();
    EXPECT_FALSE(board.game.isFieldIdle());
    board.Step();
    EXPECT_TRUE(board.game.isFieldIdle());
    board.Step(4);
    EXPECT_EQ(board.events.idleNotices, notices);
    board.Step(50);
    EXPECT_EQ(board.events.idleNotices, notices + 1);
}

TEST(Goals, ACompletedGoalTakesItsMarksAwayWhileAGroupSharedWithAnOpenGoalStillMarksItsColour) {
    const struct {
        const char* secondGoal;
        bool isCrystalGroupShared;
    } cases[] = {{"collect 30 Blue Crystal", true}, {"collect 5 Crate", false}};
    for (const auto& [secondGoal, isCrystalGroupShared] : cases) {
        TestBoard board(CourseBoard(Concat("collect 3 Red Crystal / ", secondGoal)));
        GameEntity& red = *board.At({0, 0});
        GameEntity& blue = *board.At({3, 0});
        ASSERT_TRUE(red.hasGoalElement());
        EXPECT_EQ(red.goalElement().goalIndex, 0);
        EXPECT_EQ(blue.hasGoalElement(), isCrystalGroupShared) << secondGoal;
        EXPECT_FALSE(board.At({2, 0})->hasGoalElement());

        board.level().params.goals()->at(0)->setCountRemaining(0);
        EXPECT_FALSE(red.hasGoalElement());
        // The red goal is complete by now. With a second crystal goal open, the recoloured crystal
        // is still marked, and with index 0, the finished goal. With crates as the second goal no
        // open goal concerns crystals, and it gets no mark.
        blue.ReplaceColor(ElementColor::Red);
        ASSERT_EQ(blue.hasGoalElement(), isCrystalGroupShared) << secondGoal;
        if (isCrystalGroupShared) {
            EXPECT_EQ(blue.goalElement().goalIndex, 0);
        }
    }
}

TEST(OutOfMoves, BoughtMovesResumePlayAndADeclinedOfferFailsTheLevel) {
    TestBoard board(CourseBoard("moves 1"));
    MakeRedMatch(board);
    EXPECT_EQ(board.gameState(), GameState::OutOfMoves);
    board.CloseOffer(1);
    EXPECT_EQ(board.gameState(), GameState::Playing);
    EXPECT_EQ(board.movesLeft(), 1);

    // Ends a turn without a swap, which spends the bought move and brings the second offer.
    board.game.gameDataEntity()->setTurnComplete(true);
    board.Settle();
    EXPECT_EQ(board.events.offers, (std::vector{1, 2}));
    board.CloseOffer();
    ASSERT_TRUE(board.events.finish);
    EXPECT_EQ(board.events.finish->reason, FinishGameReason::OutOfMoves);
    // Counts the moves made: the one given and the one bought.
    EXPECT_EQ(board.events.finish->moves, 2);
}

TEST(OutOfMoves, ALastMoveMadeWhileABoosterIsAimedIsNoticedAfterwards) {
    TestBoard board(CourseBoard("moves 1"));
    board.running().activateBooster()->ActivateBooster(BoosterType::Hammer);
    board.Step();
    // The last move ends while the booster is aimed. The offer must not be lost through that:
    // after the cancel it has to come, and once.
    board.game.gameDataEntity()->setTurnComplete(true);
    board.Settle();
    board.running().activateBooster()->CancelBooster();
    board.Settle();
    ASSERT_EQ(board.events.offers, std::vector{1});

    board.FailOffer();
    ASSERT_TRUE(board.events.finish);
    // A failed offer has its own reason, apart from the OutOfMoves of an offer closed without
    // buying.
    EXPECT_EQ(board.events.finish->reason, FinishGameReason::OutOfMovesFailed);
}

TEST(OutOfMoves, ABoosterIsRefusedUntilMovesAreBought) {
    TestBoard board(CourseBoard("moves 1"));
    MakeRedMatch(board);
    EXPECT_FALSE(board.running().activateBooster()->ActivateBooster(BoosterType::Hammer));
    board.Settle();
    EXPECT_EQ(board.gameState(), GameState::OutOfMoves);
    EXPECT_EQ(board.log.warnings,
              Lines{"[ActivateActiveBoosterSystem#ActivateBooster] Attempt to activate booster in an invalid state "
                    "(OutOfMoves)"});
    board.CloseOffer(1);
    EXPECT_TRUE(board.running().activateBooster()->ActivateBooster(BoosterType::Hammer));
}

TEST(BonusPhase, ABoosterInHandWhenTheGoalsAreMetGoesBackUnspent) {
    TestBoard board(CourseBoard("collect 3 Red Crystal"));
    ASSERT_TRUE(board.running().activateBooster()->ActivateBooster(BoosterType::Explosive));
    board.Step();
    ASSERT_EQ(board.gameState(), GameState::BoosterActivating);
    board.state.CreateEntity().setGoalsCompletedGameStateIntent(true);
    board.Settle();
    EXPECT_EQ(board.gameState(), GameState::Finished);
    // Cancelled and spent boosters are counted apart, so one taken out of hand by the victory must
    // show up under the first alone.
    EXPECT_EQ(board.events.boostersCancelled, 1);
    EXPECT_EQ(board.events.boostersSpent, 0);
    EXPECT_EQ(board.log.errors, Lines{});
}

TEST(BonusPhase, OnlyCombosSetOffInTheFinaleEarnBonusCoins) {
    const struct {
        const char* settings;
        int levelCoins;
    } cases[] = {
        {"difficulty Normal", TestBoard::kLevelCoins},
        {"difficulty Hardest", TestBoard::kLevelCoins * TestBoard::kHardMultiplier},
    };
    for (const auto& [settings, levelCoins] : cases) {
        TestBoard board(Concat("moves 3 / no-finale / colors 25 0 25 25 25 0 / collect 3 Red Crystal / ", settings,
                               " / R R G B V / B Y R V A / V A B Y B / Y B G A | / G G Y B A"));
        // Setting off the combo by hand costs one of the 3 moves and pays nothing. Coins appear in
        // the state once the level is won, multiplied for the Hardest level.
        board.Tap({4, 3});
        ASSERT_TRUE(board.Tap({4, 3}));
        ASSERT_EQ(board.movesLeft(), 2) << settings;
        EXPECT_FALSE(board.state.hasCollectedCoins()) << settings;
        MakeRedMatch(board);
        ASSERT_TRUE(board.events.finish) << settings;
        EXPECT_EQ(board.state.collectedCoins().level, levelCoins) << settings;
        EXPECT_EQ(board.events.finish->bonusCoins, 0) << settings;
    }
}

TEST(BonusPhase, UnspentMovesBecomeCombosThatEarnCoins) {
    TestBoard board(CourseBoard("moves 4 / difficulty Hard / collect 3 Red Crystal"));
    MakeRedMatch(board);
    ASSERT_TRUE(board.events.finish) << board.Text();
    EXPECT_EQ(board.events.finish->reason, FinishGameReason::Complete);
    EXPECT_EQ(board.events.finish->moves, 1);
    // Of the 4 moves one wins the level and 3 turn into combos. The sum is a lower bound, so a
    // finale that earns more passes too.
    EXPECT_GE(board.events.finish->bonusCoins, 3 * TestBoard::kComboCoins);
    EXPECT_EQ(board.state.collectedCoins().level, TestBoard::kLevelCoins * TestBoard::kHardMultiplier);
    EXPECT_EQ(board.movesLeft(), 0);
    EXPECT_EQ(board.log.errors, Lines{});

    // Two answers leave one error in the log: the finish can be answered once, and the repeat is
    // refused.
    board.events.finish->handler->Finished({}, nullptr, [] {});
    board.events.finish->handler->Finished({}, nullptr, [] {});
    EXPECT_EQ(board.log.errors,
              Lines{"[FinishGameSystem#Finished] Call Finished in invalid finish game state <RequestComplete>"});
}

TEST(BonusPhase, AWinningLastMoveGetsNoOfferAndALevelWithoutFinaleKeepsItsMoves) {
    // One swap meets the goal. From 1 move it leaves 0, and the win has to come before the offer;
    // from 4 it leaves 3, which stay unspent without a finale.
    for (const auto& [settings, movesLeft] : {std::pair{"moves 1", 0}, {"moves 4 / no-finale", 3}}) {
        TestBoard board(CourseBoard(Concat(settings, " / collect 3 Red Crystal")));
        MakeRedMatch(board);
        EXPECT_EQ(board.gameState(), GameState::Finished) << settings;
        EXPECT_EQ(board.movesLeft(), movesLeft);
        EXPECT_TRUE(board.events.offers.empty());
    }
}

TEST(AccumulativeBonus, PaysOutEachFullCharge) {
    TestBoard moves(CourseBoard("moves 5 / bonus Moves 2"));
    // A charge takes 2, so 5 pays out twice and the odd 1 pays nothing.
    moves.level().params.accumulativeBonus()->AddLightning(5);
    moves.Settle();
    EXPECT_EQ(moves.movesLeft(), 5 + 2 * TestBoard::kBonusMoves);

    TestBoard dynamite(CourseBoard("bonus Dynamite 2"));
    dynamite.level().params.accumulativeBonus()->AddLightning(2);
    dynamite.Settle();
    EXPECT_EQ(dynamite.Count(AllOf(GameMatcher::DynamiteCombo, GameMatcher::Position)), 1);
}

TEST(AccumulativeBonus, ARequestThatFindsNoCrystalStallsNothing) {
    TestBoard board("bonus Rainbow 1 / no-finale / colors 0 100 0 0 0 0 / collect 9 Red Crystal / R R u / u u R");
    board.level().params.accumulativeBonus()->AddLightning(1);
    // A request that kept waiting would keep the board from settling, so the result of Settle is
    // checked here and again once the goals are met.
    EXPECT_TRUE(board.Settle());
    board.state.CreateEntity().setGoalsCompletedGameStateIntent(true);
    EXPECT_TRUE(board.Settle());
    EXPECT_EQ(board.gameState(), GameState::Finished);
}

/// Stands in for a clean-up that has nothing to do on a still board, counts the passes and fails the first.
class FailingOnce final : public ecs::System {
public:
    void Execute() override {
        // Counts before throwing, so the failed pass is included in executes.
        if (++executes == 1) {
            throw InvalidOperationException("the first pass");
        }
    }
    void Cleanup() override { ++cleanups; }

    int executes = 0;
    int cleanups = 0;
};

TEST(Passes, AFailedStepEndsOnlyItsPhaseAndABoardWithoutViewsRunsTenPassesAFrame) {
    const auto probe = Make<FailingOnce>();
    // The replacement hands out the same probe that the test holds, so its counters can be read
    // from outside.
    TestBoard board(
        CourseBoard(""),
        {.play = false,
         .replacements = {{typeid(HitAppliedCleanupSystem), [probe](const LevelScope&) { return probe; }}}});
    board.Step();
    EXPECT_EQ(board.log.errors, Lines{"Exception while execute systems: InvalidOperationException: the first pass"});
    // The throw ended the execute phase, yet the clean-up phase of the same pass still ran.
    EXPECT_EQ(probe->cleanups, 1);
    board.Step();
    EXPECT_EQ(std::pair(probe->executes, probe->cleanups), std::pair(2, 2));

    // With just the view context set, a step is still one pass. Once the animation context is set
    // as well it is ten: 3 + 10 = 13.
    board.contexts.view.setNonVisual(true);
    board.Step();
    EXPECT_EQ(probe->executes, 3);
    board.contexts.animation.setNonVisual(true);
    board.Step();
    EXPECT_EQ(std::pair(probe->executes, probe->cleanups), std::pair(13, 13));
}

TEST(GameplayHistory, StampsEachActionWithItsFrame) {
    const auto history = Make<GameplayHistoryController>();
    EXPECT_EQ(history->GetHistory(), "");
    history->GameStarted(*MakeGameParams("level 12 / revision 3 / R G", {BoosterType::Rainbow, BoosterType::Bombs}),
                         77);
    history->GameUpdate();
    history->SwapApplied({2, 5}, {3, 5});
    history->GameUpdate();
    history->BoosterApplied(BoosterType::Hammer, {4, 0});
    history->ComboActivated({1, 2});
    history->MovesAdded(5);
    history->BonusAdded(ComboType::Rainbow, 1);
    history->OutOfMovesLeft();
    // The start record carries 77, level 12, revision 3 and the 2 boosters. The first update opens
    // frame 0, so the swap reads 0 1 2 5 3 5: frame, action, from, to. The second opens frame 1,
    // under which the other actions follow, down to 1 4 for the last call, which has no data. A
    // space follows each number, the last one too.
    EXPECT_EQ(history->GetHistory(), "0 77 12 3 2 1 3 0 1 2 5 3 5 1 2 4 0 4 1 3 1 2 1 5 5 1 6 1 3 1 4 ");
}

}  // namespace
}  // namespace calverin
