// The two readers of a level's file: for an attempt, and ahead of time.
#pragma once

#include "core/injection/container.h"
#include "match3/rules/base/game_tasks.h"
#include "resources/asset_type.h"

namespace calverin {

class IGameController;
class IGameFactory;
class IOptionsController;
class IPlayerController;
class IPlayerInventory;
class IResourceController;
struct LevelData;

/// Its data is the `IGameParams` of the attempt.
class PreGameTask final : public GameTaskBase {
public:
    using Inject = Deps<IResourceController, IGameController, IGameFactory>;
    PreGameTask(IResourceController& resourceController, IGameController& gameController, IGameFactory& gameFactory)
        : _resourceController(resourceController), _gameController(gameController), _gameFactory(gameFactory) {}

    void Setup(Ref<IPlayerInventory> inventory, int level, LevelDataLayer levelDataLayer);

private:
    void DoExecuteIfSetup() override;
    void OnLevelDataLoaded(const TaskResult& result);
    void CreateGameParams(LevelData levelData);
    /// Whether `step` has run without throwing; otherwise this task has failed.
    template <class Step>
    bool Attempt(int code, std::string_view failure, const ILocalizedString& message, Step step);

    IResourceController& _resourceController;
    IGameController& _gameController;
    IGameFactory& _gameFactory;
    Ref<IPlayerInventory> _inventory;
    int _level = 0;
    LevelDataLayer _levelDataLayer = LevelDataLayer::None;
};

/// Loads the next level's file for the game controller to keep. It never fails.
class PrepareLevelDataTask final : public GameplayTaskBase {
public:
    using Inject = Deps<IResourceController, IOptionsController, IPlayerController, IGameController>;
    PrepareLevelDataTask(IResourceController& resourceController, IOptionsController& optionsController,
                         IPlayerController& playerController, IGameController& gameController)
        : _resourceController(resourceController),
          _optionsController(optionsController),
          _playerController(playerController),
          _gameController(gameController) {}

private:
    void DoExecute() override;
    void OnLevelDataLoaded(const TaskResult& result);

    IResourceController& _resourceController;
    IOptionsController& _optionsController;
    IPlayerController& _playerController;
    IGameController& _gameController;
};

}  // namespace calverin
