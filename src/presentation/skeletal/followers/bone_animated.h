// An animated view that lets other objects ride on its bones for the length of each animation.
#pragma once

#include <deque>

#include "presentation/animation/animated.h"
#include "presentation/skeletal/followers/follower_regulator.h"

namespace calverin {

class ISkeletalBoneAnimated : public virtual IAnimated {
public:
    /// Whether the riders go back to their own places afterwards.
    virtual bool isResetFollowerParams() const = 0;
    virtual void setResetFollowerParams(bool value) = 0;
    /// Whether the wrapped view is active only while it plays.
    virtual bool isDeactivateAnimation() const = 0;
    virtual void setDeactivateAnimation(bool value) = 0;
};

/// Wraps a scene view or a canvas element; the user interface derives its own form from it.
/// Fields: animated, regulators, resetFollowerParams (true), deactivateAnimation.
class SkeletalBoneAnimated : public View, public virtual ISkeletalBoneAnimated {
public:
    static void DescribeFields(FieldList& fields);

    bool isResetFollowerParams() const override { return _resetFollowerParams; }
    void setResetFollowerParams(bool value) override { _resetFollowerParams = value; }
    bool isDeactivateAnimation() const override { return _deactivateAnimation; }
    void setDeactivateAnimation(bool value) override { _deactivateAnimation = value; }
    void SetRegulators(std::vector<Ref<ISkeletalBoneFollowerRegulator>> regulators) {
        _regulators = std::move(regulators);
    }

    std::string currentAnimationName() const override { return _animated->currentAnimationName(); }
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) override;
    void Stop() override;
    bool HasAnimation(std::string_view animationName) override { return _animated->HasAnimation(animationName); }

protected:
    const Ref<IAnimatedBehaviour>& animated() const { return _animated; }

    void DoManagedDispose() override;

private:
    void AnimationWillStart();
    void AnimationDidComplete();
    void OnPlayDidComplete(const Result& result);
    void CompleteIfIdle();

    Ref<IAnimatedBehaviour> _animated;
    std::vector<Ref<ISkeletalBoneFollowerRegulator>> _regulators;
    bool _resetFollowerParams = true;
    bool _deactivateAnimation = false;
    bool _isInLoopAnimation = false;
    /// One for each single play that has not ended, oldest first; some are empty.
    std::deque<DidComplete> _onPlayDidCompleteQueue;
};

}  // namespace calverin
