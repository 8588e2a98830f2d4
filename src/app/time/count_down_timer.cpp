/*
 * Counts down to zero from a start moment, working out what is left from the time that each tick
 * passes in. The manager calls Added, then Update at its ticks, and Removed at the end; Added and
 * Removed set and clear the ticking flag that the other calls check. The count ends either in an
 * Update that finds no time left or in a call to Complete, and both invoke the completion
 * callbacks.
 */
#include "app/time/count_down_timer.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "core/log.h"

namespace calverin {
namespace {

constexpr std::int64_t kTimerMillisecondsPerSecond = 1000;

}  // namespace

// The seconds are widened before they are multiplied, as an int would overflow from 2'147'484
// seconds on.
CountDownTimer::CountDownTimer(ITimeManager& timeManager, int seconds, std::string name,
                               std::optional<std::int64_t> startMilliseconds)
    : _timeManager(timeManager),
      _name(std::move(name)),
      _countDownTimeMilliseconds(std::int64_t{seconds} * kTimerMillisecondsPerSecond),
      _start(startMilliseconds),
      _valueSeconds(seconds) {}

void CountDownTimer::Pause() {
    if (!_ticking) {
        throw InvalidOperationException("Attempt to pause a timer, that is not running!");
    }
    if (_isPaused) {
        throw InvalidOperationException("Attempt to pause a timer, that has been paused already!");
    }
    _isPaused = true;
    _paused = _timeManager.currentTimeMilliseconds();
}

void CountDownTimer::Resume() {
    if (!_isPaused) {
        throw InvalidOperationException("Attempt to resume a timer, that hasn't been paused yet!");
    }
    // Shifts the start by the length of the pause: added at 1'000, paused at 4'000 and resumed at
    // 9'000, the timer counts from 6'000 and still has 3 seconds behind it.
    _added += _timeManager.currentTimeMilliseconds() - _paused;
    _isPaused = false;
}

// Does nothing while Update is already finishing the timer, so a callback that calls it can't
// complete the timer twice.
void CountDownTimer::Complete() {
    if (!_ticking || _completedAndUpdate) {
        return;
    }
    // Holds a reference of its own, since the manager drops its one before the callbacks run.
    const Ref<ITimer> alive = Self<ITimer>(this);
    _valueSeconds = 0;
    LeaveManager();
    _onComplete.Invoke(*this);
}

void CountDownTimer::Cancel() {
    if (!_ticking) {
        throw InvalidOperationException("Attempt to cancel not started timer!");
    }
    if (!_completedAndUpdate) {
        LeaveManager();
    }
}

void CountDownTimer::Added(std::int64_t now) {
    if (_ticking) {
        throw InvalidOperationException("Attempt to add timer " + ToString() + " again!");
    }
    _ticking = true;
    _added = _start.value_or(now);
    if (_start) {
        // Gives the right value before the first tick. The result is not used: a wait already over
        // completes at the next Update.
        DoUpdate(now);
    }
}

bool CountDownTimer::Update(std::int64_t now) {
    if (!_ticking) {
        throw InvalidOperationException("Attempt to update not started timer " + ToString() + "!");
    }
    if (_isPaused) {
        return false;
    }
    const bool finished = DoUpdate(now);
    _completedAndUpdate = finished;
    if (finished) {
        _onComplete.Invoke(*this);
    }
    // The last value starts at 0, so the first tick of a timer with time left calls back too.
    // Several seconds passed between two ticks make one call.
    if (_valueSeconds != _lastValueSeconds) {
        _onSecondPassed.Invoke(*this);
        _lastValueSeconds = _valueSeconds;
    }
    _completedAndUpdate = false;
    return finished;
}

bool CountDownTimer::DoUpdate(std::int64_t now) {
    std::int64_t elapsed = now - _added;
    if (elapsed < 0) {
        // The game's clock never runs back, so only a start given ahead of it comes here; the timer shows its whole
        // count-down until the clock reaches the start, and tells it once.
        if (!std::exchange(_toldClockBehind, true)) {
            ULog::Warn(Concat("Got current time less than added: ", elapsed, ", values seconds: ", _valueSeconds));
        }
        elapsed = 0;
    }
    const std::int64_t remaining = std::max<std::int64_t>(_countDownTimeMilliseconds - elapsed, 0);
    // Rounds up, so that 0 shows only when the time is up: 2'001 ms left gives 3, 2'000 gives 2
    // and 1 gives 1.
    _valueSeconds = static_cast<int>((remaining + kTimerMillisecondsPerSecond - 1) / kTimerMillisecondsPerSecond);
    return remaining == 0;
}

void CountDownTimer::Removed() {
    if (!_ticking) {
        throw InvalidOperationException("Attempt to remove not added timer " + ToString() + "!");
    }
    _ticking = false;
    _isPaused = false;
}

std::string CountDownTimer::ToString() const {
    return Concat("CountDownTimer{name=", _name, ", valueSeconds=", _valueSeconds, "}");
}

void CountDownTimer::WillDispose() {
    if (_ticking) {
        LeaveManager();
    }
}

void CountDownTimer::DoManagedDispose() {
    _valueSeconds = 0;
    _onComplete.Clear();
    _onSecondPassed.Clear();
}

}  // namespace calverin
