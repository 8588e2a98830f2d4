/*
 * Lets an object state its wanted size by hand, and lets another take on the size that its
 * elements want. The element's values go into MeasureLayout, whose result the fitter writes to its
 * own rectangle during a layout pass. Setters only store and mark the layout dirty.
 */
#include "platform/ui/layout/fitters.h"

#include "platform/scene/fields.h"

namespace platform {

void LayoutElement::DescribeFields(FieldList& fields) {
    fields.Add("minWidth", &LayoutElement::_width, &LayoutSize::min);
    fields.Add("preferredWidth", &LayoutElement::_width, &LayoutSize::preferred);
    fields.Add("flexibleWidth", &LayoutElement::_width, &LayoutSize::flexible);
    fields.Add("minHeight", &LayoutElement::_height, &LayoutSize::min);
    fields.Add("preferredHeight", &LayoutElement::_height, &LayoutSize::preferred);
    fields.Add("flexibleHeight", &LayoutElement::_height, &LayoutSize::flexible);
    fields.Add("ignoreLayout", &LayoutElement::_ignoreLayout);
}

void LayoutElement::SetLayoutSize(Axis axis, const LayoutSize& size) {
    (axis == Axis::Horizontal ? _width : _height) = size;
    SetLayoutDirty();
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    SetLayoutDirty();
}

void ContentSizeFitter::DescribeFields(FieldList& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::_horizontalFit);
    fields.Add("verticalFit", &ContentSizeFitter::_verticalFit);
}

// Unconstrained leaves the axis untouched. The measured preferred size is at least the minimum, so
// a minimum of 50 with a preference of 30 makes PreferredSize give 50.
void ContentSizeFitter::Fit(Axis axis, FitMode mode) const {
    if (mode != FitMode::Unconstrained) {
        const LayoutSize size = MeasureLayout(rectTransform(), axis);
        rectTransform().SetSize(axis, mode == FitMode::MinSize ? size.min : size.preferred);
    }
}

}  // namespace platform
