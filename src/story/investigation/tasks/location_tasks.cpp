/*
 * Runs the parts of an investigation that touch the scene: cut scenes, location changes, the
 * location screen's elements and the timer markers. A cut scene holds input and the camera while
 * its child task plays and gives them back on completion. A location change loads the location,
 * adds markers, runs an optional set-up task and waits a frame, all under a launch screen or
 * preloader. The controller learns of the new location only when that whole chain has succeeded.
 * Marker placement reads the missions and fills the matching points of the current scene.
 */
#include "story/investigation/tasks/location_tasks.h"

#include "app/engine/object_manager.h"
#include "app/input/input_controller.h"
#include "localization/lang.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/scene/location/scene_view.h"
#include "story/camera/camera_controller.h"
#include "story/chapter/chapter.h"
#include "story/chapter/location_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/investigation_views.h"
#include "story/scene/scene_view_controller.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// Name of the scene point for an action, built from the mission number and the action's index.
// Mission 3 with action index 1 gives "mission_action_3_1", so points in a scene must be named
// this way to receive a marker.
constexpr std::string_view POINT_ID = "mission_action_{0}_{1}";

}  // namespace

void PlayCutSceneTask::Setup(Ref<ITask> cutSceneTask, Ref<ICutScene> cutScene) {
    _cutSceneTask = Require(std::move(cutSceneTask), "cutSceneTask");
    _cutScene = Require(std::move(cutScene), "cutScene");
    SetupComplete();
}

void PlayCutSceneTask::DoExecuteIfSetup() {
    // Input going off may interrupt the action that plays the scene, and the scene with it.
    if (!StillWorkingAfter([&] { _input.DisableInteraction(this, GetReason({}, "DoExecute")); })) {
        return;
    }
    // Set before the camera is taken, so OnComplete knows that there is a camera and a started
    // scene to undo, even if a later step ends the task.
    _hasStarted = true;
    _camera.ToggleFreeMovement(this, false);
    if (_ui.IsScreenElementsShown(ScreenUIElementType::LocationScreenTop | ScreenUIElementType::LocationScreenBottom)) {
        // Visible screen elements are reported but don't stop the scene; hiding them beforehand is
        // the caller's job.
        LogError("Location screen elements aren't hidden!");
    }
    _controller.CutSceneStarted(_cutScene);
    ExecuteChildTaskAndComplete(_cutSceneTask, InvestigationErrorCode::PLAYING_CUT_SCENE_FAILED,
                                "Cut scene <" + _cutScene->name() + "> task failed.",
                                Lang::investigationErrorPlayingCutSceneFailedMsg);
}

void PlayCutSceneTask::OnComplete() {
    InvestigationTask::OnComplete();
    // A scene cut short before it started has neither taken the camera nor been told as started.
    const bool hasStarted = std::exchange(_hasStarted, false);
    if (hasStarted) {
        _controller.CutSceneStopped();
    }
    // Runs whether or not the scene started, because input was already switched off before that
    // was decided. The same owner, this, is passed to both calls.
    _input.EnableInteraction(this, GetReason());
    if (hasStarted) {
        _camera.ToggleFreeMovement(this, true);
    }
}

void SetLocationScreenElementsVisibilityTask::Setup(std::optional<bool> isTopVisible,
                                                    std::optional<bool> isBottomVisible, std::string reason) {
    _isTopVisible = isTopVisible;
    _isBottomVisible = isBottomVisible;
    _reason = std::move(reason);
    SetupComplete();
}

void SetLocationScreenElementsVisibilityTask::DoExecuteIfSetup() {
    try {
        _controller.SetLocationScreenElementsVisibility(_isTopVisible, _isBottomVisible, _reason,
                                                        Bind<&SetLocationScreenElementsVisibilityTask::Finish>(this));
    } catch (const std::exception& error) {
        // Element visibility is not worth failing a story step for, so an exception is logged and
        // the task still succeeds.
        LogError(Concat("SetLocationScreenElementsVisibility failed with exception: ", error));
        Finish();
    }
}

void SetLocationScreenElementsVisibilityTask::Finish() {
    // Finish is reached from the controller's callback and from the catch above. Should both
    // happen, the second call finds the task ended and does nothing.
    if (isWorkingPhase()) {
        Succeed();
    }
}

