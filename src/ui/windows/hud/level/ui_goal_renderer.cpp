/*
 * Draws a goal's icon, count and state, and plays a short pulse when the count moves. New data
 * redraws it all at once, but a change of one named property leaves number and state alone until
 * PlayUpdateAnimation is called, so the caller decides when the progress is seen. A single task
 * handle holds the pulse, which keeps two from overlapping. The result variant reuses the data
 * handler and then overwrites the text.
 */
#include "ui/windows/hud/level/ui_goal_renderer.h"

#include "platform/scene/fields.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

constexpr const char* GOAL_ADD = "GoalAdd";
constexpr const char* GOAL_COLLECTED_MARK = "GoalCollectedMark";
constexpr float kGoalPulseScale = 0.8f;
constexpr float kGoalHalfPulseSeconds = 0.15f;

}  // namespace

void UIGoalRenderer::DescribeFields(FieldList& fields) {
    fields.Add("countDisplay", &UIGoalRenderer::_countDisplay);
    fields.Add("iconDisplay", &UIGoalRenderer::_iconDisplay);
    fields.Add("iconTransform", &UIGoalRenderer::_iconTransform);
    fields.Add("stateSwitcher", &UIGoalRenderer::_stateSwitcher);
    fields.Add("effectAnimation", &UIGoalRenderer::_effectAnimation);
    fields.Add("checkAnimation", &UIGoalRenderer::_checkAnimation);
}

Vec3 UIGoalRenderer::updateAnimationTarget() const {
    return _iconDisplay->position();
}

void UIGoalRenderer::OnDataChanged(const PropertyChangedEventArgs& change) {
    _iconDisplay->setResource(data() ? data()->iconRes() : nullptr);
    // An empty property name stands for the data as a whole. A named change must not touch the
    // number here, or it would run ahead of PlayUpdateAnimation.
    if (data() && change.propertyName.empty()) {
        ShowCount();
    }
}

void UIGoalRenderer::ShowCount() {
    _countDisplay->setText(std::to_string(data()->countRemaining()));
    _stateSwitcher->SetState(data()->isCompleted() ? UIGoalRendererState::Complete : UIGoalRendererState::Proceed);
}

void UIGoalRenderer::PlayUpdateAnimation() {
    if (!data()) {
        return;
    }
    // Read before ShowCount, which may switch the state to Complete; read after it, a goal
    // finished just now would get no check mark.
    const bool wasComplete = _stateSwitcher->currentState() == UIGoalRendererState::Complete;
    ShowCount();
    // The number is already up to date, so a hidden view or a pulse still running costs only the
    // animation.
    if (context() && !_animation.isExecuting() && isActiveInHierarchy()) {
        PlayCollectAnimation(data()->isCompleted() && !wasComplete);
    }
}

void UIGoalRenderer::PlayCollectAnimation(bool playSetCompleteState) {
    if (playSetCompleteState) {
        _checkAnimation->Play(GOAL_COLLECTED_MARK, 1, true);
    } else {
        _effectAnimation->SetActive(true);
        _effectAnimation->Play(GOAL_ADD, 1, true);
    }
    // The icon goes from full size to 0.8 and back, 0.15 s each way, so 0.3 s in total.
    const Ref<ITask> pulse = context()->animationFactory().CreateTweenAnimation(
        Make<Sequence>()
            ->Append(ScaleTo(_iconTransform, Vec3(kGoalPulseScale), kGoalHalfPulseSeconds))
            ->Append(ScaleTo(_iconTransform, Vec3(1), kGoalHalfPulseSeconds)));
    _animation = pulse;
    pulse->Execute(Bind<&UIGoalRenderer::OnCollectAnimationComplete>(this));
}

void UIGoalRenderer::OnCollectAnimationComplete(const TaskResult& result) {
    if (result.isInterrupted()) {
        return;
    }
    // An error comes through here too, so a failed pulse does not leave the effect switched on.
    _effectAnimation->SetActive(false);
    if (result.error()) {
        LogUtil::Error(result.error()->description(), "UIGoalRenderer");
    }
}

void UIGoalResultRenderer::OnDataChanged(const PropertyChangedEventArgs& change) {
    UIGoalRenderer::OnDataChanged(change);
    if (const Ref<IGoal> goal = data()) {
        const int total = goal->countTotal();
        // With 20 in total and 5 left this gives 15/20 with the 15 coloured; a completed goal
        // gives a plain 20/20 from the total alone.
        countDisplay().setText(goal->isCompleted() ? Concat(total, "/", total)
                                                   : Concat("<color=", COLOR_PROCEED_COUNT, ">",
                                                            total - goal->countRemaining(), "</color>/", total));
    }
}

}  // namespace calverin
