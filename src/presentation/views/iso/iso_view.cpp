/*
 * Gives a view a place in an iso world by passing its position and size on to a container. The
 * container is either set by a caller or built on demand from an `IsoObject` that the fields name
 * or OnAwake finds. Displacements in world units are converted through that same container before
 * they are added to the position.
 */
#include "presentation/views/iso/iso_view.h"

#include "platform/scene/fields.h"
#include "presentation/views/iso/transform_util.h"

namespace calverin {

void IsoView::DescribeFields(FieldList& fields) {
    fields.Add("isRotatable", &IsoView::_isRotatable);
    fields.Add("isoDirection", &IsoView::_isoDirection);
    fields.Add("container", &IsoView::_containerField);
}

bool IsoView::isIsoObject() const {
    // Looks downwards, while OnAwake looks upwards for the container, so the two can give
    // different answers.
    return GetComponentInChildren<IsoObject>() != nullptr;
}

Vec3 IsoView::isoPosition() const {
    return container() ? container()->position() : Vec3(0);
}

void IsoView::setIsoPosition(const Vec3& position) {
    if (container()) {
        container()->setPosition(position);
    }
}

Vec3 IsoView::isoSize() const {
    return container() ? container()->size() : Vec3(0);
}

void IsoView::setIsoSize(const Vec3& size) {
    if (container()) {
        container()->setSize(size);
    }
}

Ref<IIsoObject> IsoView::container() const {
    // A container that was set or built earlier wins over the field. The check for destruction
    // matters because the adapter's constructor throws on a dead component.
    if (!_container && _containerField && !_containerField->isDestroyed()) {
        _container = Make<EngineIsoObject>(_containerField.Lock());
    }
    return _container;
}

void IsoView::SetIsoRotation(float angleY) {
    if (!isRotatable()) {
        throw InvalidOperationException(ToString() + " is not rotatable.");
    }
    setRotation(TransformUtil::RotationByIsoAngle(angleY));
}

void IsoView::ChangeIsoPositionByReal(const Vec3& deltaPosition, bool ignoreZ) {
    if (const Ref<IIsoObject> isoObject = container()) {
        Vec3 isoDelta = isoObject->ScreenToIso(Vec2(deltaPosition));
        // The height is converted on its own, by the tile height, and replaces whatever z the flat
        // conversion gave.
        isoDelta.z = ignoreZ ? 0 : isoObject->ScreenZToIso(deltaPosition.z);
        setIsoPosition(isoPosition() + isoDelta);
    }
}

std::string IsoView::ToString() const {
    return Concat("IsoView{name=", name(), ", isoDirection=", isoDirection(), "}");
}

void IsoView::OnAwake() {
    // An object named in the fields is kept; the search just fills the gap.
    if (!_containerField) {
        _containerField = GetComponentInParent<IsoObject>();
    }
}

void IsoView::DoManagedDispose() {
    View::DoManagedDispose();
    _containerField = nullptr;
    // Both have to go: with the field alone left, container() would build the adapter again.
    _container = nullptr;
    _isoDirection = IsoDirection::None;
}

void IsoViewDialogPoint::DescribeFields(FieldList& fields) {
    fields.Add("resetDialogPointRotation", &IsoViewDialogPoint::_resetDialogPointRotation);
}

}  // namespace calverin
