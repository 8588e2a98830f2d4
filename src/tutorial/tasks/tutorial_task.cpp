/*
 * Leads the player through the steps of a tutorial one at a time and then has the service record
 * it. ReachStep starts a step at once or polls its requirements in Update; StartStep builds it,
 * and the popup follows, after a camera move if there is one. The popup's end, or a trigger during
 * the camera move, goes through FinishStep to the next index. Update serves both the wait and the
 * shown popup, told apart by _isFollowingScreen. Callbacks check that the task still works before
 * they go on, and the input and camera flags let cleanup run from any state.
 */
#include "tutorial/tasks/tutorial_task.h"

#include "app/input/input_controller.h"
#include "core/log.h"
#include "economy/player/player_data.h"
#include "game/level/game_controller.h"
#include "localization/lang.h"
#include "platform/host/engine.h"
#include "service/game_service.h"
#include "story/camera/camera_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_model_factory.h"
#include "tutorial/tutorial_popup_controller.h"

namespace calverin {
namespace {

// Without an engine the count stays at 0, so no change of screen is ever seen.
std::uint64_t ScreenChanges() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->screenChanges() : 0;
}

}  // namespace

TutorialTask::TutorialTask(ITutorialController& tutorialController, ITutorialPopupController& tutorialPopupController,
                           IGameController& gameController, IInputController& inputController,
                           ICameraController& cameraController, IUpdateManager& updateManager,
                           ITutorialModelFactory& modelFactory, IGameService& gameService)
    : _tutorialController(tutorialController),
      _tutorialPopupController(tutorialPopupController),
      _gameController(gameController),
      _inputController(inputController),
      _cameraController(cameraController),
      _updateManager(updateManager),
      _modelFactory(modelFactory),
      _gameService(gameService) {}

void TutorialTask::Setup(TutorialData data) {
    // Stored before the setup is declared complete, because DoExecuteIfSetup reads the data
    // without a check.
    _data = std::move(data);
    SetupComplete();
}

void TutorialTask::DoExecuteIfSetup() {
    Trace("Start tutorial: ", *_data);
    _gameController.OnTutorialStarted();
    ReachStep(0);
}

void TutorialTask::OnComplete() {
    if (std::exchange(_isFollowingScreen, false)) {
        CancelUpdate();
    }
    // This and the camera call do nothing where nothing is locked, so they suit an end at any
    // stage.
    EnableInput("Tutorial completed");
    SetCameraLocked(false);
    _gameController.OnTutorialCompleted();
    TutorialTaskBase::OnComplete();
}

// Steps

void TutorialTask::ReachStep(std::size_t index) {
    // With three steps, index 3 comes after the last one. A tutorial without steps is recorded
    // straight away.
    if (index == _data->steps.size()) {
        SaveCompletion();
        return;
    }
    _currentStep = index;
    if (_tutorialController.CheckRequirements(stepData().requirements)) {
        StartStep();
        return;
    }
    Trace("Waiting for requirements: ", DescribeRequirements(stepData().requirements));
    // The first step has no step before it to leave input on, and the test for 0 also keeps index
    // - 1 in range. If switching input off ended the task, it must not register for updates.
    if ((index == 0 || !_data->steps[index - 1].isInputEnabledUntilNextStep) &&
        !DisableInput("Waiting for next step")) {
        return;
    }
    RegisterForUpdate(_updateManager);
}

void TutorialTask::Update() {
    if (_isFollowingScreen) {
        return FollowScreen();
    }
    if (isWorkingPhase() && _tutorialController.CheckRequirements(stepData().requirements)) {
        // Polling stops before the step starts, since ShowPopup registers again for its own use.
        CancelUpdate();
        EnableInput("Next step started");
        StartStep();
    }
}

void TutorialTask::StartStep() {
    Trace("Start step: ", _currentStep + 1, " of ", *_data);
    try {
        // Built only now, because the positions are measured from what is on the screen. On
        // failure the task fails before the level hears of the step.
        _currentStepModel = _modelFactory.CreateStep(stepData());
    } catch (const std::exception&) {
        FailWithException(TutorialErrorCode::CANT_SETUP_TUTORIAL, "Exception during creating step model.",
                          Lang::tutorialErrorCantSetupTutorial);
        return;
    }
    _gameController.OnTutorialStepStarted();
    SetCameraLocked(_currentStepModel.lockCameraFreeMovement);
    // Bound before the camera moves, so the player can complete the step during the move as well.
    if (_currentStepModel.completeTrigger) {
        AddTrigger(_currentStepModel.completeTrigger, Bind<&TutorialTask::OnCompleteTrigger>(this));
    }
    if (_currentStepModel.cameraToViewParams) {
        MoveCamera(*_currentStepModel.cameraToViewParams);
    } else {
        ShowPopup();
    }
}

void TutorialTask::MoveCamera(const TutorialCameraToViewParams& move) {
    if (!DisableInput("Move camera")) {
        return;
    }
    const Ref<ITask> task = _cameraController.CreateCameraMoveToView(move.entityName, move.timeSeconds, move.zoom,
                                                                     move.zoomTimeSeconds, move.zoomWithEasing);
    // The handle is kept before the move starts: were the move to end at once, OnCameraMoved would
    // find no handle and drop the result.
    _moveCameraTask = task;
    task->Execute(Bind<&TutorialTask::OnCameraMoved>(this));
}

