// The steps of start-up that make things ahead of play: pooled objects, the UI's root and the board's view.
#pragma once

#include "app/model/preparation_tasks.h"

namespace platform {
class SceneObject;
}

namespace calverin {

class IGameObjectPool;
class IGameViewController;
class IPerformanceController;
class IPrefabController;
class IUIController;
class UserInterfaceViewContainer;

// Supplies just the list of fills; the runner and the two managers go straight to the base class,
// which is left to run the actions.
class StartupFillAutoPoolablePoolTask final : public ProgressByFrameTaskBase {
public:
    using Inject = Deps<ICoroutineRunner, ITimeManager, IApplicationManager, IAutoPoolablePool>;
    StartupFillAutoPoolablePoolTask(ICoroutineRunner& runner, ITimeManager& timeManager,
                                    IApplicationManager& applicationManager, IAutoPoolablePool& pool)
        : ProgressByFrameTaskBase(runner, timeManager, applicationManager), _pool(pool) {}

private:
    std::vector<Action> GetExecutor() override;

    // The actions reach the pool through `this`, so both the task and the pool must live until the
    // last action has run.
    IAutoPoolablePool& _pool;
};

// `Setup` has to come before execution, which dereferences the container kept there.
class StartupInitializeUITask final : public ApplicationTask {
public:
    using Inject = Deps<IUIController, IPrefabController, IPerformanceController>;
    StartupInitializeUITask(IUIController& uiController, IPrefabController& prefabController,
                            IPerformanceController& performanceController);

    /// Takes the object that has the `UserInterfaceViewContainer`.
    void Setup(const Ref<SceneObject>& uiContainer);

private:
    void DoExecuteIfSetup() override;

    IUIController& _uiController;
    IPrefabController& _prefabController;
    IPerformanceController& _performanceController;
    // Looked up once in `Setup`, so execution works with the component and no longer needs the
    // scene object.
    Ref<UserInterfaceViewContainer> _container;
};

// Makes the board's view ahead of time and connects it to its controller and to the game object
// pool, so that play can start from a view that already exists.
class StartupInitializeGameViewTask final : public ApplicationTask {
public:
    using Inject = Deps<IGameViewController, IPrefabController, IGameObjectPool>;
    StartupInitializeGameViewTask(IGameViewController& gameViewController, IPrefabController& prefabController,
                                  IGameObjectPool& gameObjectPool);

    // The object is held until execution, which passes it on when the view is instantiated.
    void Setup(Ref<SceneObject> commonContainer);

private:
    void DoExecuteIfSetup() override;

    IGameViewController& _gameViewController;
    IPrefabController& _prefabController;
    IGameObjectPool& _gameObjectPool;
    Ref<SceneObject> _commonContainer;
};

}  // namespace calverin
