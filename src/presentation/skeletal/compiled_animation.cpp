/*
 * Plays an animation on a live skeleton in fixed steps and bakes a mesh after each one. The second
 * overload does this for every animation in the skeleton's data, one after another on the same
 * skeleton.
 */
#include "presentation/skeletal/compiled_animation.h"

#include "platform/render/material.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/skeleton/skeleton_animation.h"

namespace calverin {

CompiledSkeletonAnimationData CompileAnimation(SkeletonAnimation& skeleton, const SkeletonClip& animation, float step) {
    // With a step of zero the time below would never reach the duration.
    if (step <= 0) {
        throw ArgumentOutOfRangeException("step");
    }
    CompiledSkeletonAnimationData compiled;
    compiled.animationName = animation.name;
    compiled.durationSeconds = animation.duration;

    // Without mixing, the first poses take nothing from the animation that was played before.
    skeleton.state()->SetAnimation(animation.name, false)->setMixDuration(0);
    float time = 0;
    // The body runs before the test, so even a duration of 0 yields one mesh. A duration of 1 with
    // a step of 0.25 yields four, the last at time 1.
    do {
        skeleton.Update(step);
        SkeletonAnimation::BakedPose pose = skeleton.BakePose();
        // A pose in which nothing shows has no texture to tell of.
        if (!compiled.material || !pose.mesh->geometry().empty()) {
            compiled.material = std::move(pose.material);
        }
        compiled.meshes.push_back(std::move(pose.mesh));
        time += step;
    } while (time < animation.duration);

    if (animation.name == "Destroy") {
        for (const KeyedEvent& event : animation.events) {
            compiled.events.push_back({event.name, event.time});
        }
    }
    return compiled;
}

std::vector<CompiledSkeletonAnimationData> CompileAnimation(SkeletonAnimation& skeleton) {
    std::vector<CompiledSkeletonAnimationData> compiled;
    for (const SkeletonClip& animation : skeleton.skeleton()->data()->animations()) {
        compiled.push_back(CompileAnimation(skeleton, animation, CompiledSkeletonAnimationData::kStepSeconds));
    }
    return compiled;
}

}  // namespace calverin
