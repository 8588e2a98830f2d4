/*
 * Drives the start-up screen, whose parts are all optional, so a template may lack a label, the
 * bar or the error area. ShowLoading puts up the texts and starts a coroutine that changes the
 * hints, and HideLoading stops it and takes the texts away. ShowError switches the screen to an
 * error state and keeps a callback, which a tap runs after putting the state back to Loading. The
 * choice between the whole and the divided progress label is remembered across these calls.
 */
#include "ui/animation/preloaders/main_preloader_view.h"

#include "app/engine/coroutine_runner.h"
#include "app/engine/reference_fields.h"
#include "localization/lang.h"
#include "localization/lang_util.h"
#include "presentation/animation/animated.h"
#include "support/random/random_generator.h"
#include "ui/framework/controls/clickable_area.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

void SetTextIfPresent(const Ref<UIRichText>& label, std::string text) {
    if (label) {
        label->setText(std::move(text));
    }
}

}  // namespace

void MainPreloaderView::DescribeFields(FieldList& fields) {
    PreloaderWithProgressView::DescribeFields(fields);
    fields.Add("hintDisplay", &MainPreloaderView::_hintDisplay);
    fields.Add("textProgressDisplay", &MainPreloaderView::_textProgressDisplay);
    fields.Add("textProgressDisplayDivided", &MainPreloaderView::_textProgressDisplayDivided);
    fields.Add("versionDisplay", &MainPreloaderView::_versionDisplay);
    fields.Add("animation", &MainPreloaderView::_animation);
    fields.Add("errorClickableArea", &MainPreloaderView::_errorClickableArea);
    fields.Add("errorLabel", &MainPreloaderView::_errorLabel);
    fields.Add("stateBehaviour", &MainPreloaderView::_stateBehaviour);
    fields.Add("connectionIconPanel", &MainPreloaderView::_connectionIconPanel);
}

void MainPreloaderView::ShowLoading(ICoroutineRunner& coroutineRunner, int showHintTimeoutSeconds,
                                    int showHintIntervalSeconds, std::string version) {
    // The arguments are checked before anything on the screen changes. A timeout of zero is
    // allowed and shows the first hint without an added delay, but the interval must be positive,
    // as it is the time a hint stays up.
    if (showHintTimeoutSeconds < 0) {
        throw ArgumentOutOfRangeException("showHintTimeoutSeconds", "showHintTimeoutSeconds less than zero.");
    }
    if (showHintIntervalSeconds <= 0) {
        throw ArgumentOutOfRangeException("showHintIntervalSeconds",
                                          "showHintIntervalSeconds equal to or less than zero.");
    }
    RequireNotEmpty(version, "version");

    SetTextIfPresent(_textProgressDisplay, Lang::mainPreloaderLoading.ToString());
    ShowProgressLabel(true);
    SetTextIfPresent(_versionDisplay, Lang::versionLabel.Format(version));
    SetActiveIfPresent(_versionDisplay, true);
    if (const Ref<UIProgress>& bar = progressDisplay()) {
        bar->Show();
    }

    // Stops the routine of an earlier call, so that two of them never write to the same label. It
    // also hides the label, which is why the label is activated after it and not before.
    StopShowHints();
    SetActiveIfPresent(_hintDisplay, true);
    _preloaderHintRoutine = coroutineRunner.InvokeCoroutine(ShowHints(showHintTimeoutSeconds, showHintIntervalSeconds));
}

void MainPreloaderView::HideLoading() {
    if (const Ref<UIProgress>& bar = progressDisplay()) {
        bar->Hide();
    }
    StopShowHints();
    SetActiveIfPresent(_versionDisplay, false);
    // An alert shows over a failed start, and must not stand over a label that says the game is still loading.
    ShowProgressLabel(false);
}

void MainPreloaderView::ToggleProgressLabel(bool divided) {
    // Also brings the label back if HideLoading had hidden it. The text of the divided label is
    // set separately, by SetDividedLoadingProgressLabel.
    _isProgressLabelDivided = divided;
    ShowProgressLabel(true);
}

void MainPreloaderView::ShowProgressLabel(bool show) {
    // At most one of the two labels is active: the conditions exclude each other, and both are
    // false when show is false.
    SetActiveIfPresent(_textProgressDisplay, show && !_isProgressLabelDivided);
    SetActiveIfPresent(_textProgressDisplayDivided, show && _isProgressLabelDivided);
}

void MainPreloaderView::SetDividedLoadingProgressLabel(int currentPart, int totalParts) {
    SetTextIfPresent(_textProgressDisplayDivided, Lang::mainPreloaderLoadingDivided.Format(currentPart, totalParts));
}

