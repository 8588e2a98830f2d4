/*
 * Fills the window shown before a level and runs it from loading to closing. The task loads
 * booster and goal icons, hands the view its lists with itself as booster context, and opens the
 * window through an animation that calls back into the same task to show or hide the character. On
 * a replay it also loads a sound and, once the window is shown, plays the restart scene as a
 * child. Closing stops both, and nearly every replay step is guarded by isReplay().
 */
#include "game/level/windows/start_level_window.h"

#include "core/feature/common_task_factory.h"
#include "economy/inventory/player_inventory.h"
#include "economy/products/product_kinds.h"
#include "game/level/game_ui_controller.h"
#include "game/level/windows/level_animation_factory.h"
#include "game/level/windows/restart_level_animations.h"
#include "localization/lang.h"
#include "resources/loader_factories.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/fitters/ui_window_header.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

// Each name binds a part to its field. All are required, because the animations and the task use
// these parts without checking for null.
void StartLevelWindowAnimationComponents::DescribeFields(FieldList& fields) {
    using This = StartLevelWindowAnimationComponents;
    fields.Add("characterTransform", &This::characterTransform).Required();
    fields.Add("characterAnimation", &This::characterAnimation).Required();
    fields.Add("cloudTransform", &This::cloudTransform).Required();
    fields.Add("cloudAnimation", &This::cloudAnimation).Required();
    fields.Add("unlimHeartAnimation", &This::unlimHeartAnimation).Required();
    fields.Add("brokenHeartAnimation", &This::brokenHeartAnimation).Required();
    fields.Add("contentTransform", &This::contentTransform).Required();
}

// The view

void UIStartLevelWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("headerDisplay", &UIStartLevelWindow::_headerDisplay).Required();
    fields.Add("goalDataGroupView", &UIStartLevelWindow::_goalDataGroupView).Required();
    fields.Add("boosterDataGroupView", &UIStartLevelWindow::_boosterDataGroupView).Required();
    fields.Add("playButton", &UIStartLevelWindow::_playButton).Required();
    fields.Add("stateSwitcher", &UIStartLevelWindow::_stateSwitcher).Required();
    fields.Add("animationComponents", &UIStartLevelWindow::_animationComponents).Required();
    // The one optional field: a view described without it keeps SoundEffect::None.
    fields.Add("replaySound", &UIStartLevelWindow::_replaySound);
}

float UIStartLevelWindow::alpha() const {
    return _animationComponents.contentTransform->alpha();
}

// Writes to the same transform that alpha() reads, so a fade that starts from the current value
// goes on smoothly. Scale is paired in the same way.
void UIStartLevelWindow::setAlpha(float alpha) {
    _animationComponents.contentTransform->setAlpha(alpha);
}

Vec3 UIStartLevelWindow::scale() const {
    return _animationComponents.contentTransform->scale();
}

void UIStartLevelWindow::setScale(const Vec3& scale) {
    _animationComponents.contentTransform->setScale(scale);
}

// Every argument is checked before the first control is touched, so a throw leaves the view as it
// was. Level 1 is the lowest accepted; 0 throws.
void UIStartLevelWindow::Setup(const Ref<InventoryBoosterList>& passiveBoosters, const Ref<GoalList>& goals,
                               const Ref<IBoosterContext>& context, int levelNum, StartLevelWindowState mode) {
    Require(passiveBoosters, "passiveBoosters");
    Require(goals, "goals");
    Require(context, "context");
    if (levelNum < 1) {
        throw ArgumentOutOfRangeException("levelNum");
    }
    if (mode == StartLevelWindowState::None) {
        throw ArgumentOutOfRangeException("mode");
    }
    _headerDisplay->setTitle(Lang::startLevelWindowTitle.Format(levelNum));
    _stateSwitcher->SetState(mode);
    _goalDataGroupView->SetDataProvider(goals);
    // The context goes in ahead of the boosters, so it is already in place when the list arrives.
    _boosterDataGroupView->SetContext(context);
    _boosterDataGroupView->SetDataProvider(passiveBoosters);
}

void UIStartLevelWindow::OnInitialize() {
    // Only this button closes with isStartGame set to true here, which is how a start is told from
    // a plain close.
    _playButton->AddTriggerCallback(Bind(this, [this] { Close(StartLevelWindowCloseData{.isStartGame = true}); }));
}

void UIStartLevelWindow::DoClearOnClosed() {
    // The context is the task that shows this window, so letting go of it here ends the view's
    // hold on that task.
    _boosterDataGroupView->SetContext(nullptr);
    _boosterDataGroupView->SetDataProvider(nullptr);
}

// The task

ShowStartLevelWindowTask::ShowStartLevelWindowTask(WindowServices& services, IGameUIController& gameUIController,
                                                   IIconLoaderFactory& iconLoaderFactory,
                                                   ICommonTaskFactory& commonTaskFactory,
                                                   LevelAnimationFactory& levelAnimations)
    : ShowWindowTask(services),
      _gameUIController(gameUIController),
      _iconLoaderFactory(iconLoaderFactory),
      _commonTaskFactory(commonTaskFactory),
      _levelAnimations(levelAnimations) {}

