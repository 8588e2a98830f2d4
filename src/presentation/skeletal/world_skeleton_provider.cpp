/*
 * Picks skeletons for a view in the world by their asset names, which carry a base name, a variant
 * and a direction key. A request is turned into the expected short name and compared with the
 * list, unless the skeletons are treated as containers, where the base class searches them by
 * plain animation name. Each skeleton shown through SetCurrentSkeleton gets its own component,
 * which is found again or created, and the previous one is hidden. The base name underlies the
 * variant and asset lookups, so it is settled on awake.
 */
#include "presentation/skeletal/world_skeleton_provider.h"

#include "core/log.h"
#include "platform/scene/fields.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "resources/resource_variant.h"

namespace calverin {
namespace {

constexpr char kSkeletonNamePartsSeparator = '_';
constexpr std::string_view kSkeletonDataSuffix = "_SkeletonData";

std::string WithoutSuffix(std::string text, std::string_view suffix) {
    if (text.ends_with(suffix)) {
        text.resize(text.size() - suffix.size());
    }
    return text;
}

/// "CatCoat_b" for "CatCoat_b_SkeletonData@x2".
std::string ShortNameOf(const SkeletonData& skeleton) {
    // The resource variant must go first: "CatCoat_b_SkeletonData@x2" does not end with the data
    // suffix until "@x2" is removed.
    return WithoutSuffix(ResourceVariantHelper::RemoveVariant(skeleton.name()), kSkeletonDataSuffix);
}

/// The base name and the variant.
std::string FirstPartOf(const SkeletonData& skeleton) {
    const std::string name = ShortNameOf(skeleton);
    // Without a separator, find yields npos and the whole name is taken.
    return name.substr(0, name.find(kSkeletonNamePartsSeparator));
}

IsoDirection DirectionOf(const SkeletonData& skeleton) {
    const std::string name = ShortNameOf(skeleton);
    const size_t separator = name.find(kSkeletonNamePartsSeparator);
    // The key is everything after the first separator, "b" for "CatCoat_b".
    return separator == std::string::npos ? IsoDirection::None : IsoDirectionUtil::ByKey(name.substr(separator + 1));
}

}  // namespace

void SkeletalSkeletonProvider::DescribeFields(FieldList& fields) {
    SkeletalSkeletonProviderBase::DescribeFields(fields);
    fields.Add("treatSkeletonAsContainer", &SkeletalSkeletonProvider::_treatSkeletonAsContainer);
    fields.Add("skeletonAnimation", &SkeletalSkeletonProvider::_skeletonAnimation);
    fields.Add("baseSkeletonName", &SkeletalSkeletonProvider::_baseSkeletonName);
}

std::vector<std::string> SkeletalSkeletonProvider::GetAnimationNames(std::string_view skeletonVariant,
                                                                     IsoDirection isoDirection) const {
    std::vector<std::string> names;
    for (const Ref<SkeletonData>& skeleton : skeletonDataList()) {
        // The direction is compared as given, without GetDrawnDirection, so only skeletons named
        // for exactly that direction count.
        if (skeleton && DirectionOf(*skeleton) == isoDirection && VariantOf(*skeleton) == skeletonVariant) {
            for (const SkeletonClip& animation : skeleton->animations()) {
                names.push_back(IsoViewStateNameGenerator::GetStateName(animation.name));
            }
        }
    }
    return names;
}

std::vector<std::string> SkeletalSkeletonProvider::GetSkeletonVariants(IsoDirection isoDirection) const {
    std::vector<std::string> variants;
    for (const Ref<SkeletonData>& skeleton : skeletonDataList()) {
        // Base skeletons have an empty variant and are left out. A variant is listed once for each
        // skeleton that matches.
        if (skeleton && DirectionOf(*skeleton) == isoDirection && !VariantOf(*skeleton).empty()) {
            variants.push_back(VariantOf(*skeleton));
        }
    }
    return variants;
}

std::vector<IsoDirection> SkeletalSkeletonProvider::GetSupportedDirections(std::string_view skeletonVariant) const {
    std::vector<IsoDirection> directions = EnumValues<IsoDirection>();
    // The lookup goes through GetDrawnDirection, so a direction without a skeleton of its own
    // stays in the list if the one it maps to has a skeleton.
    std::erase_if(directions, [&](IsoDirection direction) { return !GetAssetByDirection(direction, skeletonVariant); });
    return directions;
}

Ref<SkeletonComponent> SkeletalSkeletonProvider::skeletonComponent() const {
    return _skeletonAnimation;
}

Ref<SkeletonData> SkeletalSkeletonProvider::FindSkeleton(std::string_view animationName, IsoDirection direction,
                                                         std::string_view skeletonVariant) const {
    if (_treatSkeletonAsContainer) {
        return SkeletalSkeletonProviderBase::FindSkeleton(animationName, direction, skeletonVariant);
    }
    const Ref<SkeletonData> skeleton = GetAssetByDirection(direction, skeletonVariant);
    // A matching asset name is not enough: the skeleton must also hold the uid, or the caller is
    // told that there is none.
    return skeleton && skeleton->FindAnimation(GetFullAnimationName(animationName, direction)) ? skeleton : nullptr;
}

bool SkeletalSkeletonProvider::IsOfVariant(const SkeletonData& skeleton, std::string_view skeletonVariant) const {
    // A container is accepted for any variant, so a variant alone never makes GetSkeletonAnimation
    // leave the current skeleton.
    return _treatSkeletonAsContainer || VariantOf(skeleton) == skeletonVariant;
}

void SkeletalSkeletonProvider::SetCurrentSkeleton(const Ref<SkeletonData>& skeleton) {
    // Obtained before the old component is hidden, so a failure here leaves the view as it was.
    // Hiding before showing also matters: if both are the same component, it ends up shown.
    const Ref<SkeletonAnimation> next = FindOrCreateComponent(skeleton);
    if (_skeletonAnimation) {
        SetShown(*_skeletonAnimation, false);
    }
    _skeletonAnimation = next;
    SetShown(*next, true);
    CoupleManualUpdate();
}

void SkeletalSkeletonProvider::OnAwake() {
    // Settled now, since the game may rename the object later.
    _baseSkeletonName = baseName();
}

void SkeletalSkeletonProvider::OnStart() {
    SkeletalSkeletonProviderBase::OnStart();
    const std::vector<Ref<SkeletonData>>& skeletons = skeletonDataList();
    if (skeletons.empty()) {
        ULog::Error(name() + " skeletons are not set!");
    } else if (std::find(skeletons.begin(), skeletons.end(), nullptr) != skeletons.end()) {
        ULog::Error(name() + " skeletons have empty slots!");
    }
}

std::string SkeletalSkeletonProvider::baseName() const {
    // A configured name wins over the object's name, so "Cat(Clone)" counts as "Cat" only when the
    // field is empty.
    const std::string base = _baseSkeletonName.empty()
                                 ? ResourceVariantHelper::RemoveVariant(WithoutSuffix(name(), "(Clone)"))
                                 : _baseSkeletonName;
    const std::vector<Ref<SkeletonData>>& skeletons = skeletonDataList();
    // A sole skeleton with an unrelated name supplies the base itself: for an object "Hero" with
    // just "CatCoat_b_SkeletonData", the base is "CatCoat" and the variant is empty. This is
    // tested on each call, so it also holds for a skeleton set after awake.
    const bool hasOneOfAnotherName = skeletons.size() == 1 && skeletons[0] && !skeletons[0]->name().starts_with(base);
    return hasOneOfAnotherName ? FirstPartOf(*skeletons[0]) : base;
}

std::string SkeletalSkeletonProvider::VariantOf(const SkeletonData& skeleton) const {
    const std::string firstPart = FirstPartOf(skeleton);
    const std::string base = baseName();
    // With base "Cat", the first part "CatCoat" gives "Coat" and "Cat" gives an empty variant. A
    // name that does not start with the base also counts as having no variant.
    return firstPart.starts_with(base) ? firstPart.substr(base.size()) : std::string();
}

Ref<SkeletonData> SkeletalSkeletonProvider::GetAssetByDirection(IsoDirection direction,
                                                                std::string_view skeletonVariant) const {
    // Base and variant are joined without a separator, "Cat" and "Coat" to "CatCoat", to match the
    // first part of the asset name. The comparison below is exact, and the first match in the list
    // wins.
    const std::string wanted = IsoViewStateNameGenerator::GetUid(Concat(baseName(), skeletonVariant),
                                                                 IsoDirectionUtil::GetDrawnDirection(direction));
    for (const Ref<SkeletonData>& skeleton : skeletonDataList()) {
        if (skeleton && ShortNameOf(*skeleton) == wanted) {
            return skeleton;
        }
    }
    return nullptr;
}

Ref<SkeletonAnimation> SkeletalSkeletonProvider::FindOrCreateComponent(const Ref<SkeletonData>& skeleton) {
    for (const Ref<SkeletonAnimation>& component :
         object().GetComponentsInChildren<SkeletonAnimation>(Inactive::Include)) {
        if (component->skeletonData() == skeleton) {
            return component;
        }
    }
    Ref<SkeletonAnimation> component =
        object().CreateChild(ShortNameOf(*skeleton))->AddComponent<SkeletonAnimation>(skeleton);
    // A new component takes over the sorting of the one still shown, so that the switch keeps the
    // view's drawing order. A component found above keeps its own sorting.
    if (_skeletonAnimation) {
        component->setSortingLayerName(_skeletonAnimation->sortingLayerName());
        component->setSortingOrder(_skeletonAnimation->sortingOrder());
    }
    return component;
}

void SkeletalSkeletonProvider::SetShown(SkeletonAnimation& component, bool shown) {
    // Deactivating the provider's own object would hide the whole view.
    if (&component.object() == &object()) {
        component.setEnabled(shown);
    } else {
        component.object().SetActive(shown);
    }
}

void SkeletalSkeletonProvider::CoupleManualUpdate() {
    // Repeated at each switch, because the view has to be given the component that is now shown. A
    // component of another type needs no coupling.
    const Ref<ManualUpdateAnimation> animation = TryAs<ManualUpdateAnimation>(_skeletonAnimation);
    if (!animation) {
        return;
    }
    if (const Ref<IGameplayAnimatedView> view = GetComponent<IGameplayAnimatedView>()) {
        view->SetManualUpdateAnimation(animation);
    } else {
        LogUtil::Warn("Expected gameplay animated view not found: " + name() + ", null", typeName());
    }
}

}  // namespace calverin
