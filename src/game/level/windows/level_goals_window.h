// The popup that shows a level's goals for two seconds before the first move.
#pragma once

#include "game/level/level_windows.h"
#include "presentation/animation/animation.h"
#include "ui/animation/animated_views.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

class DataGroup;
class IIconLoaderFactory;
class LevelAnimationFactory;

// The parts that the opening and closing animations move. All three are required, so the
// animations use them without null checks.
struct LevelGoalsWindowAnimationComponents {
    static void DescribeFields(FieldList& fields);

    Ref<UITransformComponent> panelTransform;
    Ref<UITransformComponent> characterTransform;
    /// "LevelGoalsStart", then "Idle".
    Ref<IUIAnimated> characterAnimation;
};

/// Fields: goalDataGroupView, animationComponents.
class UILevelGoalsWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::LevelGoalsPopup; }
    // Refers to the window's own member, so whoever needs the parts for longer than the window
    // must copy them, as the opening animation does.
    const LevelGoalsWindowAnimationComponents& animationComponents() const { return _animationComponents; }
    void SetGoals(const Ref<GoalList>& goals);

    std::string ToString() const override { return Concat("UILevelGoalsWindow{name=", name(), "}"); }

private:
    Ref<DataGroup> _goalDataGroupView;
    LevelGoalsWindowAnimationComponents _animationComponents;
};

/// The panel drops in and bounces while the detective slides in. However it ends, both are left in their places.
class LevelGoalsWindowAnimation final : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory>;
    // Keeps only a reference to the factory, which must outlive the animation.
    explicit LevelGoalsWindowAnimation(IUIAnimationFactory& animationFactory) : _animationFactory(animationFactory) {}

    void Setup(const Ref<UILevelGoalsWindow>& window);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    IUIAnimationFactory& _animationFactory;
    // Filled by `Setup`, and holds the parts for as long as the animation lives.
    LevelGoalsWindowAnimationComponents _parts;
    // Where the panel rests. It is zero until the animation starts, as it is read at execution and
    // not in `Setup`.
    Vec3 _panelPos{0};
    Vec3 _charPos{0};
};

// Shows the goals without waiting for the player: a timer started with the task closes the window.
// If loading takes 0.5 seconds and the opening 0.7, the goals stand still for the remaining 0.8.
// Listeners hear through the relay when the level may go on, which can be before the task has
// ended.
class ShowLevelGoalsWindowTask final : public ShowWindowTask<UILevelGoalsWindow, WindowErrorCode, LogSection::Gameplay>,
                                       public IShowLevelGoalsWindowTask,
                                       public AnimationEventRelay {
public:
    /// From the start of the task, so loading and opening count towards it.
    static constexpr float kShowTimeSeconds = 2;

    using Inject = Deps<WindowServices, IIconLoaderFactory, LevelAnimationFactory>;
    ShowLevelGoalsWindowTask(WindowServices& services, IIconLoaderFactory& iconLoaderFactory,
                             LevelAnimationFactory& levelAnimations);

    // The goals must not be null, but unlike those of the exit window they may be empty.
    void Setup(Ref<UILevelGoalsWindow> window, Ref<GoalList> goals);

private:
    void DoExecute() override;
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Hide; }
    Ref<ITask> CreateOpenAnimation() override;
    Ref<ITask> CreateCloseAnimation() override;
    // Lets go of the listeners, and of whatever their callbacks hold.
    void DoManagedDispose() override { ClearEventListeners(); }

    void OnShowTimeOver();
    // Reached by one of two ways, chosen by `_isPrepared`: the closing animation's callback, or
    // the timer when the window was not set up in time.
    void DispatchReady() { DispatchEvent("Ready"); }

    IIconLoaderFactory& _iconLoaderFactory;
    LevelAnimationFactory& _levelAnimations;
    Ref<GoalList> _goals;
    // Set when the window is filled with the goals, and never reset, so it describes a single run
    // of the task.
    bool _isPrepared = false;
};

}  // namespace calverin
