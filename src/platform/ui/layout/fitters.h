// Behaviours that state the room an object wants, and that give it that room.
//
// Template fields of LayoutElement: minWidth, preferredWidth, flexibleWidth, the same three for Height (all -1), and
// ignoreLayout. Of ContentSizeFitter: horizontalFit, verticalFit ("Unconstrained", "MinSize", "PreferredSize").
#pragma once

#include "base/enum.h"
#include "platform/ui/canvas/ui_behaviour.h"
#include "platform/ui/layout/layout.h"

namespace platform {

/// Overrules what the object's image, label or group would ask for.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    static void DescribeFields(FieldList& fields);

    void SetLayoutSize(Axis axis, const LayoutSize& size);
    void setIgnoreLayout(bool ignore);

    LayoutSize MeasureLayout(Axis axis) override { return axis == Axis::Horizontal ? _width : _height; }
    int layoutPriority() const override { return 1; }
    bool ignoreLayout() const override { return _ignoreLayout; }

private:
    LayoutSize _width;
    LayoutSize _height;
    bool _ignoreLayout = false;
};

NAMED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its object to what the object's layout elements want.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    static void DescribeFields(FieldList& fields);

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal, _horizontalFit); }
    void SetLayoutVertical() override { Fit(Axis::Vertical, _verticalFit); }

private:
    void Fit(Axis axis, FitMode mode) const;

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace platform
