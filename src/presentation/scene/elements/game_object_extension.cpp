/*
 * Ties a view to a bone of another view's skeleton and frees it again, and looks up the sound or
 * event coupled to an animation. FollowBone and RemoveBoneFollower form a pair around one follower
 * component, which stays on the object between uses. Both lookups go through FindCoupling and turn
 * a missing coupling into an empty result.
 */
#include "presentation/scene/elements/game_object_extension.h"

#include "core/log.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "presentation/scene/elements/couplings.h"
#include "presentation/skeletal/followers/bone_follower.h"

namespace calverin {
namespace {

template <class Coupling>
Ref<Coupling> FindCoupling(const SceneObject& view, AnimationId animation) {
    // None is what an unset coupling holds, so a search for it would match templates that are not
    // filled in.
    if (animation == AnimationId::None) {
        ThrowInvalidEnum("animation", animation);
    }
    // If two couplings name the same animation, the first one listed wins.
    for (const Ref<Coupling>& coupling : view.GetComponents<Coupling>()) {
        if (coupling->animationId() == animation) {
            return coupling;
        }
    }
    return nullptr;
}

}  // namespace

void FollowBone(SceneObject& elementView, const SceneObject& animatedView, std::string_view boneName) {
    RequireNotEmpty(boneName, "boneName");
    Ref<SkeletalBoneFollower> follower = elementView.GetComponent<SkeletalBoneFollower>();
    if (!follower) {
        ULog::Error(Concat("SkeletalBoneFollower is not set on ", elementView, " [", elementView.name(),
                           "]. You should add component SkeletalBoneFollower in prefab beforehand."));
        // A missing follower is reported but does not stop the effect: one is added here, and
        // later calls find it.
        follower = elementView.AddComponent<SkeletalBoneFollower>();
    }
    follower->setEnabled(true);
    follower->isDisableOnLateUpdate = false;
    // The alpha targets are on the view that follows, not on the animated one. Either may be null,
    // as a view need not have both a skeleton and a sprite.
    follower->alphaSkeletonRenderer = elementView.GetComponent<SkeletonAnimation>();
    follower->alphaRenderer = elementView.GetComponent<SpriteRenderer>();
    follower->SetBoneName(std::string(boneName));
    follower->followLocalScale = true;
    follower->followBoneRotation = false;
    follower->followSkeletonFlip = false;
    // The skeleton to follow comes from the animated view, and is set once the bone name and the
    // options are in place.
    follower->setSkeletonRenderer(animatedView.GetComponent<SkeletonAnimation>());
}

void RemoveBoneFollower(SceneObject& elementView) {
    const Ref<SkeletalBoneFollower> follower = elementView.GetComponent<SkeletalBoneFollower>();
    if (!follower) {
        return;
    }
    // Only reported; the steps below run all the same.
    if (!follower->enabled()) {
        ULog::Error(Concat("Try remove not enabled bone follower of view <", elementView.name(), ">"));
    }
    // Has to come before the skeleton is cleared, since it reads the bone. It leaves the view at
    // the bone's latest place.
    follower->Follow();
    follower->setSkeletonRenderer(nullptr);
    // Disabled, not removed, so the next FollowBone reuses it without an error line.
    follower->setEnabled(false);
}

CoupledSound GetCorrespondingSoundEffect(const SceneObject& view, AnimationId animation) {
    const auto coupling = FindCoupling<IAnimationToSoundEffectCoupling>(view, animation);
    return coupling ? CoupledSound{coupling->soundEffect(), coupling->soundEffectParams()} : CoupledSound{};
}

std::string GetCorrespondingEvent(const SceneObject& view, AnimationId animation) {
    const auto coupling = FindCoupling<IAnimationToEventCoupling>(view, animation);
    return coupling ? coupling->eventId() : std::string();
}

}  // namespace calverin
