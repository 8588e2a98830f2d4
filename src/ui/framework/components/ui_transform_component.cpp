/*
 * Carries the rotation and alpha that animations set over to the object and its canvas group.
 */
#include "ui/framework/components/ui_transform_component.h"

#include "core/log.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_group.h"

namespace calverin {

void UITransformComponent::DescribeFields(FieldList& fields) {
    fields.Add("canvasGroup", &UITransformComponent::_canvasGroup);
}

void UITransformComponent::setRotationAngle(float degrees) {
    // Keeps the angles about x and y and replaces only z.
    object().setEulerAngles({Vec2(object().eulerAngles()), degrees});
}

float UITransformComponent::alpha() const {
    // Without a group this is the value last set, or 0 before that.
    return CheckCanvasGroup() ? _canvasGroup->alpha() : _alpha;
}

void UITransformComponent::setAlpha(float value) {
    // Remembered before the check, so it is kept even without a group.
    _alpha = value;
    if (CheckCanvasGroup()) {
        _canvasGroup->setAlpha(value);
    }
}

bool UITransformComponent::CheckCanvasGroup() const {
    if (!_canvasGroup) {
        ULog::Error("UITransformComponent add canvas group for support alpha!");
    }
    return static_cast<bool>(_canvasGroup);
}

}  // namespace calverin
