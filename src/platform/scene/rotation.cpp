#include "platform/scene/rotation.h"

namespace platform {

namespace {

float ToDegreesOfOneTurn(double radians) {
    // Rounding must not turn 0 into 359.9999.
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(0.0, degrees));
}

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) {
        return aboutZ;
    }
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosineOfX = std::hypot(m[2][0], m[2][2]);
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    const bool locked = cosineOfX < 1e-5;
    return {ToDegreesOfOneTurn(std::atan2(-m[2][1], cosineOfX)),
            ToDegreesOfOneTurn(locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2])),
            locked ? 0 : ToDegreesOfOneTurn(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace platform