void ChangeLocationInInvestigationTask::Setup(Ref<IChapter> chapter, Ref<IInvestigation> investigation,
                                              Ref<ILocation> location, Ref<ITask> setupTask) {
    _chapter = Require(std::move(chapter), "chapter");
    _investigation = Require(std::move(investigation), "investigation");
    _location = Require(std::move(location), "location");
    // The set-up task is kept from disposing itself, so this task owns it from here and disposes
    // of it in DoManagedDispose. Null means that no set-up is wanted.
    _setupTask = setupTask ? DisableAutoDispose(std::move(setupTask)) : nullptr;
    SetupComplete();
}

void ChangeLocationInInvestigationTask::DoExecuteIfSetup() {
    // The launch screen appears only when leaving an earlier location. For the first location the
    // main preloader, if there is a view, is handed to the change instead.
    if (_investigation->currentLocation()) {
        _launchScreenTask = _ui.CreateShowLocationLaunchScreen(_chapter->keyPointsComics());
    }
    Ref<IPreloaderView> preloader;
    // The local reference keeps the launch screen alive during Execute, since
    // OnLaunchScreenComplete clears the member and could run within the call.
    if (const Ref<IShowLaunchScreenTask> launchScreen = _launchScreenTask) {
        launchScreen->Execute(Bind<&ChangeLocationInInvestigationTask::OnLaunchScreenComplete>(this));
    } else if (const Ref<UserInterfaceView> view = _ui.uiView()) {
        preloader = view->mainPreloaderTemp();
    }
    // The launch screen may have failed and ended this task already, in which case the location
    // must not start loading.
    if (isWorkingPhase()) {
        ExecuteChildTask(_locations.CreateChangeLocation(_location, preloader),
                         Bind<&ChangeLocationInInvestigationTask::OnLocationChanged>(this));
    }
}

void ChangeLocationInInvestigationTask::OnLocationChanged(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::CANT_CHANGE_LOCATION, "Can't change location",
                          Lang::investigationErrorCantChangeLocationMsg)) {
        ExecuteChildTask(_controller.CreateAddActionWithTimerMarkersOnLocation(),
                         Bind<&ChangeLocationInInvestigationTask::OnMarkersAdded>(this));
    }
}

void ChangeLocationInInvestigationTask::OnMarkersAdded(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // Missing timer markers don't stop the change: the error is logged and the set-up goes on.
        LogError(result.error()->description());
    }
    if (_setupTask) {
        ExecuteChildTask(_setupTask, Bind<&ChangeLocationInInvestigationTask::OnLocationSetUp>(this));
    } else {
        // With no set-up task there is nothing new to show, so the one-frame wait is skipped.
        Ready();
    }
}

// The scene gets one frame in which to show its set-up before it is uncovered.
void ChangeLocationInInvestigationTask::OnLocationSetUp(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::LOCATION_SETUP_AFTER_CHANGE_FAILED, "Location setup failed",
                          Lang::investigationErrorLocationSetupAfterChangeFailedMsg)) {
        RegisterForUpdate(_updateManager);
    }
}

void ChangeLocationInInvestigationTask::Update() {
    if (isWorkingPhase()) {
        // One update is all that is needed; without cancelling, Ready would be called on later
        // frames too.
        CancelUpdate();
        Ready();
    }
}

// The location is ready, but the task ends only when the launch screen does. The flag is set first
// because launchScreen->Ready() may complete the screen at once, and its handler reads the flag.
void ChangeLocationInInvestigationTask::Ready() {
    _isReady = true;
    if (const Ref<IShowLaunchScreenTask> launchScreen = _launchScreenTask) {
        launchScreen->Ready();
    } else {
        Succeed();
    }
}

