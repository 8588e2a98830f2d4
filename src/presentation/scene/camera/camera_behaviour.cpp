/*
 * Passes the game's camera calls on to an engine camera that may be absent, and widens an
 * orthographic view on narrow screens. The fitter remembers the template's size at awakening and
 * works out each later size from that.
 */
#include "presentation/scene/camera/camera_behaviour.h"

#include "app/engine/object_arg.h"
#include "platform/scene/fields.h"

namespace calverin {

void CameraBehaviour::DescribeFields(FieldList& fields) {
    fields.Add("camera", &CameraBehaviour::_camera);
}

void CameraBehaviour::setOrthographicSize(float size) {
    // Reading without a camera gives zero, but a write would be lost unnoticed, so it throws.
    if (!_camera) {
        throw InvalidOperationException("Camera is null");
    }
    _camera->setOrthographicSize(size);
}

Vec3 CameraBehaviour::ScreenToWorldPoint(const Vec3& position) const {
    return _camera ? _camera->ScreenToWorldPoint(position) : Vec3(0);
}

Vec3 CameraBehaviour::ViewportToWorldPoint(const Vec3& position) const {
    return _camera ? _camera->ViewportToWorldPoint(position) : Vec3(0);
}

Vec3 CameraBehaviour::ViewportToScreenPoint(const Vec3& position) const {
    return _camera ? _camera->ViewportToScreenPoint(position) : Vec3(0);
}

Ray CameraBehaviour::ScreenPointToRay(const Vec3& point) const {
    return _camera ? _camera->ScreenPointToRay(point) : Ray{};
}

Vec3 CameraBehaviour::WorldToScreenPoint(const Vec3& position) const {
    return _camera ? _camera->WorldToScreenPoint(position) : Vec3(0);
}

// At aspect 4:3, size 5 becomes 5 * (16/9) / (4/3), about 6.67, which keeps the width at about
// 17.8. An aspect of 0 leaves the size alone.
float CameraWidthFitter::FittedSize(float size, float aspect) {
    return aspect > 0 && aspect < kReferenceAspect ? size * kReferenceAspect / aspect : size;
}

void CameraWidthFitter::OnAwake() {
    _camera = RequireComponent<Camera>(this);
    // Must be read before `Fit` overwrites it; fitting an already fitted size would enlarge the
    // view again at each screen change.
    _size = _camera->orthographicSize();
    Fit();
}

void CameraWidthFitter::Fit() const {
    if (const float size = FittedSize(_size, _camera->aspect()); size != _camera->orthographicSize()) {
        _camera->setOrthographicSize(size);
    }
}

Rect CameraExtension::GetWorldBounds(const ICameraDisplay& camera) {
    return Rect::FromMinMax(camera.ViewportToWorldPoint(Vec3(0)), camera.ViewportToWorldPoint(Vec3(1)));
}

}  // namespace calverin
