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
