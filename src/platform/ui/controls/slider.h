// A value in a range, shown from left to right by a fill and a handle, and dragged while interactable.
//
// Template fields, after those of Selectable: minValue (0), maxValue (1), value, fillRect, handleRect. Both rectangles
// are anchored within their parents, except that a fill with a "Filled" image gets its fill amount instead.
#pragma once

#include "base/event.h"
#include "platform/ui/controls/selectable.h"

namespace platform {

class Slider : public Selectable, public IDragHandler {
public:
    static void DescribeFields(FieldList& fields);

    Event<float> onValueChanged;

    float minValue() const { return _minValue; }
    void setMinValue(float value);
    float maxValue() const { return _maxValue; }
    void setMaxValue(float value);
    float value() const { return _value; }
    /// Clamped to the range.
    void setValue(float value);
    float normalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFieldAnimated() override { ShowValue(); }

private:
    void ShowValue() const;

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace platform
