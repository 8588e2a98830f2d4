// Piecewise cubic paths, along which things fly and by which tweens can be eased.
#pragma once

#include "base/math.h"
#include "base/object.h"

namespace calverin {

struct CurvePointTransform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// Time runs from 0 at the first key point to 1 at the last.
class IBezierCurve : public virtual Object {
public:
    virtual Vec3 startPosition() const = 0;
    virtual Vec3 endPosition() const = 0;
    virtual Vec3 GetPoint(float time) const = 0;
    /// With a rotation about z along the path's direction.
    virtual CurvePointTransform GetPointAndRotation2D(float time) const = 0;
    virtual float GetApproximateLength() const = 0;

    /// Moves the key points from the index `from` on.
    virtual void Delta(const Vec3& value, int from = 0) = 0;
    virtual void Scale(const Vec3& value) = 0;
    /// Bends the path vertically in proportion to x.
    virtual void DeltaYCoeff(float dy) = 0;
    /// Releases the key points; the path cannot be used afterwards.
    virtual void Destroy() = 0;
};

/// A curve in a template that can serve as an ease.
class IBezierEase : public virtual Object {
public:
    virtual float EaseY(float time, float duration) const = 0;
};

}  // namespace calverin
