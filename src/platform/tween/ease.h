// The standard easing functions, shared by tweens and by keyed animation.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    /// Leaves a tween's ease as it is.
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Holds the start value until the very end.
    Step,
};

/// Makes the back eases overshoot by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t` in 0..1: exactly 0 at the start and exactly 1 at the end. Only the back eases read
/// `overshoot`.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// The ease that content names as in the enumeration.
std::optional<Ease> FindEase(std::string_view name);

}  // namespace platform
