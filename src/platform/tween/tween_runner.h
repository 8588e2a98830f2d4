// Owns the tweens that are playing, and advances them: the normal ones each frame, the manual ones when asked.
#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace platform {

class Engine;

/// Tweens advance in the order in which they were played. One that is played during a step waits for the next; one
/// whose reader, writer or ease throws is logged and killed.
class TweenRunner {
public:
    ~TweenRunner();

    void ManualUpdate(float seconds) { Advance(UpdateType::Manual, seconds); }
    void KillAll(UpdateType type);

    void Reserve(size_t tweenCount) { _tweens.reserve(tweenCount); }
    size_t playingCount() const;

private:
    friend class Tween;
    friend void InstallTweens(Engine& engine);

    void Add(Ref<Tween> tween);
    void Advance(UpdateType type, float seconds);
    void DropStopped();

    std::vector<Ref<Tween>> _tweens;
    /// A callback may step the other clock; the list shrinks only outside all steps.
    int _stepDepth = 0;
};

/// The running engine's runner.
TweenRunner& Tweens();

void InstallTweens(Engine& engine);

}  // namespace platform
