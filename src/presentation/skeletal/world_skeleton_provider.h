// The skeletons of a view in the world, split by variant and direction and named accordingly:
//
//   base name + variant + "_" + direction key + "_SkeletonData"      Cat_SkeletonData, CatCoat_b_SkeletonData
#pragma once

#include "presentation/skeletal/skeleton_provider.h"

namespace platform {
class SkeletonAnimation;
}

namespace calverin {

/// Fields: skeletonAnimation (the component shown first); baseSkeletonName (by default the object's name, or that of a
/// single skeleton); treatSkeletonAsContainer, to take the first skeleton that has an animation, whatever its name.
class SkeletalSkeletonProvider final : public SkeletalSkeletonProviderBase {
public:
    static void DescribeFields(FieldList& fields);

    std::vector<std::string> GetAnimationNames(std::string_view skeletonVariant,
                                               IsoDirection isoDirection) const override;
    std::vector<std::string> GetSkeletonVariants(IsoDirection isoDirection) const override;
    std::vector<IsoDirection> GetSupportedDirections(std::string_view skeletonVariant = {}) const override;

private:
    Ref<SkeletonComponent> skeletonComponent() const override;
    Ref<SkeletonData> FindSkeleton(std::string_view animationName, IsoDirection direction,
                                   std::string_view skeletonVariant) const override;
    bool IsOfVariant(const SkeletonData& skeleton, std::string_view skeletonVariant) const override;
    void SetCurrentSkeleton(const Ref<SkeletonData>& skeleton) override;

    void OnAwake() override;
    void OnStart() override;

    std::string baseName() const;
    std::string VariantOf(const SkeletonData& skeleton) const;
    Ref<SkeletonData> GetAssetByDirection(IsoDirection direction, std::string_view skeletonVariant) const;
    Ref<SkeletonAnimation> FindOrCreateComponent(const Ref<SkeletonData>& skeleton);
    void SetShown(SkeletonAnimation& component, bool shown);
    void CoupleManualUpdate();

    bool _treatSkeletonAsContainer = false;
    Ref<SkeletonAnimation> _skeletonAnimation;
    std::string _baseSkeletonName;
};

}  // namespace calverin
