/*
 * Chooses which skeleton of a view holds a requested animation, shows it, and hands out a wrapper
 * through which it is played. A request turns name and direction into a uid, keeps the current
 * skeleton if that will do, and otherwise asks the virtual FindSkeleton for another. That one is
 * shown either by swapping the data of the single component or through SetCurrentSkeleton, which
 * derived classes define. The wrapper is cached, so whatever changes the shown component has to
 * drop it.
 */
#include "presentation/skeletal/skeleton_provider.h"

#include "core/log.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace calverin {

void SkeletalSkeletonProviderBase::DescribeFields(FieldList& fields) {
    fields.Add("skeletons", &SkeletalSkeletonProviderBase::_skeletons);
    fields.Add("reuseMainAnimation", &SkeletalSkeletonProviderBase::_reuseMainAnimation);
}

std::string SkeletalSkeletonProviderBase::GetFullAnimationName(std::string_view animationName, IsoDirection direction) {
    // Directions that GetDrawnDirection maps to the same one share a uid, and so share an
    // animation.
    return IsoViewStateNameGenerator::GetUid(RequireNotEmpty(animationName, "animationName"),
                                             IsoDirectionUtil::GetDrawnDirection(direction));
}

bool SkeletalSkeletonProviderBase::HasSkeletonWithAnimation(std::string_view animationName, IsoDirection direction,
                                                            std::string_view skeletonVariant) const {
    return FindSkeleton(RequireNotEmpty(animationName, "animationName"), direction, skeletonVariant) != nullptr;
}

Ref<SkeletalSkeletonAnimation> SkeletalSkeletonProviderBase::GetSkeletonAnimation(std::string_view animationName,
                                                                                  IsoDirection direction,
                                                                                  std::string_view skeletonVariant) {
    const std::string uid = GetFullAnimationName(animationName, direction);
    const Ref<SkeletalSkeletonAnimation> current = GetCurrentSkeletonAnimation();
    const bool currentHoldsIt = current && current->HasAnimation(uid);
    // Staying on the current skeleton avoids a needless switch when several hold the same uid.
    if (currentHoldsIt && IsOfVariant(*current->component()->skeletonData(), skeletonVariant)) {
        return current;
    }
    const Ref<SkeletonData> skeleton = FindSkeleton(animationName, direction, skeletonVariant);
    if (!skeleton) {
        // With no skeleton of the wanted variant, the current one still serves if it holds the
        // uid. If a base skeleton is shown and variant "Coat" has none for this animation, the
        // base skeleton goes on playing.
        return currentHoldsIt ? current : nullptr;
    }
    if (_reuseMainAnimation) {
        ReplaceSkeletonAsset(skeleton);
    } else {
        SetCurrentSkeleton(skeleton);
        // The cached wrapper still points to the previous component; dropping it makes the call
        // below wrap the new one. Swapping data keeps the component, so there the wrapper stays
        // usable.
        _skeletalSkeletonAnimation = nullptr;
    }
    return GetCurrentSkeletonAnimation();
}

float SkeletalSkeletonProviderBase::GetAnimationDuration(std::string_view animationName, IsoDirection direction,
                                                         std::string_view skeletonVariant) const {
    const std::string uid = GetFullAnimationName(animationName, direction);
    const Ref<SkeletonData> skeleton = FindSkeleton(animationName, direction, skeletonVariant);
    // The clip is looked up by uid even after a skeleton was found, because the base FindSkeleton
    // matches the plain name only. A skeleton without that uid fails in the same way as no
    // skeleton. Nothing shown changes here.
    const SkeletonClip* animation = skeleton ? skeleton->FindAnimation(uid) : nullptr;
    if (!animation) {
        throw InvalidOperationException(
            Concat("Can't get duration: skeleton for animation <", animationName, "> not found. Direction: ", direction,
                   ", skeletonVariant: ", skeletonVariant.empty() ? "null" : skeletonVariant));
    }
    return animation->duration;
}

Ref<SkeletalSkeletonAnimation> SkeletalSkeletonProviderBase::GetCurrentSkeletonAnimation() {
    if (!_skeletalSkeletonAnimation) {
        // Validity is tested first because the wrapper's constructor throws without an animation
        // state. A failed attempt caches nothing, so a later call tries again.
        if (const Ref<SkeletonComponent> component = skeletonComponent(); component && component->isValid()) {
            _skeletalSkeletonAnimation = Make<SkeletalSkeletonAnimation>(component);
        }
    }
    return _skeletalSkeletonAnimation;
}

std::vector<std::string> SkeletalSkeletonProviderBase::GetAnimationUids() const {
    std::vector<std::string> uids;
    for (const Ref<SkeletonData>& skeleton : _skeletons) {
        if (skeleton) {
            for (const SkeletonClip& animation : skeleton->animations()) {
                uids.push_back(animation.name);
            }
        }
    }
    return uids;
}

void SkeletalSkeletonProviderBase::SetSkeletonData(Ref<SkeletonData> skeletonDataAsset) {
    SetSkeletonDataList({Require(std::move(skeletonDataAsset), "skeletonDataAsset")});
}

void SkeletalSkeletonProviderBase::SetSkeletonDataList(std::vector<Ref<SkeletonData>> value) {
    // The check for an empty list must come first, since front() on an empty vector is undefined.
    _skeletons = RequireNotEmpty(std::move(value), "value");
    ReplaceSkeletonAsset(Require(_skeletons.front(), "skeletonAsset"));
}

Ref<SkeletonData> SkeletalSkeletonProviderBase::FindSkeleton(std::string_view animationName, IsoDirection,
                                                             std::string_view) const {
    // List order decides when several skeletons hold the same name; direction and variant play no
    // part.
    for (const Ref<SkeletonData>& skeleton : _skeletons) {
        if (skeleton && skeleton->FindAnimation(animationName)) {
            return skeleton;
        }
    }
    return nullptr;
}

void SkeletalSkeletonProviderBase::OnStart() {
    if (!GetCurrentSkeletonAnimation()) {
        ULog::Error(name() + " skeleton animation is not set!");
    }
}

void SkeletalSkeletonProviderBase::WillDispose() {
    _skeletons.clear();
    _skeletalSkeletonAnimation = nullptr;
}

void SkeletalSkeletonProviderBase::ReplaceSkeletonAsset(Ref<SkeletonData> skeleton) {
    if (const Ref<SkeletonComponent> component = skeletonComponent()) {
        component->setSkeletonData(std::move(skeleton));
        // Initialize has to follow the new data, so that the component is built from it. The
        // update by zero then poses it at once without advancing time.
        component->Initialize(true);
        component->Update(0);
    }
}

void SkeletalSkeletonProviderUI::DescribeFields(FieldList& fields) {
    SkeletalSkeletonProviderBase::DescribeFields(fields);
    fields.Add("skeletonGraphic", &SkeletalSkeletonProviderUI::_skeletonGraphic).Required();
}

Ref<SkeletonComponent> SkeletalSkeletonProviderUI::skeletonComponent() const {
    return _skeletonGraphic;
}

void SkeletalSkeletonProviderUI::SetCurrentSkeleton(const Ref<SkeletonData>& /*skeleton*/) {
    // Reached when another skeleton in the list holds the animation and reuseMainAnimation is off,
    // so a canvas with several skeletons needs that field on.
    throw NotImplementedException("Multiple skeletons are not supported");
}

void SkeletalSkeletonProviderUI::WillDispose() {
    SkeletalSkeletonProviderBase::WillDispose();
    _skeletonGraphic = nullptr;
}

}  // namespace calverin
