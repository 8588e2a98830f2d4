// One property each: what a tween or an animation needs to know of the thing that it changes.
#pragma once

#include "base/math.h"
#include "base/object.h"

namespace platform {
class SceneObject;
}

namespace calverin {

/// In world space.
class IPositionObject : public virtual Object {
public:
    virtual Vec3 position() const = 0;
    virtual void setPosition(const Vec3& position) = 0;
};

class IIsoMovable : public virtual Object {
public:
    virtual Vec3 isoPosition() const = 0;
    virtual void setIsoPosition(const Vec3& position) = 0;
};

class IAlphaObject : public virtual Object {
public:
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

class IScaleObject : public virtual Object {
public:
    virtual Vec3 scale() const = 0;
    virtual void setScale(const Vec3& scale) = 0;
};

class IBoundsObject : public virtual Object {
public:
    /// In world space.
    virtual Rect GetBounds() const = 0;
};

/// The location's camera is one.
class IZoomObject : public virtual Object {
public:
    virtual float zoom() const = 0;
    virtual void setZoom(float zoom) = 0;
};

class IUILayoutGroup : public virtual Object {
public:
    virtual float spacing() const = 0;
    virtual void setSpacing(float spacing) = 0;
};

/// Stands for an object that may not exist yet.
class IGameObjectContainer : public virtual Object {
public:
    virtual Ref<SceneObject> GetGameObject() const = 0;
};

}  // namespace calverin
