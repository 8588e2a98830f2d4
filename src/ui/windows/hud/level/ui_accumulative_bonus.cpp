/*
 * Draws the charge of a bonus as a dial with a moving marker, and plays its lightning, activation
 * and hide animations. Setup supplies the bonus and the animation factory and must come before the
 * animated calls. Progress and activation tasks share one queue, while lightning flashes run
 * beside it on reusable copies and the hide animation has its own handle. A flag raised during
 * activation keeps new lightnings from disturbing it.
 */
#include "ui/windows/hud/level/ui_accumulative_bonus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/feature/common_task_factory.h"
#include "match3/model/level/accumulative_bonus.h"
#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas_group.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {

void UIAccumulativeBonus::DescribeFields(FieldList& fields) {
    UIAccumulativeProgressBar::DescribeFields(fields);
    fields.Add("progressTransform", &UIAccumulativeBonus::_progressTransform);
    fields.Add("progressAnimation", &UIAccumulativeBonus::_progressAnimation);
    fields.Add("lightningAnimation", &UIAccumulativeBonus::_lightningAnimation);
    fields.Add("activationAnimation", &UIAccumulativeBonus::_activationAnimation);
}

void UIAccumulativeBonus::setAlpha(float value) {
    _alpha = value;
    object().GetComponent<CanvasGroup>()->setAlpha(value);
}

void UIAccumulativeBonus::Setup(ICommonTaskFactory& commonFactory, IUIAnimationFactory& animationFactory,
                                Ref<IAccumulativeBonus> bonus) {
    _animationFactory = &animationFactory;
    // The queue outlives a change of bonus, so a repeated Setup keeps using the same one.
    if (!_queue) {
        _queue = commonFactory.CreateQueue();
    }
    _bonus = std::move(bonus);
    if (_bonus) {
        SetIcon(_bonus->iconRes());
    }
    // Without a bonus the dial shows zero charge, which also hides the progress animation.
    const float charge = _bonus ? _bonus->progress() : 0;
    _progressAnimation->setAlpha(charge == 0 ? 0 : 1);
    _progressAnimation->SetActive(charge != 0);
    setProgress(charge);
}

void UIAccumulativeBonus::ProgressDidChange(float value) {
    UIAccumulativeProgressBar::ProgressDidChange(value);
    // The sine goes to x and the cosine to y, so the marker starts at the top: 0 gives (0, 81),
    // 0.25 gives about (81, 0) and 0.5 gives about (0, -81).
    const float angle = 2 * std::numbers::pi_v<float> * value;
    _progressTransform->setAnchoredPosition(RADIUS * Vec2(std::sin(angle), std::cos(angle)));
}

void UIAccumulativeBonus::CheckSetActive(bool value) {
    // The hide is stopped before the resets, so it cannot go on changing the alpha and scale
    // restored below. With no bonus the view stays inactive whatever value is passed.
    _hideAnimation.Interrupt();
    setAlpha(1);
    setScaleX(1);
    setScaleY(1);
    SetActive(value && _bonus);
}

void UIAccumulativeBonus::HideAndDeactivate() {
    _hideAnimation.Interrupt();
    // There is nothing to animate without a bonus or on an inactive view, so it goes straight to
    // the final state.
    if (!_bonus || !isSelfActive()) {
        CheckSetActive(false);
        return;
    }
    const Ref<ITask> hide = _animationFactory->CreateAccumulativeBonusHideAnimation(Self(this));
    // Stored before Execute, so that if the task ends at once its callback clears the handle and
    // no finished task is left in it.
    _hideAnimation = hide;
    hide->Execute(Bind(this, [this](const TaskResult&) {
        _hideAnimation = nullptr;
        CheckSetActive(false);
    }));
}

// Needs a bonus, since it reads the progress from it. The value is taken at the moment of the
// call, so each animation gets the charge current when it is created.
AccumulativeBonusParts UIAccumulativeBonus::parts() {
    return {Self(this), _progressAnimation, _bonus->progress()};
}

