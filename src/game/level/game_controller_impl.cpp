/*
 * Owns the running level and leads the player into it and out of it, mostly by executing tasks
 * from the task factory. Play starts a level, setGameplay takes in its gameplay, FinishGame
 * settles the attempt, and StopGameplay clears the slot for the next one. Failures of the start or
 * of the finish request end in the abandon task. The controller also forwards requests for the
 * level's windows, and keeps the data file of the next level captured until the player's level
 * catches up with it. Setup must have run before anything that goes through with().
 */
#include "game/level/game_controller_impl.h"

#include <algorithm>

#include "app/options/options_controller.h"
#include "core/error_handler.h"
#include "core/feature/common_task_factory.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/purchase/purchase_controller.h"
#include "game/level/finish/level_follow_ups.h"
#include "game/level/game_factory_impl.h"
#include "game/level/game_task_factory.h"
#include "game/level/level_windows.h"
#include "game/level/purchase/booster_purchase_window.h"
#include "localization/lang.h"
#include "match3/model/level/game.h"
#include "match3/rules/base/game_tasks.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "match3/view/scene/scene_image.h"
#include "presentation/scene/camera/camera_behaviour.h"
#include "resources/resource_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

StartLevelWindowState WindowStateFor(StartGameState state) {
    switch (state) {
        case StartGameState::Replay:
            return StartLevelWindowState::Replay;
        case StartGameState::ReplayWithUnlimLives:
            return StartLevelWindowState::ReplayWithUnlimLives;
        default:
            return StartLevelWindowState::Normal;
    }
}

// A goal with 9 of 10 still remaining counts as progress; an empty list gives false.
bool HasGoalProgress(const IGameParams& gameParams) {
    const std::vector<Ref<IGoal>>& goals = gameParams.goals()->items();
    return std::any_of(goals.begin(), goals.end(),
                       [](const Ref<IGoal>& goal) { return goal->countRemaining() < goal->countTotal(); });
}

}  // namespace

// The storage is made here and not in Setup, so the triggers can be handed out before Setup has
// run.
GameController::GameController() : _triggerStorage(Make<GameplayTriggerStorage>()) {}

void GameController::Setup(const Collaborators& collaborators) {
    // Checked before anything is registered, so a Setup that throws here leaves neither a checkout
    // nor a handler behind.
    const Ref<IPlayer>& player = collaborators.players.current();
    if (!player) {
        throw ArgumentException("Current player is null", "playerController");
    }
    _with.emplace(collaborators);
    _with->purchases.RegisterCheckout<IKitOfMovesExtendedProduct>(PurchaseItemType::KitOfMovesExtended, *this);
    AddPropertyChangedHandler(player, Bind<&GameController::OnPlayerPropertyChanged>(this));
    SetupComplete();
}

// The check guards the dereference of an empty optional. Setup itself has to use _with directly,
// as it is not complete until its last line.
const GameController::Collaborators& GameController::with() const {
    CheckIsSetupCompleted();
    return *_with;
}

IPlayer& GameController::player() const {
    return *with().players.current();
}

// GetNextLevel reports through its result whether there is a level and writes the number into the
// argument, so the initial 0 does not reach the caller. Player and options are dereferenced, so
// both must exist.
std::optional<int> GameController::nextLevel() const {
    int level = 0;
    return GetNextLevel(player(), *with().options.options(), level) ? std::optional(level) : std::nullopt;
}

// The running level.

Ref<ITrigger> GameController::swapTrigger() {
    return _triggerStorage->swapTrigger();
}

Ref<ITrigger> GameController::stateTrigger() {
    return _triggerStorage->stateTrigger();
}

Ref<ITrigger> GameController::fieldIdleTrigger() {
    return _triggerStorage->fieldIdleTrigger();
}

Ref<ITrigger> GameController::comboActivateTrigger() {
    return _triggerStorage->comboActivateTrigger();
}

// Any call while a level is held throws, even one with null, so the slot cannot be cleared through
// this setter; StopGameplay and the disposal do that.
void GameController::setGameplay(Ref<IGameplay> value) {
    if (_gameplay) {
        throw InvalidOperationException("Gameplay already defined");
    }
    _gameplay = std::move(value);
}

IGameplay& GameController::RequiredGameplay() const {
    if (!_gameplay) {
        throw InvalidOperationException("Gameplay hasn't been created yet!");
    }
    return *_gameplay;
}

