// The timer itself: each tick works its value out anew from the time since it was added, so it never drifts.
#pragma once

#include <optional>

#include "app/time/time_manager.h"
#include "app/time/timer.h"
#include "core/callback_list.h"

namespace calverin {

class CountDownTimer final : public Model, public ITimer, public ITimeUpdatable {
public:
    /// It runs once it has been added to the manager, from then or, for a wait whose start its owner stored, from
    /// `startMilliseconds`: the value is then what is left of the count-down by the clock at each tick, the whole of it
    /// while the clock is behind that start.
    CountDownTimer(ITimeManager& timeManager, int seconds, std::string name,
                   std::optional<std::int64_t> startMilliseconds = std::nullopt);

    int valueSeconds() const override { return _valueSeconds; }
    bool isPaused() const override { return _isPaused; }
    bool isRunning() const override { return _ticking; }

    void Pause() override;
    void Resume() override;
    void Complete() override;
    void Cancel() override;
    /// The whole count-down, which the value never exceeds.
    int countDownSeconds() const { return static_cast<int>(_countDownTimeMilliseconds / 1000); }
    /// For the console: a later start leaves more time, from the next tick on.
    void MoveStart(std::int64_t milliseconds) { _added += milliseconds; }

    void AddOnCompleteCallback(TimerCallback callback) override { _onComplete.Add(std::move(callback)); }
    void RemoveOnCompleteCallback(const TimerCallback& callback) override { _onComplete.Remove(callback); }
    void AddOnSecondPassedCallback(TimerCallback callback) override { _onSecondPassed.Add(std::move(callback)); }
    void RemoveOnSecondPassedCallback(const TimerCallback& callback) override { _onSecondPassed.Remove(callback); }

    void Added(std::int64_t now) override;
    bool Update(std::int64_t now) override;
    void Removed() override;

    std::string ToString() const override;

private:
    /// Whether the time is up.
    bool DoUpdate(std::int64_t now);
    void LeaveManager() { _timeManager.RemoveTimer(Self<ITimeUpdatable>(this)); }

    void WillDispose() override;
    void DoManagedDispose() override;

    ITimeManager& _timeManager;
    std::string _name;
    std::int64_t _countDownTimeMilliseconds;
    std::optional<std::int64_t> _start;
    /// Moved forward by every pause.
    std::int64_t _added = 0;
    std::int64_t _paused = 0;
    int _valueSeconds;
    int _lastValueSeconds = 0;
    bool _ticking = false;
    bool _isPaused = false;
    /// The last tick is calling back, and the manager removes the timer when it returns.
    bool _completedAndUpdate = false;
    /// The clock behind the start is told once a timer.
    bool _toldClockBehind = false;
    InvocationList<ITimer&> _onComplete;
    InvocationList<ITimer&> _onSecondPassed;
};

}  // namespace calverin