// The callback is attached before the task joins the queue, so a task that ends at once still
// reports. The task's result is ignored: didComplete is told that it ended, not how.
void UIAccumulativeBonus::Enqueue(const Ref<ITask>& animation, Action didComplete) {
    if (didComplete) {
        animation->AddOnCompleteCallback([done = didComplete.Pinned()](const TaskResult&) { done(); });
    }
    _queue->Add(animation);
}

void UIAccumulativeBonus::AnimateAddLightning(int, Action didComplete) {
    // The activation must not be interrupted by a progress animation, so this lightning is
    // skipped, but the caller is still answered and does not wait for it.
    if (_isActivationBonusProceed) {
        if (didComplete) {
            didComplete();
        }
        return;
    }
    const bool isFlashing = std::any_of(_lightningsPull.begin(), _lightningsPull.end(),
                                        [](const auto& copy) { return copy->isSelfActive(); });
    // Both conditions are read before the interruption and the new flash below, which would change
    // them. The delay is thus kept for a lightning that arrives while the dial is at rest.
    const bool withDelay = !isFlashing && !_queue->isBusy();
    // The running progress animation is cut short so that the new one, which carries the newer
    // charge, need not wait for it.
    TaskHandle(_queue->current()).Interrupt();
    Enqueue(_animationFactory->CreateAccumulativeBonusAnimation(parts(), withDelay), std::move(didComplete));
    FlashLightning();
}

void UIAccumulativeBonus::FlashLightning() {
    const Ref<UISkeletalAnimated> lightning = TakeLightning();
    lightning->SetActive(true);
    _sounds.Play(*this, SoundEffect::AccumulativeBonusProgress);
    // The copy is deactivated whatever the result, as that is what returns it to the pool.
    lightning->Play("Activation",
                    Bind(lightning.get(), [copy = lightning.get()](const Result&) { copy->SetActive(false); }));
}

Ref<UISkeletalAnimated> UIAccumulativeBonus::TakeLightning() {
    const auto idle = std::find_if(_lightningsPull.begin(), _lightningsPull.end(),
                                   [](const auto& copy) { return !copy->isSelfActive(); });
    if (idle != _lightningsPull.end()) {
        return *idle;
    }
    // Reached when every copy is flashing: with two in use, a third is made beside the model and
    // kept. The model itself never joins the pool.
    SceneObject& model = _lightningAnimation->object();
    return _lightningsPull.emplace_back(
        engine().scene().Instantiate(model, model.parent())->GetComponent<UISkeletalAnimated>());
}

void UIAccumulativeBonus::PlayActivationAnimation(Action didComplete) {
    // Raised before the task is queued, so lightnings are already skipped while the activation
    // waits its turn. The callback below lowers it.
    _isActivationBonusProceed = true;
    const Ref<ITask> activation = _animationFactory->CreateAccumulativeBonusActivateAnimation(
        parts(), Bind(this, [this] { _sounds.Play(*this, SoundEffect::AccumulativeBonusActivation); }));
    activation->AddOnCompleteCallback(Bind(this, [this](const TaskResult&) { _isActivationBonusProceed = false; }));
    Enqueue(activation, std::move(didComplete));

    _activationAnimation->SetActive(true);
    _activationAnimation->Play("Appear", Bind(this, [this](const Result& result) {
                                   if (!result.error()) {
                                       _activationAnimation->SetActive(false);
                                   }
                               }));
}

void UIAccumulativeBonus::DoManagedDispose() {
    _hideAnimation.Interrupt();
    if (_queue) {
        // The member is emptied before the queue is disposed, so a callback run by the disposal
        // does not find a dying queue there.
        std::exchange(_queue, nullptr)->Dispose();
    }
    _bonus = nullptr;
    _lightningsPull.clear();
    UIAccumulativeProgressBar::DoManagedDispose();
}

}  // namespace calverin