void ShowStartLevelWindowTask::Setup(Ref<IPlayerInventory> playerInventory, Ref<UIStartLevelWindow> window,
                                     Ref<IGameParams> gameParams, StartLevelWindowState windowState) {
    _gameParams = Require(std::move(gameParams), "gameParams");
    // None has to be refused, because isReplay() counts every state but Normal as a replay and
    // would treat None as one.
    if (windowState == StartLevelWindowState::None) {
        throw ArgumentException("Invalid windowState", "windowState");
    }
    _playerInventory = std::move(playerInventory);
    _windowState = windowState;
    // Comes last, when the parameters and the state that the later steps read are in place.
    SetupComplete(std::move(window));
}

// Booster icons load first and goal icons after them, both taken from the game parameters given to
// Setup.
Ref<ITask> ShowStartLevelWindowTask::CreatePrepareTask() {
    return _commonTaskFactory.Sequence({
        _iconLoaderFactory.CreateBoosterIconsLoader(_gameParams->passiveBoosters()->items()),
        _iconLoaderFactory.CreateGoalIconsLoader(_gameParams->goals()->items()),
    });
}

void ShowStartLevelWindowTask::OptionalPrepare(ITaskSequence& sequence) {
    const SoundEffect sound = isReplay() ? window().replaySound() : SoundEffect::None;
    // CreateLoad may give no task, and then the sequence simply gets no step for sound.
    if (const Ref<ITask> load = PopupSound::CreateLoad(audioController(), sound)) {
        // Attached before the load joins the sequence, so the callback is there when the load
        // runs.
        load->AddOnCompleteCallback(Bind<&ShowStartLevelWindowTask::OnCreateAudioPlayerComplete>(this));
        sequence.Add(load);
    }
}

void ShowStartLevelWindowTask::OnCreateAudioPlayerComplete(const TaskResult& result) {
    // A failed load, or one that ends after the task has stopped working, keeps no sound.
    if (isWorkingPhase() && !result.error()) {
        _replaySound.Keep(result, typeName());
    }
}

void ShowStartLevelWindowTask::DoSetupWindow() {
    // Passing itself as the context brings the booster items' triggers back to ApplyTrigger.
    window().Setup(_gameParams->passiveBoosters(), _gameParams->goals(), Self(this), _gameParams->levelNum(),
                   _windowState);
}

Ref<ITask> ShowStartLevelWindowTask::CreateOpenAnimation() {
    // The task is passed as the character component as well, so this animation gets the offset and
    // the render hooks from the methods below.
    return uiAnimationFactory().CreateOpenWindowWithCharacterAnimation(anyWindow(), Self(this));
}

void ShowStartLevelWindowTask::OnWindowShown() {
    if (isReplay()) {
        const Ref<ITask> scene = _levelAnimations.CreateRestartLevelWindowAnimation(Self(&window()), _windowState);
        // The handle is set before the scene starts, so WindowWillClose can interrupt it from its
        // first moment.
        _restartAnimation = scene;
        ExecuteChildTask(scene);
    }
}

// Runs ahead of the closing animation, so that neither the sound nor the scene plays on while the
// window leaves.
void ShowStartLevelWindowTask::WindowWillClose() {
    _replaySound.Stop();
    _restartAnimation.Interrupt();
}

Ref<ITask> ShowStartLevelWindowTask::CreateCloseAnimation() {
    if (isReplay()) {
        return uiAnimationFactory().CreateCloseWindowWithCharacterAnimation(anyWindow(), Self(this));
    }
    return ShowWindowTask::CreateCloseAnimation();
}

void ShowStartLevelWindowTask::ApplyTrigger(const Ref<IInventoryBooster>& booster) {
    // A booster without a product, or whose product is not available, ignores the tap whatever its
    // count.
    if (!booster->product() || !booster->product()->isAvailable()) {
        return;
    }
    // With a count of 0 the tap opens a purchase and leaves the selection alone. With a count of 3
    // it flips the selection: a selected booster becomes unselected, and the next tap selects it
    // again.
    if (booster->count() < 1) {
        _gameUIController.CreatePurchaseBooster(booster, _gameParams)->Execute();
    } else {
        _playerInventory->SetBoosterSelection(booster->item(), !_playerInventory->IsBoosterSelected(booster->item()));
    }
}

float ShowStartLevelWindowTask::characterHorizontalOffset() const {
    // The same distance the restart slide uses, so the character leaves and enters over an equal
    // path.
    return kCharacterOutscreenOffset;
}

void ShowStartLevelWindowTask::PrepareRender() {
    if (isReplay()) {
        const StartLevelWindowAnimationComponents& parts = window().animationComponents();
        parts.cloudAnimation->SetActive(false);
        parts.cloudTransform->SetActive(false);
        // Sets the pose that the restart scene starts from, so the opening and the scene join
        // without a visible change.
        parts.characterAnimation->SetAnimationPosition(kLevelFailedAnimation, 0);
    }
}

// Leaves the content alone in the window's picture; ShowContentWithCharacter brings the character
// back for the next ones.
void ShowStartLevelWindowTask::BeforeWindowRender() {
    if (isReplay()) {
        window().animationComponents().cloudTransform->SetActive(false);
        window().animationComponents().characterTransform->SetActive(false);
    }
}

// With false the character stands alone, with true the content joins him. In a normal window it
// changes nothing.
void ShowStartLevelWindowTask::ShowContentWithCharacter(bool isContentShown) {
    if (isReplay()) {
        window().animationComponents().contentTransform->SetActive(isContentShown);
        window().animationComponents().characterTransform->SetActive(true);
    }
}

}  // namespace calverin
