// Behaviours that, after all updates of a frame, copy a bone's place, rotation, scale and transparency to their object.
#pragma once

#include <memory>
#include <optional>

#include "app/engine/entity_behaviour.h"

namespace platform {
struct Bone;
class CanvasGroup;
class Renderer;
class Skeleton;
class SkeletonAnimation;
class SkeletonComponent;
class SkeletonGraphic;
}  // namespace platform

namespace calverin {

class ISkeletalSkeletonProvider;

class ISkeletalBoneFollower : public virtual IBehaviour {};

/// Its template fields are the public members and boneName.
class SkeletalBoneFollowerBase : public DisposableEntityBehaviour, public ISkeletalBoneFollower {
public:
    static void DescribeFields(FieldList& fields);

    const std::string& boneName() const { return _boneName; }
    /// The bone is looked up when the follower is next initialised.
    void SetBoneName(std::string value) { _boneName = std::move(value); }
    /// An empty name lets go of the bone; an unknown one also gives an error line. Tells whether there now is a bone.
    bool SetBone(std::string_view targetName);

    /// Takes up the skeleton, and looks the bone up anew.
    void Initialize();
    /// The step of each frame.
    virtual void Follow();
    /// Of the first slot on the bone.
    std::optional<float> GetSlotAlpha() const;

    /// What takes the slot's alpha: the first on its material, the second on its skeleton.
    Ref<Renderer> alphaRenderer;
    Ref<SkeletonAnimation> alphaSkeletonRenderer;
    bool followSlotAlpha = true;
    /// Makes the next step disable the follower in place of following.
    bool isDisableOnLateUpdate = false;
    /// Multiplied into the followed scale, unless it is zero.
    Vec3 referenceScale{0};
    bool followXYPosition = true;
    /// Puts the object at z 0.
    bool followZPosition = true;
    bool followBoneRotation = true;
    bool followSkeletonFlip = true;
    bool followLocalScale = false;
    bool initializeOnAwake = true;

protected:
    /// May be empty.
    virtual Ref<SkeletonComponent> skeletonComponent() const = 0;
    bool isFollowing(const Ref<SkeletonComponent>& component) const { return _followed.Lock() == component; }
    /// The skeleton object's units for each unit of a bone's position.
    virtual float GetScale() const { return 1; }
    /// Degrees that are added to the bone's rotation.
    virtual float GetRotationCorrection(const Bone& /*bone*/) const { return 0; }

    void OnAwake() override;
    void DoDispose() override;

private:
    void OnLateUpdate() override { Follow(); }

    Ref<Skeleton> skeleton() const;
    void ListenTo(const Ref<SkeletonComponent>& component);
    void FollowAlpha();
    Vec3 KeepUnfollowedAxes(const Vec3& bonePosition, const Vec3& current) const;
    void FollowPlacement(const SceneObject& skeletonObject);
    void FollowScale();

    std::string _boneName;
    std::shared_ptr<const Bone> _bone;
    /// What the follower was last initialised with; empty while it is not valid.
    Weak<SkeletonComponent> _followed;
};

/// In the world. Fields: skeletonRenderer; or skeletonProvider, for a view that shows another skeleton for each
/// direction, whose shown one the follower then takes up as it changes.
class SkeletalBoneFollower final : public SkeletalBoneFollowerBase {
public:
    static void DescribeFields(FieldList& fields);

    Ref<SkeletonAnimation> skeletonRenderer() const { return _skeletonRenderer.Lock(); }
    /// Initialises the follower again.
    void setSkeletonRenderer(const Ref<SkeletonAnimation>& renderer);

    void Follow() override;

private:
    Ref<SkeletonComponent> skeletonComponent() const override;
    float GetRotationCorrection(const Bone& bone) const override;
    void DoManagedDispose() override {
        _skeletonRenderer = nullptr;
        _skeletonProvider = nullptr;
    }

    Weak<SkeletonAnimation> _skeletonRenderer;
    Weak<ISkeletalSkeletonProvider> _skeletonProvider;
};

/// On a canvas. Fields: skeletonGraphic; canvasGroup, which takes the slot's alpha.
class UISkeletalBoneFollower final : public SkeletalBoneFollowerBase {
public:
    static void DescribeFields(FieldList& fields);

    Ref<SkeletonGraphic> skeletonGraphic() const { return _skeletonGraphic.Lock(); }
    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }
    /// Both initialise the follower again.
    void setSkeletonGraphic(const Ref<SkeletonGraphic>& graphic);
    void setCanvasGroup(Ref<CanvasGroup> group);

    void Follow() override;

private:
    Ref<SkeletonComponent> skeletonComponent() const override;
    float GetScale() const override;
    void DoManagedDispose() override;

    Weak<SkeletonGraphic> _skeletonGraphic;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace calverin
