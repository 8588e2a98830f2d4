// Plays a view's named animations on the skeletons of its provider: picks and mirrors the skeleton for a direction,
// reports ends and interruptions, and turns keyed events into sounds and dispatches. It never advances a skeleton.
#pragma once

#include "presentation/animation/animated.h"
#include "presentation/skeletal/skeleton_provider.h"
#include "resources/sound_effect.h"

namespace calverin {

class ISkeletalSoundPlayer : public virtual Object {
public:
    virtual void PlaySound(SoundEffect effect) = 0;
};

/// Names are state names, without a direction key. Disposal interrupts what plays.
class SkeletalDirector final : public Disposable {
public:
    explicit SkeletalDirector(Ref<ISkeletalSkeletonProvider> skeletonProvider);

    /// Empty when nothing plays.
    std::string currentAnimationName() const;
    /// The skeleton animation last played on, if any.
    const Ref<SkeletalSkeletonAnimation>& currentSkeletonAnimation() const { return _currentAnimation; }
    const std::string& currentSkeletonVariant() const { return _skeletonVariant; }
    /// A change stops what plays; the next play picks the new variant's skeleton.
    void setCurrentSkeletonVariant(std::string_view variant);

    /// Neither of these two is kept alive.
    Ref<ISkeletalEventDispatcher> eventDispatcher() const { return _eventDispatcher.Lock(); }
    void setEventDispatcher(const Ref<ISkeletalEventDispatcher>& dispatcher) { _eventDispatcher = dispatcher; }
    Ref<ISkeletalSoundPlayer> soundPlayer() const { return _soundPlayer.Lock(); }
    void setSoundPlayer(const Ref<ISkeletalSoundPlayer>& player) { _soundPlayer = player; }

    bool HasAnimation(std::string_view animationName, IsoDirection direction) const;
    float GetAnimationDuration(std::string_view animationName, IsoDirection direction,
                               std::string_view skeletonVariant = {}) const;
    std::vector<std::string> GetAnimationUids() const { return _skeletonProvider->GetAnimationUids(); }
    /// The uid of the only animation; throws unless there is exactly one.
    std::string GetSingleAnimation() const;

    // Each shows the new pose at once. What it replaces is reported as interrupted before it returns.

    void Play(std::string_view animationName, IsoDirection direction, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition);
    /// `onComplete` is answered exactly once, possibly inside this call, with the name as data.
    void Play(std::string_view animationName, IsoDirection direction, const DidComplete& onComplete,
              float speedMultiply = 1, bool ignoreMixing = false, float animationPosition = kNoPosition);
    void PlayLoop(std::string_view animationName, IsoDirection direction, float speedMultiply = 1,
                  bool ignoreMixing = false, float animationPosition = kNoPosition);
    /// Shows one frame and holds it. The variant becomes the director's.
    void SetAnimationPosition(std::string_view animationName, IsoDirection direction, bool loop,
                              std::string_view skeletonVariant, float animationPosition);

    void Stop(float mixDurationSeconds = 0);
    /// Of the skeleton that is current.
    void SetSkin(std::string_view skinName);

    std::string ToString() const override;

private:
    struct PlayParams {
        bool loop;
        float speedMultiply;
        bool ignoreMixing;
        float position;
    };

    struct AwaitedPlay {
        Ref<TrackEntry> entry;
        std::string animationName;
        DidComplete onComplete;
    };

    void OnCreated() override;
    void DoManagedDispose() override;

    void DoPlay(std::string animationName, IsoDirection direction, const PlayParams& params,
                const DidComplete& onComplete = nullptr);
    Ref<SkeletalSkeletonAnimation> SwitchToSkeletonWith(std::string_view animationName, IsoDirection direction);
    void SetCurrentAnimation(const Ref<SkeletalSkeletonAnimation>& animation);
    void Await(const Ref<TrackEntry>& entry, std::string animationName, const DidComplete& onComplete);

    void OnTrackComplete(const Ref<TrackEntry>& entry);
    void OnTrackInterrupt(const Ref<TrackEntry>& entry);
    std::optional<AwaitedPlay> TakeAwaited(const Ref<TrackEntry>& entry);
    void OnEvent(const Ref<TrackEntry>& entry, const KeyedEvent& event);
    void PlayEventSound(const std::string& eventName) const;

    Ref<ISkeletalSkeletonProvider> _skeletonProvider;
    Ref<SkeletalSkeletonAnimation> _currentAnimation;
    std::string _skeletonVariant;
    std::vector<AwaitedPlay> _awaited;
    Weak<ISkeletalEventDispatcher> _eventDispatcher;
    Weak<ISkeletalSoundPlayer> _soundPlayer;
};

}  // namespace calverin
