/*
 * Holds the parts of the UI bases that need no template, and fades or blocks a component through
 * its canvas group.
 */
#include "ui/framework/components/ui_component.h"

#include "platform/ui/canvas/canvas_group.h"

namespace calverin {

void SetLocalScaleAlong(SceneObject& object, Axis axis, float value) {
    // Changes one axis of a copy, so the others keep their scale.
    Vec3 scale = object.localScale();
    (axis == Axis::Horizontal ? scale.x : scale.y) = value;
    object.setLocalScale(scale);
}

void SetOrderIndex(SceneObject& object, int value) {
    if (value < 0) {
        throw ArgumentOutOfRangeException("value", "Value must be assigned a value greater than or equal to 0.");
    }
    object.setSiblingIndex(value);
}

void UIGroupComponent::setAlpha(float value) {
    // Stored first, so alpha() answers even after the object is destroyed.
    _alpha = value;
    if (!isDestroyed()) {
        group().setAlpha(value);
    }
}

bool UIGroupComponent::interactable() const {
    return isDestroyed() || group().blocksRaycasts();
}

void UIGroupComponent::setInteractable(bool value) {
    if (!isDestroyed()) {
        group().setBlocksRaycasts(value);
    }
}

CanvasGroup& UIGroupComponent::group() const {
    // Adds the group on first use, even when interactable() only reads.
    return *object().GetOrAddComponent<CanvasGroup>();
}

}  // namespace calverin
