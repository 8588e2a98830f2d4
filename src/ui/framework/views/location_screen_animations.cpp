/*
 * Runs two motions of the location screen: an element sliding and fading in or out, and a fill
 * fading over the whole. Setup stores the inputs, DoExecuteIfSetup builds a tween and runs it as a
 * child task, and OnComplete forces the final state, so a motion cut short lands where a finished
 * one does. Both scale their time by the part of the way still left.
 */
#include "ui/framework/views/location_screen_animations.h"

#include "app/input/input_controller.h"
#include "localization/lang.h"
#include "presentation/animation/tween/common_tweens.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/covers/covers.h"

namespace calverin {

void UILocationScreenElementShowHideAnimation::Setup(Ref<UILocationScreenElement> element, bool show,
                                                     std::optional<ElementPose> fromParams) {
    _element = Require(std::move(element), "element");
    _show = show;
    _fromParams = fromParams;
    MarkAsCanInterrupted();
    SetupComplete();
}

void UILocationScreenElementShowHideAnimation::DoExecuteIfSetup() {
    _element->object().SetActive(true);
    // A button on its way out takes no tap: it would start what the hiding is there to keep from starting.
    _element->SetTappable(_show);
    // Must be read before the element moves: OnComplete puts it back here, and the next run takes
    // the position it finds as the shown pose.
    _home = RectTransform::Of(_element->object()).anchoredPosition();
    const ElementPose shown{_element->position(), 1};
    const ElementPose hidden{_element->GetHiddenPosition(), 0};
    const ElementPose& to = _show ? shown : hidden;
    const ElementPose from = _fromParams.value_or(_show ? hidden : shown);
    // The part of the full way that is left. With 300 units between the poses and 100 to go, it is
    // 1/3: the move takes 1/9 s, and the fade starts at 2/45 s and lasts 1/15 s, so both end
    // together.
    const float share = glm::distance(from.position, to.position) / glm::distance(shown.position, hidden.position);
    // Equal poses give a division by zero and an element already there gives 0; neither leaves
    // anything to animate.
    if (!std::isfinite(share) || share <= 0) {
        Succeed();
        return;
    }
    _element->setPosition(from.position);
    _element->setAlpha(from.alpha);

    const Ref<Sequence> timeline = Make<Sequence>();
    timeline->Insert(0, DoMove(Ref<IPositionObject>(_element), to.position, share * kMoveDurationSeconds));
    timeline->Insert(share * kFadeStartTimeOffsetSeconds,
                     DoAlpha(_element, from.alpha, to.alpha, share * kFadeDurationSeconds));
    ExecuteChildTaskAndComplete(_uiAnimationFactory.CreateTweenAnimation(timeline, nullptr, true));
}

void UILocationScreenElementShowHideAnimation::OnComplete() {
    PoolableAnimation::OnComplete();
    // Disposal empties the reference, and the scene object may be gone before the animation ends.
    if (_element && !_element->isDestroyed()) {
        _element->SetShown(_show);
        _element->SetTappable(_show);
        RectTransform::Of(_element->object()).setAnchoredPosition(_home);
    }
}

void UILocationScreenFadeAnimation::Setup(Ref<SolidFill> fadeFill, bool isFadeIn, float durationSeconds,
                                          std::optional<float> fromAlpha) {
    _fill = Require(std::move(fadeFill), "fadeFill");
    _isFadeIn = isFadeIn;
    // Zero stays zero and makes the fade instant.
    _durationSeconds = durationSeconds >= 0 ? durationSeconds : kDefaultFadeSeconds;
    _fromAlpha = fromAlpha;
    MarkAsCanInterrupted();
    SetupComplete();
}

void UILocationScreenFadeAnimation::DoExecuteIfSetup() {
    // Locking the location ends the action of a tapped object, and with it this fade when it is part of one.
    if (!StillWorkingAfter([&] { _inputController.DisableInteraction(this, GetReason()); })) {
        return;
    }
    // Set before the early exit below, so that an instant fade still gets its final alpha in
    // OnComplete.
    _hasBegun = true;
    const float end = _isFadeIn ? 1 : 0;
    const float start = _fromAlpha.value_or(1 - end);
    // Fading in over 0.5 s from alpha 0.6 leaves 0.4 of the way and takes 0.2 s.
    const float seconds = _durationSeconds * std::abs(end - start);
    if (!std::isfinite(seconds) || seconds <= 0) {
        Succeed();
        return;
    }
    _fill->SetActive(true);
    _fill->setAlpha(start);
    ExecuteChildTaskAndComplete(
        _animationFactory.CreateTweenAnimation(DoAlpha(_fill, start, end, seconds), nullptr, true),
        AnimationErrorCode::FADE_SCREEN_FAILED, "Fade animation failed",
        Lang::animationErrorFadeLocationScreenFailedMsg);
}

void UILocationScreenFadeAnimation::OnComplete() {
    Animation::OnComplete();
    // Without a finished Setup there may be no fill to settle.
    if (!isSetupCompleted()) {
        return;
    }
    // Cut short before it began, it has not touched the fill, and the player must see what was there.
    if (std::exchange(_hasBegun, false)) {
        _fill->setAlpha(_isFadeIn ? 1 : 0);
        _fill->SetActive(_isFadeIn);
    }
    // Passes the same owner and reason as the lock, and also runs when the fade was cut short
    // before it began.
    _inputController.EnableInteraction(this, GetReason());
}

}  // namespace calverin
