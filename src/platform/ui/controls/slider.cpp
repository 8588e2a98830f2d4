/*
 * Maps a pointer position along a track to a value, and the value back to the place of a handle
 * and the extent of a fill. Presses, drags, new limits and enabling all go through setValue, which
 * clamps, redraws and raises the event if the value changed.
 */
#include "platform/ui/controls/slider.h"

#include "platform/scene/fields.h"
#include "platform/ui/graphics/image.h"

namespace platform {

void Slider::DescribeFields(FieldList& fields) {
    Selectable::DescribeFields(fields);
    fields.Add("minValue", &Slider::_minValue);
    fields.Add("maxValue", &Slider::_maxValue);
    fields.Add("value", &Slider::_value);
    fields.Add("fillRect", &Slider::_fillRect);
    fields.Add("handleRect", &Slider::_handleRect);
}

void Slider::setMinValue(float value) {
    _minValue = value;
    setValue(_value);
}

void Slider::setMaxValue(float value) {
    _maxValue = value;
    setValue(_value);
}

void Slider::setValue(float value) {
    // If the limits are crossed, the minimum wins: with 5 and 3, a value of 4 becomes 5.
    const float previous = std::exchange(_value, std::max(_minValue, std::min(value, _maxValue)));
    ShowValue();
    if (_value != previous) {
        onValueChanged.Raise(_value);
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    const Ref<RectTransform>& moving = _handleRect ? _handleRect : _fillRect;
    // Anchors are fractions of the parent, so the moving part's parent is the track. On a track
    // from -100 to 100 with values from 0 to 10, x 50 gives 7.5.
    const RectTransform& track = moving && moving->parent() ? *moving->parent() : rectTransform();
    const float x = track.object().InverseTransformPoint(event.worldPosition).x;
    setValue(Lerp(_minValue, _maxValue, InverseLerp(track.rect().x, track.rect().xMax(), x)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    setValue(_value);
}

void Slider::ShowValue() const {
    const float fraction = normalizedValue();
    if (_handleRect) {
        _handleRect->setAnchorMin({fraction, _handleRect->anchorMin().y});
        _handleRect->setAnchorMax({fraction, _handleRect->anchorMax().y});
    }
    if (!_fillRect) {
        return;
    }
    if (const Ref<Image> image = _fillRect->GetComponent<Image>(); image && image->type() == ImageType::Filled) {
        // A filled image keeps its rectangle and shows part of itself; another fill is stretched
        // by its anchors.
        image->setFillAmount(fraction);
    } else {
        _fillRect->setAnchorMin({0, _fillRect->anchorMin().y});
        _fillRect->setAnchorMax({fraction, _fillRect->anchorMax().y});
    }
}

}  // namespace platform
