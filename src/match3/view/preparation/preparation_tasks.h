// What is made ready before a level, so that its first seconds do not stutter.
#pragma once

#include <vector>

#include "app/model/preparation_tasks.h"
#include "match3/model/level/booster_type.h"
#include "match3/rules/base/game_tasks.h"
#include "resources/asset.h"

namespace platform {
class SceneObject;
}

namespace calverin {

class IGameParams;
class IGameplayViewFactory;
class IObjectManager;

/// Chosen before the level.
bool IsBoosterSelected(const IGameParams& gameParams, BoosterType type);
/// Owned, or for sale, during the level.
bool HasBooster(const IGameParams& gameParams, BoosterType type);

/// Makes the effects that the level will show, out of sight, and leaves them in the pool.
class PrepareGameplayAssetsTask final : public GameplayTaskBase {
public:
    struct Request {
        Asset asset;
        int count;
    };

    static std::vector<Request> GetRequests(const IGameParams& gameParams);

    using Inject = Deps<IObjectManager, IGameplayViewFactory, ICoroutineRunner>;
    PrepareGameplayAssetsTask(IObjectManager& objectManager, IGameplayViewFactory& viewFactory,
                              ICoroutineRunner& coroutineRunner)
        : _objectManager(objectManager), _viewFactory(viewFactory), _coroutineRunner(coroutineRunner) {}

    void Setup(Ref<IGameParams> gameParams);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    Routine WaitAndComplete(Ref<ITask> keptAlive);
    void ReleaseViews();

    IObjectManager& _objectManager;
    IGameplayViewFactory& _viewFactory;
    ICoroutineRunner& _coroutineRunner;
    Ref<IGameParams> _gameParams;
    Ref<SceneObject> _tempGameObject;
    std::vector<Ref<SceneObject>> _animations;
};

/// Fills the pool with the board's tasks and animations, one class in each step.
class GameplayFillAutoPoolablePoolTask final : public ProgressByFrameTaskBase {
public:
    using Inject = Deps<ICoroutineRunner, ITimeManager, IApplicationManager, IAutoPoolablePool>;
    GameplayFillAutoPoolablePoolTask(ICoroutineRunner& runner, ITimeManager& timeManager,
                                     IApplicationManager& applicationManager, IAutoPoolablePool& pool)
        : ProgressByFrameTaskBase(runner, timeManager, applicationManager), _pool(pool) {}

private:
    std::vector<Action> GetExecutor() override;

    template <class T>
    Action Filling(int count);

    IAutoPoolablePool& _pool;
};

}  // namespace calverin
