/*
 * Supplies the concrete tweens: values, delays, paths and shakes. The factories at the end return
 * them paused; `DoStart` reads the start through the reader, and `DoApply` writes a value for the
 * given progress. Readers and writers are kept when a tween retires, because a rewind may follow
 * and must write the start back.
 */
#include "platform/tween/value_tweens.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/host/guard.h"

namespace platform {
namespace {

/// Exact at both ends, and unclamped so that eases can overshoot.
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

// Goes through double because float holds whole numbers exactly only up to 16,777,216. Going from
// 0 to 10, a `t` of 0.26 gives 2.6, which becomes 3.
int Interpolate(int from, int to, float t) {
    return RoundToInt(LerpUnclamped<double>(from, to, t));
}

// `slerp` takes the shorter arc. For that it may negate the goal, so the last value written can be
// `-to`, which is the same rotation.
Quat Interpolate(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, t);
}

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(TweenReader<T> read, TweenWriter<T> write, T to, float seconds)
        : Tween(seconds, kDefaultEase), _read(std::move(read)), _write(std::move(write)), _to(to) {}

private:
    void DoStart() override { _from = _read(); }
    void DoApply(double progress) override { _write(Interpolate(_from, _to, static_cast<float>(progress))); }

    TweenReader<T> _read;
    TweenWriter<T> _write;
    T _from{};
    T _to;
};

// Changes nothing; it is there for its length and its completion. With a length of 0 it completes
// at its first step, which is how a sequence holds a callback.
class DelayTween final : public Tween {
public:
    explicit DelayTween(float seconds) : Tween(seconds, Ease::Linear) {}

private:
    void DoApply(double /*progress*/) override {}
};

class PathTween final : public Tween {
public:
    PathTween(TweenReader<Vec3> read, TweenWriter<Vec3> write, std::vector<Vec3> points, float seconds,
              Delegate<void(int)> onWaypoint)
        : Tween(seconds, kDefaultEase),
          _read(std::move(read)),
          _write(std::move(write)),
          _onWaypoint(std::move(onWaypoint)),
          _points(std::move(points)) {}

private:
    void DoStart() override {
        constexpr float kSamePoint = 1e-5f;
        const Vec3 start = _read();
        // Unless the path already begins at the current position, that position becomes waypoint
        // 0. The first point is thus also the place to which an undo returns.
        if (_points.empty() || glm::distance(start, _points.front()) > kSamePoint) {
            _points.insert(_points.begin(), start);
        }
        _distances.push_back(0);
        for (size_t index = 1; index < _points.size(); ++index) {
            _distances.push_back(_distances.back() + glm::distance(_points[index - 1], _points[index]));
        }
    }

    void DoApply(double progress) override {
        // A custom ease may end a rounding error short of 1, which must not lose the last waypoint.
        constexpr double kNearlyThere = 1 - 1e-5;
        // Progress is held within 0 and 1, so an ease that overshoots stops at the ends of the
        // path.
        const float covered = _distances.back() * (progress < kNearlyThere ? std::max<float>(progress, 0) : 1);
        // Finds the points at or before `covered`. For (0,0,0), (3,0,0), (3,4,0) the distances are
        // 0, 3 and 7; at progress 0.5, 3.5 is covered, two points are reached, and the position is
        // an eighth of the way along the second stretch, (3,0.5,0).
        const size_t reached = std::upper_bound(_distances.begin(), _distances.end(), covered) - _distances.begin();
        _write(PointAt(covered, reached - 1));
        // Runs after the write, so a callback finds the new position in place. The count rises
        // before each call, so a waypoint whose callback throws is not reported again, and it does
        // not fall on the way back of a yoyo. A callback may kill or rewind the tween, hence the
        // test each time round.
        while (_onWaypoint && _reportedCount < reached && isUnderWay()) {
            Guarded([this] { _onWaypoint(static_cast<int>(_reportedCount++)); });
        }
    }

    void DoUndo() override {
        // Lets a restarted loop report its waypoints again. The inherited undo would apply
        // progress 0 and so report waypoint 0.
        _reportedCount = 0;
        _write(_points.front());
    }

    void DoRetire() override { _onWaypoint = nullptr; }

    Vec3 PointAt(float covered, size_t lastPassed) const {
        if (lastPassed + 1 == _points.size()) {
            return _points.back();
        }
        // The divisor is above 0 even where points coincide: the search passes over equal
        // distances, so the next one is greater than `covered`.
        const float share = (covered - _distances[lastPassed]) / (_distances[lastPassed + 1] - _distances[lastPassed]);
        return Interpolate(_points[lastPassed], _points[lastPassed + 1], share);
    }

    TweenReader<Vec3> _read;
    TweenWriter<Vec3> _write;
    Delegate<void(int)> _onWaypoint;
    std::vector<Vec3> _points;
    /// From the start to each point.
    std::vector<float> _distances;
    size_t _reportedCount = 0;
};

