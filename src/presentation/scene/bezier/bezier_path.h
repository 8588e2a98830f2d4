// The two kinds of bezier curve: a plain one that animations build and bend, and one that a template draws.
#pragma once

#include <optional>
#include <vector>

#include "base/enum.h"
#include "platform/scene/behaviour.h"
#include "presentation/scene/bezier/bezier_curve.h"

namespace calverin {

class BezierCurve3D;

/// With `Connected`, writing one control writes its negation to the other.
NAMED_ENUM(HandleType, Connected, Broken);

/// The controls are absolute positions. The left shapes the segment that arrives, the right the one that leaves.
class BezierPoint {
public:
    BezierPoint() = default;
    /// A `Broken` point.
    BezierPoint(const Vec3& position, const Vec3& leftControl, const Vec3& rightControl);

    HandleType handleStyle() const { return _handleType; }
    void setHandleStyle(HandleType style) { _handleType = style; }
    const Vec3& position() const { return _position; }
    void setPosition(const Vec3& position) { _position = position; }
    const Vec3& leftControl() const { return _leftControl; }
    void setLeftControl(const Vec3& control);
    const Vec3& rightControl() const { return _rightControl; }
    void setRightControl(const Vec3& control);

    std::string ToString() const;

private:
    HandleType _handleType = HandleType::Connected;
    Vec3 _position{0};
    Vec3 _leftControl{-0.5f, 0, 0};
    Vec3 _rightControl{0.5f, 0, 0};
};

/// The stretch between two key points, over a time from 0 to 1.
struct CubicSegment {
    CubicSegment(const BezierPoint& from, const BezierPoint& to);

    Vec3 GetPoint(float t) const;
    Vec3 GetTangent(float t) const;
    Vec3 GetBinormal(float t, const Vec3& up) const;
    Vec3 GetNormal(float t, const Vec3& up) const;
    Quat GetRotation(float t, const Vec3& up) const;
    float GetApproximateLength(int sampling) const;

    Vec3 start;
    Vec3 startControl;
    Vec3 endControl;
    Vec3 end;
};

/// Time is shared among the segments by their lengths. Measuring and evaluating throw with fewer than two key points.
class BezierCurve final : public IBezierCurve {
public:
    static constexpr int kDefaultSampling = 25;

    explicit BezierCurve(std::vector<BezierPoint> keyPoints = {}, int sampling = kDefaultSampling);
    /// A copy in world space. Refuses a curve of fewer than two points.
    explicit BezierCurve(const BezierCurve3D& curve);

    /// The steps in which the whole curve is measured.
    int sampling() const { return _sampling; }
    void setSampling(int sampling) { _sampling = sampling; }
    std::vector<BezierPoint>& keyPoints() { return _keyPoints; }
    const std::vector<BezierPoint>& keyPoints() const { return _keyPoints; }
    int keyPointsCount() const { return static_cast<int>(_keyPoints.size()); }
    std::optional<Vec3> GetPointPositionAt(int index) const;

    /// The new point continues the curve at an end, or halves a segment. The reference lasts until the next change.
    BezierPoint& AddKeyPointAt(int index);
    BezierPoint& AddKeyPoint() { return AddKeyPointAt(keyPointsCount()); }
    /// Refuses to remove the only point.
    bool RemoveKeyPointAt(int index);

    Vec3 startPosition() const override;
    Vec3 endPosition() const override;
    Vec3 GetPoint(float time) const override;
    CurvePointTransform GetPointAndRotation2D(float time) const override;
    Vec3 GetTangent(float time) const;
    Vec3 GetBinormal(float time, const Vec3& up) const;
    Vec3 GetNormal(float time, const Vec3& up) const;
    Quat GetRotation(float time, const Vec3& up) const;
    float GetApproximateLength() const override;
    /// The curve's y over its whole rise, held between 0 and 1.
    float Ease(float time, float duration) const;

    void Delta(const Vec3& value, int from = 0) override;
    void Scale(const Vec3& value) override;
    void DeltaYCoeff(float dy) override;
    void Destroy() override { _keyPoints.clear(); }

private:
    struct Place {
        CubicSegment segment;
        float time;
    };

    Place GetCubicSegment(float time) const;
    float SegmentLength(std::size_t index) const;
    Vec3 PositionForNewPoint(int index) const;

    std::vector<BezierPoint> _keyPoints;
    int _sampling;
};

/// A key point at its object. Fields: leftHandle and rightHandle, in the object's space.
class BezierPoint3D final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    /// In world space.
    BezierPoint point() const;
    void setPoint(const BezierPoint& point);

private:
    Vec3 _leftHandleLocalPosition{-0.5f, 0, 0};
    Vec3 _rightHandleLocalPosition{0.5f, 0, 0};
};

/// It moves with its object, and cannot be reshaped. Fields: sampling; keyPoints, by default the points below it.
class BezierCurve3D final : public Behaviour, public IBezierCurve, public IBezierEase {
public:
    static void DescribeFields(FieldList& fields);
    static Ref<BezierCurve3D> Create(const BezierCurve& curve, SceneObject* parent);

    int sampling() const { return _sampling; }
    /// In world space, without those that were destroyed.
    std::vector<BezierPoint> keyPoints() const;

    Vec3 startPosition() const override { return Snapshot()->startPosition(); }
    Vec3 endPosition() const override { return Snapshot()->endPosition(); }
    Vec3 GetPoint(float time) const override { return Snapshot()->GetPoint(time); }
    CurvePointTransform GetPointAndRotation2D(float time) const override;
    float GetApproximateLength() const override { return Snapshot()->GetApproximateLength(); }
    float EaseY(float time, float duration) const override;

    void Delta(const Vec3&, int = 0) override { throw NotImplementedException(); }
    void Scale(const Vec3&) override { throw NotImplementedException(); }
    void DeltaYCoeff(float) override { throw NotImplementedException(); }
    /// Destroys the objects of the key points.
    void Destroy() override;

private:
    void OnAttached() override;
    Ref<BezierCurve> Snapshot() const { return Make<BezierCurve>(keyPoints(), _sampling); }

    int _sampling = BezierCurve::kDefaultSampling;
    std::vector<Ref<BezierPoint3D>> _keyPoints;
};

}  // namespace calverin
