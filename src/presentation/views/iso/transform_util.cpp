/*
 * Turns iso angles into world rotations of the tilted view and back, with one shared tilt around x
 * as the common factor, and reads a canvas's world bounds.
 */
#include "presentation/views/iso/transform_util.h"

#include "platform/scene/rotation.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/rect_transform.h"
#include "support/log/log_util.h"

namespace calverin::TransformUtil {

const Quat& isoRotationX() {
    static const Quat rotation = FromEuler({kIsometricAngleX, 0, 0});
    return rotation;
}

Quat RotationByIsoAngle(float angleY) {
    return isoRotationX() * FromEuler({0, angleY, 0});
}

// Undoes the tilt from the left, the side on which RotationByIsoAngle applies it, before y is
// read.
float IsoAngleByRotation(const Quat& rotation) {
    return std::nearbyint(ToEuler(glm::inverse(isoRotationX()) * rotation).y);
}

float IsoPointsTo3DRotation(const Vec3& currentPosition, const Vec3& toPosition) {
    const Vec3 way = toPosition - currentPosition;
    const float angle = kIsometricAngleY - std::atan2(way.y, way.x) * kRadiansToDegrees;
    // fmod keeps the sign, so a negative result is lifted by 360: a way of (0, 1) gives 45 - 90 =
    // -45, hence 315.
    const int degrees = RoundToInt(std::fmod(angle, 360.0f));
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

Rect GetCanvasBounds(const RectTransform* rectTransform) {
    const Ref<Canvas> canvas = rectTransform ? rectTransform->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    if (!canvas) {
        LogUtil::Error(Concat(rectTransform, " - canvas rectangle not found, zero bounds are returned"),
                       "TransformUtil");
        return {};
    }
    const std::array<Vec3, 4> corners = canvas->rectTransform().GetWorldCorners();
    return Rect::FromMinMax(Vec2(corners[0]), Vec2(corners[2]));
}

}  // namespace calverin::TransformUtil
