// Lines up the active children of its object: HorizontalLayoutGroup from the left, VerticalLayoutGroup from the top.
//
// Template fields: padding ({"left", "right", "top", "bottom"}), spacing, childAlignment ("MiddleCenter"),
// childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight (all false).
#pragma once

#include <vector>

#include "base/enum.h"
#include "platform/ui/canvas/ui_behaviour.h"
#include "platform/ui/layout/layout.h"

namespace platform {

NAMED_ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

struct RectOffset {
    static void DescribeFields(FieldList& fields);
    bool operator==(const RectOffset&) const = default;

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// How a group treats its children along one axis.
struct ChildSizing {
    /// The group sizes them by what their layout elements want; otherwise they keep their own size.
    bool control = false;
    /// They all share the spare room, flexible or not.
    bool forceExpand = false;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    static void DescribeFields(FieldList& fields);

    const RectOffset& padding() const { return _padding; }
    void setPadding(const RectOffset& padding);
    float spacing() const { return _spacing; }
    void setSpacing(float spacing);
    ChildAlignment childAlignment() const { return _childAlignment; }
    void setChildAlignment(ChildAlignment alignment);
    ChildSizing childSizing(Axis axis) const { return axis == Axis::Horizontal ? _widths : _heights; }
    void SetChildSizing(Axis axis, ChildSizing sizing);

    LayoutSize MeasureLayout(Axis axis) override;
    /// Sizes and places the children along one axis.
    void Arrange(Axis axis);

protected:
    explicit LayoutGroup(Axis direction) : _direction(direction) {}

    void OnChildrenChanged() override;

private:
    struct Item {
        RectTransform* rect;
        LayoutSize size;
    };

    std::vector<Item> MeasureChildren(Axis axis) const;
    LayoutSize Total(const std::vector<Item>& items, Axis axis) const;
    float LeadingPadding(Axis axis) const;
    float TotalPadding(Axis axis) const;
    float LeadingShare(Axis axis) const;
    void ArrangeAlong(const std::vector<Item>& items, Axis axis, float room) const;
    void ArrangeAcross(const std::vector<Item>& items, Axis axis, float room) const;
    void Place(RectTransform& child, Axis axis, float start, float length) const;

    Axis _direction;
    RectOffset _padding;
    float _spacing = 0;
    ChildAlignment _childAlignment = ChildAlignment::MiddleCenter;
    ChildSizing _widths;
    ChildSizing _heights;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace platform
