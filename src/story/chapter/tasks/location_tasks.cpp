/*
 * Changes the location by holding life and input, checking the scene list, and running one child
 * sequence that loads the scene, sets it up and adds the UI's translate step. Callbacks carry the
 * result on, and `OnComplete` gives back whatever was held, so a path that ends the task early
 * needs no release of its own. The setup task is the middle step of that sequence. The prepare
 * task stands apart: it plays an investigation's task behind one of two preloaders and notes which
 * one it has to hide.
 */
#include "story/chapter/tasks/location_tasks.h"

#include "app/input/input_controller.h"
#include "core/feature/common_task_factory.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "resources/cleanup_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/tasks/location_task_factory.h"
#include "story/chapter/tasks/new_prologue.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/interactive/interactive_object_controller.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "story/scene/scene_view_controller.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

ChangeLocationTask::ChangeLocationTask(IUIController& uiController, IResourceController& resourceController,
                                       ILocationController& locationController,
                                       ILocationLifeSimulationController& lifeSimulation,
                                       IInputController& inputController, LocationTaskFactory& locationTaskFactory,
                                       ICommonTaskFactory& commonTaskFactory, ICleanupController& cleanupController)
    : _uiController(uiController),
      _resourceController(resourceController),
      _locationController(locationController),
      _lifeSimulation(lifeSimulation),
      _inputController(inputController),
      _locationTaskFactory(locationTaskFactory),
      _commonTaskFactory(commonTaskFactory),
      _cleanupController(cleanupController) {}

// Only the location goes through `Require`. An empty preloader is kept as it is, and later means
// that the black preloader is not asked for either.
void ChangeLocationTask::Setup(Ref<ILocation> location, Ref<IPreloaderView> preloaderView) {
    _location = Require(std::move(location), "location");
    _preloaderView = std::move(preloaderView);
    SetupComplete();
}

void ChangeLocationTask::DoExecuteIfSetup() {
    // Comes before anything that can end the task, so that the resume in `OnComplete` has a stop
    // to match it.
    _lifeSimulation.StopSimulation(this);
    // Input going off may interrupt the action that asked for the change, and the change with it.
    if (!StillWorkingAfter([&] { _inputController.DisableInteraction(this, "Change location"); })) {
        // The task has already ended and released what it held, so going on would load a scene for
        // a change that is over.
        return;
    }

    const std::vector<std::string>& scenes = _location->scenes();
    // With the check below, exactly one scene gets through: none ends as SCENES_NOT_DEFINED, two
    // as CHANGE_LOCATION_FAILED, and with one `front()` is the whole list.
    if (scenes.empty()) {
        FailWith(LocationErrorCode::SCENES_NOT_DEFINED, "Empty scenes list for location",
                 Lang::locationErrorScenesNotDefinedMsg);
        return;
    }
    // Refused as a failure before anything is shown, not thrown, so that completion lets go of what the change holds.
    if (scenes.size() > 1) {
        FailWith(LocationErrorCode::CHANGE_LOCATION_FAILED, "Загрузка нескольких сцен для локации не реализована",
                 Lang::locationErrorChangeLocationFailed);
        return;
    }
    if (_preloaderView) {
        _uiController.ShowPreloader(_preloaderView, this, "ChangeLocationTask#DoExecute");
    }
    // The load has to come before the setup, which initialises the view of the scene just brought
    // in.
    ExecuteChildTask(_commonTaskFactory.Sequence({_resourceController.CreateLoadScene(scenes.front()),
                                                  _locationTaskFactory.CreateSetupLocation(_location),
                                                  _uiController.CreateTranslate()}),
                     Bind<&ChangeLocationTask::OnExecuteCompleted>(this));
}

void ChangeLocationTask::OnExecuteCompleted(const TaskResult& result) {
    // The sequence may report after the task has ended. Without this check a late result would ask
    // for a cleanup and a black preloader that nothing here would hide again.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // Passes the child's own error on unwrapped, so the caller sees the code of the step that
        // failed.
        CompleteExactlyAs(result);
        return;
    }
    // What only the location before used goes when the preloaders that cover the change are hidden.
    _cleanupController.RequestCleanup();
    // With no preloader over the change there is nothing to cross over from, so it ends at once.
    if (!_preloaderView) {
        Succeed();
        return;
    }
    // Noted beforehand, as the answer may end this task inside the call.
    _isBlackPreloaderShown = true;
    // On false the task takes the flag back, so that completion hides no black preloader, and
    // succeeds by itself. On true it stays open until `OnBlackPreloaderShown`.
    if (!_uiController.ShowBlackPreloader(this, GetReason(), Bind<&ChangeLocationTask::OnBlackPreloaderShown>(this))) {
        _isBlackPreloaderShown = false;
        Succeed();
    }
}