void TutorialTask::OnCameraMoved(const TaskResult& result) {
    // Without the handle, it was this task that interrupted the move.
    if (!isWorkingPhase() || !std::exchange(_moveCameraTask, nullptr).get()) {
        return;
    }
    EnableInput("Move camera completed");
    // A move that somebody else cut short still leads to the popup, or nothing would ever end the step.
    if (result.isInterrupted() ||
        CheckResultOrFail(result, TutorialErrorCode::MOVE_CAMERA_FAILED, "Move camera failed!",
                          Lang::tutorialErrorTutorialWindowShowFailed)) {
        ShowPopup();
    }
}

// Tells whether a move was under way. OnCameraMoved ignores a move interrupted here, so input is
// given back here instead.
bool TutorialTask::InterruptCameraMove() {
    if (!_moveCameraTask.isExecuting()) {
        return false;
    }
    _moveCameraTask.Interrupt();
    EnableInput("On move camera task interrupt");
    return true;
}

void TutorialTask::ShowPopup() {
    _showTutorialWindowTask = _tutorialPopupController.CreateShowTutorialWindowTask(_currentStepModel);
    // Both counts start from the present screen, for which the step was just built.
    _stepScreen = _seenScreen = ScreenChanges();
    // Following starts before the popup runs, so that FinishStep can stop it even if the popup
    // completes at once.
    _isFollowingScreen = true;
    RegisterForUpdate(_updateManager);
    ExecuteChildTask(_showTutorialWindowTask, Bind<&TutorialTask::OnPopupComplete>(this));
}

void TutorialTask::FollowScreen() {
    const std::uint64_t screen = ScreenChanges();
    // Say the step was laid out at count 5 and the screen goes to 6. The first frame sees 5
    // replaced by 6 and waits; the next finds 6 again and lays out. Another change in between
    // starts the wait anew.
    if (screen == _stepScreen || std::exchange(_seenScreen, screen) != screen || !_showTutorialWindowTask) {
        return;
    }
    // Noted before the attempt, so a failed one is not repeated every frame.
    _stepScreen = screen;
    try {
        // Only the popup gets the new step; _currentStepModel and the trigger bound from it stay
        // as they are.
        _showTutorialWindowTask->Relayout(_modelFactory.CreateStep(stepData()));
    } catch (const std::exception& error) {
        ULog::Warn(Concat("The step could not be laid out for the new screen: ", error.what()));
    }
}

void TutorialTask::OnPopupComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // Done before the result is checked, so a failed popup releases the step too.
    FinishStep();
    if (CheckResultOrFail(result, TutorialErrorCode::TUTORIAL_WINDOW_SHOW_FAILED,
                          "Step failed due to show tutorial window error",
                          Lang::tutorialErrorTutorialWindowShowFailed)) {
        Trace("Next step");
        ReachStep(_currentStep + 1);
    }
}

void TutorialTask::OnCompleteTrigger() {
    if (!isWorkingPhase()) {
        return;
    }
    // Removed first, so that a second firing cannot skip the popup twice.
    RemoveTriggers(Bind<&TutorialTask::OnCompleteTrigger>(this));
    // During the move there is no popup whose completion could end the step, so it is finished
    // right here. Otherwise the popup is skipped, and OnPopupComplete finishes the step.
    if (InterruptCameraMove()) {
        FinishStep();
        ReachStep(_currentStep + 1);
    } else if (const Ref<IShowTutorialPopupTask> popup = _showTutorialWindowTask) {
        popup->Skip();
    } else {
        ULog::Error("OnCompleteTrigger - show tutorial window task is null");
    }
}

void TutorialTask::FinishStep() {
    // After an interrupted camera move nothing was registered, hence the flag.
    if (std::exchange(_isFollowingScreen, false)) {
        CancelUpdate();
    }
    _gameController.OnTutorialStepCompleted();
    SetCameraLocked(false);
    _showTutorialWindowTask = nullptr;
    RemoveTriggers(Bind<&TutorialTask::OnCompleteTrigger>(this));
}

// The record

void TutorialTask::SaveCompletion() {
    Trace("Tutorial <", _data->tutorialId, "> complete");
    if (!DisableInput("Wait for service")) {
        return;
    }
    _gameService.CompleteTutorial(_data->tutorialId, Bind<&TutorialTask::OnCompletionSaved>(this));
}

void TutorialTask::OnCompletionSaved(const ResultOf<TutorialCompleteData>& result) {
    if (CheckResultOrFail(result, TutorialErrorCode::SERVICE_REQUEST_FAILED,
                          "Save tutorial <" + _data->tutorialId + "> complete failed.",
                          Lang::serviceRequestFailedError)) {
        Trace("Tutorial <", _data->tutorialId, "> complete saved");
        // The controller gets the service's answer before Succeed ends the task.
        _tutorialController.TutorialDidComplete(result.value());
        Succeed();
    }
}

// Locks

// The location's input last: its going off may end this task, whose completion then gives back both.
bool TutorialTask::DisableInput(std::string_view reason) {
    // The flag is set before the calls below, so that a completion they cause finds the lock and
    // lifts it.
    if (std::exchange(_isInputLocked, true)) {
        return true;
    }
    _inputController.DisableEventInputInteraction(this, reason);
    return StillWorkingAfter([&] { _inputController.DisableInteraction(this, reason); });
}

void TutorialTask::EnableInput(std::string_view reason) {
    if (std::exchange(_isInputLocked, false)) {
        _inputController.EnableInteraction(this, reason);
        _inputController.EnableEventInputInteraction(this, reason);
    }
}

void TutorialTask::SetCameraLocked(bool locked) {
    // The controller is called only on a change, so repeated unlocking costs nothing.
    if (std::exchange(_isCameraLocked, locked) != locked) {
        _cameraController.ToggleFreeMovement(this, !locked);
    }
}

}  // namespace calverin
