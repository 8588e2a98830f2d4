// A named count-down in whole seconds. It follows the wall clock, so time spent in the background counts.
#pragma once

#include <string>

#include "base/delegate.h"
#include "core/models/model.h"

namespace calverin {

class ITimerValue : public virtual Object {
public:
    virtual int valueSeconds() const = 0;
};

/// A duration that is shown like a timer but does not run.
class TimerValue final : public ITimerValue {
public:
    explicit TimerValue(int valueSeconds) : _valueSeconds(valueSeconds) {}

    int valueSeconds() const override { return _valueSeconds; }
    std::string ToString() const override { return std::to_string(_valueSeconds); }

private:
    int _valueSeconds;
};

class ITimer;

using TimerCallback = Delegate<void(ITimer&)>;

class ITimer : public virtual IBindableModel, public virtual ITimerValue {
public:
    virtual bool isPaused() const = 0;
    /// Also while paused, and while the callbacks of its last tick run.
    virtual bool isRunning() const = 0;

    /// Both throw unless the timer runs and is in the opposite state.
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    virtual void AddOnCompleteCallback(TimerCallback callback) = 0;
    virtual void RemoveOnCompleteCallback(const TimerCallback& callback) = 0;
    /// Once for each tick that changes the value, however many seconds that is; on the last, after the completion.
    virtual void AddOnSecondPassedCallback(TimerCallback callback) = 0;
    virtual void RemoveOnSecondPassedCallback(const TimerCallback& callback) = 0;

    /// Ends a running timer at 0 and calls the complete callbacks.
    virtual void Complete() = 0;
    /// Ends the timer in silence. Throws unless it runs; `Dispose` does not.
    virtual void Cancel() = 0;
};

}  // namespace calverin
