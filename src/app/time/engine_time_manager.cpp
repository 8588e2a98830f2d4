/*
 * Ticks its timers at most once per interval and passes one reading of the clock to all of them. A
 * timer leaves by RemoveTimer or by returning true from Update, and is told through Removed either
 * way.
 */
#include "app/time/engine_time_manager.h"

#include "platform/host/engine.h"

namespace calverin {

TimeManager::TimeManager(Ref<ITimeProvider> timeProvider)
    : _timeProvider(Require(std::move(timeProvider), "timeProvider")) {}

void TimeManager::AddTimer(const Ref<ITimeUpdatable>& timer) {
    if (_timerList.Contains(Require(timer, "timer"))) {
        throw ArgumentException("Attempt to add an already existent timer!", "timer");
    }
    _timerList.Add(timer);
    timer->Added(currentTimeMilliseconds());
}

void TimeManager::RemoveTimer(const Ref<ITimeUpdatable>& timer) {
    if (!_timerList.Remove(Require(timer, "timer"))) {
        throw ArgumentException("Attempt to remove non existent timer!", "timer");
    }
    timer->Removed();
}

void TimeManager::Update() {
    const std::int64_t now = currentTimeMilliseconds();
    // The last tick's time starts at 0, so the first call ticks at once with a Unix clock. It is
    // later set to `now`, so a frame 1'700 ms late makes one tick, not three.
    if (now - _previousTimerUpdateTimeMilliseconds < kTickMilliseconds) {
        return;
    }
    _timerList.ForEach([this, now](const Ref<ITimeUpdatable>& timer) {
        // A timer that is disposed by one of its own callbacks has left already.
        if (timer->Update(now) && _timerList.Remove(timer)) {
            timer->Removed();
        }
    });
    _previousTimerUpdateTimeMilliseconds = now;
}

void TimeManager::DoManagedDispose() {
    // Once told, a timer no longer counts itself as added and won't try to leave afterwards.
    _timerList.ForEach([](const Ref<ITimeUpdatable>& timer) { timer->Removed(); });
    _timerList.Clear();
    _previousTimerUpdateTimeMilliseconds = 0;
}

int EngineTimeManager::frameCount() const {
    return static_cast<int>(engine().time().frameCount());
}

}  // namespace calverin
