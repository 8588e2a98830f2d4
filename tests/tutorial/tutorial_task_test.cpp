// One tutorial from its first step to its record, on the real game service and input, with stand-ins for the popup,
// the camera and the running level; and one step's popup over the real UI.
#include "tutorial/tasks/tutorial_task.h"

#include <gtest/gtest.h>

#include "app/engine/object_manager.h"
#include "app/input/input_controller.h"
#include "game/level/game_controller.h"
#include "game_harness/camera_stand_in.h"
#include "game_harness/service_fixture.h"
#include "game_harness/window_fixture.h"
#include "tutorial/popup/show_popup_task.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_model_factory.h"
#include "tutorial/tutorial_popup_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/cover_switcher.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

class StandInController : public Controller {
    LogSection defaultLogSection() const override { return LogSection::Tutorial; }
};

class StandInTutorials final : public StandInController, public ITutorialController {
public:
    bool isTutorialInProgress() const override { return false; }
    void RunTutorial() override {}
    void ShowTutorial(const TutorialData&) override {}
    bool CheckRequirements(const std::vector<TutorialStepRequirement>& requirements) const override {
        return requirements.empty() || requirementsHold;
    }
    void TutorialDidComplete(const TutorialCompleteData& record) override { completed.push_back(record.tutorialId); }

    bool requirementsHold = false;
    std::vector<std::string> completed;
};

/// Shows a step until the test or the step's trigger ends it, or, if told so, is dismissed as soon as it is shown.
class StandInPopup final : public Task, public IShowTutorialPopupTask {
public:
    using Task::Fail;
    explicit StandInPopup(bool dismissedAtOnce) : _dismissedAtOnce(dismissedAtOnce) {}
    void Skip() override {
        if (isWorkingPhase()) {
            Succeed();
        }
    }
    void Relayout(const TutorialStep&) override { ++relayouts; }

    int relayouts = 0;

private:
    void DoExecute() override {
        if (_dismissedAtOnce) {
            Skip();
        }
    }

    bool _dismissedAtOnce;
};

class StandInPopups final : public StandInController, public ITutorialPopupController {
public:
    const Ref<UITutorialPopupLayer>& RequireTutorialPopupLayer() const override {
        throw InvalidOperationException("UI is not ready!");
    }
    Ref<IShowTutorialPopupTask> CreateShowTutorialWindowTask(const TutorialStep&) override {
        shown = Make<StandInPopup>(dismissedAtOnce);
        return shown;
    }
    bool IsTutorialShowing() const override { return shown && shown->isExecuting(); }
    void ShowPopup(const HoldKey&, const TutorialStep&, Action, TaskDidExecuteCallback) override { ++held; }
    void HidePopup(const HoldKey&, DidComplete) override { held -= held > 0; }
    bool CheckBlockPosition(const Vec3&) const override { return false; }

    Ref<StandInPopup> shown;
    bool dismissedAtOnce = false;
    /// Shown and not hidden since.
    int held = 0;
};

class StandInLevel final : public StandInController, public IGameController {
public:
    Ref<ITrigger> swapTrigger() override { return nullptr; }
    Ref<ITrigger> stateTrigger() override { return nullptr; }
    Ref<ITrigger> fieldIdleTrigger() override { return nullptr; }
    Ref<ITrigger> comboActivateTrigger() override { return nullptr; }
    Ref<IGameplay> gameplay() const override { return nullptr; }
    void setGameplay(Ref<IGameplay>) override {}
    bool isPlaying() const override { return false; }
    bool isFieldIdle() const override { return false; }
    GameState gameState() const override { return GameState::None; }
    void ClaimPlay() override {}
    bool isStartingLevel() const override { return false; }
    bool Play(PlayLevelParams, TaskDidExecuteCallback) override { return false; }
    Ref<ITask> CreatePlayLevel(bool) override { throw NotImplementedException(); }
    void ExitLevel() override {}
    void OnTutorialStarted() override { isMarked = true; }
    // As the running level does, it drops the step with the mark.
    void OnTutorialCompleted() override { isMarked = isStepInProgress = false; }
    void OnTutorialStepStarted() override { isStepInProgress = true; }
    void OnTutorialStepCompleted() override { isStepInProgress = false; }
    bool CheckIfAnimationRunning(int) const override { return false; }
    bool CheckPlayingLevel(int) const override { return false; }
    Ref<ITask> CreateCleanupGameplayOnLeaveScreen() override { throw NotImplementedException(); }
    void CleanupOnLeave() override {}
    void CaptureLevelDataIfRequired(const Ref<IResource<LevelData>>&, LevelDataLayer) override {}

