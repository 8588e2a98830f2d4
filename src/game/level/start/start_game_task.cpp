/*
 * Starts a level in a chain of callbacks: show the preloader, have the service open an attempt,
 * show the game screen, create the gameplay, prepare assets, pool, statics and sounds, start the
 * board, and hide the preloader. Each step is begun by the callback of the one before, so a failed
 * check ends the chain by not starting the next. OnComplete is the shared end: it drops a
 * preloader that is still held, then either tells the gameplay that it is ready or closes the
 * attempt. The two small tasks at the end are links of this kind of chain, and StartGameplayTask
 * waits for the controller's state to change.
 */
#include "game/level/start/start_game_task.h"

#include "game/level/game_controller.h"
#include "game/level/game_task_factory.h"
#include "game/level/start/level_background.h"
#include "localization/lang.h"
#include "match3/level/game_factory.h"
#include "match3/level/gameplay.h"
#include "match3/model/board_types.h"
#include "match3/model/level/game.h"
#include "match3/model/level/game_params.h"
#include "outward/analytics/analytics.h"
#include "resources/asset.h"
#include "service/game_service.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {
StartGameTask::StartGameTask(IGameFactory& gameFactory, IGameService& gameService, IGameController& gameController,
                             IStopGameplay& stopGameplay, IUIController& uiController,
                             IChapterBackgrounds& investigationController, ICurrentLocationUid& locationController,
                             IGameTaskFactory& gameTaskFactory)
    : _gameFactory(gameFactory),
      _gameService(gameService),
      _gameController(gameController),
      _stopGameplay(stopGameplay),
      _uiController(uiController),
      _investigationController(investigationController),
      _locationController(locationController),
      _gameTaskFactory(gameTaskFactory) {}

void StartGameTask::Setup(Ref<IGameParams> gameParams, Ref<IGameplayTriggerStorage> triggerStorage,
                          PlayLevelParams playLevelParams) {
    _gameParams = Require(std::move(gameParams), "gameParams");
    _triggerStorage = std::move(triggerStorage);
    _playLevelParams = playLevelParams;
    SetupComplete();
}

void StartGameTask::DoExecuteIfSetup() {
    // OnComplete shows these elements again, on success and on failure alike.
    _uiController.HideLocationScreenElements(this, GetReason());
    const auto state = _playLevelParams.isReplay ? LevelPreloaderState::RestartLevel : LevelPreloaderState::StartLevel;
    // Set beforehand, since the preloader may answer from inside the call.
    _hasLevelPreloader = true;
    if (!_uiController.ShowLevelPreloader(this, "Wait for starting game", state,
                                          Bind<&StartGameTask::OnPreloaderShown>(this))) {
        // A refused preloader does not stop the level. The flag is cleared so that no later step
        // tries to hide it, and the game is requested directly.
        _hasLevelPreloader = false;
        RequestGame();
    }
}

void StartGameTask::OnPreloaderShown(const PreloaderResult& result) {
    if (CheckResultOrFail(result, GameErrorCode::SHOW_PRELOADER_FAILED, "Show preloader for start game failed",
                          Lang::gameErrorCommonRunLevelFailed)) {
        RequestGame();
    }
}

void StartGameTask::RequestGame() {
    _gameService.StartGame(*_gameParams, Bind<&StartGameTask::OnGameRequested>(this));
}

void StartGameTask::OnGameRequested(const ResultOf<PlayerGameData>& result) {
    // The task may have ended while the request was under way. The service has then opened an
    // attempt that nobody will play, and OnComplete could not close it because _game was not set
    // yet, so it is closed here by the id from the answer.
    if (!isWorkingPhase() && !result.error()) {
        CloseAttempt(result.value().id);
        return;
    }
    if (!CheckResultOrFail(result, GameErrorCode::START_GAME_REQUEST_FAILED, "StartGame request failed",
                           Lang::gameErrorStartGameRequestFailedMsg)) {
        return;
    }
    if (!result.data()) {
        FailWith(GameErrorCode::START_GAME_REQUEST_FAILED, "Request data is empty.",
                 Lang::gameErrorStartGameRequestFailedDataIsEmptyMsg);
        return;
    }
    try {
        // Once _game is set, OnComplete closes the attempt for a failure in any later step.
        _game = Make<Game>(result.value().id);
    } catch (const ArgumentException& refusal) {
        FailWith(GameErrorCode::START_GAME_REQUEST_FAILED, Concat("Unhandled error:\n ", refusal.what()),
                 Lang::gameErrorStartGameRequestFailedMsg);
        return;
    }
    // The start is reported only when the attempt exists, so a failed request leaves no level
    // start in the analytics.
    SAnalytics::progression().LevelStart(_gameParams->levelNum(), _gameParams->selectedBoosters());
    ShowGameScreen();
}

