// The base of the behaviours that live on a UI rectangle.
#pragma once

#include "platform/ui/canvas/rect_transform.h"

namespace platform {

class Camera;
class Canvas;

/// Lets a behaviour decide, point by point, whether the graphics on and below its object are hit.
class IRaycastFilter {
public:
    /// False lets the ray through. The camera is null for a canvas that no camera sees.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) = 0;

protected:
    ~IRaycastFilter() = default;
};

/// A subclass that overrides a hook calls its base's.
class UIBehaviour : public Behaviour {
public:
    /// Added to the object when it has none.
    RectTransform& rectTransform() const;
    /// The nearest at or above the object; empty when there is none.
    Ref<Canvas> canvas() const;

protected:
    void OnAwake() override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnFieldAnimated() override { SetLayoutDirty(); }
    /// The rectangle has another size or pivot. Called only while active and enabled.
    virtual void OnRectChanged() {}
    /// Asks for a layout pass over the object, when it is active; see layout.h.
    void SetLayoutDirty() const;

private:
    friend class RectTransform;

    mutable Ref<RectTransform> _rectTransform;
};

/// Without a camera, world units are screen pixels.
Vec3 ScreenToWorld(const Camera* camera, Vec2 screenPoint);
Vec2 WorldToScreen(const Camera* camera, const Vec3& worldPoint);
/// The point in the rectangle's own space that lies under a screen point.
Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);

}  // namespace platform
