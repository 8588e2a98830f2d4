// Tweens of plain values, reached through a reader and a writer. Their ease is out-quadratic unless set.
#pragma once

#include <type_traits>
#include <vector>

#include "base/math.h"
#include "platform/tween/tween.h"

namespace platform {

inline constexpr Ease kDefaultEase = Ease::OutQuad;

template <class T>
using TweenReader = std::type_identity_t<Delegate<T()>>;
template <class T>
using TweenWriter = std::type_identity_t<Delegate<void(T)>>;

/// From what `read` gives when the tween starts, to `to`. T is float, int (rounded), Vec2, Vec3, Color or Quat (by the
/// shortest way).
template <class T>
Ref<Tween> TweenTo(TweenReader<T> read, TweenWriter<T> write, T to, float seconds);

/// From `from` to `to`, whatever the value is when the tween starts.
template <class T>
Ref<Tween> TweenBetween(T from, T to, TweenWriter<T> write, float seconds);

/// Only measures time.
Ref<Tween> TweenDelay(float seconds);

/// Along straight lines from what `read` gives through `points`; the eased progress is the share of the whole length
/// covered. `onWaypoint` hears of every point reached, in order, however many a step passes. Waypoint 0 is the start,
/// which counts once when the first point is the start itself.
Ref<Tween> TweenPath(TweenReader<Vec3> read, TweenWriter<Vec3> write, std::vector<Vec3> points, float seconds,
                     Delegate<void(int waypoint)> onWaypoint = nullptr);

struct Shake {
    /// The greatest offset.
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// Degrees by which a swing may miss the opposite of the one before.
    float randomness = 90;
    bool ignoreZAxis = true;
    bool fadeOut = true;
};

/// Swings about what `read` gives, and ends there.
Ref<Tween> TweenShake(TweenReader<Vec3> read, TweenWriter<Vec3> write, const Shake& shake, float seconds);

}  // namespace platform