void StartGameTask::ShowGameScreen() {
    Ref<ITask> show;
    try {
        show = _uiController.CreateShowGameTask(GetBackgroundAsset(), _gameParams);
    } catch (const InvalidOperationException&) {
        FailWithException(GameErrorCode::SCENE_VIEW_NOT_FOUND, "[StartGameTask#ShowGameScreen] Show game failed",
                          Lang::gameErrorSceneViewNotFoundFailedMsg);
        return;
    }
    ExecuteChildTask(show, Bind<&StartGameTask::OnGameScreenShown>(this));
}

// The location's own background is used only when a location is set and the chapter has
// backgrounds of its own. A missing location is logged but does not stop the level.
Asset StartGameTask::GetBackgroundAsset() const {
    const std::string location = _locationController.currentLocationUid();
    if (location.empty()) {
        LogError(Concat("Get game background failed because of current location is not set. Level ",
                        _gameParams->levelNum()));
    }
    const bool hasOwn = !location.empty() && _investigationController.HasLocationBackgrounds();
    return Asset::GameBackground(hasOwn ? location : "");
}

void StartGameTask::OnGameScreenShown(const TaskResult& result) {
    if (!CheckResultOrFail(result, GameErrorCode::SHOW_GAME_SCREEN_FAILED, "Failed to show game screen",
                           Lang::gameErrorShowGameScreenFailedMsg)) {
        return;
    }
    // The new gameplay is created first, then the running one is stopped, and only then is the new
    // one handed over. The stop has to come before setGameplay so that it falls on the earlier
    // level and not on this one.
    const Ref<IGameplay> gameplay = _gameFactory.CreateGameplay(_gameParams, _game, _triggerStorage, _playLevelParams);
    _stopGameplay.StopGameplay();
    _gameController.setGameplay(gameplay);
    // The later steps call Succeed without data; the gameplay set here is what the task then
    // delivers.
    setPredefinedResult(gameplay);
    ExecuteChildTask(_gameTaskFactory.CreatePrepareGameplayAssets(_gameParams),
                     Bind<&StartGameTask::OnAssetsPrepared>(this));
}

void StartGameTask::OnAssetsPrepared(const TaskResult& result) {
    if (CheckResultOrFail(result, GameErrorCode::PREPARE_ASSETS_FAILED, "Failed to prepare game assets",
                          Lang::gameErrorPrepareAssetsFailed)) {
        ExecuteChildTask(_gameTaskFactory.CreateGameplayFillAutoPoolablePool(),
                         Bind<&StartGameTask::OnPoolFilled>(this));
    }
}

// A pool that could not be filled is only logged and the start goes on, unlike the steps around
// it. As CheckResultOrFail is not used here, the working phase has to be checked by hand.
void StartGameTask::OnPoolFilled(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(Concat("Failed to fill auto poolable pool: ", result.error()));
    }
    ExecuteChildTask(_gameTaskFactory.CreateInitGameplayStaticsTask(),
                     Bind<&StartGameTask::OnStaticsInitialised>(this));
}

void StartGameTask::OnStaticsInitialised(const TaskResult& result) {
    if (CheckResultOrFail(result, GameErrorCode::INIT_GAMEPLAY_STATICS_FAILED, "Init gameplay statics failed",
                          Lang::gameErrorCommonRunLevelFailed)) {
        ExecuteChildTask(_gameTaskFactory.CreatePreloadGameplaySounds(_gameParams),
                         Bind<&StartGameTask::OnSoundsPreloaded>(this));
    }
}

