// The game's handle on the tween runner: it starts and kills the tweens of animations, and steps the board's clock.
#pragma once

#include "platform/tween/tween.h"

namespace calverin {

class ITweenManager : public virtual Object {
public:
    /// Once, at start-up.
    virtual void Initialize() = 0;
    /// False for no tween.
    virtual bool IsPlaying(const Ref<Tween>& tween) const = 0;
    /// `onComplete` runs when the tween reaches its end, and not when it is killed.
    virtual void Play(const Ref<Tween>& tween, const Action& onComplete = nullptr) = 0;
    virtual void Kill(const Ref<Tween>& tween) = 0;
    /// Advances the tweens whose update type is manual.
    virtual void ManualUpdate(float deltaTimeSeconds) = 0;
};

class TweenManager final : public ITweenManager {
public:
    void Initialize() override;
    bool IsPlaying(const Ref<Tween>& tween) const override { return tween && tween->isPlaying(); }
    void Play(const Ref<Tween>& tween, const Action& onComplete = nullptr) override;
    void Kill(const Ref<Tween>& tween) override { Require(tween, "tween")->Kill(); }
    void ManualUpdate(float deltaTimeSeconds) override;

private:
    bool _initialized = false;
};

}  // namespace calverin
