/*
 * Swaps the window's content with the HUD's bottom elements through two groups of slides played
 * one after the other, the leaving group first. Building a slide already moves its object to where
 * the slide starts, so each group records the resting positions before it builds any. OnComplete
 * puts everything back from those records, whether the animation finished or not.
 */
#include "story/location/customizable/customization_window_animation.h"

#include "presentation/animation/tween/common_tweens.h"
#include "story/location/location_views.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/location_screen_element.h"

namespace calverin {

void OpenCloseCustomizationWindowAnimation::Setup(Ref<IUICustomizationWindow> customizationWindow, bool opening,
                                                  bool storyMode) {
    _customizationWindow = Require(std::move(customizationWindow), "customizationWindow");
    _opening = opening;
    _storyMode = storyMode;
    SetupComplete();
}

void OpenCloseCustomizationWindowAnimation::DoExecuteIfSetup() {
    // Read before the groups are built, since each slide mirrors its object across this height.
    _canvasBottom = _customizationWindow->content()->GetCanvasBounds().y;
    // Both groups are built before anything plays, so what is to rise already waits below the
    // screen while the other sinks, and during the story's delay.
    const Ref<IAnimation> elements = CreateElementsGroup();
    const Ref<IAnimation> content = CreateContentGroup();
    const Ref<ICompositeAnimation> sequence = _animationFactory.CreateSequenceAnimation();
    if (_opening && _storyMode) {
        sequence->Add(_animationFactory.CreateDelay(kStoryDelaySeconds));
    }
    sequence->Add(_opening ? elements : content);
    sequence->Add(_opening ? content : elements);
    ExecuteChildTaskAndComplete(sequence);
}

void OpenCloseCustomizationWindowAnimation::OnComplete() {
    Animation::OnComplete();
    // An opening that did not finish is followed by no closing that would bring the row back.
    const bool isOpen = _opening && !result()->error();
    // Each element returns to its resting place even when it is to stay unseen, hidden by alpha
    // alone. The next closing can therefore read its true position. The exchange leaves the list
    // empty, so no element is held or reset twice.
    for (const auto& [element, position] : std::exchange(_bottomElements, {})) {
        element->setPosition(position);
        element->setAlpha(isOpen ? 0 : 1);
    }
    // Empty if the content group was never built. After a closing too the content goes back up, or
    // the next opening would take the sunken place for the resting one.
    if (_contentPosition) {
        _customizationWindow->content()->setPosition(*_contentPosition);
    }
}

Ref<IAnimation> OpenCloseCustomizationWindowAnimation::CreateElementsGroup() {
    const Ref<ICompositeAnimation> group = _animationFactory.CreateParallelAnimation();
    for (const Ref<UILocationScreenElement>& element : _uiController.GetLocationBottomScreenElements()) {
        _bottomElements.emplace_back(element, element->position());
        // The row may have been left transparent by an opening, so it is made visible as its own
        // slide starts, not while it still waits for its turn.
        group->Add(CreateSlide(element, !_opening, UI_ELEMENTS_ANIMATION_SECONDS, [element] { element->setAlpha(1); }));
    }
    return group;
}

Ref<IAnimation> OpenCloseCustomizationWindowAnimation::CreateContentGroup() {
    using namespace CustomizableWindowAnimationId;
    const Ref<IUICustomizationContent> content = _customizationWindow->content();
    _contentPosition = content->position();
    const Ref<ICompositeAnimation> group = _animationFactory.CreateParallelAnimation();
    group->Add(CreateSlide(content, _opening, UI_CONTENT_ANIMATION_SECONDS));
    // In story mode the cancel button is given no animation; the confirm button has one in both
    // modes.
    if (!_storyMode) {
        AddButton(*group, _customizationWindow->cancelAnimated(), CANCEL_BUTTON_APPEAR, CANCEL_BUTTON_IDLE,
                  CANCEL_BUTTON_DISAPPEAR);
    }
    AddButton(*group, _customizationWindow->confirmAnimated(), APPLY_BUTTON_APPEAR, APPLY_BUTTON_IDLE,
              APPLY_BUTTON_DISAPPEAR);
    return group;
}

// Expects the object at its resting place, which it takes as the shown end. The hidden end is its
// mirror image below the canvas bottom: with the bottom at -540 and the object at -400, it is 2 *
// -540 + 400 = -680, as far below the edge as the object stood above it.
Ref<IAnimation> OpenCloseCustomizationWindowAnimation::CreateSlide(const Ref<IPositionObject>& object, bool rising,
                                                                   float seconds, const Action& onStart) {
    const Vec3 shown = object->position();
    const Vec3 hidden(shown.x, 2 * _canvasBottom - shown.y, shown.z);
    object->setPosition(rising ? hidden : shown);
    return _animationFactory.CreateTweenAnimation(DoMove(object, rising ? shown : hidden, seconds), onStart);
}

void OpenCloseCustomizationWindowAnimation::AddButton(ICompositeAnimation& group, const Ref<IAnimatedBehaviour>& button,
                                                      const char* appear, const char* idle, const char* disappear) {
    // A window may lack either button; its group then simply plays without that part.
    if (button) {
        group.Add(_animationFactory.CreatePlayAnimatedView(button, _opening ? appear : disappear, _opening ? idle : "",
                                                           kNoPosition, true));
    }
}

}  // namespace calverin
