// The tasks that stage the investigation on the location: cut scenes, the HUD, a change of place, timer markers.
#pragma once

#include "story/investigation/tasks/investigation_task_base.h"

namespace calverin {

class IAnimationFactory;
class ICameraController;
class IInputController;
class ILocationController;
class IObjectManager;
class IPrefabController;
class ISceneView;
class ISceneViewController;
class IShowLaunchScreenTask;
class IUIController;

/// Plays what a script function asked for, with input and the camera's free movement locked.
class PlayCutSceneTask final : public InvestigationTask {
public:
    using Inject = Deps<IUIController, IInputController, ICameraController, IInvestigationController>;
    PlayCutSceneTask(IUIController& ui, IInputController& input, ICameraController& camera,
                     IInvestigationController& controller)
        : _ui(ui), _input(input), _camera(camera), _controller(controller) {}

    void Setup(Ref<ITask> cutSceneTask, Ref<ICutScene> cutScene);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override { _cutSceneTask = nullptr; }

    IUIController& _ui;
    IInputController& _input;
    ICameraController& _camera;
    IInvestigationController& _controller;
    Ref<ITask> _cutSceneTask;
    Ref<ICutScene> _cutScene;
    /// From the moment it holds the camera and has told that the scene started.
    bool _hasStarted = false;
};

/// Never fails: the story goes on whatever becomes of the HUD.
class SetLocationScreenElementsVisibilityTask final : public InvestigationTask {
public:
    using Inject = Deps<IInvestigationController>;
    explicit SetLocationScreenElementsVisibilityTask(IInvestigationController& controller) : _controller(controller) {}

    void Setup(std::optional<bool> isTopVisible, std::optional<bool> isBottomVisible, std::string reason);

private:
    void DoExecuteIfSetup() override;
    void Finish();

    IInvestigationController& _controller;
    std::optional<bool> _isTopVisible;
    std::optional<bool> _isBottomVisible;
    std::string _reason;
};

/// Loads and sets up another location behind the key-point comics. The model hears of it only after a success.
class ChangeLocationInInvestigationTask final : public InvestigationTask, public IUpdatable {
public:
    using Inject = Deps<ILocationController, IInvestigationController, IUIController, IUpdateManager>;
    ChangeLocationInInvestigationTask(ILocationController& locations, IInvestigationController& controller,
                                      IUIController& ui, IUpdateManager& updateManager)
        : _locations(locations), _controller(controller), _ui(ui), _updateManager(updateManager) {}

    void Setup(Ref<IChapter> chapter, Ref<IInvestigation> investigation, Ref<ILocation> location, Ref<ITask> setupTask);

private:
    void DoExecuteIfSetup() override;
    void OnLocationChanged(const TaskResult& result);
    void OnMarkersAdded(const TaskResult& result);
    void OnLocationSetUp(const TaskResult& result);
    void Update() override;
    void Ready();
    void OnLaunchScreenComplete(const TaskResult& result);
    void OnComplete() override;
    void DoManagedDispose() override;

    ILocationController& _locations;
    IInvestigationController& _controller;
    IUIController& _ui;
    IUpdateManager& _updateManager;
    Ref<IChapter> _chapter;
    Ref<IInvestigation> _investigation;
    Ref<ILocation> _location;
    Ref<ITask> _setupTask;
    Ref<IShowLaunchScreenTask> _launchScreenTask;
    bool _isReady = false;
};

/// Gives every unfinished timed action a marker, if the scene has a point for it: "mission_action_3_0".
class AddActionWithTimerMarkersOnLocationTask final : public InvestigationTask {
public:
    using Inject = Deps<IPrefabController, ISceneViewController, IObjectManager, IAnimationFactory>;
    AddActionWithTimerMarkersOnLocationTask(IPrefabController& prefabs, ISceneViewController& scene,
                                            IObjectManager& objectManager, IAnimationFactory& animationFactory)
        : _prefabs(prefabs), _scene(scene), _objectManager(objectManager), _animationFactory(animationFactory) {}

    void Setup(Ref<IInvestigation> investigation);

private:
    void DoExecuteIfSetup() override;
    void AddMarkers(const Ref<ISceneView>& scene, const IMission& mission);
    void AddMarker(const Ref<ISceneView>& scene, const std::string& pointName, const Ref<IMissionAction>& action);

    IPrefabController& _prefabs;
    ISceneViewController& _scene;
    IObjectManager& _objectManager;
    IAnimationFactory& _animationFactory;
    Ref<IInvestigation> _investigation;
};

}  // namespace calverin
