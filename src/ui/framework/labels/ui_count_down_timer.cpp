/*
 * Polls a timer in every frame and writes its seconds to a label, but only when they differ from
 * the value handled last. Having no source is a value of its own, an empty optional, which shows
 * as an empty text.
 */
#include "ui/framework/labels/ui_count_down_timer.h"

#include "app/engine/reference_fields.h"
#include "app/time/timer.h"
#include "platform/scene/fields.h"
#include "support/text/formatting.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

void UICountDownTimer::DescribeFields(FieldList& fields) {
    fields.Add("targetText", &UICountDownTimer::_targetText);
}

void UICountDownTimer::setSource(Ref<ITimerValue> source) {
    if (source != _source) {
        _source = std::move(source);
        Refresh();
    }
}

void UICountDownTimer::setTargetText(Ref<UIRichText> label) {
    if (label != _targetText) {
        _targetText = std::move(label);
        // Calls `Show` and not `Refresh`: the seconds may be unchanged, but the new label has not
        // been given them yet.
        Show(sourceSeconds());
    }
}

void UICountDownTimer::DoManagedDispose() {
    // Dropping the source first blanks the label while it is still held.
    setSource(nullptr);
    DisposeField(_targetText);
}

std::optional<int> UICountDownTimer::sourceSeconds() const {
    return _source ? std::optional(_source->valueSeconds()) : std::nullopt;
}

void UICountDownTimer::Refresh() {
    if (const std::optional<int> seconds = sourceSeconds(); seconds != _timerValueSeconds) {
        Show(seconds);
    }
}

void UICountDownTimer::Show(std::optional<int> seconds) {
    _timerValueSeconds = seconds;
    if (!_targetText) {
        return;
    }
    if (!seconds) {
        _targetText->setText("");
    } else {
        _targetText->setText(_timeStringGenerator ? _timeStringGenerator(*seconds) : FormatSeconds(*seconds));
    }
}

}  // namespace calverin
