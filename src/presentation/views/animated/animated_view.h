// Views whose animations are those of a skeleton, played without a direction.
#pragma once

#include "presentation/skeletal/manual_update_animation.h"
#include "presentation/skeletal/skeletal_director.h"

namespace calverin {

/// Field: skeletonProvider. A play with a callback always starts from the beginning.
class AnimatedView : public View, public virtual IAnimatedView, public AnimationEventRelay {
public:
    static void DescribeFields(FieldList& fields);

    /// Made on first use; empty without a provider.
    Ref<SkeletalDirector> director();
    /// The director if one has been made or set; makes none.
    const Ref<SkeletalDirector>& directorIfMade() const { return _director; }
    void setDirector(Ref<SkeletalDirector> director);
    void SetSkeletonProvider(Ref<ISkeletalSkeletonProvider> provider) { _skeletonProvider = std::move(provider); }
    virtual void SetSkin(std::string_view skinName);

    std::string currentAnimationName() const override;
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) override;
    void Stop() override;
    bool HasAnimation(std::string_view animationName) override;

    std::string ToString() const override { return DefaultToString("AnimatedView"); }

protected:
    /// Makes this view the one that hears the director's events.
    virtual void WillPlay(SkeletalDirector& director);

    void DoManagedDispose() override;

private:
    Ref<SkeletalDirector> RequireDirector();
    Ref<SkeletalDirector> DirectorForPlay();
    std::string NameOrSingle(std::string_view animationName);

    Ref<ISkeletalSkeletonProvider> _skeletonProvider;
    Ref<SkeletalDirector> _director;
    std::string _skinName;
};

/// For the board, whose systems advance it. Field: manualUpdateAnimation.
class GameplayAnimatedView : public AnimatedView, public virtual IGameplayAnimatedView {
public:
    static void DescribeFields(FieldList& fields);

    void SetManualUpdateAnimation(Ref<ManualUpdateAnimation> animation) override;
    void ScheduleUpdate(float deltaSeconds) override;

private:
    Ref<ManualUpdateAnimation> _manualUpdateAnimation;
};

}  // namespace calverin
