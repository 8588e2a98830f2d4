// What the tutorial and the UI controller can point out through a hole in a fill cover.
#pragma once

#include "ui/framework/components/ui_component.h"

namespace platform {
struct RectOffset;
}

namespace calverin {

class IHighlightTargetObject : public virtual IBoundsObject {
public:
    /// Negative for the cover's default.
    virtual float cornersRadius() const = 0;
};

class ITutorialTargetObject : public virtual IHighlightTargetObject {};

/// A view that the tutorial finds by another name than its object's.
class IViewAlias : public virtual Object {
public:
    virtual const std::string& alias() const = 0;
};

/// The object's rectangle, grown by the padding in its own units, in world space. Without a rectangle: an error line,
/// and an empty one.
Rect GetWorldBounds(const SceneObject& object, float padding = 0);
Rect GetWorldBounds(const SceneObject& object, const RectOffset& padding);

/// Fields: boundsPadding, cornersRadius.
class UIHighlightTarget : public UIComponent, public virtual IHighlightTargetObject {
public:
    static void DescribeFields(FieldList& fields);

    Rect GetBounds() const override { return GetWorldBounds(object(), _boundsPadding); }
    float cornersRadius() const override { return _cornersRadius; }

private:
    float _boundsPadding = 0;
    float _cornersRadius = -1;
};

class UITutorialTarget : public UIHighlightTarget, public virtual ITutorialTargetObject {};

/// A counter or button of the HUD, which the tutorial's hint keeps clear of so that the player can still read or reach
/// it. Its rectangle is the object's.
class UITutorialKeepClear final : public UIComponent {
public:
    Rect GetBounds() const { return GetWorldBounds(object()); }
};

}  // namespace calverin
