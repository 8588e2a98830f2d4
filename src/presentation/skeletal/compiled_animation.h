// A skeleton's animations sampled into meshes, so that they can be played without the skeleton.
#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace platform {
class Material;
class Mesh;
class SkeletonAnimation;
struct SkeletonClip;
}  // namespace platform

namespace calverin {

struct CompiledEvent {
    std::string eventId;
    float positionSeconds = 0;
};

struct CompiledSkeletonAnimationData {
    static constexpr float kStepSeconds = 1.0f / 60;

    std::string animationName;
    float durationSeconds = 0;
    /// Never empty. Mesh i shows the pose after i + 1 steps.
    std::vector<Ref<Mesh>> meshes;
    Ref<Material> material;
    /// In time order. Only the animation "Destroy" has any.
    std::vector<CompiledEvent> events;
};

/// Both play on the given skeleton, whose sprites must share one texture and blend mode.
CompiledSkeletonAnimationData CompileAnimation(SkeletonAnimation& skeleton, const SkeletonClip& animation, float step);
std::vector<CompiledSkeletonAnimationData> CompileAnimation(SkeletonAnimation& skeleton);

}  // namespace calverin
