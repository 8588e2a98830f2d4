// The location scene that is loaded now, and the tasks that change its named views.
#pragma once

#include "app/input/gestures.h"
#include "core/feature/controller.h"
#include "presentation/animation/tasks/scene_view_provider.h"

namespace platform {
class SceneObject;
}

namespace calverin {

/// An empty name or a negative time throws here. The names are looked up when the task runs, and it fails in the
/// domain of `ViewErrorCode`.
class IViewController : public virtual IController {
public:
    virtual Ref<ITask> CreateSetActive(std::string viewName, bool value) = 0;
    virtual Ref<ITask> CreateSetAllInteractive(bool value) = 0;
    virtual Ref<ITask> CreateSetInteractive(std::string viewName, bool value) = 0;
    virtual Ref<ITask> CreateSetLockInteractive(std::string viewName, bool value) = 0;
    virtual Ref<ITask> CreateSetCustomizableLock(std::string viewName, bool value) = 0;
    virtual Ref<ITask> CreateSetState(std::string viewName, std::string stateName) = 0;

    /// Puts the view on a move point; a character also faces as the point says.
    virtual Ref<ITask> CreateSetTo(std::string viewName, std::string pointUid) = 0;
    /// The point is any iso view.
    virtual Ref<ITask> CreateMoveToPoint(std::string viewName, std::string pointUid, float timeSeconds) = 0;
    virtual Ref<ITask> CreateMoveTo(std::string viewName, const Vec3& position, float timeSeconds) = 0;
};

/// Its `view` is empty until the first `InitScene`.
class ISceneViewController : public virtual IViewController,
                             public ILocationCameraProvider,
                             public virtual ISceneViewProvider {
public:
    /// Sets up the scene view of the loaded scene and makes it current. Throws `InvalidOperationException` if there is
    /// none.
    virtual void InitScene() = 0;

    virtual void AddSceneDidChangeCallback(Action callbackAction) = 0;
    virtual void RemoveSceneDidChangeCallback(const Action& callbackAction) = 0;

    /// Gives an element view back to the board's view factory.
    virtual Ref<ITask> CreateDeactivateViewAndRelease(Ref<SceneObject> viewForRelease) = 0;
};

}  // namespace calverin
