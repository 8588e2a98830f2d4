/*
 * Leads the player from the wish to play to a running level: it finds the next level, offers the
 * lives window if lives are short, builds the game params, shows the start window unless autoStart
 * is set, and runs the start game task. Each stage is a child task begun through RunStep, and its
 * callback picks the next stage. Backing out in either window goes to Cancel, which is not an
 * error. The running level that the last child delivers is passed on as this task's own data.
 */
#include "game/level/start/start_level_task.h"

#include "app/engine/attribution.h"
#include "app/options/options_controller.h"
#include "economy/inventory/player_inventory.h"
#include "economy/lives/lives_controller.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "game/level/game_task_factory.h"
#include "game/level/level_windows.h"
#include "localization/lang.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

void StartLevelTask::Setup(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage,
                           PlayLevelParams playLevelParams) {
    _player = Require(std::move(player), "player");
    _triggerStorage = std::move(triggerStorage);
    _playLevelParams = playLevelParams;
    SetupComplete();
}

void StartLevelTask::DoExecuteIfSetup() {
    if (!GetNextLevel(*_player, *_optionsController.options(), _nextLevel)) {
        FailWith(GameErrorCode::LEVEL_UNAVAILABLE, Concat("Level ", _nextLevel, " does not exist."),
                 Lang::gameErrorLevelUnavailableMsg);
        return;
    }
    // Taken before the lives window can open, so lives gained there do not change it.
    _startState = GetStartState();
    if (hasEnoughLives()) {
        PreGame();
    } else {
        RunStep(
            GameErrorCode::SHOW_LIVES_WINDOW_FAILED, "Show lives window failed.",
            Lang::gameErrorShowLivesWindowFailedMsg, [this] { return _livesController.CreateShowWindow(); },
            Bind<&StartLevelTask::OnLivesWindowClosed>(this));
    }
}

// A replay with 3 lives gives Replay, one with unlimited lives gives ReplayWithUnlimLives, and one
// with 0 lives gives Normal. The hasEnoughLives check also guarantees that lives() is not null in
// the last line.
StartGameState StartLevelTask::GetStartState() const {
    if (!_playLevelParams.isReplay || !hasEnoughLives()) {
        return StartGameState::Normal;
    }
    return _player->lives()->isUnlimited() ? StartGameState::ReplayWithUnlimLives : StartGameState::Replay;
}

// A player without a lives model has none.
bool StartLevelTask::hasEnoughLives() const {
    const Ref<IPlayerLives>& lives = _player->lives();
    return lives && (lives->count() > 0 || lives->isUnlimited());
}

void StartLevelTask::OnLivesWindowClosed(const TaskResult& result) {
    if (CheckResultOrFail(result, GameErrorCode::SHOW_LIVES_WINDOW_FAILED, "Show lives window failed.",
                          Lang::gameErrorShowLivesWindowFailedMsg)) {
        // The lives are counted anew instead of reading the window's result, so it does not matter
        // how the player got them.
        hasEnoughLives() ? PreGame() : Cancel();
    }
}

// The child is built by a callable so that creating it happens inside the try. An exception from
// building or starting it then fails the task with the same code that the step's callback uses for
// a later failure.
template <class Create>
void StartLevelTask::RunStep(int code, std::string_view description, const ILocalizedString& message, Create create,
                             TaskDidExecuteCallback onComplete) {
    try {
        ExecuteChildTask(create(), std::move(onComplete));
    } catch (const std::exception&) {
        SafeFailWithException(code, std::string(description), message);
    }
}

void StartLevelTask::PreGame() {
    RunStep(
        GameErrorCode::GAME_PARAMS_CREATION_FAILED, "Game params creation failed.",
        Lang::gameErrorGameParamsCreationFailedMsg,
        [this] {
            // Cleared before the params are built, because they share the inventory's selection;
            // boosters picked for an earlier attempt would otherwise come along.
            _player->inventory()->ClearSelectedBoosters();
            return _gameTaskFactory.CreatePreGame(_player->inventory(), _nextLevel, LevelDataLayer::Default);
        },
        Bind<&StartLevelTask::OnPreGameComplete>(this));
}

