/*
 * Places or widens a rectangle when the layout pass calls the SetLayout methods. RelativeLayout
 * runs one placement routine per axis, so either axis can be constrained alone, while
 * RelativeWidthFitter acts on the horizontal call. A changed constraint just marks the layout
 * dirty; the rectangle moves when the pass comes.
 */
#include "presentation/views/layout/layout_behaviours.h"

#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas.h"

namespace calverin {
namespace {

Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void RelativeLayout::DescribeFields(FieldList& fields) {
    fields.Add("horizontalConstrain", &RelativeLayout::_horizontalConstrain);
    fields.Add("verticalConstrain", &RelativeLayout::_verticalConstrain);
    fields.Add("anchor", &RelativeLayout::_anchor);
}

void RelativeLayout::SetConstrain(ConstrainMode& constrain, ConstrainMode mode) {
    // exchange stores the mode and yields the old one, so setting an equal mode asks for no
    // layout.
    if (std::exchange(constrain, mode) != mode) {
        SetDirty();
    }
}

void RelativeLayout::Place(int axis, ConstrainMode mode) {
    _anchor = glm::clamp(_anchor, 0.0f, 1.0f);
    const Ref<Canvas> surface = canvas();
    if (mode == ConstrainMode::Unconstrained || !surface || !object().parent()) {
        return;
    }
    RectTransform& element = rectTransform();
    element.setAnchorMin(WithAxis(element.anchorMin(), axis, _anchor[axis]));
    element.setAnchorMax(WithAxis(element.anchorMax(), axis, _anchor[axis]));

    const Rect& area = surface->rectTransform().rect();
    // An area from (-400, -300) of size (800, 600) with anchor (1, 0.5) gives (400, 0) in canvas
    // space.
    const Vec3 goal = surface->object().TransformPoint(Vec3(area.min() + area.size() * _anchor, 0));
    // The goal passes through world space into the parent's space, where it can be compared with
    // localPosition.
    const Vec3 shift = object().parent()->InverseTransformPoint(goal) - object().localPosition();
    element.setAnchoredPosition(
        WithAxis(element.anchoredPosition(), axis, element.anchoredPosition()[axis] + shift[axis]));
}

void RelativeWidthFitter::DescribeFields(FieldList& fields) {
    fields.Add("transforms", &RelativeWidthFitter::_transforms);
}

void RelativeWidthFitter::SetLayoutHorizontal() {
    constexpr float kTolerance = 0.001f;
    const Vec2 size = rectTransform().sizeDelta();
    // The tolerance absorbs rounding noise: 100.0005 against 100 leaves the size as it is.
    if (const float minWidth = GetMinWidth(); minWidth - size.x > kTolerance) {
        rectTransform().setSizeDelta({minWidth, size.y});
    }
}

float RelativeWidthFitter::GetMinWidth() const {
    float width = 0;
    for (const Weak<RectTransform>& transform : _transforms) {
        // Expired and inactive rectangles are skipped; if none remains, the width is 0.
        if (transform && transform->object().isActiveInHierarchy()) {
            width = std::max(width, transform->rect().width);
        }
    }
    return width;
}

}  // namespace calverin
