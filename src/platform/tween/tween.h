// A tween is a stretch of time that changes something: a value, or the tweens and callbacks of a sequence.
//
//   TweenMove(object, goal, 0.3f)->SetEase(Ease::OutBack)->OnComplete(done)->Play();
#pragma once

#include <vector>

#include "base/delegate.h"
#include "platform/tween/ease.h"
#include "platform/tween/playhead.h"

namespace platform {

/// Which clock advances a tween: the frame's, or `TweenRunner::ManualUpdate`.
enum class UpdateType { Normal, Manual };

enum class LoopType { Restart, Yoyo };

/// Made paused, and owned by the runner while it plays. Inside a sequence it is played by that sequence alone.
class Tween : public virtual Object {
public:
    /// The progress, 0 at the start and 1 at the end, after `time` of `duration` seconds.
    using CustomEase = Delegate<float(float time, float duration, float overshoot)>;

    static constexpr int kEndlessLoops = -1;

    Ref<Tween> SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Ref<Tween> SetEase(CustomEase ease);
    /// Plays `count` times in all. A yoyo runs every second time backwards.
    Ref<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
    Ref<Tween> SetUpdate(UpdateType type);
    /// The tween is aborted, without a log line, at its first step after `target` is gone or destroyed.
    Ref<Tween> SetTarget(const Ref<Object>& target);
    /// Adds to the callbacks that run when the tween reaches its end, and owns their targets until then. One that
    /// throws is logged; the others still run.
    Ref<Tween> OnComplete(const Action& callback);
    /// Adds to the callbacks that run, in place of the completion, when the tween cannot go on: its target is lost
    /// or one of its steps threw. A call to `Kill` runs none of them.
    Ref<Tween> OnAbort(const Action& callback);

    /// Starts or resumes with the next step of its clock. Does nothing once the tween has completed or been killed.
    void Play();
    /// Stops for good, where it stands and without completing. Legal inside any callback.
    void Kill();
    /// Pauses, and puts back what the tween has changed, running no callback. This also works after a kill.
    void Rewind();

    bool isPlaying() const { return _state == State::Playing; }
    UpdateType updateType() const { return _updateType; }
    /// Seconds played, loops included.
    float elapsed() const { return static_cast<float>(_elapsed); }
    /// Seconds from start to end, loops included; infinite for endless loops.
    float duration() const { return static_cast<float>(totalSeconds()); }

protected:
    /// A negative duration is 0.
    Tween(float seconds, Ease ease);

    /// Called once, when the tween is first reached: the place to read start values.
    virtual void DoStart() {}
    /// Shows the eased `progress` of one loop.
    virtual void DoApply(double progress) = 0;
    /// Puts back what was there before the first `DoApply`.
    virtual void DoUndo() { DoApply(0); }
    /// Called once, when the tween has completed or been killed, to let go of all that a rewind does not need.
    virtual void DoRetire() {}

    /// False as soon as a callback has killed or rewound the tween, when the rest of the step must be dropped.
    bool isUnderWay() const { return _isUnderWay && _state != State::Retired; }

private:
    friend class Sequence;
    friend class TweenRunner;

    enum class State { Paused, Playing, Nested, Retired };

    double totalSeconds() const;
    int LoopAt(double time) const;
    double ProgressAt(double timeInLoop) const;

    void Advance(float seconds);
    void Seek(double time);
    void ShowLoop(int loop, double timeInLoop);
    void Complete();
    /// Kills the tween, then runs its abort callbacks.
    void Abort();
    void Undo();

    double _loopSeconds;
    double _elapsed = 0;
    int _loopCount = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    float _overshoot = kDefaultOvershoot;
    CustomEase _customEase;
    std::vector<Action> _onComplete;
    std::vector<Action> _onAbort;
    Delegate<bool()> _isTargetLost;
    UpdateType _updateType = UpdateType::Normal;
    State _state = State::Paused;
    bool _hasStarted = false;
    bool _isUnderWay = false;
    bool _isAtEnd = false;
    bool _isListed = false;
};

}  // namespace platform
