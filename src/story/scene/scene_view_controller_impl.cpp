/*
 * Keeps the scene view of the loaded location and turns each request for a change into a task.
 * InitScene finds and sets up the view, then SetView stores it and tells the listeners; the tasks
 * come from one template that picks their source and passes the arguments on to their Setup. A
 * task for a named view asks for the current scene only when it runs, so it may be made before
 * InitScene, though not before Setup.
 */
#include "story/scene/scene_view_controller_impl.h"

#include "app/engine/entity_behaviour_util.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/interactive_component.h"
#include "story/scene/view_move_tasks.h"
#include "story/scene/view_tasks.h"

namespace calverin {

using SetViewActiveTask = ChangeSceneElementParamTask<IView, &IView::SetActive>;
using SetInteractiveTask = ChangeSceneElementParamTask<IInteractiveObjectComponent, &IBehaviour::setEnabled>;
using SetLockInteractiveTask =
    ChangeSceneElementParamTask<ILockableInteractiveComponent, &ILockableInteractiveComponent::setLocked>;
using SetLockCustomizableTask = ChangeSceneElementParamTask<ICustomizableObject, &ICustomizableObject::setLocked>;

Ref<Camera> SceneViewController::FindLocationCamera() const {
    const Ref<ILocationCamera> camera = _view ? _view->locationCamera() : nullptr;
    return camera ? camera->GetCamera() : nullptr;
}

void SceneViewController::InitScene() {
    Ref<ISceneView> view = EntityBehaviourUtil::GetEntityBehaviour<ISceneView>(Inactive::Skip);
    if (!view) {
        throw InvalidOperationException("Scene view is not found");
    }
    // The same scene is not set up twice: its view refuses a second set-up, and it holds nothing new to find.
    if (view != _view) {
        // Set up before it is made current, so that the listeners which SetView calls find a
        // finished view; if Setup throws, the former view stays current.
        view->Setup();
        SetView(std::move(view));
    }
}

// The source is chosen at compile time for each task type. A bad argument throws out of the task's
// Setup, so the caller gets no half-prepared task.
template <class T, class... Args>
Ref<ITask> SceneViewController::Create(Args&&... args) {
    CheckIsSetupCompleted();
    Ref<T> task;
    if constexpr (std::derived_from<T, IAutoPoolable>) {
        task = _autoPoolablePool.Get<T>();
    } else {
        task = _dependencyInjection.main().Resolve<T>();
    }
    task->Setup(std::forward<Args>(args)...);
    return task;
}

Ref<ITask> SceneViewController::CreateSetActive(std::string viewName, bool value) {
    return Create<SetViewActiveTask>(std::move(viewName), value);
}

Ref<ITask> SceneViewController::CreateSetAllInteractive(bool value) {
    return Create<SetAllInteractiveTask>(value);
}

Ref<ITask> SceneViewController::CreateSetInteractive(std::string viewName, bool value) {
    return Create<SetInteractiveTask>(std::move(viewName), value);
}

Ref<ITask> SceneViewController::CreateSetLockInteractive(std::string viewName, bool value) {
    return Create<SetLockInteractiveTask>(std::move(viewName), value);
}

Ref<ITask> SceneViewController::CreateSetCustomizableLock(std::string viewName, bool value) {
    return Create<SetLockCustomizableTask>(std::move(viewName), value);
}

Ref<ITask> SceneViewController::CreateSetState(std::string viewName, std::string stateName) {
    return Create<SetViewStateTask>(std::move(viewName), std::move(stateName));
}

Ref<ITask> SceneViewController::CreateSetTo(std::string viewName, std::string pointUid) {
    return Create<SetIsoViewToTask>(std::move(viewName), std::move(pointUid));
}

Ref<ITask> SceneViewController::CreateMoveToPoint(std::string viewName, std::string pointUid, float timeSeconds) {
    return Create<ViewMoveToAnotherViewTask>(std::move(viewName), std::move(pointUid), timeSeconds);
}

Ref<ITask> SceneViewController::CreateMoveTo(std::string viewName, const Vec3& position, float timeSeconds) {
    // The position goes first here, as ViewMoveToTask::Setup takes it before the name.
    return Create<ViewMoveToTask>(position, std::move(viewName), timeSeconds);
}

Ref<ITask> SceneViewController::CreateDeactivateViewAndRelease(Ref<SceneObject> viewForRelease) {
    return Create<DeactivateViewAndReleaseTask>(std::move(viewForRelease));
}

// Calls the listeners after the view is stored, so that they read the new one, and not at all when
// nothing changes.
void SceneViewController::SetView(Ref<ISceneView> view) {
    if (view != _view) {
        _view = std::move(view);
        _sceneDidChange.Invoke();
    }
}

void SceneViewController::DoManagedDispose() {
    // Dropping the view before clearing the list lets the listeners hear that the scene is gone;
    // in the other order nobody would be told.
    SetView(nullptr);
    _sceneDidChange.Clear();
}

// An empty stage without a scene; with one, the camera in it may still be null.
ScreenStage SceneViewController::locationStage() const {
    return view() ? ScreenStage{view(), view()->locationCamera()} : ScreenStage{};
}

}  // namespace calverin
