// The window before a level: its goals, and the choice of boosters. Before a replay it also mourns the last attempt.
#pragma once

#include "game/level/booster_context.h"
#include "game/level/level_windows.h"
#include "ui/animation/animated_views.h"
#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

// These types appear below only as references or inside Ref, so their full definitions are left to
// the source file.
class DataGroup;
class ICommonTaskFactory;
class IGameUIController;
class IIconLoaderFactory;
class IPlayerInventory;
class LevelAnimationFactory;
class UIWindowHeader;

// Gives the template a concrete class for this window's states, which the view can name as the
// type of a field.
class StartLevelWindowStateBehaviour final : public StateBehaviour<StartLevelWindowState> {};

// Shared by the view, the showing task and the restart animations, which all move or hide the same
// objects. DescribeFields marks every part as required.
struct StartLevelWindowAnimationComponents {
    static void DescribeFields(FieldList& fields);

    // Moves the character as a whole, while the animation below plays his clips.
    Ref<UITransformComponent> characterTransform;
    /// "LevelFailed", then "LevelRestartIdle".
    Ref<IUIAnimated> characterAnimation;
    // The task hides it before a replay window is rendered.
    Ref<UITransformComponent> cloudTransform;
    /// "BubbleAppear", then "BubbleIdle".
    Ref<IUIAnimated> cloudAnimation;
    /// "InfLivesAppear", then "InfLivesIdle".
    Ref<IUIAnimated> unlimHeartAnimation;
    /// "LoseLifeAppear", then "LoseLifeIdle".
    Ref<IUIAnimated> brokenHeartAnimation;
    /// All but the character and his cloud.
    Ref<UITransformComponent> contentTransform;
};

/// Fields: headerDisplay, goalDataGroupView, boosterDataGroupView, playButton, stateSwitcher, animationComponents,
/// replaySound.
class UIStartLevelWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::StartLevel; }
    // None unless the description of the view names a sound.
    SoundEffect replaySound() const { return _replaySound; }
    // Returns the view's own struct by reference, so it is valid only as long as the window lives.
    const StartLevelWindowAnimationComponents& animationComponents() const { return _animationComponents; }

    // Those of the content, which leaves the character to his own animation.
    float alpha() const override;
    void setAlpha(float alpha) override;
    Vec3 scale() const override;
    void setScale(const Vec3& scale) override;

    // Throws on a missing list or context, on a level below 1 and on the state None. The task
    // calls it from DoSetupWindow.
    void Setup(const Ref<InventoryBoosterList>& passiveBoosters, const Ref<GoalList>& goals,
               const Ref<IBoosterContext>& context, int levelNum, StartLevelWindowState mode);

    std::string ToString() const override { return Concat("UIStartLevelWindow{name=", name(), "}"); }

private:
    void OnInitialize() override;
    // Releases what Setup handed to the booster list, the context among it.
    void DoClearOnClosed() override;

    Ref<UIWindowHeader> _headerDisplay;
    Ref<DataGroup> _goalDataGroupView;
    Ref<DataGroup> _boosterDataGroupView;
    Ref<UIButton> _playButton;
    // Given the mode in Setup, so it decides which look of the window is shown.
    Ref<StartLevelWindowStateBehaviour> _stateSwitcher;
    StartLevelWindowAnimationComponents _animationComponents;
    SoundEffect _replaySound = SoundEffect::None;
};

// Plays three roles at once: it drives the window's life, answers the booster items as their
// context, and serves the opening and closing animations as their character component.
class ShowStartLevelWindowTask final : public ShowWindowTask<UIStartLevelWindow>,
                                       public IBoosterContext,
                                       public IWindowWithCharacterAnimationComponent {
public:
    using Inject =
        Deps<WindowServices, IGameUIController, IIconLoaderFactory, ICommonTaskFactory, LevelAnimationFactory>;
    ShowStartLevelWindowTask(WindowServices& services, IGameUIController& gameUIController,
                             IIconLoaderFactory& iconLoaderFactory, ICommonTaskFactory& commonTaskFactory,
                             LevelAnimationFactory& levelAnimations);

    // Must be called before the task runs. It refuses the state None and missing game parameters
    // by throwing.
    void Setup(Ref<IPlayerInventory> playerInventory, Ref<UIStartLevelWindow> window, Ref<IGameParams> gameParams,
               StartLevelWindowState windowState);

    /// Selects or deselects the booster, or offers it for sale to a player who has none.
    void ApplyTrigger(const Ref<IInventoryBooster>& booster) override;
    // Points into the game parameters this task holds, so the pointer must not be kept longer than
    // they live.
    const std::vector<BoosterType>* GetSelectedBoosters() const override { return &_gameParams->selectedBoosters(); }

    float characterHorizontalOffset() const override;
    // False for a normal window, so the shared opening animation has no character to move.
    bool isAnimateCharacter() const override { return isReplay(); }
    void PrepareRender() override;
    void BeforeWindowRender() override;
    // The two hooks differ only in the content: hidden while the character is rendered, then shown
    // again, with the character active in both.
    void BeforeCharacterRender() override { ShowContentWithCharacter(false); }
    void AfterCharacterRender() override { ShowContentWithCharacter(true); }

private:
    Ref<ITask> CreatePrepareTask() override;
    void OptionalPrepare(ITaskSequence& sequence) override;
    // Plays whatever OptionalPrepare managed to load; in a normal window nothing was asked for.
    void WindowWillShow() override { _replaySound.Play(); }
    void DoSetupWindow() override;
    Ref<ITask> CreateOpenAnimation() override;
    void OnWindowShown() override;
    void WindowWillClose() override;
    Ref<ITask> CreateCloseAnimation() override;
    // Gives up the kept sound at the end of the showing, after WindowWillClose has stopped it.
    void OnShowCompleted() override { _replaySound.Release(); }

    // Every state but Normal counts, so a state added to the enum is a replay unless this line
    // changes.
    bool isReplay() const { return _windowState != StartLevelWindowState::Normal; }
    void OnCreateAudioPlayerComplete(const TaskResult& result);
    void ShowContentWithCharacter(bool isContentShown);

    IGameUIController& _gameUIController;
    IIconLoaderFactory& _iconLoaderFactory;
    ICommonTaskFactory& _commonTaskFactory;
    LevelAnimationFactory& _levelAnimations;
    Ref<IPlayerInventory> _playerInventory;
    Ref<IGameParams> _gameParams;
    // Starts as None and is replaced in Setup, which accepts no None.
    StartLevelWindowState _windowState = StartLevelWindowState::None;
    PopupSound _replaySound;
    // Stays unset in a normal window, where OnWindowShown starts no scene, though WindowWillClose
    // interrupts it in either case.
    TaskHandle _restartAnimation;
};

}  // namespace calverin
