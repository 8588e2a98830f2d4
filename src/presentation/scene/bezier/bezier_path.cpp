/*
 * Evaluates cubic curves through a list of key points, and edits those points. Each evaluation
 * first turns a time over the whole curve into a segment and a local time in `GetCubicSegment`,
 * and `CubicSegment` then does the maths. Nothing measured is cached, so a change to the key
 * points or the sampling shows in the next call. The curve that lives in the scene evaluates
 * through a fresh `Snapshot` of its point objects in world space, so it follows them as they move.
 */
#include "presentation/scene/bezier/bezier_path.h"

#include "base/format.h"
#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace calverin {
namespace {

// Vectors of length 1e-5 or less become exactly zero instead of being divided by a tiny number.
// `GetRotation` relies on that exact zero to recognise a direction that can't be found.
Vec3 UnitOrZero(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

// The controls are positions too, not offsets from the point. A `Broken` point keeps its shape
// because both controls take the same offset; left behind, they would bend the segments on either
// side.
void MoveKeyPoint(BezierPoint& point, const Vec3& offset) {
    point.setPosition(point.position() + offset);
    point.setLeftControl(point.leftControl() + offset);
    point.setRightControl(point.rightControl() + offset);
}

}  // namespace

BezierPoint::BezierPoint(const Vec3& position, const Vec3& leftControl, const Vec3& rightControl)
    : _handleType(HandleType::Broken), _position(position), _leftControl(leftControl), _rightControl(rightControl) {}

void BezierPoint::setLeftControl(const Vec3& control) {
    _leftControl = control;
    if (_handleType == HandleType::Connected) {
        _rightControl = -_leftControl;
    }
}

void BezierPoint::setRightControl(const Vec3& control) {
    _rightControl = control;
    if (_handleType == HandleType::Connected) {
        _leftControl = -_rightControl;
    }
}

std::string BezierPoint::ToString() const {
    return Concat("BezierPoint{handleStyle=", _handleType, ", position=", _position, ", leftControl=", _leftControl,
                  ", rightControl=", _rightControl, "}");
}

// Copies the four positions, so later changes to the key points don't reach a segment that was
// already built. Of the two points it uses only the controls that face each other.
CubicSegment::CubicSegment(const BezierPoint& from, const BezierPoint& to)
    : start(from.position()), startControl(from.rightControl()), endControl(to.leftControl()), end(to.position()) {}

Vec3 CubicSegment::GetPoint(float t) const {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

// The weights are those of the curve's derivative divided by 3, which doesn't matter once the
// result is brought to unit length. It is zero where the curve has no direction, for example at
// `t` 0 when the start control lies on the start.
Vec3 CubicSegment::GetTangent(float t) const {
    const float u = 1 - t;
    return UnitOrZero(-u * u * start + u * (u - 2 * t) * startControl - (t - 2 * u) * t * endControl + t * t * end);
}

// Zero when `up` runs along the tangent, since their cross product vanishes; the normal and the
// rotation inherit that.
Vec3 CubicSegment::GetBinormal(float t, const Vec3& up) const {
    return UnitOrZero(glm::cross(up, GetTangent(t)));
}

// This is `up` made perpendicular to the tangent. With tangent (1, 0, 0) and `up` (0, 1, 0), the
// binormal is (0, 0, -1) and the normal (0, 1, 0).
Vec3 CubicSegment::GetNormal(float t, const Vec3& up) const {
    return UnitOrZero(glm::cross(GetTangent(t), GetBinormal(t, up)));
}

Quat CubicSegment::GetRotation(float t, const Vec3& up) const {
    const Vec3 normal = GetNormal(t, up);
    // A zero normal leaves no frame to look along, so the identity rotation stands in for it.
    return normal == Vec3(0) ? Quat(1, 0, 0, 0) : glm::quatLookAtLH(GetTangent(t), normal);
}

// Adds up the straight chords between evenly timed points, so a bent segment measures slightly
// short and more steps bring it closer. A `sampling` of 0 or less gives 0.
float CubicSegment::GetApproximateLength(int sampling) const {
    float length = 0;
    Vec3 previous = start;
    for (int step = 1; step <= sampling; ++step) {
        const Vec3 point = GetPoint(static_cast<float>(step) / static_cast<float>(sampling));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

BezierCurve::BezierCurve(std::vector<BezierPoint> keyPoints, int sampling)
    : _keyPoints(std::move(keyPoints)), _sampling(sampling) {}

BezierCurve::BezierCurve(const BezierCurve3D& curve) : BezierCurve(curve.keyPoints(), curve.sampling()) {
    // The scene curve leaves out destroyed points, so the check counts those that are still there.
    if (_keyPoints.size() < 2) {
        throw ArgumentOutOfRangeException("curve");
    }
}

std::optional<Vec3> BezierCurve::GetPointPositionAt(int index) const {
    if (index < 0 || index >= keyPointsCount()) {
        return {};
    }
    return _keyPoints[index].position();
}

BezierPoint& BezierCurve::AddKeyPointAt(int index) {
    // An index equal to the count is allowed here and appends the point.
    if (index < 0 || index > keyPointsCount()) {
        throw ArgumentOutOfRangeException("index");
    }
    BezierPoint point;
    // The position is found before the insertion, because `PositionForNewPoint` reads the
    // neighbours by their old indices.
    point.setPosition(PositionForNewPoint(index));
    return *_keyPoints.insert(_keyPoints.begin() + index, point);
}

Vec3 BezierCurve::PositionForNewPoint(int index) const {
    // Steps one unit past an end, away from its neighbour. With key points at x 0 and 4, a new
    // last point lands at x 5 and a new first one at x -1. If the two coincide there is no
    // direction, and the new point lands on them.
    const auto beyond = [this](int end, int neighbour) {
        const Vec3& position = _keyPoints[end].position();
        return position + UnitOrZero(position - _keyPoints[neighbour].position());
    };
    if (keyPointsCount() < 2) {
        return Vec3(0);
    }
    if (index == 0) {
        return beyond(0, 1);
    }
    if (index == keyPointsCount()) {
        return beyond(index - 1, index - 2);
    }
    // Halves the segment by its time, not its length, so with uneven controls the point may lie
    // nearer to one end.
    return CubicSegment(_keyPoints[index - 1], _keyPoints[index]).GetPoint(0.5f);
}

bool BezierCurve::RemoveKeyPointAt(int index) {
    // This comes before the index check, so a curve with one point or none answers false even for
    // an index out of range.
    if (keyPointsCount() < 2) {
        return false;
    }
    if (index < 0 || index >= keyPointsCount()) {
        throw ArgumentOutOfRangeException("index");
    }
    _keyPoints.erase(_keyPoints.begin() + index);
    return true;
}

Vec3 BezierCurve::startPosition() const {
    // An empty curve gives NaN components, which compare unequal even to themselves, so a caller
    // can't find this case with `==`.
    return GetPointPositionAt(0).value_or(Vec3(std::numeric_limits<float>::quiet_NaN()));
}

Vec3 BezierCurve::endPosition() const {
    return keyPointsCount() < 2 ? Vec3(0) : _keyPoints.back().position();
}

Vec3 BezierCurve::GetPoint(float time) const {
    const auto [segment, t] = GetCubicSegment(time);
    return segment.GetPoint(t);
}

CurvePointTransform BezierCurve::GetPointAndRotation2D(float time) const {
    const auto [segment, t] = GetCubicSegment(time);
    const Vec3 tangent = segment.GetTangent(t);
    // Turns about z so that the x axis points along the tangent: a tangent of (0, 1, 0) gives a
    // quarter turn. A zero tangent gives no turn, as `atan2(0, 0)` is 0.
    return {segment.GetPoint(t), glm::angleAxis(std::atan2(tangent.y, tangent.x), Vec3(0, 0, 1))};
}

Vec3 BezierCurve::GetTangent(float time) const {
    const auto [segment, t] = GetCubicSegment(time);
    return segment.GetTangent(t);
}

Vec3 BezierCurve::GetBinormal(float time, const Vec3& up) const {
    const auto [segment, t] = GetCubicSegment(time);
    return segment.GetBinormal(t, up);
}

Vec3 BezierCurve::GetNormal(float time, const Vec3& up) const {
    const auto [segment, t] = GetCubicSegment(time);
    return segment.GetNormal(t, up);
}

Quat BezierCurve::GetRotation(float time, const Vec3& up) const {
    const auto [segment, t] = GetCubicSegment(time);
    return segment.GetRotation(t, up);
}

float BezierCurve::GetApproximateLength() const {
    if (keyPointsCount() < 2) {
        throw InvalidOperationException("A curve needs at least two key points");
    }
    float length = 0;
    for (std::size_t index = 0; index + 1 < _keyPoints.size(); ++index) {
        length += SegmentLength(index);
    }
    return length;
}

// Splits the sampling evenly among the segments. With 25 steps and three key points, each of the
// two segments gets 25 / 2 + 1 = 13. The added 1 leaves a step for each segment even when there
// are more segments than steps. Needs at least two key points, or it would divide by zero.
float BezierCurve::SegmentLength(std::size_t index) const {
    const int steps = _sampling / (keyPointsCount() - 1) + 1;
    return CubicSegment(_keyPoints[index], _keyPoints[index + 1]).GetApproximateLength(steps);
}

// Walks the segments, adding up their shares of the length. With lengths 3 and 1 the shares are
// 0.75 and 0.25, so time 0.875 falls in the second at (0.875 - 0.75) / 0.25 = 0.5. Time is not
// clamped: below 0 it runs back beyond the first segment, and above 1 past the last.
BezierCurve::Place BezierCurve::GetCubicSegment(float time) const {
    // Throws for fewer than two key points, which the loop below depends on, since it has no bound
    // of its own.
    const float length = GetApproximateLength();
    float begin = 0;
    for (std::size_t index = 0;; ++index) {
        const float share = length > 0 ? SegmentLength(index) / length : 0;
        // The last segment takes whatever is left, so rounding in the sum of shares can't carry
        // the walk past the end. A segment without length has share 0 and is evaluated at its
        // start.
        if (time < begin + share || index + 2 == _keyPoints.size()) {
            return {{_keyPoints[index], _keyPoints[index + 1]}, share > 0 ? (time - begin) / share : 0};
        }
        begin += share;
    }
}

float BezierCurve::Ease(float time, float duration) const {
    const float rise = GetPoint(1).y - GetPoint(0).y;
    // A curve that ends at the height where it began has no rise to divide by, and gives 0.
    return rise == 0 ? 0 : Clamp01(GetPoint(Clamp01(time / duration)).y / rise);
}

void BezierCurve::Delta(const Vec3& value, int from) {
    // A negative `from` counts as 0, and one beyond the last point moves nothing.
    for (int index = std::max(from, 0); index < keyPointsCount(); ++index) {
        MoveKeyPoint(_keyPoints[index], value);
    }
}

// Scales about the origin, axis by axis, so the points also move: a factor of 2 on x takes a point
// from x 3 to x 6.
void BezierCurve::Scale(const Vec3& value) {
    for (BezierPoint& point : _keyPoints) {
        point.setPosition(point.position() * value);
        point.setLeftControl(point.leftControl() * value);
        point.setRightControl(point.rightControl() * value);
    }
}

void BezierCurve::DeltaYCoeff(float dy) {
    const int count = keyPointsCount();
    if (count < 2) {
        return;
    }
    const float span = _keyPoints.back().position().x - _keyPoints.front().position().x;
    for (int index = 0; index < count; ++index) {
        BezierPoint& point = _keyPoints[index];
        // With key points at x 0, 2 and 4 and a `dy` of 8, they rise by 0, 4 and 8. When the first
        // and last share the same x, the order decides instead: three points get 0, 0.5 and 1 of
        // `dy`.
        const float share =
            span != 0 ? point.position().x / span : static_cast<float>(index) / static_cast<float>(count - 1);
        MoveKeyPoint(point, {0, share * dy, 0});
    }
}

void BezierPoint3D::DescribeFields(FieldList& fields) {
    fields.Add("leftHandle", &BezierPoint3D::_leftHandleLocalPosition);
    fields.Add("rightHandle", &BezierPoint3D::_rightHandleLocalPosition);
}

// The result is always `Broken`, since the object stores only the position and the two handles.
BezierPoint BezierPoint3D::point() const {
    return {object().position(), object().TransformPoint(_leftHandleLocalPosition),
            object().TransformPoint(_rightHandleLocalPosition)};
}

void BezierPoint3D::setPoint(const BezierPoint& point) {
    // The object must move first, because the handles are then converted into the space of its new
    // position.
    object().setPosition(point.position());
    _leftHandleLocalPosition = object().InverseTransformPoint(point.leftControl());
    _rightHandleLocalPosition = object().InverseTransformPoint(point.rightControl());
}

void BezierCurve3D::DescribeFields(FieldList& fields) {
    fields.Add("sampling", &BezierCurve3D::_sampling);
    fields.Add("keyPoints", &BezierCurve3D::_keyPoints);
}

Ref<BezierCurve3D> BezierCurve3D::Create(const BezierCurve& curve, SceneObject* parent) {
    const Ref<SceneObject> object = Engine::Current().scene().Create("BezierCurve", parent);
    for (const BezierPoint& point : curve.keyPoints()) {
        // The points are made before the curve component and never handed to it, since
        // `OnAttached` gathers the ones it finds below the object.
        object->CreateChild("Point")->AddComponent<BezierPoint3D>()->setPoint(point);
    }
    Ref<BezierCurve3D> result = object->AddComponent<BezierCurve3D>();
    result->_sampling = curve.sampling();
    return result;
}

void BezierCurve3D::OnAttached() {
    // A list filled by the template is kept as it is. Otherwise points on inactive objects count
    // too, so hiding a point doesn't change the shape.
    if (_keyPoints.empty()) {
        _keyPoints = object().GetComponentsInChildren<BezierPoint3D>(Inactive::Include);
    }
}

std::vector<BezierPoint> BezierCurve3D::keyPoints() const {
    std::vector<BezierPoint> points;
    for (const Ref<BezierPoint3D>& point : _keyPoints) {
        if (point && !point->isDestroyed()) {
            points.push_back(point->point());
        }
    }
    return points;
}

CurvePointTransform BezierCurve3D::GetPointAndRotation2D(float time) const {
    return Snapshot()->GetPointAndRotation2D(time);
}

float BezierCurve3D::EaseY(float time, float duration) const {
    // One snapshot serves all three readings, so the points are gathered only once. With the ends
    // at y 1 and 3, a height of 2.5 gives 0.75.
    const Ref<BezierCurve> curve = Snapshot();
    return InverseLerp(curve->GetPoint(0).y, curve->GetPoint(1).y, curve->GetPoint(Clamp01(time / duration)).y);
}

void BezierCurve3D::Destroy() {
    // The list is emptied before the objects go, so a second call finds nothing left to destroy.
    for (const Ref<BezierPoint3D>& point : std::exchange(_keyPoints, {})) {
        if (point) {
            point->object().Destroy();
        }
    }
}

}  // namespace calverin
