// Named animations over an animator: a single play is a trigger, and a loop is a bool parameter.
#pragma once

#include <optional>

#include "presentation/animation/animator.h"

namespace calverin {

/// It makes itself the animator's receiver of results and events. Speed and mixing cannot be controlled, and a single
/// play needs a callback.
class AnimatedWithAnimator final : public Disposable, public IAnimated, public AnimationEventRelay {
public:
    explicit AnimatedWithAnimator(Ref<IAnimator> animator) : _animator(Require(std::move(animator), "animator")) {}

    /// Of the single play that has not ended; a loop has none.
    std::string currentAnimationName() const override { return _oneShot ? _oneShot->animationName : std::string(); }
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) override;
    void Stop() override;
    bool HasAnimation(std::string_view animationName) override {
        return RequireAnimator()->HasAnimation(animationName);
    }

private:
    struct OneShot {
        std::string animationName;
        DidComplete onComplete;
        /// Tells it from a play that a callback has started in its place.
        std::uint32_t number;
        /// False while the animator may still report the interruption of the trigger before it.
        bool isTriggered = false;
    };

    void OnCreated() override;
    void DoManagedDispose() override;

    Ref<IAnimator> RequireAnimator() const;
    void WarnOfIgnoredArguments(float speedMultiply, bool ignoreMixing,
                                std::string_view caller = __builtin_FUNCTION()) const;
    bool IsPending(std::uint32_t number) const { return _oneShot && _oneShot->number == number; }
    void Trigger(const std::string& animationName, float animationPosition);
    void ReportInterruption(const std::optional<OneShot>& oneShot, std::string_view description,
                            std::string_view caller = __builtin_FUNCTION()) const;
    void OnTriggerComplete(const Result& result);

    Ref<IAnimator> _animator;
    std::optional<OneShot> _oneShot;
    std::uint32_t _oneShotCount = 0;
    std::string _currentLoopAnimationName;
};

}  // namespace calverin
