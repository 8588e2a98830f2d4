// Euler angles in degrees, applied about z, then x, then y.
#pragma once

#include "base/math.h"

namespace platform {

Quat FromEuler(const Vec3& degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);

}  // namespace platform
