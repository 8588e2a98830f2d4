/*
 * Holds the points that characters walk to, with the rotation to take there, and a behaviour that
 * pins an object's world rotation.
 */
#include "presentation/scene/location/scene_points.h"

#include "platform/scene/fields.h"
#include "presentation/views/iso/transform_util.h"

namespace calverin {

void MovePoint::DescribeFields(FieldList& fields) {
    IsoView::DescribeFields(fields);
    fields.Add("destRotation", &MovePoint::_destRotation);
    fields.Add("destAngle", &MovePoint::_destAngle);
    fields.Add("path", &MovePoint::_path);
}

std::vector<Ref<IMovePoint>> MovePoint::path() const {
    std::vector<Ref<IMovePoint>> points;
    for (const Weak<IMovePoint>& point : _path) {
        // Points that no longer exist are left out; the rest keep their order.
        if (point) {
            points.push_back(point.Lock());
        }
    }
    return points;
}

std::string MovePoint::ToString() const {
    const Quat& q = _destRotation;
    return Concat("MovePoint{name=", name(), ",destRotation=(", q.x, ", ", q.y, ", ", q.z, ", ", q.w, ")}");
}

void MovePoint::OnAttached() {
    // Taking the angle out makes it apply once, so attaching again does not overwrite a rotation
    // set later. If both fields are given, the angle wins.
    if (const std::optional<float> angle = std::exchange(_destAngle, {})) {
        _destRotation = TransformUtil::RotationByIsoAngle(*angle);
    }
}

void MovePoint::DoManagedDispose() {
    IsoView::DoManagedDispose();
    // The identity rotation, with w first, whereas ToString prints w last.
    _destRotation = {1, 0, 0, 0};
    _path.clear();
}

void FreezeRotation::OnStart() {
    // A rotation set before the start is kept.
    if (!_fixedRotation) {
        _fixedRotation = object().rotation();
    }
}

void FreezeRotation::OnUpdate() {
    if (_fixedRotation) {
        // Written again in every update, so a turning parent does not carry the object along.
        object().setRotation(*_fixedRotation);
    }
}

}  // namespace calverin
