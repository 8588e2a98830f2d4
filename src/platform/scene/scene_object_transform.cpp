/*
 * Turns the stored local position, rotation and scale into world values and back. The world matrix
 * is a cache: a change only marks it stale, with everything below, and the next read rebuilds it.
 * The public world setters convert to local values and pass through the local setters, which mark
 * the cache.
 */
#include "platform/scene/rotation.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

/// Takes `fallback` along the axes where the divisor is zero.
Vec3 DivideOr(const Vec3& dividend, const Vec3& divisor, const Vec3& fallback) {
    Vec3 quotient = fallback;
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) {
            quotient[axis] = dividend[axis] / divisor[axis];
        }
    }
    return quotient;
}

/// A rotation as it appears through the mirrors of a negative scale. Its own inverse.
Quat Mirrored(const Quat& rotation, const Vec3& scale) {
    // A mirrored axis turns round the rotations about the other two. With a scale of (-1, 1, 1),
    // 30 degrees about z become -30, and a turn about x stays.
    const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

Quat RotationBelow(const SceneObject* parent, const Quat& world) {
    if (!parent) {
        return world;
    }
    // Undoes rotation() step by step: the ancestors above first, then this parent's rotation, then
    // its mirroring. The conjugate is an inverse only for unit rotations, which setLocalRotation
    // ensures by normalizing.
    return Mirrored(glm::conjugate(parent->localRotation()) * RotationBelow(parent->parent(), world),
                    parent->localScale());
}

Vec3 ScaleOf(const Mat4& matrix, const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Measuring along the rotated axes keeps the sign, which a column's length would lose: without
    // rotation, a first column of (-2, 0, 0) gives -2.
    return {glm::dot(axes[0], Vec3(matrix[0])), glm::dot(axes[1], Vec3(matrix[1])), glm::dot(axes[2], Vec3(matrix[2]))};
}

}  // namespace

void SceneObject::setLocalPosition(const Vec3& position) {
    if (position == _localPosition) {
        return;
    }
    DriveLocalPosition(position);
    if (_driver) {
        _driver->OnMoved();
    }
}

void SceneObject::DriveLocalPosition(const Vec3& position) {
    if (position != _localPosition) {
        _localPosition = position;
        InvalidateWorld();
    }
}

void SceneObject::setLocalRotation(const Quat& rotation) {
    if (rotation != _localRotation) {
        _localRotation = glm::normalize(rotation);
        InvalidateWorld();
    }
}

Vec3 SceneObject::localEulerAngles() const {
    return ToEuler(_localRotation);
}

void SceneObject::setLocalEulerAngles(const Vec3& degrees) {
    setLocalRotation(FromEuler(degrees));
}

void SceneObject::setLocalScale(const Vec3& scale) {
    if (scale != _localScale) {
        _localScale = scale;
        InvalidateWorld();
    }
}

Vec3 SceneObject::position() const {
    return localToWorld()[3];
}

void SceneObject::setPosition(const Vec3& position) {
    setLocalPosition(LocalPositionAt(position));
}

Quat SceneObject::rotation() const {
    Quat world = _localRotation;
    for (const SceneObject* above = _parent; above; above = above->_parent) {
        world = above->_localRotation * Mirrored(world, above->_localScale);
    }
    return world;
}

void SceneObject::setRotation(const Quat& rotation) {
    setLocalRotation(RotationBelow(_parent, rotation));
}

Vec3 SceneObject::eulerAngles() const {
    return ToEuler(rotation());
}

void SceneObject::setEulerAngles(const Vec3& degrees) {
    setRotation(FromEuler(degrees));
}

Vec3 SceneObject::worldScale() const {
    return ScaleOf(localToWorld(), rotation());
}

std::uint32_t SceneObject::worldVersion() const {
    localToWorld();
    return _worldVersion;
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    return localToWorld() * Vec4(local, 1);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    return InverseTransformVector(world - position());
}

Vec3 SceneObject::InverseTransformVector(const Vec3& world) const {
    // Goes level by level instead of inverting the matrix, which has no inverse once a scale is
    // zero.
    const Vec3 inParent = _parent ? _parent->InverseTransformVector(world) : world;
    return DivideOr(glm::conjugate(_localRotation) * inParent, _localScale, Vec3(0.0f));
}

const Mat4& SceneObject::RefreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    // Reading the parent's matrix refreshes it first, so a fresh object has only fresh ancestors.
    // InvalidateWorld relies on that when it stops at a stale one.
    _localToWorld = _parent ? _parent->localToWorld() * local : local;
    _worldStale = false;
    ++_worldVersion;
    return _localToWorld;
}

void SceneObject::InvalidateWorld() {
    if (!std::exchange(_worldStale, true)) {
        for (const Ref<SceneObject>& child : _children) {
            child->InvalidateWorld();
        }
    }
}

Vec3 SceneObject::LocalPositionAt(const Vec3& world) const {
    if (!_parent) {
        return world;
    }
    Vec3 local = _parent->InverseTransformPoint(world);
    // A zero column means that no local value along that axis moves the point, so the present
    // value is kept instead of the computed 0.
    const Mat4& frame = _parent->localToWorld();
    for (int axis = 0; axis < 3; ++axis) {
        if (frame[axis] == Vec4(0.0f)) {
            local[axis] = _localPosition[axis];
        }
    }
    return local;
}

void SceneObject::AssumeWorldPose(const Mat4& world, const Quat& worldRotation) {
    // Link must come first, since everything here is relative to the new parent.
    // DriveLocalPosition leaves the driver uncalled; SetParent tells it afterwards.
    DriveLocalPosition(LocalPositionAt(world[3]));
    setRotation(worldRotation);
    // The world matrix at local scale 1, so it must follow setRotation. A world scale of 6 under a
    // parent scaled by 3 gives 6 / 3 = 2.
    const Mat4 unscaled = (_parent ? _parent->localToWorld() : Mat4(1.0f)) * glm::mat4_cast(_localRotation);
    setLocalScale(DivideOr(ScaleOf(world, worldRotation), ScaleOf(unscaled, worldRotation), _localScale));
}

}  // namespace platform