// Between levels the state is dropped, not stored for the level that comes next.
void GameController::SetTutorialParams(bool isRunning, bool isStepInProgress) {
    if (_gameplay) {
        _gameplay->SetTutorialParams(isRunning, isStepInProgress);
    }
}

bool GameController::CheckIfAnimationRunning(int animationId) const {
    return _gameplay && _gameplay->CheckIfAnimationRunning(static_cast<AnimationId>(animationId));
}

bool GameController::CheckPlayingLevel(int level) const {
    return _gameplay && _gameplay->gameParams() && _gameplay->gameParams()->levelNum() == level;
}

// Two misuses throw: a booster type that is not active, and a call while no level is running.
bool GameController::ActivateBooster(BoosterType type) {
    if (!IsActive(type)) {
        throw ArgumentOutOfRangeException("type");
    }
    return RequiredGameplay().ActivateBooster(type);
}

Ref<ITask> GameController::CreatePurchaseCheckout(Ref<IKitOfMovesExtendedProduct> purchasable, const std::string&) {
    return with().tasks.CreateKitOfMovesExtendedCheckout(Require(_gameplay, "_gameplay"),
                                                         Require(std::move(purchasable), "purchasable"));
}

// Unlike StopGameplay, this leaves the gameplay in its slot.
void GameController::LeaveGameplay() {
    if (_gameplay) {
        _gameplay->LeaveGameplay();
    }
}

void GameController::StopGameplay() {
    // The local reference keeps the gameplay alive through both calls, whatever they do to the
    // field. The field is cleared last, so code that runs during them still finds the level here.
    if (const Ref<IGameplay> stopped = _gameplay) {
        stopped->StopGameplay();
        stopped->Dispose();
        _gameplay = nullptr;
    }
}

// Into a level and out of it.

void GameController::ClaimPlay() {
    // Player and options are tested first because nextLevel() dereferences both.
    if (!with().players.current()) {
        LogError("Failed attempt start play level: player is not set");
        return;
    }
    if (!with().options.options()) {
        LogError("Failed attempt start play level: options is not set");
        return;
    }
    if (!nextLevel()) {
        with().windows.ShowAlert(Lang::startLevelMoreThenMaxText, &Lang::startLevelMoreThenMaxTitle, nullptr, true);
    } else {
        Play({}, nullptr);
    }
}

// Every play request comes here: the play buttons, a story script's, the replay after a loss. One at a time, since a
// second start of the level while the first is on its way in or runs would open a second game of it, which the save
// keeps open once the other is won and settles as lost at the next start. The loss of a level asks for its replay
// while the lost level is still there, until the next one takes its place.
bool GameController::Play(PlayLevelParams playLevelParams, TaskDidExecuteCallback onComplete) {
    // The first check covers the time in which the start sequence runs, the second the level
    // itself. The replay flag lifts only the second, so of two replay requests in a row the later
    // one is refused while the first is still executing.
    if (_start.isExecuting() || (isPlaying() && !playLevelParams.isReplay)) {
        Trace("Play - a level is being started or played already");
        return false;
    }
    const Ref<ITask> start = with().tasks.CreateStartLevel(with().players.current(), _triggerStorage, playLevelParams);
    // Attached to the start task and not to the sequence around it, so the caller hears of the
    // start's own result. A refused request has returned by now and never calls back.
    if (onComplete) {
        start->AddOnCompleteCallback(onComplete.Pinned());
    }
    // Replays and automatic starts go straight to the level, without the window for a newly
    // unlocked booster.
    const bool isPlainRequest = !playLevelParams.isReplay && !playLevelParams.autoStart;
    const Ref<IBoosterProduct> booster = isPlainRequest ? GetBoosterToUnlock(with().products, player()) : nullptr;
    const Ref<ITask> sequence =
        with().commonTasks.Sequentially(booster ? CreateShowBoosterUnlockedWindow(booster) : nullptr, start);
    // Stored before it is executed, so a request made from inside the sequence is checked against
    // this start and not the previous one.
    _start = sequence;
    ExecuteTask(sequence, Bind<&GameController::OnStartComplete>(this));
    return true;
}

void GameController::OnStartComplete(const TaskResult& result) {
    // An interruption is left alone. With any other error the level did not come up properly, and
    // the abandon task clears away what there is of it.
    if (result.error() && !result.isInterrupted()) {
        ExecuteTask(with().tasks.CreateAbandonLevel(result.error()));
    }
}

