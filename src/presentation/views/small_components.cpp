/*
 * One behaviour passes its own enabling and disabling on to a weakly held subject; the other
 * averages the frame rate. In the meter, OnUpdate adds up a rate for each frame, and the Measure
 * routine shows their mean at intervals. Both work on _accum and _frames, which Measure clears
 * after each reading.
 */
#include "presentation/views/small_components.h"

#include <fmt/format.h>

#include "platform/host/engine.h"
#include "platform/iso/iso_world.h"
#include "platform/scene/fields.h"
#include "platform/ui/graphics/label.h"

namespace calverin {
namespace {

Color ColorOfFrameRate(float rate) {
    constexpr Color kGreen{0, 1, 0, 1};
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kYellow{1, 0.92f, 0.016f, 1};
    return rate >= 30 ? kGreen : rate > 10 ? kRed : kYellow;
}

}  // namespace

void SubjectEnabledSwitcher::DescribeFields(FieldList& fields) {
    fields.Add("subject", &SubjectEnabledSwitcher::_subject);
}

void SubjectEnabledSwitcher::OnEnable() {
    if (const Ref<Behaviour> subject = _subject.Lock()) {
        subject->setEnabled(true);
        if (const Ref<IsoObject> isoObject = TryAs<IsoObject>(subject)) {
            isoObject->FixTransform();
        }
    }
}

void SubjectEnabledSwitcher::OnDisable() {
    if (_subject) {
        _subject->setEnabled(false);
    }
}

void FpsMeterComponent::DescribeFields(FieldList& fields) {
    fields.Add("frequency", &FpsMeterComponent::_frequency);
    fields.Add("nbDecimal", &FpsMeterComponent::_nbDecimal);
    fields.Add("updateColor", &FpsMeterComponent::_updateColor);
}

void FpsMeterComponent::OnUpdate() {
    if (const float seconds = engine().time().deltaTime(); seconds > 0) {
        // The check above prevents a division by zero. At scale 1, frames of 0.02 and 0.04 seconds
        // add 50 and 25, a mean of 37.5.
        _accum += engine().time().timeScale() / seconds;
        ++_frames;
    }
}

Routine FpsMeterComponent::Measure() {
    while (true) {
        // The routine shows a value before its first wait, when no frame may have been counted
        // yet.
        Show(_frames > 0 ? _accum / static_cast<float>(_frames) : 0);
        _accum = 0;
        _frames = 0;
        co_await WaitForSeconds(_frequency);
    }
}

void FpsMeterComponent::Show(float rate) {
    _text = fmt::format("{:.{}f}", rate, std::clamp(_nbDecimal, 0, 10));
    _color = ColorOfFrameRate(rate);
    if (const Ref<Label> label = GetComponent<Label>()) {
        label->setText(_text);
        // _color keeps the colour of the rate even when the label is drawn white.
        label->setColor(_updateColor ? _color : Color::White());
    }
}

}  // namespace calverin
