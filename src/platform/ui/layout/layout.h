// Automatic layout: behaviours say what room they want, and controllers size and place rectangles.
//
// A rebuild makes a horizontal pass over a subtree and then a vertical one, so that heights may depend on widths. Each
// goes from parents to children, and on each object runs its own controllers and then its layout group.
#pragma once

#include "platform/ui/canvas/rect_transform.h"

namespace platform {

/// A negative value is no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// The share of the spare room that it takes.
    float flexible = -1;
};

class ILayoutElement {
public:
    virtual LayoutSize MeasureLayout(Axis axis) = 0;
    /// Among the elements of an object the highest priority decides, and within it the largest value.
    virtual int layoutPriority() const { return 0; }
    /// Makes the parent's layout group leave the object alone.
    virtual bool ignoreLayout() const { return false; }

protected:
    ~ILayoutElement() = default;
};

/// Implemented by a behaviour that sets its own object's rectangle. Asked only while it is active and enabled.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// What the object's enabled elements want together; nothing in it is negative.
LayoutSize MeasureLayout(const RectTransform& rect, Axis axis);

/// Rebuilds, in this frame's layout phase, the layout that the rectangle is part of.
void MarkLayoutForRebuild(RectTransform& rect);
/// Rebuilds the active objects at and below the rectangle now, and whatever depends on them.
void ForceRebuildLayoutImmediate(RectTransform& rect);
/// One horizontal and one vertical pass.
void RunLayoutPasses(RectTransform& root);

}  // namespace platform
