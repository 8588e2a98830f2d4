// Behaviours that size or place their own rectangle during a layout pass.
#pragma once

#include <vector>

#include "base/enum.h"
#include "base/exceptions.h"
#include "platform/ui/canvas/ui_behaviour.h"
#include "platform/ui/layout/layout.h"

namespace calverin {

/// Asks for a layout pass when it is enabled, disabled, animated or given another parent.
class UILayoutBehaviour : public UIBehaviour {
protected:
    void SetDirty() const { SetLayoutDirty(); }

    void OnParentChanged() override { SetDirty(); }
};

NAMED_ENUM(ConstrainMode, Unconstrained, Constrained);

/// Keeps its pivot at a fraction of the canvas, whatever its parent is.
/// Fields: horizontalConstrain, verticalConstrain, anchor ([0, 0] is the bottom left, [1, 1] the top right).
class RelativeLayout final : public UILayoutBehaviour, public ILayoutController {
public:
    static void DescribeFields(FieldList& fields);

    ConstrainMode horizontalConstrain() const { return _horizontalConstrain; }
    void setHorizontalConstrain(ConstrainMode mode) { SetConstrain(_horizontalConstrain, mode); }
    ConstrainMode verticalConstrain() const { return _verticalConstrain; }
    void setVerticalConstrain(ConstrainMode mode) { SetConstrain(_verticalConstrain, mode); }
    Vec2 anchor() const { return _anchor; }

    void SetLayoutHorizontal() override { Place(0, _horizontalConstrain); }
    void SetLayoutVertical() override { Place(1, _verticalConstrain); }

private:
    void OnRectChanged() override { SetDirty(); }
    void SetConstrain(ConstrainMode& constrain, ConstrainMode mode);
    void Place(int axis, ConstrainMode mode);

    ConstrainMode _horizontalConstrain = ConstrainMode::Unconstrained;
    ConstrainMode _verticalConstrain = ConstrainMode::Unconstrained;
    Vec2 _anchor{0};
};

/// Grows, and never shrinks, to the width of the widest active rectangle in its field "transforms".
class RelativeWidthFitter final : public UILayoutBehaviour, public ILayoutController {
public:
    static void DescribeFields(FieldList& fields);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}

private:
    float GetMinWidth() const;

    std::vector<Weak<RectTransform>> _transforms;
};

}  // namespace calverin
