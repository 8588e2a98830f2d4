// One goal of a level: its icon, how many are left to collect, and a mark when it is done.
#pragma once

#include "core/tasks/task.h"
#include "match3/model/level/goal.h"
#include "ui/framework/controller/ui_animation_context.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

class IUIAnimated;
class UIImage;
class UIRichText;

NAMED_ENUM(UIGoalRendererState, None, Proceed, Complete);
class UIGoalRendererStateBehaviour final : public StateBehaviour<UIGoalRendererState> {};

/// Fields: countDisplay, iconDisplay, iconTransform, stateSwitcher, effectAnimation ("GoalAdd") and checkAnimation
/// ("GoalCollectedMark").
class UIGoalRenderer : public DataRenderer<IGoal, IGoalRendererContext>, public IUIGoalRenderer {
public:
    static void DescribeFields(FieldList& fields);

    Vec3 updateAnimationTarget() const override;
    Ref<IScaleObject> iconTransform() const override { return _iconTransform; }
    Ref<IUIAnimated> effectAnimation() const override { return _effectAnimation; }
    Ref<IUIAnimated> checkMarkAnimation() const override { return _checkAnimation; }
    /// Only now does the count follow the goal's.
    void PlayUpdateAnimation() override;

protected:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void DoManagedDispose() override { _animation.Interrupt(); }
    UIRichText& countDisplay() const { return *_countDisplay; }

private:
    void ShowCount();
    void PlayCollectAnimation(bool playSetCompleteState);
    void OnCollectAnimationComplete(const TaskResult& result);

    Ref<UIRichText> _countDisplay;
    Ref<UIImage> _iconDisplay;
    Ref<IScaleObject> _iconTransform;
    Ref<UIGoalRendererStateBehaviour> _stateSwitcher;
    Ref<IUIAnimated> _effectAnimation;
    Ref<IUIAnimated> _checkAnimation;
    TaskHandle _animation;
};

/// Shows the count as collected of total.
class UIGoalResultRenderer final : public UIGoalRenderer {
public:
    static constexpr std::string_view COLOR_PROCEED_COUNT = "#f93634";

private:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
};

}  // namespace calverin
