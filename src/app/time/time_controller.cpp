/*
 * Makes count-down timers and hands each one to the time manager, which ticks it from then on.
 * Setup has to come first, because every factory method reaches the manager through timeManager().
 * Deadlines given as dates become a rounded number of seconds from now, while waits keep a start
 * moment of their own.
 */
#include "app/time/time_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/time/count_down_timer.h"

namespace calverin {

ITimeManager& TimeController::timeManager() const {
    CheckIsSetupCompleted();
    return *_timeManager;
}

void TimeController::Setup(ITimeManager& manager) {
    // The manager is borrowed, not owned, so it has to outlive this controller.
    _timeManager = &manager;
    SetupComplete();
}

Ref<ITimer> TimeController::CreateCountDownTimer(int seconds, std::string name) {
    const Ref<CountDownTimer> timer = Make<CountDownTimer>(timeManager(), seconds, std::move(name));
    timeManager().AddTimer(timer);
    return timer;
}

Ref<ITimer> TimeController::CreateCountDownTimerByDateTime(DateTime dateTime, std::string name) {
    Ref<ITimer> timer = CreateCountDownTimerIfNotExpired(dateTime, std::move(name));
    if (!timer) {
        throw ArgumentException("dateTime less than current time", "dateTime");
    }
    return timer;
}

Ref<ITimer> TimeController::CreateCountDownTimerIfNotExpired(DateTime dateTime, std::string name) {
    const TimeSpan remaining = dateTime - timeManager().currentTime();
    // A moment equal to now still passes and gives a timer of 0 seconds.
    if (remaining < TimeSpan()) {
        return nullptr;
    }
    // In the default rounding mode halves go to the even second: 2.5 gives 2, 3.5 gives 4. The cap
    // comes before the cast, since converting a double beyond int is undefined.
    const double seconds = std::min<double>(std::nearbyint(remaining.totalSeconds()), std::numeric_limits<int>::max());
    return CreateCountDownTimer(static_cast<int>(seconds), std::move(name));
}

Ref<ITimer> TimeController::CreateCountDownTimerForWait(TimedWait stored, std::string name) {
    // A moment beyond the period, as only a save changed by hand holds, is read a period from now.
    const TimedWait wait = stored.ReadBy(timeManager().currentTime());
    constexpr std::int64_t kLongest = std::numeric_limits<int>::max();
    // Rounded up to whole seconds: a period of 1.5 s is counted as 2.
    const std::int64_t periodSeconds = std::clamp<std::int64_t>(
        (wait.period.ticks() + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond, 0, kLongest);
    // The start to the next millisecond, so that the timer never ends before the moment.
    const std::int64_t startTicks = (wait.due - TimeSpan::FromSeconds(static_cast<double>(periodSeconds))).ticks() -
                                    DateTime::FromUnixMilliseconds(0).ticks();
    // Division truncates toward zero, so only a positive remainder needs the extra one: 10,001
    // ticks give 2 ms, -10,001 give -1.
    const std::int64_t startMilliseconds =
        startTicks / TimeSpan::kTicksPerMillisecond + (startTicks % TimeSpan::kTicksPerMillisecond > 0 ? 1 : 0);
    // The start may lie in the past: a 90 s wait due in 30 s starts 60 s ago.
    const Ref<CountDownTimer> timer =
        Make<CountDownTimer>(timeManager(), static_cast<int>(periodSeconds), std::move(name), startMilliseconds);
    timeManager().AddTimer(timer);
    return timer;
}

Ref<ITimer> TimeController::CreateCountDownTimerForWait(int seconds, std::string name) {
    const TimedWait wait = TimedWait::From(timeManager().currentTime(), TimeSpan::FromSeconds(seconds));
    return CreateCountDownTimerForWait(wait, std::move(name));
}

}  // namespace calverin
