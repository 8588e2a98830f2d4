// Makes a level real, behind the level preloader: the attempt in the save, the game screen, and the running board.
#pragma once

#include "core/injection/container.h"
#include "match3/model/level/play_level_params.h"
#include "match3/model/level/player_game_data.h"
#include "match3/rules/base/game_tasks.h"
#include "ui/framework/views/preloader_types.h"

namespace calverin {

class Asset;
class IChapterBackgrounds;
class ICurrentLocationUid;
class IGameTaskFactory;
class IGame;
class IGameController;
class IGameFactory;
class IGameParams;
class IGameService;
class IGameplay;
class IGameplayTriggerStorage;
class IStopGameplay;
class IUIController;

/// Its data is the running level. When it fails, the attempt that it has opened is closed as not played.
class StartGameTask final : public GameTaskBase {
public:
    using Inject = Deps<IGameFactory, IGameService, IGameController, IStopGameplay, IUIController, IChapterBackgrounds,
                        ICurrentLocationUid, IGameTaskFactory>;
    StartGameTask(IGameFactory& gameFactory, IGameService& gameService, IGameController& gameController,
                  IStopGameplay& stopGameplay, IUIController& uiController,
                  IChapterBackgrounds& investigationController, ICurrentLocationUid& locationController,
                  IGameTaskFactory& gameTaskFactory);

    void Setup(Ref<IGameParams> gameParams, Ref<IGameplayTriggerStorage> triggerStorage,
               PlayLevelParams playLevelParams);

private:
    using PreloaderResult = ResultOf<Ref<IPreloaderView>>;

    // In the order in which they run.
    void DoExecuteIfSetup() override;
    void OnPreloaderShown(const PreloaderResult& result);
    void RequestGame();
    void OnGameRequested(const ResultOf<PlayerGameData>& result);
    void ShowGameScreen();
    void OnGameScreenShown(const TaskResult& result);
    void OnAssetsPrepared(const TaskResult& result);
    void OnPoolFilled(const TaskResult& result);
    void OnStaticsInitialised(const TaskResult& result);
    void OnSoundsPreloaded(const TaskResult& result);
    void OnGameplayStarted(const TaskResult& result);
    void OnPreloaderHidden(const PreloaderResult& result);
    void OnComplete() override;

    Asset GetBackgroundAsset() const;
    void CloseAttempt(int gameId);

    IGameFactory& _gameFactory;
    IGameService& _gameService;
    IGameController& _gameController;
    IStopGameplay& _stopGameplay;
    IUIController& _uiController;
    IChapterBackgrounds& _investigationController;
    ICurrentLocationUid& _locationController;
    IGameTaskFactory& _gameTaskFactory;

    Ref<IGameParams> _gameParams;
    Ref<IGameplayTriggerStorage> _triggerStorage;
    PlayLevelParams _playLevelParams;
    Ref<IGame> _game;
    /// This task holds the preloader, and has not yet asked for it to go.
    bool _hasLevelPreloader = false;
};

/// Builds the board, and waits until the level's state is `Started`.
class StartGameplayTask final : public GameTaskBase {
public:
    using Inject = Deps<IGameController>;
    explicit StartGameplayTask(IGameController& gameController) : _gameController(gameController) {}

    void Setup(Ref<IGameplay> gameplay);

private:
    void DoExecuteIfSetup() override;
    void OnStateChanged(ITrigger&);

    IGameController& _gameController;
    Ref<IGameplay> _gameplay;
};

/// Builds, before the level is shown, the tables that the board would otherwise build at their first use. It never
/// fails.
class InitGameplayStaticsTask final : public GameTaskBase {
public:
    void Setup() { SetupComplete(); }

private:
    void DoExecuteIfSetup() override;
};

}  // namespace calverin
