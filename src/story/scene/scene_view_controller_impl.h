// The scene view controller, which makes its tasks itself.
#pragma once

#include "core/callback_list.h"
#include "core/injection/container.h"
#include "story/scene/scene_view_controller.h"
#include "ui/framework/screens/screen_hosts.h"

namespace calverin {

class IAutoPoolablePool;

// Holds the current scene view and its listeners. The container and the pool are kept by reference
// and have to outlive the controller, since tasks are drawn from them at each request.
class SceneViewController final : public Controller, public ISceneViewController, public ILocationScreenHost {
public:
    ScreenStage locationStage() const override;

    using Inject = Deps<IDependencyInjection, IAutoPoolablePool>;
    SceneViewController(IDependencyInjection& dependencyInjection, IAutoPoolablePool& autoPoolablePool)
        : _dependencyInjection(dependencyInjection), _autoPoolablePool(autoPoolablePool) {}

    // Create checks for this call, so it has to come before the first task is asked for; InitScene
    // does not check it.
    void Setup() { SetupComplete(); }

    // A reference to the member, which the next InitScene may change under whoever holds it. Code
    // that needs one view throughout copies the Ref, as the tasks do.
    const Ref<ISceneView>& view() const override { return _view; }
    Ref<Camera> FindLocationCamera() const override;
    void InitScene() override;
    void AddSceneDidChangeCallback(Action callbackAction) override { _sceneDidChange.Add(std::move(callbackAction)); }
    void RemoveSceneDidChangeCallback(const Action& callbackAction) override { _sceneDidChange.Remove(callbackAction); }

    Ref<ITask> CreateSetActive(std::string viewName, bool value) override;
    Ref<ITask> CreateSetAllInteractive(bool value) override;
    Ref<ITask> CreateSetInteractive(std::string viewName, bool value) override;
    Ref<ITask> CreateSetLockInteractive(std::string viewName, bool value) override;
    Ref<ITask> CreateSetCustomizableLock(std::string viewName, bool value) override;
    Ref<ITask> CreateSetState(std::string viewName, std::string stateName) override;
    Ref<ITask> CreateSetTo(std::string viewName, std::string pointUid) override;
    Ref<ITask> CreateMoveToPoint(std::string viewName, std::string pointUid, float timeSeconds) override;
    Ref<ITask> CreateMoveTo(std::string viewName, const Vec3& position, float timeSeconds) override;
    Ref<ITask> CreateDeactivateViewAndRelease(Ref<SceneObject> viewForRelease) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Scene; }
    /// From the pool if the task is poolable, and else from the container.
    template <class T, class... Args>
    Ref<ITask> Create(Args&&... args);
    // The one place that writes _view, so that no change goes by without a call to the listeners.
    void SetView(Ref<ISceneView> view);
    void DoManagedDispose() override;

    IDependencyInjection& _dependencyInjection;
    IAutoPoolablePool& _autoPoolablePool;
    // Null before the first InitScene and again after disposal.
    Ref<ISceneView> _view;
    CallbackList<> _sceneDidChange;
};

}  // namespace calverin