void StartLevelTask::OnPreGameComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, GameErrorCode::GAME_PARAMS_CREATION_FAILED, "Game params creation failed.",
                           Lang::gameErrorGameParamsCreationFailedMsg)) {
        return;
    }
    _gameParams = result.data().As<Ref<IGameParams>>();
    // With autoStart the window is skipped, so there is no point here at which the player could
    // still turn back.
    if (_playLevelParams.autoStart) {
        StartGame();
        return;
    }
    RunStep(
        GameErrorCode::SHOW_START_LEVEL_WINDOW_FAILED, "Show start level window failed.",
        Lang::gameErrorShowStartLevelWindowFailedMsg,
        [this] {
            const auto window =
                As<IShowWindowTask>(_gameViewController.CreateStartLevelWindow(_gameParams, _startState));
            // Subscribed before RunStep executes the window, so that its closing cannot be missed.
            window->Closing.Add(Bind<&StartLevelTask::OnStartWindowClosing>(this));
            return window;
        },
        Bind<&StartLevelTask::OnStartWindowClosed>(this));
}

// The level starts while the window is still on its way out.
void StartLevelTask::OnStartWindowClosing(const ResultData& closeData) {
    if (isWorkingPhase() && !_isStartGame && closeData.As<StartLevelWindowCloseData>().isStartGame) {
        StartGame();
    }
}

void StartLevelTask::OnStartWindowClosed(const TaskResult& result) {
    // If the closing event has already started the game, only the error check is left to do here.
    // Otherwise the close data decides between starting and backing out.
    if (CheckResultOrFail(result, GameErrorCode::SHOW_START_LEVEL_WINDOW_FAILED, "Show start level window failed.",
                          Lang::gameErrorShowStartLevelWindowFailedMsg) &&
        !_isStartGame) {
        result.data().As<StartLevelWindowCloseData>().isStartGame ? StartGame() : Cancel();
    }
}

void StartLevelTask::StartGame() {
    // Set before the child runs, since the window's closed callback may still arrive and must not
    // start a second game or cancel this one.
    _isStartGame = true;
    RunStep(
        GameErrorCode::START_GAME_FAILED, "Game start failed.", Lang::gameErrorGameStartFailedMsg,
        [this] { return _gameTaskFactory.CreateStartGame(_gameParams, _triggerStorage, _playLevelParams); },
        Bind<&StartLevelTask::OnStartGameComplete>(this));
}

void StartLevelTask::OnStartGameComplete(const TaskResult& result) {
    if (CheckResultOrFail(result, GameErrorCode::START_GAME_FAILED, "Game start failed.",
                          Lang::gameErrorGameStartFailedMsg)) {
        // Progress is tracked only for a level that has really started, not for a request or a
        // cancelled window.
        EngineAttribution::TrackProgress(_nextLevel, AttributionLevelStatus::Start);
        Succeed(result.data());
    }
}

// Away from the game screen the task succeeds without data, which tells a level not played from
// one that started. On the game screen, as when a replay is declined, the player is first taken to
// the location, and a failure to get there fails the task.
void StartLevelTask::Cancel() {
    if (_uiController.currentScreen() == Screen::Game) {
        try {
            ExecuteChildTaskAndComplete(_uiController.CreateShowLocationTask(), GameErrorCode::SHOW_LOCATION_FAILED,
                                        "Show location failed.", Lang::gameErrorShowLocationFailedMsg);
        } catch (const std::exception&) {
            SafeFailWithException(GameErrorCode::SHOW_LOCATION_FAILED, "Show location failed.",
                                  Lang::gameErrorShowLocationFailedMsg);
        }
    } else {
        Succeed();
    }
}

}  // namespace calverin
