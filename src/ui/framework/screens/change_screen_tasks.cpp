/*
 * Switches between the location and the game behind the preloader. Setup fetches both stages;
 * execution then starts the preparation and the preloader side by side, and _awaitedSteps counts
 * them down until ChangeScreen may run. An optional after-task follows, then the preloader is
 * hidden and the task succeeds. OnComplete runs on failure as well and tidies up whatever the
 * flags say is still open. The two concrete tasks supply the preparation, the gameplay calls and
 * the after-task.
 */
#include "ui/framework/screens/change_screen_tasks.h"

#include "app/input/input_controller.h"
#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "match3/model/level/accumulative_bonus.h"
#include "platform/render/sprite.h"
#include "presentation/audio/audio_controller.h"
#include "resources/loader_factories.h"
#include "resources/resource_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

// Members are initialised in the order of their declaration, so _container has to stay declared
// ahead of the references resolved from it.
ChangeScreenTask::ChangeScreenTask(IDependencyInjection& dependencyInjection)
    : _container(dependencyInjection.main()),
      _uiController(_container.Shared<IUIController>()),
      _gameController(_container.Shared<IGameScreenHost>()),
      _animationFactory(_container.Shared<IUIAnimationFactory>()),
      _commonTaskFactory(_container.Shared<ICommonTaskFactory>()),
      _audioController(_container.Shared<IAudioController>()),
      _inputController(_container.Shared<IInputController>()) {}

void ChangeScreenTask::SetupChange(Screen target) {
    _location = _container.Shared<ILocationScreenHost>().locationStage();
    if (!_location.view) {
        throw InvalidOperationException("SceneView not found!");
    }
    _game = _gameController.gameStage();
    if (!_game.view) {
        throw InvalidOperationException("GameView not found!");
    }
    _target = target;
    // Last, so that a throw above leaves the setup incomplete and OnComplete skips its screen
    // work.
    SetupComplete();
}

void ChangeScreenTask::DoExecuteIfSetup() {
    // Has to be read before ChangeScreen sets the current screen. A restart keeps the music
    // playing, so it is neither stopped here nor started later.
    _isRestart = toGameScreen() && _uiController.currentScreen() == Screen::Game;
    if (!_isRestart) {
        _audioController.StopSoundtrack(0);
    }
    // One step for the preparation and one for the preloader. Set before either starts, as both
    // may answer from inside the call.
    _awaitedSteps = 2;
    ExecuteChildTask(
        _commonTaskFactory.Parallelly(_animationFactory.CreateDelay(kMinPreloaderDurationSeconds), CreatePrepareTask()),
        Bind<&ChangeScreenTask::OnPrepareComplete>(this));
    // The preparation may have failed already, and then no preloader should appear.
    if (!isWorkingPhase()) {
        return;
    }
    const LevelPreloaderState state = !toGameScreen() ? LevelPreloaderState::EndLevel
                                      : _isRestart    ? LevelPreloaderState::RestartLevel
                                                      : LevelPreloaderState::StartLevel;
    // Set beforehand, since the preloader may answer from inside the call.
    _isPreloaderShown = true;
    if (!_uiController.ShowLevelPreloader(this, GetReason(), state,
                                          Bind<&ChangeScreenTask::OnShowPreloaderComplete>(this))) {
        _isPreloaderShown = false;
        // A refused preloader still has to count as a step, or the count would stop at 1 and the
        // screen would never change.
        ChangeScreenIfReady();
    }
}

void ChangeScreenTask::OnPrepareComplete(const TaskResult& result) {
    if (CheckResultOrFail(result, UIErrorCode::CHANGE_SCREEN_FAILED, "Prepare task failed",
                          Lang::uiErrorChangeScreenFailed)) {
        ChangeScreenIfReady();
    }
}

