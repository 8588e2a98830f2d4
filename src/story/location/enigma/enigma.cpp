#include "story/location/enigma/enigma.h"

#include <cmath>

#include "app/options/options.h"
#include "app/time/time_controller.h"
#include "story/location/enigma/enigma_data.h"

namespace calverin {

void Enigma::SetData(const EnigmaData* data, DateTime lastTry) {
    if (data == _data && lastTry == _lastTry) {
        return;
    }
    _data = data;
    _lastTry = lastTry;
    DisposeTimer();
    StartTimer();
    RaiseAllPropertiesChanged();
}

void Enigma::CheckAvailability() {
    const bool isDue = EnigmaUtil::IsDue(_lastTry, playPeriod(), _timeController.timeManager().currentTime());
    if (isDue && _availabilityTimer) {
        // Its completion forgets it and tells those that wait for it, the cool-down window among them.
        _availabilityTimer->Complete();
    } else if (!isDue && !_availabilityTimer) {
        StartTimer();
        RaisePropertyChanged("availabilityTimer");
    }
}

TimeSpan Enigma::playPeriod() const {
    return TimeSpan::FromHours(_options.enigmaPlayPeriodHours());
}

void Enigma::StartTimer() {
    // The timer counts whole seconds, to the nearest; the wait is rounded up to them, so that the riddle is not
    // offered before the service would take an answer.
    const DateTime end = _lastTry + playPeriod();
    const DateTime now = _timeController.timeManager().currentTime();
    const DateTime due = end > now ? now + TimeSpan::FromSeconds(std::ceil((end - now).totalSeconds())) : end;
    _availabilityTimer = _timeController.CreateCountDownTimerIfNotExpired(due, "Enigma availability timer");
    if (_availabilityTimer) {
        _availabilityTimer->AddOnCompleteCallback(Bind<&Enigma::OnAvailable>(this));
    }
}

void Enigma::OnAvailable(ITimer&) {
    _availabilityTimer = nullptr;
    // A clock set back while the wait ran ends the timer before the period is over.
    if (!EnigmaUtil::IsDue(_lastTry, playPeriod(), _timeController.timeManager().currentTime())) {
        StartTimer();
    }
    RaisePropertyChanged("availabilityTimer");
}

void Enigma::DisposeTimer() {
    if (const Ref<ITimer> timer = std::exchange(_availabilityTimer, nullptr)) {
        timer->RemoveOnCompleteCallback(Bind<&Enigma::OnAvailable>(this));
        timer->Dispose();
    }
}

}  // namespace calverin
