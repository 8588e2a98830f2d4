// Switches the bone follower on its object on for an animation, and afterwards puts back what it changed.
#pragma once

#include "presentation/skeletal/followers/bone_follower.h"

namespace calverin {

/// All but `Deactivate` throw without a follower.
class ISkeletalBoneFollowerRegulator : public virtual IDisposableEntityBehaviour {
public:
    virtual void Activate() = 0;
    virtual void Activate(std::string_view bone) = 0;
    /// Without `resetParams` the object stays where the bone left it.
    virtual void Deactivate(bool resetParams = true) = 0;
    virtual void SetBone(std::string_view boneName) = 0;
    virtual void SetReferenceScale(const Vec3& value) = 0;
};

class SkeletalBoneFollowerRegulatorBase : public DisposableEntityBehaviour, public ISkeletalBoneFollowerRegulator {
public:
    void Activate() final;
    void Activate(std::string_view bone) final;
    void Deactivate(bool resetParams = true) final;
    void SetBone(std::string_view boneName) final { RequireFollower()->SetBone(boneName); }
    void SetReferenceScale(const Vec3& value) final { RequireFollower()->referenceScale = value; }

protected:
    virtual Ref<SkeletalBoneFollowerBase> GetFollower() const = 0;
    virtual void DoActivate() {}
    virtual void DoReset() {}

    void DoDispose() override { _saved.reset(); }

private:
    struct SavedParams {
        Vec3 localPosition;
        Vec3 localScale;
        Quat localRotation;
        std::optional<float> alpha;
        std::optional<float> skeletonAlpha;
    };

    Ref<SkeletalBoneFollowerBase> RequireFollower() const;
    SavedParams Save(const SkeletalBoneFollowerBase& follower) const;
    void Restore(const SkeletalBoneFollowerBase& follower, const SavedParams& saved);

    std::optional<SavedParams> _saved;
};

/// Fields: follower; resetRenderer (true), which makes a reset also let go of the followed skeleton.
class SkeletalBoneFollowerRegulator final : public SkeletalBoneFollowerRegulatorBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    Ref<SkeletalBoneFollowerBase> GetFollower() const override { return _follower; }
    void DoReset() override;
    void DoManagedDispose() override;

    Ref<SkeletalBoneFollower> _follower;
    bool _resetRenderer = true;
};

/// Field: follower.
class UISkeletalBoneFollowerRegulator final : public SkeletalBoneFollowerRegulatorBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    Ref<SkeletalBoneFollowerBase> GetFollower() const override { return _follower; }
    void DoActivate() override;
    void DoReset() override;
    void DoManagedDispose() override;

    Ref<UISkeletalBoneFollower> _follower;
    std::optional<float> _canvasAlpha;
};

}  // namespace calverin
