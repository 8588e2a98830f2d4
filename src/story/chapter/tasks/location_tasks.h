// Changing to a location, bringing its scene to life, and letting a chapter's script choose its first one.
#pragma once

#include "core/feature/task_base.h"
#include "story/chapter/location_controller.h"
#include "story/investigation/investigation_task_factory.h"

namespace calverin {

// Forward declarations are enough, as the tasks only keep references to these; the .cpp includes
// the full headers.
class ICleanupController;
class ICommonTaskFactory;
class ICustomizableObjectController;
class IInputController;
class IInteractiveObjectController;
class ILocationLifeSimulationController;
class IPlayerController;
class IResourceController;
class ISceneViewController;
class IUIController;

using LocationTask = DomainTask<LocationErrorCode, LogSection::Location>;

/// The location becomes current only on success. However it ends, input, life and the preloaders are released.
class ChangeLocationTask final : public LocationTask {
public:
    using Inject = Deps<IUIController, IResourceController, ILocationController, ILocationLifeSimulationController,
                        IInputController, LocationTaskFactory, ICommonTaskFactory, ICleanupController>;
    // The parameters stand in the same order as the `Deps` list above, and the two have to be
    // changed together.
    ChangeLocationTask(IUIController& uiController, IResourceController& resourceController,
                       ILocationController& locationController, ILocationLifeSimulationController& lifeSimulation,
                       IInputController& inputController, LocationTaskFactory& locationTaskFactory,
                       ICommonTaskFactory& commonTaskFactory, ICleanupController& cleanupController);

    // Has to be called before the task runs, as `DoExecuteIfSetup` reads `_location` without
    // checking it.
    void Setup(Ref<ILocation> location, Ref<IPreloaderView> preloaderView);

private:
    void DoExecuteIfSetup() override;
    void OnExecuteCompleted(const TaskResult& result);
    void OnBlackPreloaderShown(const Result& result);
    // Undoes what `DoExecuteIfSetup` and `OnExecuteCompleted` took hold of. Anything newly held
    // there needs its release here.
    void OnComplete() override;

    // Held by reference and not owned, so the controllers and factories have to outlive the task.
    IUIController& _uiController;
    IResourceController& _resourceController;
    ILocationController& _locationController;
    ILocationLifeSimulationController& _lifeSimulation;
    IInputController& _inputController;
    LocationTaskFactory& _locationTaskFactory;
    ICommonTaskFactory& _commonTaskFactory;
    ICleanupController& _cleanupController;
    // Kept until completion, which makes this very location the current one.
    Ref<ILocation> _location;
    Ref<IPreloaderView> _preloaderView;
    // True from just before the black preloader is asked for until the request is turned down or
    // completion hides it.
    bool _isBlackPreloaderShown = false;
};

/// Binds the views of the scene that has just been loaded, and puts its objects as the player left them.
class SetupLocationTask final : public LocationTask {
public:
    using Inject = Deps<ISceneViewController, IInteractiveObjectController, ICustomizableObjectController>;
    SetupLocationTask(ISceneViewController& sceneViewController, IInteractiveObjectController& interactiveObjects,
                      ICustomizableObjectController& customizableObjects)
        : _sceneViewController(sceneViewController),
          _interactiveObjects(interactiveObjects),
          _customizableObjects(customizableObjects) {}

    // The location's scene must already be loaded. Only the uid is read here, to restore the
    // customizable objects and to name the location in an error.
    void Setup(Ref<ILocation> location);

private:
    void DoExecuteIfSetup() override;

    ISceneViewController& _sceneViewController;
    IInteractiveObjectController& _interactiveObjects;
    ICustomizableObjectController& _customizableObjects;
    Ref<ILocation> _location;
};

/// Runs the script's `PrepareLocation` behind a preloader.
class PrepareLocationTask final : public LocationTask, public IPrepareLocationTask {
public:
    using Inject = Deps<IUIController, IPlayerController, IInvestigationTaskFactory>;
    PrepareLocationTask(IUIController& uiController, IPlayerController& playerController,
                        IInvestigationTaskFactory& taskFactory)
        : _uiController(uiController), _playerController(playerController), _taskFactory(taskFactory) {}

    // Declared by `IPrepareLocationTask`, so a caller that holds only that interface can still set
    // the task up.
    void Setup(Ref<IInvestigation> investigation) override;

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    // Clears each flag as it reads it, so a second call would hide nothing.
    void HidePrepareLocationPreloader();

    IUIController& _uiController;
    IPlayerController& _playerController;
    IInvestigationTaskFactory& _taskFactory;
    Ref<IInvestigation> _investigation;
    // This flag and the next hold what the show calls returned. A run goes through one branch
    // only, so at most one of them is true.
    bool _isPrepareLocationPreloaderShown = false;
    bool _isPrepareLocationBlackPreloaderShown = false;
};

}  // namespace calverin
