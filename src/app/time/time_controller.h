// Where the game gets its timers. A timer starts as it is made.
#pragma once

#include "app/time/time_manager.h"
#include "app/time/timer.h"
#include "base/timed_wait.h"
#include "core/feature/controller.h"

namespace calverin {

class ITimerFactory : public virtual Object {
public:
    virtual Ref<ITimer> CreateCountDownTimer(int seconds, std::string name) = 0;
    /// To the nearest second. Throws for a moment that has passed.
    virtual Ref<ITimer> CreateCountDownTimerByDateTime(DateTime dateTime, std::string name) = 0;
    /// Empty for a moment that has passed.
    virtual Ref<ITimer> CreateCountDownTimerIfNotExpired(DateTime dateTime, std::string name) = 0;
    /// Counts down what is left of the wait by the game's clock at each tick, never more than its period; it ends with
    /// the wait, at once for one that is over. A moment further off than the period, which only a save changed by hand
    /// holds since the game's clock never runs back, is read a period from now, as the game service stores it.
    virtual Ref<ITimer> CreateCountDownTimerForWait(TimedWait wait, std::string name) = 0;
    /// The same for a wait that begins now.
    virtual Ref<ITimer> CreateCountDownTimerForWait(int seconds, std::string name) = 0;
};

class ITimeController : public virtual IController, public virtual ITimerFactory {
public:
    virtual ITimeManager& timeManager() const = 0;
    virtual void Setup(ITimeManager& manager) = 0;
};

class TimeController final : public Controller, public ITimeController {
public:
    ITimeManager& timeManager() const override;
    void Setup(ITimeManager& manager) override;

    Ref<ITimer> CreateCountDownTimer(int seconds, std::string name) override;
    Ref<ITimer> CreateCountDownTimerByDateTime(DateTime dateTime, std::string name) override;
    Ref<ITimer> CreateCountDownTimerIfNotExpired(DateTime dateTime, std::string name) override;
    Ref<ITimer> CreateCountDownTimerForWait(TimedWait wait, std::string name) override;
    Ref<ITimer> CreateCountDownTimerForWait(int seconds, std::string name) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Time; }

    ITimeManager* _timeManager = nullptr;
};

}  // namespace calverin
