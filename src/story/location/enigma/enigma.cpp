#include "story/location/enigma/enigma.h"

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
    // A last try ahead of the game's clock, which only a save damaged by hand holds, is read as now, as the service
    // stores it; the timer does not end before the moment at which the service takes an answer.
    const DateTime now = _timeController.timeManager().currentTime();
    _lastTry = TimedWait::StartNoLaterThan(_lastTry, now);
    const TimedWait wait = TimedWait::From(_lastTry, playPeriod());
    if (!wait.IsOverBy(now)) {
        _availabilityTimer = _timeController.CreateCountDownTimerForWait(wait, "Enigma availability timer");
        _availabilityTimer->AddOnCompleteCallback(Bind<&Enigma::OnAvailable>(this));
    }
}

void Enigma::OnAvailable(ITimer&) {
    _availabilityTimer = nullptr;
    const DateTime now = _timeController.timeManager().currentTime();
    // A timer ended early, as by `CheckAvailability`, leaves what is left to a new one.
    if (!EnigmaUtil::IsDue(_lastTry, playPeriod(), now)) {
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

void Enigma::DoManagedDispose() {
    DisposeTimer();
}

}  // namespace calverin