void StartGameTask::OnSoundsPreloaded(const TaskResult& result) {
    if (CheckResultOrFail(result, GameErrorCode::PRELOAD_SOUND_EFFECTS_FAILED, "Failed to preload game sounds",
                          Lang::gameErrorPreloadSoundsFailedMsg)) {
        // The controller's gameplay is the one that OnGameScreenShown has set.
        ExecuteChildTask(_gameTaskFactory.CreateStartGameplay(_gameController.gameplay()),
                         Bind<&StartGameTask::OnGameplayStarted>(this));
    }
}

void StartGameTask::OnGameplayStarted(const TaskResult& result) {
    if (!CheckResultOrFail(result, GameErrorCode::START_GAMEPLAY_FAILED, "Failed to start gameplay",
                           Lang::gameErrorStartLevelFailedMsg)) {
        return;
    }
    // The flag is cleared before the call, so OnComplete does not hide the preloader a second
    // time. Success waits for the hiding to finish, or comes at once if no preloader was shown.
    if (std::exchange(_hasLevelPreloader, false)) {
        _uiController.HideLevelPreloader(this, "Ready to show game", false,
                                         Bind<&StartGameTask::OnPreloaderHidden>(this));
    } else {
        Succeed();
    }
}

void StartGameTask::OnPreloaderHidden(const PreloaderResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // The level is already running by now, so a preloader that fails to hide is no reason to fail
    // the start.
    if (result.error()) {
        LogError(Concat("Error due hide level preloader: ", result.error()));
    }
    Succeed();
}

void StartGameTask::OnComplete() {
    GameTaskBase::OnComplete();
    // Still true only if the task ended before OnGameplayStarted asked for the hiding, as after a
    // failed asset step.
    if (std::exchange(_hasLevelPreloader, false)) {
        _uiController.HideLevelPreloader(this, "Start game completed");
    }
    // On success the preloader has already been dealt with, so Ready comes after it. On failure an
    // attempt is closed only if one was recorded; a failed request leaves _game null.
    if (!result()->error()) {
        _gameController.gameplay()->Ready();
    } else if (_game) {
        CloseAttempt(_game->gameId());
    }
    _uiController.ShowLocationScreenElements(this, GetReason());
}

// An attempt that stayed open would cost a life at the next start of the application.
void StartGameTask::CloseAttempt(int gameId) {
    _gameService.FinishGame(gameId, 0, 0, FinishGameReason::NotPlayed, 0, nullptr);
}

void InitGameplayStaticsTask::DoExecuteIfSetup() {
    BuildBoardTypeTables();
    Succeed();
}

void StartGameplayTask::Setup(Ref<IGameplay> gameplay) {
    _gameplay = Require(std::move(gameplay), "gameplay");
    SetupComplete();
}

void StartGameplayTask::DoExecuteIfSetup() {
    // The trigger is added before Start, because the state may become Started inside that call and
    // the change would otherwise be missed.
    const Ref<ITrigger> stateTrigger = _gameController.stateTrigger();
    if (stateTrigger) {
        AddTrigger(stateTrigger, Bind<&StartGameplayTask::OnStateChanged>(this));
    } else {
        LogWarn("Required stateTrigger not found");
    }
    try {
        _gameplay->Start();
    } catch (const std::exception&) {
        SafeFailWithException(GameErrorCode::START_GAMEPLAY_FAILED, "Failed to build the board",
                              Lang::gameErrorStartLevelFailedMsg);
        return;
    }
    // Without a trigger no callback would ever finish the task, so it succeeds as soon as Start
    // returns, unless it has ended in the meantime.
    if (!stateTrigger && isWorkingPhase()) {
        Succeed();
    }
}

void StartGameplayTask::OnStateChanged(ITrigger&) {
    // The trigger fires for other states too; only Started completes the task.
    if (isWorkingPhase() && _gameController.gameState() == GameState::Started) {
        Succeed();
    }
}

}  // namespace calverin
