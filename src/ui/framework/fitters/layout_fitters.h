// Behaviours that adapt an element to the room that it has.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "platform/ui/layout/layout_group.h"
#include "presentation/views/view_properties.h"

namespace calverin {

/// How far an element of a window gives way as a group of elements grows towards the edges of its background.
/// Its fields, on both fitters: background, groupTransform, yStart, inverse.
struct WindowElementShift {
    /// From 0, with 280 units free on each side, ever faster up to 19 with none.
    static float GetVerticalOffset(float backgroundWidth, float groupWidth);

    /// Whether both rectangles are set and one has another width than at the last `Validate`.
    bool isStale() const;
    void Validate(RectTransform& element);
    /// Each may be set once; another set is refused.
    void SetBackground(Ref<RectTransform> value);
    void SetGroup(Ref<RectTransform> value);

    Weak<RectTransform> background;
    Weak<RectTransform> group;
    float yStart = 0;
    bool inverse = false;
    float backgroundWidth = 0;
    float groupWidth = 0;
};

/// Shifts its object when it starts, and in every frame in which a width has changed.
class WindowElementPositionFitter final : public EntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    void Validate() { _shift.Validate(RectTransform::Of(object())); }

    bool inverse() const { return _shift.inverse; }
    void setInverse(bool value) { _shift.inverse = value; }
    float yStart() const { return _shift.yStart; }
    Ref<RectTransform> backgroundTransform() const { return _shift.background.Lock(); }
    void setBackgroundTransform(Ref<RectTransform> value) { _shift.SetBackground(std::move(value)); }
    Ref<RectTransform> groupTransform() const { return _shift.group.Lock(); }
    void setGroupTransform(Ref<RectTransform> value) { _shift.SetGroup(std::move(value)); }

private:
    void OnStart() override { Validate(); }
    void OnUpdate() override;

    WindowElementShift _shift;
};

/// Shifts its object as part of the layout.
class WindowElementYPositionFitter final : public UIBehaviour, public ILayoutController {
public:
    static void DescribeFields(FieldList& fields);

    void Validate() { _shift.Validate(rectTransform()); }

    bool inverse() const { return _shift.inverse; }
    /// A change lays the element out again.
    void setInverse(bool value);
    float yStart() const { return _shift.yStart; }
    Ref<RectTransform> backgroundTransform() const { return _shift.background.Lock(); }
    void setBackgroundTransform(Ref<RectTransform> value) { _shift.SetBackground(std::move(value)); }
    Ref<RectTransform> groupTransform() const { return _shift.group.Lock(); }
    void setGroupTransform(Ref<RectTransform> value) { _shift.SetGroup(std::move(value)); }

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

private:
    WindowElementShift _shift;
};

class UIHorizontalLayoutGroup final : public HorizontalLayoutGroup, public IUILayoutGroup {
public:
    float spacing() const override { return LayoutGroup::spacing(); }
    void setSpacing(float spacing) override { LayoutGroup::setSpacing(spacing); }
};

/// Scales its object, once, until a layout drawn for the reference resolution covers the canvas.
/// Fields: referenceResolution ([2160, 1080]).
class ResolutionScaleFitter final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnStart() override;

    Vec2 _referenceResolution{2160, 1080};
};

}  // namespace calverin