Ref<ITask> GameController::CreatePlayLevel(bool skipGoals) {
    return with().tasks.CreatePlayLevel({.autoStart = true, .skipGoals = skipGoals});
}

void GameController::ExitLevel() {
    IGameplay& gameplay = RequiredGameplay();
    const bool isActiveBoosterUsed = gameplay.usedActiveBoosterCount() > 0;
    // Nothing has been done in the level yet. NotPlayed makes the finish task return to the
    // location without touching the lives or offering a replay.
    if (gameplay.turnCount() <= 0 && !isActiveBoosterUsed) {
        gameplay.RequestFinishGame(FinishGameReason::NotPlayed);
        return;
    }
    const IGameParams& gameParams = *gameplay.gameParams();
    const Ref<IPlayerLives>& lives = player().lives();
    // A player without a lives model counts as one with limited lives.
    const bool isUnlimited = lives && lives->isUnlimited();
    const bool isBoosterSelected = !gameParams.selectedBoosters().empty();
    // Here too the window is skipped, as no life, booster or goal progress is at stake. Five turns
    // with unlimited lives, no boosters and untouched goals leave at once; a goal that went from
    // 10 to 9 brings the window up.
    if (isUnlimited && !isActiveBoosterUsed && !isBoosterSelected && !HasGoalProgress(gameParams)) {
        gameplay.RequestFinishGame(FinishGameReason::Interrupt);
        return;
    }
    ExecuteTask(CreateShowExitLevelWindow(gameParams.goals(), isUnlimited, isBoosterSelected),
                Bind<&GameController::OnExitWindowClosed>(this));
}

void GameController::OnExitWindowClosed(const TaskResult& result) {
    if (result.isInterrupted()) {
        return;
    }
    // The error is handled before the close data is read, since the data is expected only from a
    // window that closed normally. The gameplay is tested again because the level may have ended
    // while the window was open.
    if (result.error()) {
        with().errorHandler.HandleError(result.error());
    } else if (_gameplay && result.data().As<ExitLevelWindowCloseData>().option == ExitLevelOption::Exit) {
        _gameplay->RequestFinishGame(FinishGameReason::Interrupt);
    }
}

void GameController::FinishGame(Ref<IGame> game, Ref<IGameParams> gameParams, Ref<IFinishGameHandler> handler,
                                int moves, int bonusCoins, FinishGameReason reason) {
    if (reason == FinishGameReason::None) {
        ThrowInvalidEnum("reason", reason);
    }
    const FinishedGame finished{std::move(game), std::move(gameParams), std::move(handler), moves, bonusCoins, reason};
    IGameTaskFactory& tasks = with().tasks;
    // Every reason but Complete goes to the fail task, including NotPlayed and Interrupt, and that
    // task tells them apart itself.
    ExecuteTask(reason == FinishGameReason::Complete ? tasks.CreateCompleteLevel(finished)
                                                     : tasks.CreateFailLevelTask(finished),
                Bind<&GameController::OnFinishComplete>(this));
}

void GameController::OnFinishComplete(const TaskResult& result) {
    const Ref<Error>& error = result.error();
    if (!error || result.isInterrupted()) {
        return;
    }
    // Only a failed finish request takes the player out through the abandon task; other errors are
    // just logged. The domain is compared too, as a code has its meaning only within its domain.
    if (error->domain() == GameErrorCode::kDomain && error->code() == GameErrorCode::FINISH_GAME_REQUEST_FAILED) {
        ExecuteTask(with().tasks.CreateAbandonLevel(error));
    } else {
        LogError(Concat("Finish game failed: ", error));
    }
}

// The board's scene and the windows.

void GameController::SetupGameView(Ref<IGameView> gameView) {
    _gameView = Require(std::move(gameView), "gameView");
}

ScreenStage GameController::gameStage() const {
    // Before SetupGameView the stage is empty, so callers can ask at any time.
    return _gameView ? ScreenStage{_gameView, _gameView->gameCamera()} : ScreenStage{};
}

void GameController::SetSceneBackground(Ref<IResource<Sprite>> background) {
    // Unlike gameStage, this and ActivateField need SetupGameView to have run.
    _gameView->sceneBackground()->setResource(std::move(background));
}

void GameController::ActivateField() {
    IFieldView& field = *_gameView->fieldView();
    field.SetActive(true);
    field.background()->SetActive(true);
}