    bool isMarked = false;
    bool isStepInProgress = false;
};

/// Builds a step as its data says, or throws as a missing target would make the real builder do.
class StandInSteps final : public Disposable, public ITutorialModelFactory {
public:
    TutorialStep CreateStep(const TutorialStepData& data) override {
        if (isTargetMissing) {
            throw ArgumentException("Component Cage not found!");
        }
        TutorialStep step;
        step.isCanSkip = data.isCanSkip;
        step.lockCameraFreeMovement = data.lockCameraFreeMovement;
        for (const TutorialPiece& piece : data.pieces) {
            if (const auto* move = std::get_if<TutorialCameraToViewParams>(&piece)) {
                step.cameraToViewParams = *move;
            }
        }
        return step;
    }

    bool isTargetMissing = false;
};

TutorialStepData Say(std::vector<TutorialStepRequirement> requirements = {}) {
    return {.requirements = std::move(requirements), .pieces = {TutorialText{"Look here."}}};
}

TutorialStepData LookAtThePoint() {
    return {.pieces = {TutorialText{"Look there."}, TutorialCameraToViewParams{"tutorial_customization_point", 0.5f}}};
}

class TutorialTaskTest : public ServiceFixture {
protected:
    TutorialTaskTest() { EXPECT_FALSE(Start().error()); }

    Outcome Run(std::vector<TutorialStepData> steps) {
        const Outcome outcome(NewTutorial(std::move(steps)));
        Step();
        return outcome;
    }

    const Ref<TutorialTask>& NewTutorial(std::vector<TutorialStepData> steps) {
        task = Make<TutorialTask>(*tutorials, *popups, *level, input(), *camera, container().Shared<IUpdateManager>(),
                                  *steps_, game());
        task->Setup(TutorialData(TutorialId::UserCustomization, {}, std::move(steps)));
        return task;
    }

    IInputController& input() { return container().Shared<IInputController>(); }

    /// Everything that the tutorial held has been given back.
    void ExpectAllReleased() {
        EXPECT_TRUE(input().enabled());
        EXPECT_EQ(camera->locks, 0);
        EXPECT_EQ(camera->unheldReleases, 0);
        EXPECT_FALSE(level->isMarked);
    }

    Ref<StandInTutorials> tutorials = Make<StandInTutorials>();
    Ref<StandInPopups> popups = Make<StandInPopups>();
    Ref<StandInLevel> level = Make<StandInLevel>();
    Ref<CameraStandIn> camera = Make<CameraStandIn>();
    Ref<StandInSteps> steps_ = Make<StandInSteps>();
    Ref<TutorialTask> task;
};

TEST_F(TutorialTaskTest, RunsItsStepsInTurnAndEndsWithTheSavedRecord) {
    const Outcome outcome = Run({Say(), LookAtThePoint()});
    ASSERT_TRUE(popups->shown);
    EXPECT_TRUE(level->isStepInProgress);
    EXPECT_EQ(camera->locks, 1);
    popups->shown->Skip();

    ASSERT_TRUE(camera->move && camera->move->isExecuting());
    EXPECT_FALSE(input().enabled()) << "no touch while the camera moves";
    camera->move->Succeed();
    EXPECT_TRUE(input().enabled()) << "the popup takes the touches";
    popups->shown->Skip();

    StepUntil([&] { return outcome.isDone(); });
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(tutorials->completed, std::vector<std::string>{"UserCustomization"});
    EXPECT_EQ(save().Rows("SELECT tutorialId FROM tutorial_complete"), "UserCustomization");
    ExpectAllReleased();
}

// A step's popup is laid out again a frame after each change of the screen's size, once the board and the user
// interface have been laid out for it, from the step built anew; a step that is over is not.
TEST_F(TutorialTaskTest, AShownStepIsLaidOutAgainAFrameAfterTheScreenChangesItsSize) {
    const Outcome outcome = Run({Say(), Say()});
    ASSERT_TRUE(popups->shown);
    const Ref<StandInPopup> first = popups->shown;
    engine().host().Resize(1024, 768);
    Step();
    EXPECT_EQ(first->relayouts, 0);
    Step();
    EXPECT_EQ(first->relayouts, 1);
    Step(5);
    EXPECT_EQ(first->relayouts, 1);

    first->Skip();
    ASSERT_NE(popups->shown, first);
    engine().host().Resize(1280, 720);
    Step(3);
    EXPECT_EQ(first->relayouts, 1);
    EXPECT_EQ(popups->shown->relayouts, 1);
    popups->shown->Skip();
    StepUntil([&] { return outcome.isDone(); });
    EXPECT_TRUE(outcome.succeeded());
    ExpectAllReleased();
}

