/*
 * Measures the children of an object and places them in a line. Measuring and arranging both start
 * from MeasureChildren, so they agree on which children count and what they want. Along the
 * group's direction sizes add up and share the room; across it each child is fitted on its own.
 * Place then turns a slot into an anchored position. The results depend on the group's own
 * rectangle, which has to be sized before Arrange runs.
 */
#include "platform/ui/layout/layout_group.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/ui/canvas/ui_parts.h"

namespace platform {
namespace {

// One enabled element that asks to be ignored is enough; a disabled one has no say.
bool IsLeftOutOfLayout(const RectTransform& rect) {
    const auto& elements = rect.parts().layoutElements;
    return std::any_of(elements.begin(), elements.end(), [](const UIRole<ILayoutElement>& element) {
        return element.behaviour->isActiveAndEnabled() && element.as->ignoreLayout();
    });
}

}  // namespace

void RectOffset::DescribeFields(FieldList& fields) {
    fields.Add("left", &RectOffset::left);
    fields.Add("right", &RectOffset::right);
    fields.Add("top", &RectOffset::top);
    fields.Add("bottom", &RectOffset::bottom);
}

void LayoutGroup::DescribeFields(FieldList& fields) {
    fields.Add("padding", &LayoutGroup::_padding);
    fields.Add("spacing", &LayoutGroup::_spacing);
    fields.Add("childAlignment", &LayoutGroup::_childAlignment);
    fields.Add("childControlWidth", &LayoutGroup::_widths, &ChildSizing::control);
    fields.Add("childControlHeight", &LayoutGroup::_heights, &ChildSizing::control);
    fields.Add("childForceExpandWidth", &LayoutGroup::_widths, &ChildSizing::forceExpand);
    fields.Add("childForceExpandHeight", &LayoutGroup::_heights, &ChildSizing::forceExpand);
}

void LayoutGroup::setPadding(const RectOffset& padding) {
    _padding = padding;
    SetLayoutDirty();
}

void LayoutGroup::setSpacing(float spacing) {
    _spacing = spacing;
    SetLayoutDirty();
}

void LayoutGroup::setChildAlignment(ChildAlignment alignment) {
    _childAlignment = alignment;
    SetLayoutDirty();
}

void LayoutGroup::SetChildSizing(Axis axis, ChildSizing sizing) {
    (axis == Axis::Horizontal ? _widths : _heights) = sizing;
    SetLayoutDirty();
}

// This is how nested groups work: the outer group measures this one as an element, with the
// padding added to what its children want.
LayoutSize LayoutGroup::MeasureLayout(Axis axis) {
    LayoutSize size = Total(MeasureChildren(axis), axis);
    size.min += TotalPadding(axis);
    size.preferred += TotalPadding(axis);
    return size;
}

void LayoutGroup::Arrange(Axis axis) {
    const std::vector<Item> items = MeasureChildren(axis);
    // Padding wider than the rectangle makes the room negative: a width of 50 with 30 on both
    // sides leaves -10.
    const float room = rectTransform().rect().size()[ToNumber(axis)] - TotalPadding(axis);
    if (axis == _direction) {
        ArrangeAlong(items, axis, room);
    } else {
        ArrangeAcross(items, axis, room);
    }
}

void LayoutGroup::OnChildrenChanged() {
    SetLayoutDirty();
}

std::vector<LayoutGroup::Item> LayoutGroup::MeasureChildren(Axis axis) const {
    const ChildSizing sizing = childSizing(axis);
    std::vector<Item> items;
    for (const Ref<SceneObject>& child : object().children()) {
        RectTransform* rect = RectTransform::Find(*child);
        if (!rect || !child->isActiveSelf() || IsLeftOutOfLayout(*rect)) {
            continue;
        }
        const float own = rect->sizeDelta()[ToNumber(axis)];
        // A child that keeps its size has an equal minimum and preference, so growth doesn't
        // change it. The qualifier is needed because the member MeasureLayout hides the free
        // function.
        LayoutSize size = sizing.control ? platform::MeasureLayout(*rect, axis) : LayoutSize{own, own, 0};
        // Raising the share to at least 1 lets children without a flexible size take part, while
        // larger shares keep their weight.
        if (sizing.forceExpand) {
            size.flexible = std::max(size.flexible, 1.0f);
        }
        items.push_back({rect, size});
    }
    return items;
}

LayoutSize LayoutGroup::Total(const std::vector<Item>& items, Axis axis) const {
    const bool isAlong = axis == _direction;
    // Three children have two gaps. The check for an empty list matters because size() is unsigned
    // and 0 - 1 would wrap to a huge number.
    const float gaps = isAlong && !items.empty() ? _spacing * static_cast<float>(items.size() - 1) : 0;
    const auto join = [isAlong](float sum, float value) { return isAlong ? sum + value : std::max(sum, value); };
    LayoutSize total{gaps, gaps, 0};
    for (const auto& [rect, size] : items) {
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    return total;
}

float LayoutGroup::LeadingPadding(Axis axis) const {
    return static_cast<float>(axis == Axis::Horizontal ? _padding.left : _padding.top);
}

float LayoutGroup::TotalPadding(Axis axis) const {
    return LeadingPadding(axis) + static_cast<float>(axis == Axis::Horizontal ? _padding.right : _padding.bottom);
}

// Relies on the enum listing three rows of three, from the upper left. MiddleRight is 5: 5 % 3 = 2
// gives 1 across, and 5 / 3 = 1 gives 0.5 down. The cast comes before the halving, which keeps the
// half.
float LayoutGroup::LeadingShare(Axis axis) const {
    const int cell = ToNumber(_childAlignment);
    return static_cast<float>(axis == Axis::Horizontal ? cell % 3 : cell / 3) / 2;
}

// All children first get their minimum, then grow together to what they prefer; the flexible ones share the rest.
void LayoutGroup::ArrangeAlong(const std::vector<Item>& items, Axis axis, float room) const {
    const LayoutSize total = Total(items, axis);
    // Two children with minimum 50, preference 100 and a spacing of 10 total 110 and 210. A room
    // of 160 is halfway, so both get 75, starting at 0 and 85.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const bool sharesSpare = room > total.preferred && total.flexible > 0;
    // With 100 to spare and flexible sizes of 1 and 3, a share is 25, so the children gain 25 and
    // 75.
    const float perShare = sharesSpare ? (room - total.preferred) / total.flexible : 0;
    const float used = sharesSpare ? room : Lerp(total.min, total.preferred, growth);

    // Once the spare room is shared out nothing is left to align, and the line starts at 0.
    float start = (room - used) * LeadingShare(axis);
    for (const auto& [rect, size] : items) {
        const float length = Lerp(size.min, size.preferred, growth) + size.flexible * perShare;
        Place(*rect, axis, start, length);
        start += length + _spacing;
    }
}

void LayoutGroup::ArrangeAcross(const std::vector<Item>& items, Axis axis, float room) const {
    for (const auto& [rect, size] : items) {
        // The minimum wins even over the room. In a room of 100, a preference of 60 is kept and,
        // if centred, starts at 20; a minimum of 120 starts at -10 and sticks out equally on both
        // sides.
        const float length = std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
        Place(*rect, axis, (room - length) * LeadingShare(axis), length);
    }
}

// `start` runs from the padded left or top edge. A child that keeps its own size is aligned within its slot.
void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float length) const {
    const int index = ToNumber(axis);
    // The position below is counted from the parent's upper left corner, so both anchors must be
    // there.
    child.setAnchorMin({0, 1});
    child.setAnchorMax({0, 1});
    if (childSizing(axis).control) {
        child.SetSize(axis, length);
    }
    const float size = child.sizeDelta()[index];
    const float edge = LeadingPadding(axis) + start + (length - size) * LeadingShare(axis);
    Vec2 position = child.anchoredPosition();
    // Positions refer to the pivot, and y grows upwards. An edge of 10, a size of 40 and a pivot
    // of 0.5 give x = 30, or y = -30. The other coordinate keeps what its own pass set.
    position[index] = axis == Axis::Horizontal ? edge + size * child.pivot().x : -edge - size * (1 - child.pivot().y);
    child.setAnchoredPosition(position);
}

}  // namespace platform
