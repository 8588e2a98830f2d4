#include "story/location/enigma/enigma.h"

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
    _availabilityTimer = _timerFactory.CreateCountDownTimerIfNotExpired(
        lastTry + TimeSpan::FromHours(_options.enigmaPlayPeriodHours()), "Enigma availability timer");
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
