#include "story/location/enigma/enigma.h"

#include "app/options/options.h"
#include "app/time/clock_back_watch.h"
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
    // A last try that the clock has left ahead of it is begun anew from now, as the service stores it; the timer does
    // not end before the moment at which the service takes an answer.
    const DateTime now = _timeController.timeManager().currentTime();
    _lastTry = TimedWait::StartReadBy(_lastTry, now);
    const TimedWait wait = TimedWait::From(_lastTry, playPeriod());
    if (!wait.IsOverBy(now)) {
        _availabilityTimer = _timeController.CreateCountDownTimerForWait(wait, "Enigma availability timer");
        _availabilityTimer->AddOnCompleteCallback(Bind<&Enigma::OnAvailable>(this));
        if (!_setBackWatch) {
            _setBackWatch = Make<ClockSetBackWatch>([this] { OnClockSetBack(); });
            _timeController.timeManager().AddTimer(_setBackWatch);
        }
    }
}

void Enigma::OnClockSetBack() {
    // The timer begins the wait anew by itself as it reads the clock behind the last try; the try is stored so too.
    if (!_availabilityTimer) {
        return;
    }
    const DateTime anew = TimedWait::StartReadBy(_lastTry, _timeController.timeManager().currentTime());
    if (anew != _lastTry) {
        _lastTry = anew;
        RaisePropertyChanged("lastTry");
    }
}

void Enigma::OnAvailable(ITimer&) {
    _availabilityTimer = nullptr;
    // Never before the moment; a clock set back has stored the last try anew already where it left it ahead.
    const DateTime now = _timeController.timeManager().currentTime();
    _lastTry = std::min(_lastTry, now - playPeriod());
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
    if (const Ref<ClockSetBackWatch> watch = std::exchange(_setBackWatch, nullptr)) {
        watch->Leave(_timeController.timeManager());
    }
}

}  // namespace calverin
