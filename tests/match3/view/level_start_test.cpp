#include <gtest/gtest.h>

#include "game_harness/board_scene_fixture.h"
#include "game_harness/log_capture.h"
#include "match3/level/game_view_controller.h"

namespace calverin {
namespace {

/// Says "Ready" and ends when the test tells it to.
class GoalsWindowStandIn final : public Task, public IShowLevelGoalsWindowTask, public AnimationEventRelay {
public:
    using Task::Fail;
    using Task::Succeed;

private:
    // Left empty so that the task keeps running until the test calls Succeed or Fail.
    void DoExecute() override {}
};

class LevelStart : public BoardSceneFixture {
protected:
    /// Asks for `Ready` on a built board whose goals window is `window`.
    void Start(const Ref<GoalsWindowStandIn>& window) {
        // Set before Play, so that the window is in place when the level starts.
        goalsWindow = window;
        Play("moves 5 / R R G R / G Y R B / B V Y G", {.play = false});
        Step(2);
        contexts.state.setReadyGameStateIntent(true);
        Step(10);
    }

    StateEntity& playIntent() {
        StateEntity* intent = contexts.state.GetGroup(StateMatcher::PlayingGameStateIntent).GetSingleEntity();
        EXPECT_TRUE(intent);
        return *intent;
    }

    bool isFieldHeld() const { return contexts.state.gameStateEntity()->isShowFieldLocked(); }

    LogCapture log;
};

TEST_F(LevelStart, TheFieldWaitsForTheGoalsToSayReadyAndPlayForTheirWindowToClose) {
    const auto window = Make<GoalsWindowStandIn>();
    Start(window);
    EXPECT_EQ(gameState(), GameState::Ready);
    EXPECT_TRUE(isFieldHeld());
    EXPECT_TRUE(playIntent().isWaitShowFieldLock() && playIntent().isPlayingGameStateLocked());

    // Ready lifts only the field's lock. The lock on play stays, so the state is still Ready ten
    // frames later.
    window->DispatchEvent("Ready");
    Step(10);
    EXPECT_FALSE(isFieldHeld());
    EXPECT_FALSE(playIntent().isWaitShowFieldLock());
    EXPECT_TRUE(playIntent().hasLevelGoalsWindowOpened() && playIntent().isPlayingGameStateLocked());
    EXPECT_EQ(gameState(), GameState::Ready);

    window->Succeed();
    EXPECT_TRUE(StepUntil([this] { return gameState() == GameState::Playing; }));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(LevelStart, AGoalsWindowThatFailsBeforeItIsReadyStillLetsTheFieldAppearAndPlayBegin) {
    const auto window = Make<GoalsWindowStandIn>();
    Start(window);
    // No "Ready" was sent, so the failure alone has to release both locks.
    window->Fail(Make<Error>(CommonErrorCode::kDomain, CommonErrorCode::UNKNOWN));
    EXPECT_TRUE(StepUntil([this] { return gameState() == GameState::Playing; }));
    EXPECT_FALSE(isFieldHeld());
    EXPECT_TRUE(Settle());
}

}  // namespace
}  // namespace calverin
