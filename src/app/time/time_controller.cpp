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
    if (remaining < TimeSpan()) {
        return nullptr;
    }
    const double seconds = std::min<double>(std::nearbyint(remaining.totalSeconds()), std::numeric_limits<int>::max());
    return CreateCountDownTimer(static_cast<int>(seconds), std::move(name));
}

}  // namespace calverin
