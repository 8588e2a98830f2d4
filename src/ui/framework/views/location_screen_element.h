// A piece of the location screen's HUD, which slides off the screen and fades when its group is hidden.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "platform/ui/layout/layout_group.h"
#include "presentation/views/view_properties.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

/// Where an element is on its way in or out.
struct ElementPose {
    Vec3 position;
    float alpha;
};

/// Fields: type (its group), padding (how far its art reaches beyond its rectangle).
class UILocationScreenElement final : public EntityBehaviour,
                                      public virtual IPositionObject,
                                      public virtual IBoundsObject,
                                      public virtual IAlphaObject {
public:
    static void DescribeFields(FieldList& fields);

    ScreenUIElementType type() const { return _type; }

    Vec3 position() const override { return object().position(); }
    void setPosition(const Vec3& position) override { object().setPosition(position); }
    float alpha() const override;
    void setAlpha(float alpha) override;
    /// With the padding.
    Rect GetBounds() const override;

    /// Active and opaque, or neither.
    void SetShown(bool shown);
    /// Whether taps reach the controls on it; not while it slides away.
    void SetTappable(bool tappable);
    /// Just outside the nearer edge of the canvas, on the line from the canvas's centre through its own.
    Vec3 GetHiddenPosition() const;

private:
    ScreenUIElementType _type = ScreenUIElementType::None;
    RectOffset _padding;
};

}  // namespace calverin
