/*
 * Brackets a spell of bone following: Activate records the object's transform and alpha and then
 * enables the follower, and Deactivate puts the record back or leaves the object in its last
 * followed pose. The base class owns the sequence and the record in _saved, which also tells a
 * repeated activation from a first one. The subclasses supply the follower and hook into the
 * sequence through DoActivate, which runs before the record is taken, and DoReset, which runs
 * after it is restored.
 */
#include "presentation/skeletal/followers/follower_regulator.h"

#include "app/engine/reference_fields.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/canvas/canvas_group.h"
#include "presentation/animation/animation_util.h"

namespace calverin {

// A repeated call while the follower is enabled keeps the first record, since a new one would
// capture values the bone has already driven. If the follower was disabled by other means, the
// record is taken afresh.
void SkeletalBoneFollowerRegulatorBase::Activate() {
    const Ref<SkeletalBoneFollowerBase> follower = RequireFollower();
    // While the follower is at work, what the object shows is the bone's and not its own.
    if (!_saved || !follower->isEnabled()) {
        DoActivate();
        _saved = Save(*follower);
    }
    follower->setEnabled(true);
}

void SkeletalBoneFollowerRegulatorBase::Activate(std::string_view bone) {
    SetBone(bone);
    Activate();
}

void SkeletalBoneFollowerRegulatorBase::Deactivate(bool resetParams) {
    const Ref<SkeletalBoneFollowerBase> follower = GetFollower();
    if (!follower || !follower->isEnabled()) {
        return;
    }
    // Taking the record out makes the next Activate save again, even if the follower is already
    // enabled by then.
    const std::optional<SavedParams> saved = std::exchange(_saved, std::nullopt);
    if (!resetParams) {
        follower->Follow();
    } else if (saved) {
        Restore(*follower, *saved);
        DoReset();
    }
    follower->setEnabled(false);
}

Ref<SkeletalBoneFollowerBase> SkeletalBoneFollowerRegulatorBase::RequireFollower() const {
    Ref<SkeletalBoneFollowerBase> follower = GetFollower();
    if (!follower) {
        throw InvalidOperationException("Follower component not defined");
    }
    return follower;
}

SkeletalBoneFollowerRegulatorBase::SavedParams SkeletalBoneFollowerRegulatorBase::Save(
    const SkeletalBoneFollowerBase& follower) const {
    SavedParams saved{object().localPosition(), object().localScale(), object().localRotation(), {}, {}};
    if (follower.alphaRenderer) {
        saved.alpha = follower.alphaRenderer->material().color().a;
    }
    // A renderer that is not valid gives no alpha, and Restore then leaves the skeleton's alpha
    // alone.
    if (follower.alphaSkeletonRenderer && follower.alphaSkeletonRenderer->isValid()) {
        saved.skeletonAlpha = follower.alphaSkeletonRenderer->skeleton()->alpha();
    }
    return saved;
}

// Puts back only the parts of the transform that the follower's flags say it drives, so changes
// made elsewhere to the rest survive. With XY followed and Z not, a saved (1, 2, 3) and a current
// (5, 6, 7) give (1, 2, 7).
void SkeletalBoneFollowerRegulatorBase::Restore(const SkeletalBoneFollowerBase& follower, const SavedParams& saved) {
    const Vec3 current = object().localPosition();
    object().setLocalPosition({Vec2(follower.followXYPosition ? saved.localPosition : current),
                               follower.followZPosition ? saved.localPosition.z : current.z});
    if (follower.followLocalScale) {
        object().setLocalScale(saved.localScale);
    }
    if (follower.followBoneRotation) {
        object().setLocalRotation(saved.localRotation);
    }
    if (saved.alpha && follower.alphaRenderer) {
        AnimationUtil::SetMaterialAlpha(*follower.alphaRenderer, *saved.alpha);
    }
    if (saved.skeletonAlpha && follower.alphaSkeletonRenderer) {
        AnimationUtil::SetSkeletonAlpha(*follower.alphaSkeletonRenderer, *saved.skeletonAlpha);
    }
}

void SkeletalBoneFollowerRegulator::DescribeFields(FieldList& fields) {
    fields.Add("follower", &SkeletalBoneFollowerRegulator::_follower).Required();
    fields.Add("resetRenderer", &SkeletalBoneFollowerRegulator::_resetRenderer);
}

void SkeletalBoneFollowerRegulator::DoReset() {
    if (_resetRenderer) {
        _follower->setSkeletonRenderer(nullptr);
    }
}

void SkeletalBoneFollowerRegulator::DoManagedDispose() {
    DisposeField(_follower);
}

void UISkeletalBoneFollowerRegulator::DescribeFields(FieldList& fields) {
    fields.Add("follower", &UISkeletalBoneFollowerRegulator::_follower).Required();
}

void UISkeletalBoneFollowerRegulator::DoActivate() {
    const Ref<CanvasGroup>& group = _follower->canvasGroup();
    // An absent group clears the value, so that DoReset cannot apply one left from an earlier
    // activation.
    _canvasAlpha = group ? std::optional(group->alpha()) : std::nullopt;
}

void UISkeletalBoneFollowerRegulator::DoReset() {
    if (_canvasAlpha && _follower->canvasGroup()) {
        _follower->canvasGroup()->setAlpha(*_canvasAlpha);
    }
}

void UISkeletalBoneFollowerRegulator::DoManagedDispose() {
    DisposeField(_follower);
}

}  // namespace calverin
