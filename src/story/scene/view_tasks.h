// The tasks that change one thing about a named view of the current location, at once.
#pragma once

#include "core/feature/task_base.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/view_error_code.h"

namespace calverin {

class IGameplayViewFactory;
class IInteractiveObjectController;
class ISceneViewController;

using SceneViewTask = DomainTask<ViewErrorCode, LogSection::View>;

inline constexpr char kNoSceneViewDescription[] = "Scene view to get view to modify from not found.";

/// The names of those of two things that are missing, for a description.
std::string JoinMissing(bool hasFirst, const std::string& first, bool hasSecond, const std::string& second);

/// Fails unless a location is loaded.
class NamedViewTask : public SceneViewTask {
public:
    using Inject = Deps<ISceneViewController>;
    explicit NamedViewTask(ISceneViewController& sceneViewController) : _sceneViewController(sceneViewController) {}

protected:
    // Protected, as each derived task has its own public Setup, which hides this one and must call
    // it; otherwise the name stays empty and the setup is not completed.
    void Setup(std::string viewName);
    const std::string& viewName() const { return _viewName; }
    // Called with a scene view that exists. An override ends the task on each path, by Succeed or
    // a failure, since the caller does nothing after it.
    virtual void Change(ISceneView& sceneView) = 0;
    void FailForMissing(std::string_view behaviourType);

private:
    void DoExecuteIfSetup() final;

    ISceneViewController& _sceneViewController;
    std::string _viewName;
};

/// Sets one flag of the behaviour of kind `T` that bears the name.
template <class T, auto kChangeParamValue>
class ChangeSceneElementParamTask final : public NamedViewTask {
public:
    using NamedViewTask::NamedViewTask;

    void Setup(std::string viewName, bool value) {
        // Stored before the base completes the setup, so the task does not become ready with an
        // old value.
        _value = value;
        NamedViewTask::Setup(std::move(viewName));
    }

private:
    void Change(ISceneView& sceneView) override {
        // The setter may belong to a base of T: for SetInteractiveTask, T is
        // IInteractiveObjectComponent and the setter is IBehaviour::setEnabled, so T picks the
        // component and the setter picks the flag.
        if (const Ref<T> behaviour = sceneView.GetEntityBehaviour<T>(viewName())) {
            (*behaviour.*kChangeParamValue)(_value);
            Succeed();
        } else {
            FailForMissing(ShortName<T>());
        }
    }

    bool _value = false;
};

class SetViewStateTask final : public NamedViewTask {
public:
    using NamedViewTask::NamedViewTask;
    void Setup(std::string viewName, std::string stateName);

private:
    void Change(ISceneView& sceneView) override;

    std::string _stateName;
};

// The target has to be an IMovePoint, not merely some iso view, since it also supplies the facing
// for characters.
class SetIsoViewToTask final : public NamedViewTask {
public:
    using NamedViewTask::NamedViewTask;
    void Setup(std::string viewName, std::string pointUid);

private:
    void Change(ISceneView& sceneView) override;

    std::string _pointUid;
};

// Takes no name and does not look at the scene view; the interactive object controller decides
// what is reached.
class SetAllInteractiveTask final : public SceneViewTask {
public:
    using Inject = Deps<IInteractiveObjectController>;
    explicit SetAllInteractiveTask(IInteractiveObjectController& interactiveObjectController)
        : _interactiveObjectController(interactiveObjectController) {}

    void Setup(bool value);

private:
    void DoExecuteIfSetup() override;

    IInteractiveObjectController& _interactiveObjectController;
    bool _value = false;
};

class DeactivateViewAndReleaseTask final : public SceneViewTask {
public:
    using Inject = Deps<IGameplayViewFactory>;
    explicit DeactivateViewAndReleaseTask(IGameplayViewFactory& viewFactory) : _viewFactory(viewFactory) {}

    void Setup(Ref<SceneObject> view);

private:
    void DoExecuteIfSetup() override;
    // Lets the view go with the task, whether or not it ever ran.
    void DoManagedDispose() override { _view = nullptr; }

    IGameplayViewFactory& _viewFactory;
    Ref<SceneObject> _view;
};

}  // namespace calverin
