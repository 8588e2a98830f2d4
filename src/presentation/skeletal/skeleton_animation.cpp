/*
 * Wraps one skeleton component so that a director can play, flip and skin it without handling its
 * state directly. The constructor insists on an animation state, which the playing methods then
 * use unchecked, while those that need the skeleton test isValid() first.
 */
#include "presentation/skeletal/skeleton_animation.h"

#include "support/log/log_util.h"

namespace calverin {

SkeletalSkeletonAnimation::SkeletalSkeletonAnimation(Ref<SkeletonComponent> component)
    : _component(Require(std::move(component), "animation")) {
    if (!_component->state()) {
        throw InvalidOperationException("SkeletalSkeletonAnimation - AnimationState is null");
    }
}

void SkeletalSkeletonAnimation::setFlipX(bool flip) {
    if (!_component->isValid()) {
        throw InvalidOperationException("Skeleton is null");
    }
    // Overwrites the horizontal scale and does not just change its sign: a skeleton at 0.5 ends at
    // -1 or 1.
    _component->skeleton()->setScaleX(flip ? -1 : 1);
}

void SkeletalSkeletonAnimation::SetSkin(std::string_view skinName) {
    RequireNotEmpty(skinName, "skinName");
    // A component that is not valid skips the request without a warning.
    if (_component->isValid() && !_component->skeleton()->SetSkin(skinName)) {
        LogUtil::Warn(Concat("Requested skin not found: ", skinName), typeName());
    }
}

bool SkeletalSkeletonAnimation::HasAnimation(std::string_view uid) const {
    return _component->isValid() && _component->skeleton()->data()->FindAnimation(uid);
}

std::string SkeletalSkeletonAnimation::GetCurrentAnimationUid() const {
    const Ref<TrackEntry>& entry = _component->state()->current();
    // An empty animation also occupies the track, so its reserved name is reported as nothing
    // playing.
    return entry && entry->animation().name != TrackEntry::kEmptyName ? entry->animation().name : std::string();
}

Ref<TrackEntry> SkeletalSkeletonAnimation::SetAnimationState(std::string_view uid, bool loop) {
    return _component->state()->SetAnimation(uid, loop);
}

Ref<TrackEntry> SkeletalSkeletonAnimation::SetAnimationStateAt(std::string_view uid, float position, bool loop) {
    if (position < 0 || position > 1) {
        throw ArgumentOutOfRangeException("position", "position does not fall within the range from zero to one");
    }
    Ref<TrackEntry> entry = SetAnimationState(uid, loop);
    entry->setMixDuration(0);
    // The fraction becomes a time: 0.25 of an animation ending at 2 seconds gives 0.5.
    entry->setTrackTime(position * entry->animationEnd());
    return entry;
}

}  // namespace calverin