void ChangeScreenTask::OnShowPreloaderComplete(const Result& result) {
    if (CheckResultOrFail(result, UIErrorCode::CHANGE_SCREEN_FAILED, "Show preloader failed",
                          Lang::uiErrorChangeScreenFailed)) {
        ChangeScreenIfReady();
    }
}

void ChangeScreenTask::ChangeScreenIfReady() {
    // The first step to finish brings 2 down to 1 and returns; the second reaches 0 and changes
    // the screen, whichever order they come in.
    if (--_awaitedSteps > 0) {
        return;
    }
    ChangeScreen();
    // The calls made by ChangeScreen may have ended the task, and OnComplete has then done the
    // rest.
    if (!isWorkingPhase()) {
        return;
    }
    StartSoundTrack();
    if (!_isPreloaderShown) {
        LogError("Change screen without preloader");
    }
    if (Ref<ITask> afterTask = CreateAfterTask()) {
        ExecuteChildTask(std::move(afterTask), Bind<&ChangeScreenTask::OnAfterTaskComplete>(this));
    } else {
        HidePreloaderAndSucceed();
    }
}

void ChangeScreenTask::ChangeScreen() {
    // Gameplay is prepared or left before the views are switched and while currentScreen() still
    // gives the old screen.
    PrepareChangeScreen();
    _location.view->SetActive(!toGameScreen());
    _game.view->SetActive(toGameScreen());
    if (!toGameScreen()) {
        // These calls pass the controller, not this task, because the opposite call comes from
        // another task, whose own address would differ.
        _uiController.ShowLocationShadowsCover(&_uiController, GetReason());
    } else if (_uiController.currentScreen() != Screen::Game) {
        _uiController.HideLocationScreenBottomElements(&_uiController, GetReason());
        _uiController.HideLocationScreenTopElements(&_uiController, GetReason());
        _uiController.HideLocationShadowsCover(&_uiController, GetReason());
    }
    // Only after the check above, which needs the old screen to tell a first entry from a restart.
    _uiController.setCurrentScreen(_target);
    _uiController.uiView()->locationScreen()->gameUiView()->SetPartsActive(toGameScreen());
    _location.camera->SetActive(!toGameScreen());
    _game.camera->SetActive(toGameScreen());
}

void ChangeScreenTask::OnAfterTaskComplete(const TaskResult& result) {
    if (CheckResultOrFail(result, UIErrorCode::AFTER_CHANGE_SCREEN_ACTIONS_FAILED, "After change screen actions failed",
                          Lang::uiErrorChangeScreenFailed)) {
        HidePreloaderAndSucceed();
    }
}

void ChangeScreenTask::HidePreloaderAndSucceed() {
    // The flag is cleared before the call, so that OnComplete does not hide the preloader a second
    // time. Success waits until the hiding is reported.
    if (std::exchange(_isPreloaderShown, false)) {
        _uiController.HideLevelPreloader(this, GetReason(), false, Bind<&ChangeScreenTask::SucceedIfWorking>(this));
    } else {
        SucceedIfWorking();
    }
}

void ChangeScreenTask::SucceedIfWorking() {
    // The preloader may report back after the task has ended, which must not complete it again.
    if (isWorkingPhase()) {
        Succeed();
    }
}

void ChangeScreenTask::OnComplete() {
    // Without a finished setup there is no target or stage to work with, but the base class still
    // has to be told.
    if (isSetupCompleted()) {
        // Also after a failure, which must not leave the player on a location without its HUD.
        if (!toGameScreen() && _awaitedSteps == 0) {
            // The count is 0 once both steps are done; a failed preparation leaves it at 1 or 2,
            // and the HUD is then not touched.
            _uiController.ShowLocationScreenBottomElements(&_uiController, GetReason());
            _uiController.ShowLocationScreenTopElements(&_uiController, GetReason());
        }
        // Has an effect only if the task ended before the change, when the old music was already
        // stopped; otherwise the flag is set.
        StartSoundTrack();
        if (std::exchange(_isPreloaderShown, false)) {
            _uiController.HideLevelPreloader(this, "ChangeScreenTask#OnComplete");
        }
        UpdateLocationInput();
    }
    DomainTask::OnComplete();
}

