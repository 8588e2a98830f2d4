// One step of a mission, which the player starts by paying the mission's cost in stars.
#pragma once

#include <string>

#include "base/date_time.h"
#include "core/models/model.h"
#include "economy/products/product_kinds.h"
#include "story/investigation/mission_action_types.h"

namespace calverin {

class IMission;
class IMissionAction;
class ITimer;

/// Ends the timer of one action at once. Its price falls with the time that is left.
class ISpeedUpActionTimerProduct : public virtual IProductWithTarget {
public:
    virtual Ref<IMissionAction> target() const = 0;
};

/// Announces its five state flags, "timer" and "speedUpProduct". A transition that the state does not allow throws
/// `InvalidOperationException` and changes nothing.
class IMissionAction : public virtual IBindableModel, public virtual IProductTarget {
public:
    /// The parent.
    virtual Ref<IMission> mission() const = 0;
    virtual MissionActionType type() const = 0;
    virtual int totalTimerSeconds() const = 0;
    virtual std::string localizedDoLabel() const = 0;
    /// May be empty.
    virtual const std::string& localizedMotivationText() const = 0;

    /// From the timer's start until the action is completed.
    virtual const Ref<ITimer>& timer() const = 0;
    virtual bool isSpeedUp() const = 0;
    virtual Ref<ISpeedUpActionTimerProduct> speedUpProduct() const = 0;
    virtual void setSpeedUpProduct(const Ref<ISpeedUpActionTimerProduct>& product) = 0;

    /// No longer once the action is completed.
    virtual bool isStarted() const = 0;
    virtual bool isTimeUpProceed() const = 0;
    virtual bool isTimerCompleted() const = 0;
    virtual bool isCompleteProceed() const = 0;
    virtual bool isCompleted() const = 0;

    virtual void Start() = 0;
    virtual Ref<ITimer> StartTimer() = 0;
    virtual void StartTimeUpProceed() = 0;
    virtual void TimerCompleted() = 0;
    virtual void StartCompleteProceed() = 0;
    virtual void Complete() = 0;

    /// Puts the action into a saved state. With a timer start, the clock decides whether the timer still runs.
    virtual void Update(MissionActionState state, DateTime timerStarted = {}, bool isTimerSpeedUp = false) = 0;
    /// Completes the timer, and leaves the state to whoever watches it.
    virtual void SpeedUp() = 0;
};

/// What the button of a mission can ask for.
class IMissionActionContext : public virtual Object {
public:
    virtual void StartAction(Ref<IMissionAction> action) = 0;
    /// Takes the result of an action whose timer is completed.
    virtual void CompleteAction(Ref<IMissionAction> action) = 0;
    virtual void OpenActionTimerWindow(Ref<IMissionAction> action) = 0;
};

}  // namespace calverin
