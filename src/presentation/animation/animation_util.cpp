/*
 * Answers questions about an object's facing and transparency, sets its alpha, and loops an
 * animation or rests it on a pose. Reading and writing alpha both turn first to what a
 * `SkeletalBoneFollower` points at, and to the object's own components only when that yields
 * nothing. No state is kept between calls.
 */
#include "presentation/animation/animation_util.h"

#include "platform/render/material.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "presentation/animation/animated.h"
#include "presentation/skeletal/followers/bone_follower.h"
#include "presentation/views/iso/transform_util.h"
#include "support/log/log_util.h"

namespace calverin::AnimationUtil {
namespace {

// The iso angles, in degrees and both included, between which a view counts as facing the camera.
constexpr float kMinAngleWithAnimation = 90;
constexpr float kMaxAngleWithAnimation = 145;
constexpr float kMaxRotationAngle = 90;
constexpr float kPoseDurationSeconds = 0.0001f;

void CheckAlpha(float alpha) {
    if (alpha < 0 || alpha > 1) {
        throw ArgumentOutOfRangeException("alpha");
    }
}

bool SetAlphaOfBoth(const Ref<Renderer>& renderer, const Ref<SkeletonAnimation>& skeleton, float alpha) {
    // Both results are computed before they are combined. Joined directly with `||`, a successful
    // renderer would keep the skeleton from being set.
    const bool hasSetMaterial = renderer && SetMaterialAlpha(*renderer, alpha);
    const bool hasSetSkeleton = skeleton && SetSkeletonAlpha(*skeleton, alpha);
    return hasSetMaterial || hasSetSkeleton;
}

bool IsPose(IAnimated& animated, std::string_view animationName) {
    try {
        // Compared with a small limit rather than with zero: 0 is a pose, while a single frame at
        // 30 per second, about 0.033, is a clip.
        return std::abs(animated.GetAnimationDurationSeconds(animationName)) < kPoseDurationSeconds;
    } catch (const InvalidOperationException& exception) {
        LogUtil::Error(Concat("Failed to get animation duration ", animated, " ", animationName, " ", exception),
                       "AnimationUtil", "PlayLoopOrSetPosition");
        // The caller then tries to loop the animation, so a name that is really unknown still
        // surfaces as the exception of `PlayLoop`.
        return false;
    }
}

}  // namespace

bool IsRotationAllowsPlayToTheCamera(const IView& animatedView) {
    const float angle = TransformUtil::IsoAngleByRotation(animatedView.rotation());
    return angle >= kMinAngleWithAnimation && angle <= kMaxAngleWithAnimation;
}

bool IsCanRotationToTheAngle(const IView& view, int angle) {
    const float turn = static_cast<float>(angle) - TransformUtil::IsoAngleByRotation(view.rotation());
    // `std::remainder` brings the turn into -180 to 180, which gives the shorter way round. From
    // 350 to 10 the difference is -340, which becomes 20 and is allowed; from 10 to 200 it is 190,
    // which becomes -170 and is not.
    return std::abs(std::remainder(turn, 360.0f)) <= kMaxRotationAngle;
}

float GetAlpha(const SceneObject& gameObject) {
    if (const auto follower = gameObject.GetComponent<SkeletalBoneFollower>()) {
        if (follower->alphaRenderer) {
            return follower->alphaRenderer->material().color().a;
        }
        // A follower without a usable target is no answer yet: the search goes on with the
        // object's own components.
        if (follower->alphaSkeletonRenderer && follower->alphaSkeletonRenderer->isValid()) {
            return follower->alphaSkeletonRenderer->skeleton()->alpha();
        }
    }
    if (const auto skeleton = gameObject.GetComponent<SkeletonAnimation>(); skeleton && skeleton->isValid()) {
        return skeleton->skeleton()->alpha();
    }
    const auto sprite = gameObject.GetComponent<SpriteRenderer>();
    return sprite ? sprite->color().a : -1;
}

bool SetAlpha(SceneObject& gameObject, float alpha) {
    CheckAlpha(alpha);
    const auto follower = gameObject.GetComponent<SkeletalBoneFollower>();
    // When the follower's targets took the alpha, `||` stops here and the object's own sprite and
    // skeleton stay as they are.
    return (follower && SetAlphaOfBoth(follower->alphaRenderer, follower->alphaSkeletonRenderer, alpha)) ||
           SetAlphaOfBoth(gameObject.GetComponent<SpriteRenderer>(), gameObject.GetComponent<SkeletonAnimation>(),
                          alpha);
}

bool SetMaterialAlpha(Renderer& renderer, float alpha) {
    CheckAlpha(alpha);
    Material& material = renderer.material();
    // Only the alpha changes; red, green and blue are kept.
    material.setColor(material.color().WithAlpha(alpha));
    return true;
}

// False while the skeleton is not valid. The range is checked first, so a bad alpha throws even
// then.
bool SetSkeletonAlpha(SkeletonComponent& skeletonRenderer, float alpha) {
    CheckAlpha(alpha);
    if (!skeletonRenderer.isValid()) {
        return false;
    }
    skeletonRenderer.skeleton()->setAlpha(alpha);
    return true;
}

void PlayLoopOrSetPosition(IAnimated& animated, std::string_view animationName, bool ignoreMixing) {
    if (IsPose(animated, animationName)) {
        // A pose has no length to loop or to start within, so its first frame is held.
        // `ignoreMixing` plays no part here.
        animated.SetAnimationPosition(animationName, 0);
    } else {
        animated.PlayLoop(animationName, 1, ignoreMixing);
    }
}

}  // namespace calverin::AnimationUtil
