/*
 * Keeps the count of lives and two count-down timers, one for the next life and one for the
 * unlimited period. A timer's presence is the state itself: isRestoring and isUnlimited ask
 * whether it is there. Setting a restore moment either starts a timer or, if the moment has
 * passed, goes straight to the handler of its end, which adds the lives due and sets the next
 * moment. Reaching the maximum by any path stops restoring. Stored data and newly given unlimited
 * time share one path and differ in whether they fill the lives up.
 */
#include "economy/lives/player_lives_impl.h"

#include <algorithm>

#include "app/options/options.h"
#include "app/time/time_controller.h"
#include "economy/lives/lives_due.h"

namespace calverin {
namespace {

void ReleaseLivesTimer(const Ref<ITimer>& timer) {
    if (timer) {
        timer->Dispose();
    }
}

}  // namespace

PlayerLives::PlayerLives(ITimeManager& timeManager, ITimerFactory& timerFactory, Ref<IOptions> options)
    : _timeManager(timeManager), _timerFactory(timerFactory), _options(Require(std::move(options), "options")) {}

bool PlayerLives::isFull() const {
    return _count >= _options->livesMax();
}

void PlayerLives::setCount(int value) {
    if (value == _count) {
        return;
    }
    _count = value;
    if (isFull()) {
        // Disposed before the field is cleared, so that the dropped timer does not go on to call
        // OnRestoreTimerComplete.
        ReleaseLivesTimer(_restoreTimer);
        SetRestoreTimer(nullptr);
    }
    RaisePropertyChanged("count");
}

void PlayerLives::Update(const LivesData& data) {
    // The count must come first, since SetRestoreTime checks it: judged by an old, full count, the
    // stored moment would be dropped and no timer started.
    setCount(data.lives);
    SetRestoreTime(data.livesRestore);
    // The service has filled the lives where it gave unlimited ones, and keeps the count that they go back to.
    const DateTime now = _timeManager.currentTime();
    ReadUnlimited(UnlimitedLivesWait(data.infLives, data.infLivesPeriod, now), false);
}

void PlayerLives::SetRestoreTime(DateTime dateTime) {
    ReleaseLivesTimer(_restoreTimer);
    if (isFull() || !dateTime.isSet()) {
        SetRestoreTimer(nullptr);
        return;
    }
    // A moment further off than a period, which only a save damaged by hand holds, is read a period from now, as the
    // game service stores it as it loads the save.
    const DateTime now = _timeManager.currentTime();
    const TimedWait wait = TimedWait{dateTime, TimeSpan::FromSeconds(_options->lifeTimeRestoreSeconds())}.ReadBy(now);
    // Kept apart from the timer, because OnRestoreTimerComplete reckons from this moment after the
    // timer is gone, and also when none was made.
    _restoreDue = wait.due;
    if (!wait.IsOverBy(now)) {
        Ref<ITimer> timer = _timerFactory.CreateCountDownTimerForWait(wait, "RestoreLife");
        timer->AddOnCompleteCallback(Bind<&PlayerLives::OnRestoreTimerComplete>(this));
        SetRestoreTimer(std::move(timer));
    } else {
        OnRestoreTimerComplete();
    }
}

void PlayerLives::ContinueRestore(std::int64_t secondsPassed) {
    if (!isFull()) {
        // The part of the interval already passed is taken off: with 1800 seconds and 400 passed,
        // the next life is 1400 seconds away. StartRestore passes 0 for a whole interval.
        const auto secondsLeft = static_cast<double>(_options->lifeTimeRestoreSeconds() - secondsPassed);
        SetRestoreTime(_timeManager.currentTime() + TimeSpan::FromSeconds(secondsLeft));
    }
}

void PlayerLives::SetRestoreTimer(Ref<ITimer> timer) {
    _restoreTimer = std::move(timer);
    RaisePropertyChanged("isRestoring");
}

void PlayerLives::OnRestoreTimerComplete() {
    // Cleared before anything else, so that SetRestoreTime, called further down, finds no old
    // timer to dispose while that timer's own callback is running.
    SetRestoreTimer(nullptr);
    if (isFull()) {
        return;
    }
    const int interval = _options->lifeTimeRestoreSeconds();
    // The game's clock never runs back, but a timer ended early, as by `Complete`, waits on for the same moment.
    const DateTime now = _timeManager.currentTime();
    if (now < _restoreDue) {
        SetRestoreTime(_restoreDue);
        return;
    }
    const std::int64_t overdue = (now - _restoreDue).ticks() / TimeSpan::kTicksPerSecond;
    const int before = _count;
    // For example, 1 of 5 lives, an interval of 1800 seconds and 4000 overdue restore 1 + 2 = 3
    // lives, and the remaining 400 seconds count towards the next. An interval of 0 throws here,
    // before the remainder below would divide by it.
    const int restored =
        CountLivesDue(before, _options->livesMax(), TimeSpan::FromSeconds(static_cast<double>(overdue)),
                      TimeSpan::FromSeconds(interval), "OnRestoreTimerComplete");
    // Set before the event is raised, so that its listeners already see the new count. If this
    // fills the lives, ContinueRestore does nothing.
    setCount(before + restored);
    LivesRestored.Raise(*this, restored, before);
    ContinueRestore(overdue % interval);
}

void PlayerLives::SetUnlimitedTime(DateTime dateTime) {
    const DateTime now = _timeManager.currentTime();
    ReadUnlimited(UnlimitedLivesWait(dateTime, UnlimitedLivesPeriodSeconds(dateTime, now), now), true);
}

void PlayerLives::ReadUnlimited(TimedWait wait, bool fill) {
    _unlimited = wait.ReadBy(_timeManager.currentTime());
    ReleaseLivesTimer(_unlimitedTimer);
    // Stays empty where the wait is already over, which ends a period that was running.
    Ref<ITimer> timer;
    if (!_unlimited.IsOverBy(_timeManager.currentTime())) {
        timer = _timerFactory.CreateCountDownTimerForWait(_unlimited, "UnlimitedLives");
        timer->AddOnCompleteCallback(Bind<&PlayerLives::OnUnlimitedTimerComplete>(this));
    }
    SetUnlimitedTimer(std::move(timer), fill);
}

void PlayerLives::SetUnlimitedTimer(Ref<ITimer> timer, bool fill) {
    // In practice both are empty here: no unlimited lives before and none now, so nothing is
    // announced.
    if (timer == _unlimitedTimer) {
        return;
    }
    _unlimitedTimer = std::move(timer);
    // A count above the maximum is left alone: 7 of 5 stays 7. Filling goes through setCount,
    // which also stops the restore timer, and is announced before "isUnlimited".
    if (fill && _unlimitedTimer && !isFull()) {
        setCount(_options->livesMax());
    }
    RaisePropertyChanged("isUnlimited");
}

void PlayerLives::OnUnlimitedTimerComplete() {
    SetUnlimitedTimer(nullptr, false);
}

std::string PlayerLives::ToString() const {
    const auto field = [](std::string_view name, const Ref<ITimer>& timer) {
        return timer ? Concat(", ", name, "=", timer->valueSeconds(), "s") : "";
    };
    return Concat("PlayerLives{count=", _count, field("restoreTimer", _restoreTimer),
                  field("unlimitedTimer", _unlimitedTimer), "}");
}

void PlayerLives::DoManagedDispose() {
    // The fields are emptied directly rather than through the setters, so disposal announces no
    // change.
    ReleaseLivesTimer(std::exchange(_restoreTimer, nullptr));
    ReleaseLivesTimer(std::exchange(_unlimitedTimer, nullptr));
    LivesRestored.Clear();
}

}  // namespace calverin
