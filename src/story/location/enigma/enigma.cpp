#include "story/location/enigma/enigma.h"

#include <cmath>

#include "app/options/options.h"
#include "app/time/time_controller.h"

namespace calverin {

void Enigma::SetData(const EnigmaData* data, DateTime lastTry) {
    if (data == _data && lastTry == _lastTry) {
        return;
    }
    _data = data;
    _lastTry = lastTry;
    DisposeTimer();
    // The timer counts whole seconds, to the nearest; the wait is rounded up to them, so that the riddle is not
    // offered before the service would take an answer.
    const DateTime end = lastTry + TimeSpan::FromHours(_options.enigmaPlayPeriodHours());
    const DateTime now = _timeController.timeManager().currentTime();
    const DateTime due = end > now ? now + TimeSpan::FromSeconds(std::ceil((end - now).totalSeconds())) : end;
    _availabilityTimer = _timeController.CreateCountDownTimerIfNotExpired(due, "Enigma availability timer");
    if (_availabilityTimer) {
        _availabilityTimer->AddOnCompleteCallback(Bind<&Enigma::OnAvailable>(this));
    }
    RaiseAllPropertiesChanged();
}

void Enigma::OnAvailable(ITimer&) {
    _availabilityTimer = nullptr;
    RaisePropertyChanged("availabilityTimer");
}

void Enigma::DisposeTimer() {
    if (const Ref<ITimer> timer = std::exchange(_availabilityTimer, nullptr)) {
        timer->RemoveOnCompleteCallback(Bind<&Enigma::OnAvailable>(this));
        timer->Dispose();
    }
}

}  // namespace calverin
