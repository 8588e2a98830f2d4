/*
 * Moves an object along with a bone, one step in each late update. Initialize takes up the
 * skeleton component and caches the bone, and runs again whenever the component reports a rebuild.
 * Follow then copies alpha, placement and scale, in that order, from the cached bone. The two
 * final classes supply the component, and adjust units or rotation for the world or the canvas.
 */
#include "presentation/skeletal/followers/bone_follower.h"

#include "core/log.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/canvas/canvas_group.h"
#include "presentation/animation/animation_util.h"
#include "presentation/skeletal/skeleton_animation.h"
#include "presentation/skeletal/skeleton_provider.h"

namespace calverin {
namespace {

bool IsMirrored(const SceneObject* object) {
    // A negative determinant means an odd number of flips: scale (-1, 1) is mirrored, whereas (-1,
    // -1) is only a half turn. An object without a parent passes null and counts as not mirrored.
    return object && glm::determinant(glm::mat2(object->localToWorld())) < 0;
}

}  // namespace

void SkeletalBoneFollowerBase::DescribeFields(FieldList& fields) {
    using Follower = SkeletalBoneFollowerBase;
    fields.Add("boneName", &Follower::_boneName);
    fields.Add("alphaRenderer", &Follower::alphaRenderer);
    fields.Add("alphaSkeletonRenderer", &Follower::alphaSkeletonRenderer);
    fields.Add("followSlotAlpha", &Follower::followSlotAlpha);
    fields.Add("isDisableOnLateUpdate", &Follower::isDisableOnLateUpdate);
    fields.Add("referenceScale", &Follower::referenceScale);
    fields.Add("followXYPosition", &Follower::followXYPosition);
    fields.Add("followZPosition", &Follower::followZPosition);
    fields.Add("followBoneRotation", &Follower::followBoneRotation);
    fields.Add("followSkeletonFlip", &Follower::followSkeletonFlip);
    fields.Add("followLocalScale", &Follower::followLocalScale);
    fields.Add("initializeOnAwake", &Follower::initializeOnAwake);
}

bool SkeletalBoneFollowerBase::SetBone(std::string_view targetName) {
    // The old bone is let go even if the new name is unknown. The stored name then stays as it
    // was, and the next Follow looks that one up again.
    _bone = !targetName.empty() && skeleton() ? skeleton()->FindBone(targetName) : nullptr;
    if (_bone || targetName.empty()) {
        // Follow passes _boneName itself as the target, so a separate string is made before the
        // assignment.
        _boneName = std::string(targetName);
    } else {
        ULog::Error(Concat("Bone not found: ", targetName));
    }
    return _bone != nullptr;
}

// Unlike SetBone, it logs nothing for a bone that isn't found; Follow does so later through
// SetBone.
void SkeletalBoneFollowerBase::Initialize() {
    const Ref<Skeleton> followed = skeleton();
    // A component that has no skeleton yet is not listened to. _followed then stays empty, which
    // makes Follow initialise again at its next step.
    ListenTo(followed ? skeletonComponent() : nullptr);
    _bone = followed && !_boneName.empty() ? followed->FindBone(_boneName) : nullptr;
}

void SkeletalBoneFollowerBase::Follow() {
    // The request works once: the flag is cleared as it is read, so a follower that is enabled
    // again follows as before.
    if (std::exchange(isDisableOnLateUpdate, false)) {
        setEnabled(false);
    } else if (!_followed) {
        // This step only initialises; the object is first moved in the next one.
        Initialize();
    } else if (_bone || SetBone(_boneName)) {
        FollowAlpha();
        if (const SceneObject& skeletonObject = As<Behaviour>(_followed.Lock())->object();
            !skeletonObject.isDestroyed()) {
            FollowPlacement(skeletonObject);
            FollowScale();
        }
    }
}

std::optional<float> SkeletalBoneFollowerBase::GetSlotAlpha() const {
    if (const Ref<Skeleton> followed = skeleton()) {
        for (const Slot& slot : followed->slots()) {
            // Slots are searched in the skeleton's own order, and a bone without a slot gives no
            // value, which leaves the targets' alpha alone.
            if (slot.bone == _bone.get()) {
                return Clamp01(slot.pose.color.a);
            }
        }
    }
    return std::nullopt;
}

void SkeletalBoneFollowerBase::OnAwake() {
    if (initializeOnAwake) {
        Initialize();
    }
}

void SkeletalBoneFollowerBase::DoDispose() {
    // An empty name clears both the name and the bone without an error line.
    SetBone({});
    // Without this, a later rebuild would still call Initialize on the disposed follower.
    ListenTo(nullptr);
    alphaRenderer = nullptr;
    alphaSkeletonRenderer = nullptr;
}

Ref<Skeleton> SkeletalBoneFollowerBase::skeleton() const {
    const Ref<SkeletonComponent> component = skeletonComponent();
    return component ? component->skeleton() : nullptr;
}

void SkeletalBoneFollowerBase::ListenTo(const Ref<SkeletonComponent>& component) {
    if (const Ref<SkeletonComponent> previous = _followed.Lock()) {
        // Removed before it is added again, so that initialising twice with the same component
        // leaves a single subscription.
        previous->rebuilt().Remove(Bind<&SkeletalBoneFollowerBase::Initialize>(this));
    }
    _followed = component;
    if (component) {
        component->rebuilt().Add(Bind<&SkeletalBoneFollowerBase::Initialize>(this));
    }
}

void SkeletalBoneFollowerBase::FollowAlpha() {
    const std::optional<float> alpha = followSlotAlpha ? GetSlotAlpha() : std::nullopt;
    if (alpha && alphaRenderer) {
        AnimationUtil::SetMaterialAlpha(*alphaRenderer, *alpha);
    }
    if (alpha && alphaSkeletonRenderer) {
        AnimationUtil::SetSkeletonAlpha(*alphaSkeletonRenderer, *alpha);
    }
}

// From a bone at (3, 4, 0) and an object at (1, 2, 5), following only x and y gives (3, 4, 5), and
// following only z gives (1, 2, 0).
Vec3 SkeletalBoneFollowerBase::KeepUnfollowedAxes(const Vec3& bonePosition, const Vec3& current) const {
    return {Vec2(followXYPosition ? bonePosition : current), followZPosition ? 0 : current.z};
}

void SkeletalBoneFollowerBase::FollowPlacement(const SceneObject& skeletonObject) {
    SceneObject& follower = object();
    // At a scale of 100, a bone at (0.5, 1) is taken to (50, 100).
    const Vec3 bonePosition(_bone->worldPosition() * GetScale(), 0);
    const float correction = GetRotationCorrection(*_bone);
    // A direct child shares the space in which the bone is given, so the values can be set as
    // local ones. Any other object has to go through world space.
    if (follower.parent() == &skeletonObject) {
        follower.setLocalPosition(KeepUnfollowedAxes(bonePosition, follower.localPosition()));
        if (followBoneRotation) {
            follower.setLocalEulerAngles({0, 0, _bone->worldRotation() + correction});
        }
        return;
    }
    follower.setPosition(KeepUnfollowedAxes(skeletonObject.TransformPoint(bonePosition), follower.position()));
    if (followBoneRotation) {
        // Under a mirrored parent angles turn the other way. With the skeleton at 10 degrees, a
        // bone at 30 and no correction, the object gets -20 instead of 40.
        const float boneRotation = IsMirrored(follower.parent()) ? -_bone->worldRotation() : _bone->worldRotation();
        follower.setEulerAngles(skeletonObject.eulerAngles() + Vec3(0, 0, boneRotation + correction));
    }
}

void SkeletalBoneFollowerBase::FollowScale() {
    const bool hasReferenceScale = referenceScale != Vec3(0);
    // With all three off, the object keeps its own scale. If one is on, the scale is written anew
    // at each step and starts from 1, so a lasting size has to come from referenceScale.
    if (!followLocalScale && !followSkeletonFlip && !hasReferenceScale) {
        return;
    }
    Vec3 scale = followLocalScale ? Vec3(_bone->local.scaleX, _bone->local.scaleY, 1) : Vec3(1);
    // Only an odd flip counts, as two negative scales cancel out. A bone scale of (2, 3) on a
    // flipped skeleton, with rotation followed and a reference of (0.5, 0.5, 1), ends as (1, -1.5,
    // 1).
    if (followSkeletonFlip && skeleton()->scaleX() * skeleton()->scaleY() < 0) {
        // With the bone's rotation, which a flip has turned about already, the other axis; without it, the mirror
        // image, as the skeleton shows its own pictures.
        (followBoneRotation ? scale.y : scale.x) *= -1;
    }
    object().setLocalScale(hasReferenceScale ? scale * referenceScale : scale);
}

void SkeletalBoneFollower::DescribeFields(FieldList& fields) {
    SkeletalBoneFollowerBase::DescribeFields(fields);
    fields.Add("skeletonRenderer", &SkeletalBoneFollower::_skeletonRenderer);
    fields.Add("skeletonProvider", &SkeletalBoneFollower::_skeletonProvider);
}

void SkeletalBoneFollower::setSkeletonRenderer(const Ref<SkeletonAnimation>& renderer) {
    _skeletonRenderer = renderer;
    Initialize();
}

void SkeletalBoneFollower::Follow() {
    // Checked before the base step, so that a skeleton that has just come into view is followed
    // within the same frame.
    if (_skeletonProvider && !isFollowing(skeletonComponent())) {
        Initialize();
    }
    SkeletalBoneFollowerBase::Follow();
}

Ref<SkeletonComponent> SkeletalBoneFollower::skeletonComponent() const {
    // A living provider takes precedence over the renderer, even while it shows nothing.
    if (const Ref<ISkeletalSkeletonProvider> provider = _skeletonProvider.Lock()) {
        const Ref<SkeletalSkeletonAnimation> shown = provider->GetCurrentSkeletonAnimation();
        return shown ? shown->component() : nullptr;
    }
    return skeletonRenderer();
}

float SkeletalBoneFollower::GetRotationCorrection(const Bone& bone) const {
    // A negative scale has turned the bone's axis about already, and copying the scale would do so again.
    return followLocalScale && bone.local.scaleX < 0 ? 180 : 0;
}

void UISkeletalBoneFollower::DescribeFields(FieldList& fields) {
    SkeletalBoneFollowerBase::DescribeFields(fields);
    fields.Add("skeletonGraphic", &UISkeletalBoneFollower::_skeletonGraphic);
    fields.Add("canvasGroup", &UISkeletalBoneFollower::_canvasGroup);
}

void UISkeletalBoneFollower::setSkeletonGraphic(const Ref<SkeletonGraphic>& graphic) {
    _skeletonGraphic = graphic;
    Initialize();
}

void UISkeletalBoneFollower::setCanvasGroup(Ref<CanvasGroup> group) {
    _canvasGroup = std::move(group);
    Initialize();
}

void UISkeletalBoneFollower::Follow() {
    // The base step comes first, as it may look the bone up anew. The group gets its alpha even in
    // a step that only initialises or disables the follower.
    SkeletalBoneFollowerBase::Follow();
    if (const std::optional<float> alpha = followSlotAlpha && _canvasGroup ? GetSlotAlpha() : std::nullopt) {
        _canvasGroup->setAlpha(*alpha);
    }
}

Ref<SkeletonComponent> UISkeletalBoneFollower::skeletonComponent() const {
    return skeletonGraphic();
}

float UISkeletalBoneFollower::GetScale() const {
    // A graphic draws its skeleton enlarged by this factor, so bone positions need it to match the
    // canvas.
    return SkeletonGraphic::referencePixelsPerUnit();
}

void UISkeletalBoneFollower::DoManagedDispose() {
    _skeletonGraphic = nullptr;
    _canvasGroup = nullptr;
}

}  // namespace calverin
