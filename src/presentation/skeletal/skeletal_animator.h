// Gives a figure's skeletons the parameters of an animator. A bool stands for the loop of its name, and the last one
// set is what plays; a trigger plays once over it; with neither, "Idle" loops. The skeletons' keyed events go to the
// custom-event receiver by name, so that a gesture can start and stop the animations of its props.
#pragma once

#include <map>

#include "presentation/skeletal/skeletal_director.h"
#include "presentation/views/animated/animator_base.h"

namespace calverin {

class ISkeletalAnimator : public virtual IAnimator {
public:
    virtual Ref<ISkeletalSkeletonProvider> skeletonProvider() = 0;
    virtual const std::string& skeletonVariant() const = 0;
    /// Stops what plays; the variant shows from the next play.
    virtual void setSkeletonVariant(std::string_view variant) = 0;
};

/// Field: skeletonProvider (by default the one on its object). It cannot play before it has started.
class SkeletalAnimator final : public AnimatorBase, public ISkeletalAnimator, public ISkeletalEventDispatcher {
public:
    static void DescribeFields(FieldList& fields);

    Ref<ISkeletalSkeletonProvider> skeletonProvider() override { return AutoSetField(_skeletonProvider); }
    const std::string& skeletonVariant() const override { return _skeletonVariant; }
    void setSkeletonVariant(std::string_view variant) override;

    bool GetBool(std::string_view paramName) const override;
    void SetBool(std::string_view paramName, bool value) override;
    float GetFloat(std::string_view paramName) const override;
    void SetFloat(std::string_view paramName, float value) override;
    void SetTrigger(std::string_view triggerName, float animationPosition = kNoPosition) override;
    void StopTrigger() override;
    void SetAnimationState(std::string_view stateName, float animationPosition) override;

    float GetAnimationDurationSeconds(std::string_view animationName) override;
    bool HasAnimation(std::string_view animationName) override;
    std::vector<std::string> GetAnimationNames(const AnimationNameFilter& filter = nullptr) const override;

    void DispatchEvent(const std::string& eventId) override { CustomAnimationDispatched(eventId); }

private:
    void DoStart() override;
    void IsoDirectionDidChange() override;
    void DoManagedDispose() override;

    Ref<SkeletalDirector> RequireDirector() const;
    float SpeedOf(std::string_view animationName) const;
    bool PlayLoop(const std::string& animationName);
    void PlayCurrentAnimation();
    bool SetDefaultAnimation();
    void PlayDefaultOrStop();
    bool PlayTrigger(const std::string& triggerName, float animationPosition);
    void OnTriggerAnimationCompleted(const Result& result);

    Ref<ISkeletalSkeletonProvider> _skeletonProvider;
    Ref<SkeletalDirector> _director;
    std::string _skeletonVariant;
    /// Those that are set, oldest first.
    std::vector<std::string> _boolParams;
    std::map<std::string, float, std::less<>> _floatParams;
    std::string _activeTrigger;
    /// Trigger plays that the director has yet to answer. An active trigger that failed to play is none.
    int _unansweredPlays = 0;
    /// The next answer is for a trigger that the animator itself has replaced.
    bool _isTriggerInterrupting = false;
};

}  // namespace calverin