void ChangeScreenTask::StartSoundTrack() {
    if (!_isRestart && !std::exchange(_soundTrackStarted, true)) {
        _audioController.StartSoundtrack(toGameScreen() ? SoundTrackType::Gameplay : SoundTrackType::Location);
        _audioController.ClearSoundTrack();
    }
}

// Released before it is taken, so that it is held once however often a level is replayed.
void ChangeScreenTask::UpdateLocationInput() {
    _inputController.EnableInteraction(&_gameController, "Enable interaction on location screen");
    // Asks for the current screen and not the target: a change to the game that failed before
    // ChangeScreen leaves the player on the location, where interaction must not be held back.
    if (_uiController.currentScreen() == Screen::Game) {
        _inputController.DisableInteraction(&_gameController, "Disable interaction on game screen");
    }
}

void ShowGameScreenTask::Setup(const Asset& background, Ref<IGameParams> gameParams) {
    _background = background;
    _gameParams = Require(std::move(gameParams), "gameParams");
    // Comes after the parameters are stored, since it marks the setup as complete.
    SetupChange(Screen::Game);
}

Ref<ITask> ShowGameScreenTask::CreatePrepareTask() {
    auto& resources = _container.Shared<IResourceController>();
    // Runs during execution, so Setup has filled the optional. The scene receives this resource
    // before the last step of the sequence loads it.
    const Ref<IResource<Sprite>> background = resources.GetResource<Sprite>(*_background);
    _gameController.SetSceneBackground(background);

    // Boosters and bonus may be absent, which puts null in place of their loader; goals are
    // dereferenced unchecked and must exist.
    const Ref<InventoryBoosterList> boosters = _gameParams->activeBoosters();
    const Ref<IAccumulativeBonus> bonus = _gameParams->accumulativeBonus();
    return _commonTaskFactory.Sequence({
        _container.Shared<IWindowController>().CreatePrepareWindows(
            {Self<IPopupOwner>(&_gameController), _container.Resolve<IGameScreenPopups>()}, false),
        resources.iconLoaderFactory().CreateGoalIconsLoader(_gameParams->goals()->items()),
        boosters ? resources.iconLoaderFactory().CreateBoosterIconsLoader(boosters->items()) : nullptr,
        bonus ? resources.CreateResourceLoader(bonus->iconRes()) : nullptr,
        resources.CreateResourceLoader(background),
    });
}

// Called again on a restart, so the panel and the meter are set up anew with the parameters of
// this attempt. Either view may be missing.
void ShowGameScreenTask::PrepareChangeScreen() {
    _gameController.ActivateField();
    const GameScreenUIView& hud = *_uiController.uiView()->locationScreen()->gameUiView();
    if (const auto& panel = hud.gamePanelView()) {
        panel->Setup(_gameParams->goals(), _gameParams->activeBoosters(), _uiController, _gameParams->movesCount(),
                     _gameParams->levelNum());
    }
    if (const auto& meter = hud.accumulativeBonusView()) {
        meter->Setup(_commonTaskFactory, _animationFactory, _gameParams->accumulativeBonus());
    }
}

Ref<ITask> ShowLocationScreenTask::CreateAfterTask() {
    // Happens at once, while the after-task is being built and the location is already showing;
    // the sequence then cleans up before it prepares level data.
    _gameController.CleanupOnLeave();
    return _commonTaskFactory.Sequence(
        {_gameController.CreateCleanupGameplayOnLeaveScreen(), _gameController.CreatePrepareLevelData()});
}

void ShowLocationScreenTask::OnComplete() {
    // Stops gameplay after a failure too, and before the base class brings back the location's HUD
    // and input.
    _gameController.StopGameplay();
    ChangeScreenTask::OnComplete();
}

}  // namespace calverin
