/*
 * Holds a checked progress value and passes each noticeable change to ProgressDidChange, which the
 * bars turn into a slider position or a fill amount. The value is also passed on at start, so a
 * bar shows its initial progress without a call to setProgress.
 */
#include "ui/framework/controls/ui_progress.h"

#include "app/engine/reference_fields.h"
#include "base/format.h"
#include "platform/scene/fields.h"

namespace calverin {
namespace {

constexpr float kSmallestProgressStep = 0.00001f;
constexpr float kSliderRange = 100;

}  // namespace

void UIProgress::DescribeFields(FieldList& fields) {
    fields.Add("progress", &UIProgress::_progress);
}

void UIProgress::setProgress(float value) {
    if (value < kMinProgress || value > kMaxProgress) {
        throw ArgumentOutOfRangeException("value",
                                          Concat("Progress must me in range [", kMinProgress, ", ", kMaxProgress, "]"));
    }
    // An ignored value is not stored, so small steps add up: from 0.5, a call with 0.500005 does
    // nothing, but a following 0.500012 is accepted.
    if (std::abs(value - _progress) > kSmallestProgressStep) {
        _progress = value;
        ProgressDidChange(value);
    }
}

std::string UIProgress::ToString() const {
    return Concat("UIProgress{progress=", _progress, "}");
}

void UIProgressBar::DescribeFields(FieldList& fields) {
    UIProgress::DescribeFields(fields);
    fields.Add("sliderDisplay", &UIProgressBar::_sliderDisplay);
}

void UIProgressBar::ProgressDidChange(float value) {
    // Without a slider the value is still kept, just not shown. A progress of 0.25 sets the slider
    // to 25.
    if (AutoSetField(_sliderDisplay)) {
        _sliderDisplay->setValue(value * kSliderRange);
    }
}

void UIProgressBar::DoManagedDispose() {
    // The base resets the stored progress directly, without a call to ProgressDidChange.
    UIProgress::DoManagedDispose();
    DisposeField(_sliderDisplay);
}

void UIAccumulativeProgressBar::DescribeFields(FieldList& fields) {
    UIProgress::DescribeFields(fields);
    fields.Add("scaleView", &UIAccumulativeProgressBar::_scaleView);
    fields.Add("iconView", &UIAccumulativeProgressBar::_iconView);
}

void UIAccumulativeProgressBar::SetIcon(Ref<Sprite> sprite) {
    if (_iconView) {
        _iconView->SetSprite(std::move(sprite));
    }
}

void UIAccumulativeProgressBar::SetIcon(Ref<IResource<Sprite>> resource) {
    if (_iconView) {
        _iconView->setResource(std::move(resource));
    }
}

void UIAccumulativeProgressBar::ProgressDidChange(float value) {
    if (_scaleView) {
        // The fill amount takes the share from 0 to 1 as it is, unlike the slider.
        _scaleView->setFillAmount(value);
    }
}

void UIAccumulativeProgressBar::DoManagedDispose() {
    UIProgress::DoManagedDispose();
    DisposeFields(_scaleView, _iconView);
}

}  // namespace calverin