/// The turning points of a shake, from rest to rest. The pattern is always the same, which no eye notices.
std::vector<Vec3> ShakeOffsets(const Shake& shake, float seconds) {
    constexpr float kMostSwings = 10'000;
    // At least two swings, one out and one back. A vibrato of 10 over 0.5 seconds gives 5 swings
    // and so 6 offsets, the first and last of them zero.
    const int swings = static_cast<int>(std::clamp(static_cast<float>(shake.vibrato) * seconds, 2.0f, kMostSwings));
    std::minstd_rand random(0x5eed);
    const auto stray = [&] {
        // A factor from -1 to 1 in steps of 0.001, times the randomness in degrees. The standard
        // fixes the numbers this generator yields, but not those of its distributions.
        return glm::radians(shake.randomness) * (static_cast<float>(random() % 2001) / 1000 - 1);
    };

    std::vector<Vec3> offsets{Vec3(0)};
    float heading = 0;
    for (int swing = 0; swing + 1 < swings; ++swing) {
        // Half a turn sends each swing across to the other side, and the stray keeps it off a
        // straight line.
        heading += glm::radians(180.0f) + stray();
        const float pitch = shake.ignoreZAxis ? 0 : stray();
        // With 5 swings the four offsets between the zeros have strengths of 1, 0.8, 0.6 and 0.4.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        const Vec3 direction(std::cos(heading) * std::cos(pitch), std::sin(heading) * std::cos(pitch), std::sin(pitch));
        offsets.push_back(direction * shake.strength * fade);
    }
    offsets.push_back(Vec3(0));
    return offsets;
}

class ShakeTween final : public Tween {
public:
    ShakeTween(TweenReader<Vec3> read, TweenWriter<Vec3> write, const Shake& shake, float seconds)
        : Tween(seconds, Ease::Linear),
          _read(std::move(read)),
          _write(std::move(write)),
          _offsets(ShakeOffsets(shake, seconds)) {}

private:
    void DoStart() override { _rest = _read(); }

    void DoApply(double progress) override {
        const size_t swings = _offsets.size() - 1;
        const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(swings);
        // Swings take equal time. Of 5, progress 0.5 is position 2.5, midway between offsets 2 and
        // 3. At progress 1 the limit picks swing 4 with a share of 1, which lands on the final
        // zero offset instead of reading past the end.
        const size_t swing = std::min(static_cast<size_t>(position), swings - 1);
        // Eased within each swing, so the motion slows into every turning point instead of
        // changing direction at full speed.
        const float share = EvaluateEase(Ease::InOutSine, static_cast<float>(position - static_cast<double>(swing)));
        _write(_rest + Interpolate(_offsets[swing], _offsets[swing + 1], share));
    }

    TweenReader<Vec3> _read;
    TweenWriter<Vec3> _write;
    std::vector<Vec3> _offsets;
    Vec3 _rest{0};
};

}  // namespace

template <class T>
Ref<Tween> TweenTo(TweenReader<T> read, TweenWriter<T> write, T to, float seconds) {
    return Make<ValueTween<T>>(std::move(read), std::move(write), to, seconds);
}

template <class T>
Ref<Tween> TweenBetween(T from, T to, TweenWriter<T> write, float seconds) {
    // A reader that returns a constant makes this an ordinary `TweenTo`, whatever the current
    // value is.
    return TweenTo<T>([from] { return from; }, std::move(write), to, seconds);
}

// The template bodies are in a source file, so other sources can link only against the types
// instantiated here. A new type needs a line below and an `Interpolate` that accepts it.
#define CALVERIN_TWEEN_VALUE(T)                                               \
    template Ref<Tween> TweenTo<T>(TweenReader<T>, TweenWriter<T>, T, float); \
    template Ref<Tween> TweenBetween<T>(T, T, TweenWriter<T>, float);
CALVERIN_TWEEN_VALUE(float)
CALVERIN_TWEEN_VALUE(int)
CALVERIN_TWEEN_VALUE(Vec2)
CALVERIN_TWEEN_VALUE(Vec3)
CALVERIN_TWEEN_VALUE(Color)
CALVERIN_TWEEN_VALUE(Quat)
#undef CALVERIN_TWEEN_VALUE

Ref<Tween> TweenDelay(float seconds) {
    return Make<DelayTween>(seconds);
}

Ref<Tween> TweenPath(TweenReader<Vec3> read, TweenWriter<Vec3> write, std::vector<Vec3> points, float seconds,
                     Delegate<void(int waypoint)> onWaypoint) {
    return Make<PathTween>(std::move(read), std::move(write), std::move(points), seconds, std::move(onWaypoint));
}

Ref<Tween> TweenShake(TweenReader<Vec3> read, TweenWriter<Vec3> write, const Shake& shake, float seconds) {
    return Make<ShakeTween>(std::move(read), std::move(write), shake, seconds);
}

}  // namespace platform
