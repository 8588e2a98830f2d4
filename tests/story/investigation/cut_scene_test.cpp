// A cut scene on the real UI and input, with a stand-in for the camera and the script's task run by the test.
#include <gtest/gtest.h>

#include "app/input/input_controller.h"
#include "game_harness/camera_stand_in.h"
#include "game_harness/window_fixture.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/investigation/cut_scene.h"
#include "story/investigation/tasks/location_tasks.h"

namespace calverin {
namespace {

class CutScenes : public WindowFixture {
protected:
    CutScenes() {
        container()
            .BindTo<ICameraController>(camera)
            .BindSingleton<IInvestigationController, InvestigationController>();
        script->onExecute = [] {};
    }

    Ref<ITask> NewPlay() { return NewTask<PlayCutSceneTask>(script, Make<CutScene>("Arrival")); }

    IInputController& input() const { return Shared<IInputController>(); }
    CutSceneState state() const { return Shared<IInvestigationController>().cutSceneState(); }

    const Ref<CameraStandIn> camera = Make<CameraStandIn>();
    const Ref<ScriptedTask> script = Make<ScriptedTask>();
};

TEST_F(CutScenes, ACutSceneHoldsTheInputAndTheCameraUntilItsScriptEnds) {
    const Outcome outcome(NewPlay());
    EXPECT_EQ(script->executions, 1);
    EXPECT_FALSE(input().enabled());
    EXPECT_EQ(camera->locks, 1);
    EXPECT_EQ(state(), CutSceneState::Started);

    script->Fail(Make<Error>("Tests", 7));
    EXPECT_EQ(outcome.code(), InvestigationErrorCode::PLAYING_CUT_SCENE_FAILED);
    EXPECT_EQ(outcome.error()->description(), "Cut scene <Arrival> task failed.");
    EXPECT_TRUE(input().enabled());
    EXPECT_EQ(camera->locks, 0);
    EXPECT_EQ(camera->unheldReleases, 0);
    EXPECT_EQ(state(), CutSceneState::Stopped);
}

// As a tapped object's scene is when the player opens a window over it.
TEST_F(CutScenes, ACutSceneInterruptedWhilePlayingGivesBackWhatItTook) {
    const Ref<ITask> play = NewPlay();
    const Outcome outcome(play);
    EXPECT_EQ(state(), CutSceneState::Started);
    play->Interrupt();
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_FALSE(script->isExecuting());
    EXPECT_TRUE(input().enabled());
    EXPECT_EQ(camera->locks, 0);
    EXPECT_EQ(camera->unheldReleases, 0);
    EXPECT_EQ(state(), CutSceneState::Stopped);
}

// As the action of a tapped object that plays the scene, by the input going off as the scene begins: the script does
// not run, the camera is neither locked nor let go, and the scene is said neither to have started nor to have stopped.
TEST_F(CutScenes, ACutSceneThatTheInputSwitchInterruptsPlaysNothing) {
    std::vector<CutSceneState> told;
    Shared<IInvestigationController>().CutSceneStateChanged.Add([&](CutSceneState state) { told.push_back(state); });
    const Outcome outcome = ExecuteAsTappedAction(input(), NewPlay());
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_EQ(script->executions, 0);
    EXPECT_EQ(camera->locks, 0);
    EXPECT_EQ(camera->unheldReleases, 0);
    EXPECT_EQ(state(), CutSceneState::None);
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_TRUE(input().enabled());
    EXPECT_THAT(Task::Running(), testing::IsEmpty());
}

}  // namespace
}  // namespace calverin
