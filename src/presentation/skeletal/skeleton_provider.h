// The behaviour that knows the skeletons of one view, and says which of them holds an animation.
//
// An empty variant means the base skeletons. Inside a skeleton, animations are named by uid; see iso_direction.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/engine/entity_behaviour.h"
#include "presentation/skeletal/skeleton_animation.h"
#include "presentation/views/iso/iso_direction.h"

namespace platform {
class SkeletonGraphic;
}

namespace calverin {

class ISkeletalSkeletonProvider : public virtual IDisposableEntityBehaviour {
public:
    virtual bool HasSkeletonWithAnimation(std::string_view animationName, IsoDirection direction,
                                          std::string_view skeletonVariant = {}) const = 0;
    /// Shows the skeleton that holds the animation; empty when none does.
    virtual Ref<SkeletalSkeletonAnimation> GetSkeletonAnimation(std::string_view animationName, IsoDirection direction,
                                                                std::string_view skeletonVariant) = 0;
    /// Throws `InvalidOperationException` when no skeleton holds the animation.
    virtual float GetAnimationDuration(std::string_view animationName, IsoDirection direction,
                                       std::string_view skeletonVariant) const = 0;
    /// Empty while no skeleton is shown.
    virtual Ref<SkeletalSkeletonAnimation> GetCurrentSkeletonAnimation() = 0;

    /// Of all skeletons, duplicates included.
    virtual std::vector<std::string> GetAnimationUids() const = 0;
    virtual std::vector<std::string> GetAnimationNames(std::string_view skeletonVariant,
                                                       IsoDirection isoDirection) const = 0;
    virtual std::vector<std::string> GetSkeletonVariants(IsoDirection isoDirection) const = 0;
    virtual std::vector<IsoDirection> GetSupportedDirections(std::string_view skeletonVariant = {}) const = 0;

    /// Makes it the only skeleton, and shows it.
    virtual void SetSkeletonData(Ref<SkeletonData> skeletonDataAsset) = 0;
};

/// Fields: skeletons; reuseMainAnimation, to swap the data of one component in place of keeping one for each skeleton.
class SkeletalSkeletonProviderBase : public DisposableEntityBehaviour, public ISkeletalSkeletonProvider {
public:
    static void DescribeFields(FieldList& fields);
    /// The uid under which a skeleton holds the animation for that direction.
    static std::string GetFullAnimationName(std::string_view animationName, IsoDirection direction);

    bool HasSkeletonWithAnimation(std::string_view animationName, IsoDirection direction,
                                  std::string_view skeletonVariant = {}) const final;
    Ref<SkeletalSkeletonAnimation> GetSkeletonAnimation(std::string_view animationName, IsoDirection direction,
                                                        std::string_view skeletonVariant) final;
    float GetAnimationDuration(std::string_view animationName, IsoDirection direction,
                               std::string_view skeletonVariant) const final;
    Ref<SkeletalSkeletonAnimation> GetCurrentSkeletonAnimation() final;
    std::vector<std::string> GetAnimationUids() const final;

    void SetSkeletonData(Ref<SkeletonData> skeletonDataAsset) final;
    /// Replaces the skeletons, and shows the first.
    void SetSkeletonDataList(std::vector<Ref<SkeletonData>> value);
    /// May have empty slots.
    const std::vector<Ref<SkeletonData>>& skeletonDataList() const { return _skeletons; }
    bool reuseMainAnimation() const { return _reuseMainAnimation; }

protected:
    /// The component that is shown; may be empty.
    virtual Ref<SkeletonComponent> skeletonComponent() const = 0;
    /// By default the first skeleton that holds the plain name.
    virtual Ref<SkeletonData> FindSkeleton(std::string_view animationName, IsoDirection direction,
                                           std::string_view skeletonVariant) const;
    virtual bool IsOfVariant(const SkeletonData& /*skeleton*/, std::string_view /*skeletonVariant*/) const {
        return true;
    }
    /// Makes `skeletonComponent` one that shows the skeleton.
    virtual void SetCurrentSkeleton(const Ref<SkeletonData>& skeleton) = 0;

    void OnStart() override;
    void WillDispose() override;

private:
    void ReplaceSkeletonAsset(Ref<SkeletonData> skeleton);

    std::vector<Ref<SkeletonData>> _skeletons;
    bool _reuseMainAnimation = false;
    Ref<SkeletalSkeletonAnimation> _skeletalSkeletonAnimation;
};

/// For a canvas: one graphic, and neither directions nor variants. Field: skeletonGraphic.
class SkeletalSkeletonProviderUI final : public SkeletalSkeletonProviderBase {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<SkeletonGraphic>& skeletonGraphic() const { return _skeletonGraphic; }

    std::vector<std::string> GetAnimationNames(std::string_view, IsoDirection) const override {
        return GetAnimationUids();
    }
    std::vector<std::string> GetSkeletonVariants(IsoDirection) const override { return {}; }
    std::vector<IsoDirection> GetSupportedDirections(std::string_view = {}) const override {
        return {IsoDirection::None};
    }

private:
    Ref<SkeletonComponent> skeletonComponent() const override;
    void SetCurrentSkeleton(const Ref<SkeletonData>& skeleton) override;
    void WillDispose() override;

    Ref<SkeletonGraphic> _skeletonGraphic;
};

}  // namespace calverin
