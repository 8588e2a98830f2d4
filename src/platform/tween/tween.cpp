/*
 * Runs the life of a tween, from paused through playing or nested to retired. A step goes from
 * `Advance` to `Seek`, which works out the loops crossed; `ShowLoop` and `ProgressAt` turn the
 * time in a loop into eased progress for `DoApply`. A sequence calls `Seek` on its members
 * directly. The end comes through `Complete`, `Abort` or `Kill`, and a retired tween does not play
 * again, though `Undo` still works on it.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/exceptions.h"
#include "platform/host/guard.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_runner.h"

namespace platform {

// The comparison also turns NaN into 0.
Tween::Tween(float seconds, Ease ease) : _loopSeconds(seconds > 0 ? seconds : 0), _ease(ease) {}

Ref<Tween> Tween::SetEase(Ease ease, float overshoot) {
    if (ease != Ease::Unset) {
        _ease = ease;
        _overshoot = overshoot;
        _customEase = nullptr;
    }
    return Self(this);
}

Ref<Tween> Tween::SetEase(CustomEase ease) {
    _customEase = std::move(ease);
    return Self(this);
}

Ref<Tween> Tween::SetLoops(int count, LoopType type) {
    if (count < 1 && count != kEndlessLoops) {
        throw ArgumentOutOfRangeException("count", "A tween plays at least once.");
    }
    // The sequence has already counted this tween's total length into its own.
    if (_state == State::Nested) {
        throw InvalidOperationException("Set the loops of a tween before adding it to a sequence.");
    }
    _loopCount = count;
    _loopType = type;
    return Self(this);
}

Ref<Tween> Tween::SetUpdate(UpdateType type) {
    _updateType = type;
    return Self(this);
}

Ref<Tween> Tween::SetTarget(const Ref<Object>& target) {
    // The weak reference does not keep the target alive. The raw pointers, null for other types,
    // are followed only once it is known to be alive; an object can be destroyed while references
    // to it remain.
    _isTargetLost = [weak = Weak<Object>(Require(target, "target")), object = TryAs<SceneObject>(target).get(),
                     behaviour = TryAs<Behaviour>(target).get()] {
        return !weak || (object && object->isDestroyed()) || (behaviour && behaviour->isDestroyed());
    };
    return Self(this);
}

Ref<Tween> Tween::OnComplete(const Action& callback) {
    // A retired tween will neither run nor clear its callbacks, so one added now would only keep
    // its target alive.
    if (callback && _state != State::Retired) {
        _onComplete.push_back(callback.Pinned());
    }
    return Self(this);
}

Ref<Tween> Tween::OnAbort(const Action& callback) {
    if (callback && _state != State::Retired) {
        _onAbort.push_back(callback.Pinned());
    }
    return Self(this);
}

void Tween::Play() {
    if (_state == State::Nested) {
        throw InvalidOperationException("A tween inside a sequence is played by that sequence.");
    }
    if (_state == State::Paused) {
        _state = State::Playing;
        Tweens().Add(Self(this));
    }
}

void Tween::Kill() {
    if (_state == State::Retired) {
        return;
    }
    // The callbacks may be all that still owns the owner of this tween.
    const Ref<Tween> self = Self(this);
    // Set first, so that a `Kill` reached again while the callbacks are released returns at once.
    // `_isTargetLost` is kept, because `Undo` still asks it.
    _state = State::Retired;
    _onComplete.clear();
    _onAbort.clear();
    _customEase = nullptr;
    DoRetire();
}

void Tween::Rewind() {
    if (_state == State::Playing) {
        _state = State::Paused;
    }
    // `_hasStarted` stays set, so a replay uses the start values read the first time.
    Undo();
}

double Tween::totalSeconds() const {
    return _loopCount == kEndlessLoops ? std::numeric_limits<double>::infinity() : _loopSeconds * _loopCount;
}

int Tween::LoopAt(double time) const {
    if (_loopSeconds == 0) {
        return 0;
    }
    const int loop = static_cast<int>(time / _loopSeconds);
    // Two loops of 1 second at time 2 would give loop 2; the limit keeps that moment in loop 1,
    // the last.
    return _loopCount == kEndlessLoops ? loop : std::min(loop, _loopCount - 1);
}

double Tween::ProgressAt(double timeInLoop) const {
    if (_loopSeconds == 0) {
        return 1;
    }
    if (_customEase) {
        return _customEase(static_cast<float>(timeInLoop), static_cast<float>(_loopSeconds), _overshoot);
    }
    const double fraction = timeInLoop / _loopSeconds;
    // Single precision would shift the moments of a long sequence.
    return _ease == Ease::Linear ? fraction : EvaluateEase(_ease, static_cast<float>(fraction), _overshoot);
}

void Tween::Advance(float seconds) {
    Seek(_elapsed + std::max(seconds, 0.0f));
}

void Tween::Seek(double time) {
    if (_isTargetLost()) {
        Abort();
    }
    const bool reachesEnd = time >= totalSeconds() - kTimeTolerance;
    // A member is sought again while its sequence plays on past it. `_isAtEnd` keeps it from
    // completing a second time, until it is undone or sought back.
    if (_state == State::Retired || (reachesEnd && _isAtEnd)) {
        return;
    }
    if (!std::exchange(_hasStarted, true)) {
        DoStart();
    }
    int loop = LoopAt(_elapsed);
    _elapsed = reachesEnd ? totalSeconds() : std::max(time, 0.0);
    // Set only after `DoStart`, so that if the reader throws, `Undo` finds nothing to put back.
    _isUnderWay = true;
    _isAtEnd = reachesEnd;

    const int lastLoop = LoopAt(_elapsed);
    // Loops crossed in one step each show their end, so no waypoint or member is missed. With
    // three loops of 1 second, going from 0.8 to 2.3 shows the ends of loops 0 and 1, then loop 2
    // at 0.3. Seeking backwards skips this.
    for (; loop < lastLoop; ++loop) {
        ShowLoop(loop, _loopSeconds);
        if (!isUnderWay()) {
            return;
        }
        if (_loopType == LoopType::Restart) {
            DoUndo();
        }
    }
    ShowLoop(lastLoop, reachesEnd ? _loopSeconds : _elapsed - lastLoop * _loopSeconds);
    if (reachesEnd && isUnderWay()) {
        Complete();
    }
}

void Tween::ShowLoop(int loop, double timeInLoop) {
    // The time is mirrored, not the progress, so the way back retraces the same curve: with loops
    // of 1 second, 1.25 shows the moment 0.75.
    const bool isBackwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    DoApply(ProgressAt(isBackwards ? _loopSeconds - timeInLoop : timeInLoop));
}

void Tween::Complete() {
    // A member keeps its callbacks for the next loop of its sequence.
    const std::vector<Action> callbacks = _onComplete;
    if (_state != State::Nested) {
        // Retired before its callbacks run, so a `Play` or `Kill` among them does nothing. They
        // run from the copy, as this clears the list.
        Kill();
    }
    for (const Action& callback : callbacks) {
        Guarded(callback);
    }
}

void Tween::Abort() {
    if (_state == State::Retired) {
        return;
    }
    const Ref<Tween> self = Self(this);
    const std::vector<Action> callbacks = std::move(_onAbort);
    Kill();
    for (const Action& callback : callbacks) {
        Guarded(callback);
    }
}

void Tween::Undo() {
    _elapsed = 0;
    _isAtEnd = false;
    // A tween that has shown nothing writes nothing, and a lost target is not written to.
    if (std::exchange(_isUnderWay, false) && !_isTargetLost()) {
        DoUndo();
    }
}

}  // namespace platform