void ChangeLocationInInvestigationTask::OnLaunchScreenComplete(const TaskResult& result) {
    // Cleared first, so that if the screen closes too early, a later Ready finds none and succeeds
    // directly.
    _launchScreenTask = nullptr;
    if (!CheckResultOrFail(result, InvestigationErrorCode::SHOW_LOCATION_LAUNCH_SCREEN_FAILED,
                           "Show location change launch screen failed",
                           Lang::investigationErrorShowLocationLaunchScreenFailedFailedMsg)) {
        return;
    }
    if (_isReady) {
        Succeed();
    } else {
        // The task stays running here; the rest of the chain goes on and finishes it through
        // Ready.
        LogWarn("Show location change launch screen completed, but we are not ready");
    }
}

void ChangeLocationInInvestigationTask::OnComplete() {
    // The member is emptied before the interrupt, so the screen's completion handler can't meet a
    // reference to a screen being stopped. A failed change takes its launch screen down this way.
    TaskHandle(std::exchange(_launchScreenTask, nullptr)).Interrupt();
    if (!result()->error()) {
        // The controller switches to the new location only on success; after a failure it isn't
        // told of any change.
        _controller.ChangeLocation(_location);
    }
    _isReady = false;
    InvestigationTask::OnComplete();
}

void ChangeLocationInInvestigationTask::DoManagedDispose() {
    if (const Ref<ITask> setupTask = std::exchange(_setupTask, nullptr)) {
        setupTask->Dispose();
    }
}

void AddActionWithTimerMarkersOnLocationTask::Setup(Ref<IInvestigation> investigation) {
    _investigation = Require(std::move(investigation), "investigation");
    SetupComplete();
}

void AddActionWithTimerMarkersOnLocationTask::DoExecuteIfSetup() {
    const Ref<ISceneView> scene = _scene.view();
    if (!scene) {
        FailWith(InvestigationErrorCode::SCENE_VIEW_IS_NOT_SET, "SceneView is null",
                 Lang::investigationErrorCantUpdateLocationMsg);
        return;
    }
    try {
        // Markers placed before an exception stay in the scene, although the task then fails. Both
        // tasks that run this one log the failure and carry on.
        for (const Ref<IMission>& mission : _investigation->missions()) {
            AddMarkers(scene, *mission);
        }
    } catch (const std::exception&) {
        FailWithException(InvestigationErrorCode::UNKNOWN, "Create TimerLocationMarker fail!",
                          Lang::investigationErrorCantUpdateLocationMsg);
        return;
    }
    Succeed();
}

void AddActionWithTimerMarkersOnLocationTask::AddMarkers(const Ref<ISceneView>& scene, const IMission& mission) {
    for (const Ref<IMissionAction>& action : mission.actions()) {
        // Timer actions that aren't completed qualify whether or not their timer is running yet.
        if (action->type() == MissionActionType::WithTimer && !action->isCompleted()) {
            AddMarker(scene, Format(POINT_ID, mission.num(), mission.GetActionIndex(action)), action);
        }
    }
}

void AddActionWithTimerMarkersOnLocationTask::AddMarker(const Ref<ISceneView>& scene, const std::string& pointName,
                                                        const Ref<IMissionAction>& action) {
    const Ref<ITimeMarkerPoint> point = scene->GetEntityBehaviour<ITimeMarkerPoint>(pointName);
    const Ref<IUILocationTimerMarker> placed = scene->GetView<IUILocationTimerMarker>(pointName);
    // A mission's point may belong to another location, so a missing one is passed over quietly. A
    // marker already bound to this same action is left alone, which keeps repeated runs from
    // stacking duplicates.
    if (!point || (placed && placed->missionAction() == action)) {
        return;
    }
    const Ref<SceneObject> object = _prefabs.InstantiatePrefab(Asset::LocationTimeMarker(true), scene);
    const Ref<IUILocationTimerMarker> marker = object->GetComponent<IUILocationTimerMarker>();
    if (!marker) {
        // The object is already in the scene by now, so it is destroyed when it turns out to have
        // no marker component.
        _objectManager.Destroy(object);
        LogError("UILocationTimerMarker not found on prefab.");
        return;
    }
    // The camera finds the marker by its name, which therefore must tell it from the others.
    object->setName(pointName);
    marker->setIsoPosition(point->isoPosition());
    marker->Setup(_animationFactory, action);
    // Comes last, so the scene is given a marker that is already named, positioned and bound to
    // its action.
    scene->ViewAdded(marker);
}

}  // namespace calverin