void ChangeLocationTask::OnBlackPreloaderShown(const Result& result) {
    if (CheckResultOrFail(result, LocationErrorCode::CHANGE_LOCATION_FAILED, "Show black preloader failed",
                          Lang::locationErrorChangeLocationFailed)) {
        Succeed();
    }
}

void ChangeLocationTask::OnComplete() {
    LocationTask::OnComplete();
    // Set before the preloaders, life and input are released, so that whatever they wake finds the
    // new location. After an error the former one stays current.
    if (!result()->error()) {
        _locationController.setCurrentLocation(_location);
    }
    // The given preloader is told to hide while the black one is still held, so the black one
    // covers its going.
    if (_preloaderView) {
        _uiController.HidePreloader(_preloaderView, this, GetReason(), true);
    }
    // Reading the flag also clears it, so the black preloader is hidden once at most.
    if (std::exchange(_isBlackPreloaderShown, false)) {
        _uiController.HideBlackPreloader(this, GetReason());
    }
    _lifeSimulation.ResumeSimulation(this);
    _inputController.EnableInteraction(this, "Change location completed");
}

void SetupLocationTask::Setup(Ref<ILocation> location) {
    _location = Require(std::move(location), "location");
    SetupComplete();
}

void SetupLocationTask::DoExecuteIfSetup() {
    // Caught, as a scene without its view would otherwise leave the change running, with input and life held off.
    try {
        // Has to succeed before the two object steps below. Only an `InvalidOperationException`
        // becomes a failure of the task; another exception passes through.
        _sceneViewController.InitScene();
    } catch (const InvalidOperationException&) {
        FailWithException(LocationErrorCode::CHANGE_LOCATION_FAILED,
                          Concat("Can't set up the scene of location <", _location->uid(), ">"),
                          Lang::locationErrorChangeLocationFailed);
        return;
    }
    _interactiveObjects.UpdateInteractiveObjects();
    _customizableObjects.RestoreCustomizableObjects(_location->uid());
    Succeed();
}

void PrepareLocationTask::Setup(Ref<IInvestigation> investigation) {
    _investigation = Require(std::move(investigation), "investigation");
    SetupComplete();
}

void PrepareLocationTask::DoExecuteIfSetup() {
    // Created before a preloader is shown, so a script that cannot be played fails without one
    // flashing up. The try covers the creation only; errors while playing come back through the
    // child task.
    Ref<ITask> play;
    try {
        play = _taskFactory.CreatePlayPrepareLocation(_investigation);
    } catch (const ArgumentException&) {
        FailWithException(LocationErrorCode::PREPARE_LOCATION_FAILED,
                          "Investigation script does not contain PrepareLocation method or runner is null.",
                          Lang::investigationErrorRunEmbeddedScriptErrorMsg);
        return;
    }
    // Season 1, chapter 1 with a new-prologue player gets the black preloader; season 1, chapter
    // 2, or the same first chapter without the new prologue, gets the main temporary one. The
    // current player is dereferenced, so there must be one by now.
    if (FollowsNewPrologue(_investigation->seasonChapter(), *_playerController.current())) {
        // The flag keeps what the call returned, so completion hides only a preloader that was
        // really shown.
        _isPrepareLocationBlackPreloaderShown = _uiController.ShowBlackPreloader(this, GetReason());
    } else {
        _isPrepareLocationPreloaderShown = _uiController.ShowMainTempPreloader(this, GetReason());
    }
    // The task ends together with the script's task, and an error of that task is reported under
    // PREPARE_LOCATION_FAILED.
    ExecuteChildTaskAndComplete(std::move(play), LocationErrorCode::PREPARE_LOCATION_FAILED, "Prepare location failed.",
                                Lang::locationErrorPrepareLocationFailed);
}

void PrepareLocationTask::OnComplete() {
    LocationTask::OnComplete();
    HidePrepareLocationPreloader();
}

void PrepareLocationTask::HidePrepareLocationPreloader() {
    if (std::exchange(_isPrepareLocationPreloaderShown, false)) {
        _uiController.HideMainTempPreloader(this, GetReason());
    }
    if (std::exchange(_isPrepareLocationBlackPreloaderShown, false)) {
        _uiController.HideBlackPreloader(this, GetReason());
    }
}

}  // namespace calverin
