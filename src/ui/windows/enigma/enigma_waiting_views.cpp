/*
 * Shows how long the player must wait for the next riddle, on a panel and in a window of its own.
 * The panel listens to its riddle, and Refresh derives visibility, timer and icon from the
 * riddle's state. The window only turns the timer's seconds into a highlighted message.
 */
#include "ui/windows/enigma/enigma_waiting_views.h"

#include "localization/lang.h"
#include "story/location/enigma/enigma.h"
#include "support/text/formatting.h"
#include "support/text/phrases.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/labels/ui_count_down_timer.h"
#include "ui/windows/enigma/enigma_prize_window.h"

namespace calverin {
namespace {

// The largest count shown in seconds or minutes before the next larger unit takes over.
constexpr int kMostOfAUnit = 90;

}  // namespace

void UIEnigmaPanelComponent::DescribeFields(FieldList& fields) {
    fields.Add("timerView", &UIEnigmaPanelComponent::_timerView);
    fields.Add("trigger", &UIEnigmaPanelComponent::_trigger);
    fields.Add("iconAnimation", &UIEnigmaPanelComponent::_iconAnimation);
    fields.Add("countDownTimer", &UIEnigmaPanelComponent::_countDownTimer);
}

// Minutes are rounded down and hours go one above the whole hours. So 90 gives 90 seconds, 91
// gives 1 minute, 5400 gives 90 minutes, and 5460, which is 91 minutes, gives 2 hours.
std::string UIEnigmaPanelComponent::FormatWait(int seconds) {
    if (seconds <= kMostOfAUnit) {
        return Lang::timerSeconds.Format(seconds);
    }
    if (const int minutes = seconds / kSecondsPerMinute; minutes <= kMostOfAUnit) {
        return Lang::timerMinutes.Format(minutes);
    }
    return Lang::timerHours.Format(seconds / kSecondsPerHour + 1);
}

void UIEnigmaPanelComponent::setEnigma(Ref<Enigma> enigma) {
    const PropertyChangedHandler handler = Bind<&UIEnigmaPanelComponent::OnEnigmaChanged>(this);
    if (_enigma) {
        // The handler is built again for each call, so removal relies on it being equal to the one
        // added before. Without this step the panel would still react to the old riddle.
        _enigma->propertyChanged().Remove(handler);
    }
    _enigma = std::move(enigma);
    if (_enigma) {
        _enigma->propertyChanged().Add(handler);
    }
    _countDownTimer->setTimeStringGenerator(Bind(this, [](int seconds) { return FormatWait(seconds); }));
    Refresh();
}

void UIEnigmaPanelComponent::OnEnable() {
    UIComponent::OnEnable();
    // AnimateIcon does nothing while the icon is inactive, so the animation is started here once
    // the panel is enabled.
    AnimateIcon();
}

void UIEnigmaPanelComponent::Refresh() {
    const bool isShown = _enigma && _enigma->hasData() && !_enigma->isActivating();
    const bool isWaiting = isShown && _enigma->IsCooldown();
    // The panel is switched on before AnimateIcon, which checks that the icon is active in the
    // hierarchy.
    SetActive(isShown);
    _timerView->SetActive(isWaiting);
    // The timer has a source only during the wait; otherwise it is detached.
    _countDownTimer->setSource(isWaiting ? _enigma->availabilityTimer() : nullptr);
    AnimateIcon();
}

void UIEnigmaPanelComponent::AnimateIcon() {
    if (!_enigma || !_iconAnimation->isActiveInHierarchy()) {
        return;
    }
    if (_enigma->IsCooldown()) {
        _iconAnimation->Play("Unavailable");
    } else {
        _iconAnimation->PlayLoop("Available");
    }
}

void UIEnigmaUnavailableWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("waitEnigmaTimer", &UIEnigmaUnavailableWindow::_waitEnigmaTimer);
}

void UIEnigmaUnavailableWindow::Setup(const Ref<ITimer>& availabilityTimer) {
    // The generator is set before the source, so the timer has its format by the time it gets
    // something to count.
    _waitEnigmaTimer->setTimeStringGenerator(Bind(this, [](int seconds) {
        return Highlight(Lang::enigmaUnavailableWindowMessage.Format(FormatSeconds(seconds)), kEnigmaHighlightColor);
    }));
    _waitEnigmaTimer->setSource(availabilityTimer);
}

}  // namespace calverin