void MainPreloaderView::SetHints(std::vector<LocalizedString> hints, bool loop) {
    _hints = std::move(hints);
    _stopHintsAfterOneRound = loop;
}

Routine MainPreloaderView::ShowHints(int timeoutSeconds, int intervalSeconds) {
    // A reference held in the coroutine's frame, because the code after each wait uses the view's
    // fields.
    const auto self = Self(this);
    co_await WaitForSeconds(static_cast<float>(timeoutSeconds));
    // Chosen after the timeout, so hints set during the wait still count. The list is a local
    // copy, which lets SetHints replace the field between waits; the new hints are used from the
    // next ShowLoading. With a timeout of 5 and an interval of 3, hints appear at about 5, 8 and
    // 11 seconds.
    const std::vector<LocalizedString> hints =
        _hints.empty() ? RandomGenerator::Shared().Shuffle(LangUtil::preloaderHints()) : _hints;
    do {
        for (const LocalizedString& hint : hints) {
            SetTextIfPresent(_hintDisplay, hint.ToString());
            co_await WaitForSeconds(static_cast<float>(intervalSeconds));
        }
    } while (!_stopHintsAfterOneRound);
}

void MainPreloaderView::StopShowHints() {
    // The routine stops first, so it cannot write another hint after the label has been cleared.
    _preloaderHintRoutine.Stop();
    SetTextIfPresent(_hintDisplay, {});
    SetActiveIfPresent(_hintDisplay, false);
}

void MainPreloaderView::ShowError(std::string message, bool showRetry, AlertIconType iconType,
                                  TriggerDidExecuteCallback onTrigger) {
    RequireNotEmpty(message, "message");
    _errorTrigger = std::move(onTrigger);
    if (_errorClickableArea) {
        // Removing before adding keeps a single registration when errors follow one another
        // without a tap, so one tap runs the callback once.
        _errorClickableArea->RemoveTriggerCallback(Bind<&MainPreloaderView::OnErrorTap>(this));
        _errorClickableArea->AddTriggerCallback(Bind<&MainPreloaderView::OnErrorTap>(this));
    }
    SetState(showRetry ? MainPreloaderState::Error : MainPreloaderState::FatalError);

    const bool isConnectionError = iconType == AlertIconType::Connection;
    SetActiveIfPresent(_connectionIconPanel, isConnectionError);
    if (_errorLabel) {
        // Taken once, before the label is first moved. Reading it again after an error without the
        // icon would give the centred place instead of the template's.
        if (!_messageBesideIcon) {
            _messageBesideIcon = Place{_errorLabel->anchoredPosition(), _errorLabel->sizeDelta()};
        }
        // Without the icon the message stands in the middle, as wide as the icon's side leaves it on the other.
        const Place& beside = *_messageBesideIcon;
        // The label is centred and widened by twice its offset. With a position of (40, 10) and a
        // size of 300 by 80, it goes to (0, 10) and becomes 380 wide; with a central pivot its
        // right edge stays at 190 and its left edge moves from -110 to -190.
        _errorLabel->setAnchoredPosition(isConnectionError ? beside.position : Vec2(0, beside.position.y));
        _errorLabel->setSizeDelta(
            isConnectionError ? beside.size : Vec2(beside.size.x + 2 * std::abs(beside.position.x), beside.size.y));
        _errorLabel->setText(std::move(message));
        _errorLabel->setAlignment(isConnectionError ? TextAlignment::MidlineLeft : TextAlignment::Center);
    }
}

void MainPreloaderView::OnErrorTap(ITrigger& trigger) {
    // The state and the registration are reset before the callback runs. If the retry calls
    // ShowError at once, its new error state and registration then stay in place. The area is not
    // checked for null, as this method is registered nowhere but on it.
    SetState(MainPreloaderState::Loading);
    _errorClickableArea->RemoveTriggerCallback(Bind<&MainPreloaderView::OnErrorTap>(this));
    // A copy, since the retry may fail at once and bring a new callback.
    if (const TriggerDidExecuteCallback callback = _errorTrigger) {
        callback(trigger);
    }
}

void MainPreloaderView::SetState(MainPreloaderState state) {
    if (_stateBehaviour) {
        _stateBehaviour->SetState(state);
    }
}

void MainPreloaderView::DoManagedDispose() {
    PreloaderWithProgressView::DoManagedDispose();
    _preloaderHintRoutine.Stop();
    // Lets go of whatever the callback holds, and a later tap would find nothing to run.
    _errorTrigger = nullptr;
    DisposeFields(_hintDisplay, _textProgressDisplay, _textProgressDisplayDivided, _versionDisplay, _animation,
                  _errorClickableArea, _errorLabel, _stateBehaviour);
}

}  // namespace calverin