TEST_F(TutorialTaskTest, AStepWaitsForItsRequirementsWithInputLocked) {
    const Outcome outcome = Run({Say({TutorialRequiredFieldIdle{}})});
    EXPECT_FALSE(popups->shown);
    EXPECT_FALSE(input().enabled());

    tutorials->requirementsHold = true;
    Step();
    ASSERT_TRUE(popups->shown);
    EXPECT_TRUE(input().enabled());
    popups->shown->Skip();
    StepUntil([&] { return outcome.isDone(); });
    EXPECT_TRUE(outcome.succeeded());
}

// However a tutorial ends, the camera is free again: a lock left behind would keep the player from panning for the
// rest of the run.
TEST_F(TutorialTaskTest, AFailureOrAnInterruptionGivesEverythingBack) {
    {
        const Outcome outcome = Run({LookAtThePoint()});
        camera->move->Fail(Make<Error>(CameraErrorCode::kDomain, CameraErrorCode::POINT_NOT_FOUND));
        EXPECT_EQ(outcome.code(), TutorialErrorCode::MOVE_CAMERA_FAILED);
        ExpectAllReleased();
    }
    {
        const Outcome outcome = Run({Say(), LookAtThePoint()});
        popups->shown->Skip();
        task->Interrupt();
        EXPECT_TRUE(outcome.isDone());
        ExpectAllReleased();
    }
    {
        steps_->isTargetMissing = true;
        const Outcome outcome = Run({Say()});
        EXPECT_EQ(outcome.code(), TutorialErrorCode::CANT_SETUP_TUTORIAL);
        ExpectAllReleased();
        EXPECT_EQ(save().Rows("SELECT tutorialId FROM tutorial_complete"), "");
    }
}

// As if a tapped object's action ran the tutorial: the first lock of the input interrupts it, wherever the lock is
// taken, and the tutorial goes no further: no camera move, no record, and no switch left off.
TEST_F(TutorialTaskTest, ATutorialThatItsOwnInputLockInterruptsStopsThere) {
    SetupInputView(input(), scene());
    const struct {
        const char* lock;
        std::vector<TutorialStepData> steps;
        bool popupsDismissedAtOnce;
    } cases[] = {
        {"waiting for the first step", {Say({TutorialRequiredFieldIdle{}})}, false},
        {"moving the camera", {LookAtThePoint()}, false},
        {"waiting for the service", {Say()}, true},
    };
    for (const auto& [lock, steps, popupsDismissedAtOnce] : cases) {
        SCOPED_TRACE(lock);
        camera->move = nullptr;
        popups->dismissedAtOnce = popupsDismissedAtOnce;
        const Outcome outcome = ExecuteAsTappedAction(input(), NewTutorial(steps));
        EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
        EXPECT_THAT(Task::Running(), testing::IsEmpty()) << "neither a camera move nor a request";
        StepSeconds(1);
        ExpectAllReleased();
        EXPECT_TRUE(input().isEventInputEnabled());
        EXPECT_EQ(save().Rows("SELECT tutorialId FROM tutorial_complete"), "");
        EXPECT_THAT(tutorials->completed, testing::IsEmpty());
    }
}

/// A step's popup over the real UI, whose first cover switches the location's input off.
class TutorialPopup : public WindowFixture {};

// As if a tapped object's action showed the step: the popup's own cover interrupts it, and it is not shown then.
TEST_F(TutorialPopup, APopupThatItsCoverInterruptsIsNotShown) {
    IInputController& input = Shared<IInputController>();
    const Ref<StandInPopups> popups = Make<StandInPopups>();
    const auto task = Make<ShowTutorialPopupTask>(Shared<IPrefabController>(), *popups, Shared<IUIAnimationFactory>(),
                                                  Shared<IObjectManager>(), Shared<IUICoverSwitcher>());
    TutorialStep step;
    step.switchCoverState = true;
    task->Setup(ui().uiView()->tutorialPopupLayer(), ui().uiView()->uiCamera(), step);
    const Outcome outcome = ExecuteAsTappedAction(input, task);
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_EQ(popups->held, 0);
    StepSeconds(1);
    EXPECT_TRUE(input.enabled());
}

}  // namespace
}  // namespace calverin