void GameController::PreparePopups(bool isSoft) {
    with().levelWindows.PreparePopups(isSoft);
}

Ref<IShowLevelGoalsWindowTask> GameController::CreateShowLevelGoalsWindow(Ref<GoalList> goals) {
    return with().levelWindows.CreateShowLevelGoalsWindow(std::move(goals));
}

Ref<ITask> GameController::CreateStartLevelWindow(Ref<IGameParams> gameParams, StartGameState state) {
    return with().levelWindows.CreateShowStartLevelWindow(std::move(gameParams), WindowStateFor(state));
}

Ref<ITask> GameController::CreateShowExitLevelWindow(Ref<GoalList> goals, bool isUnlimitedLivesActive,
                                                     bool isBoosterUsed) {
    return with().levelWindows.CreateShowExitLevelWindow(std::move(goals), _gameplay, isUnlimitedLivesActive,
                                                         isBoosterUsed);
}

Ref<ITask> GameController::CreateShowBoosterPurchase(Ref<IBoosterProduct> boosterProduct, Ref<IGameParams> gameParams) {
    // The window is held in _boosterPurchaseWindow between requests, which is why DoManagedDispose
    // has to dispose of it.
    return with().tasks.CreateShowBoosterPurchase(
        WindowOnce(_boosterPurchaseWindow, with().windows, "Prefabs/UI/Windows/Purchase/BoosterPurchaseWindow"),
        std::move(boosterProduct), std::move(gameParams));
}

Ref<ITask> GameController::CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) {
    return with().levelWindows.CreateShowBoosterUnlockedWindow(std::move(unlockedBooster));
}

// What stays loaded between levels.

Ref<ITask> GameController::CreateCleanupGameplayOnLeaveScreen() {
    return with().tasks.CreateCleanupGameplaySounds();
}

void GameController::CleanupOnLeave() {
    if (player().level() < 1) {
        return;
    }
    // Looks only for a file that is already there and loads nothing. A file that is still captured
    // stays.
    if (const auto played = with().resources.GetResourceIfExists<LevelData>(Asset::LevelData(player().level()))) {
        with().resources.ClearIfNotCaptured(played);
    }
}

Ref<ITask> GameController::CreatePrepareLevelData() {
    return with().tasks.CreatePrepareLevelData();
}

void GameController::CaptureLevelDataIfRequired(const Ref<IResource<LevelData>>& resource, LevelDataLayer levelLayer) {
    if (!IsResourceLoaded(resource)) {
        throw ArgumentNullException("resource");
    }
    if (levelLayer != LevelDataLayer::Default) {
        throw ArgumentOutOfRangeException("levelLayer");
    }
    // A resource already held must not be captured again, as ReleaseLevelData releases it only
    // once. When there is no next level the optional is empty and compares unequal to any number,
    // so nothing is captured.
    if (resource == _defaultLevelResource || resource->data().level != nextLevel()) {
        return;
    }
    // One field tracks one capture, so the previous file has to be released before the field is
    // overwritten.
    ReleaseLevelData();
    _defaultLevelResource = resource;
    with().resources.CaptureResource(resource, this);
}

// Runs on a change of any property of the player, so it tests the level itself. A held file of
// level 12 is released once the player's level is 12 or higher.
void GameController::OnPlayerPropertyChanged(IBindableModel&, const PropertyChangedEventArgs&) {
    if (_defaultLevelResource && player().level() >= _defaultLevelResource->data().level) {
        ReleaseLevelData();
    }
}

void GameController::ReleaseLevelData() {
    if (_defaultLevelResource) {
        // The field is emptied before the release is called, so a repeated call finds nothing to
        // release. A resource is stored only after with() has succeeded, so _with holds a value
        // here.
        _with->resources.ReleaseResource(std::exchange(_defaultLevelResource, nullptr), this);
    }
}

// The gameplay and the purchase window are taken out of their fields before they are disposed of,
// so code called back meanwhile finds the fields empty. The game view and the start sequence are
// only let go of, not disposed of.
void GameController::DoManagedDispose() {
    ReleaseLevelData();
    _triggerStorage->Dispose();
    if (_gameplay) {
        std::exchange(_gameplay, nullptr)->Dispose();
    }
    if (_boosterPurchaseWindow) {
        std::exchange(_boosterPurchaseWindow, nullptr)->Dispose();
    }
    _gameView = nullptr;
    _start = nullptr;
}

}  // namespace calverin
