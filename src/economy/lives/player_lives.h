// The player's lives, which come back one by one on a timer, or are unlimited for a while.
#pragma once

#include "app/time/timer.h"
#include "base/event.h"
#include "base/timed_wait.h"
#include "economy/player/player_data.h"

namespace calverin {

/// Announces "count", and "isRestoring" and "isUnlimited" whenever the timer of that state is replaced.
class IPlayerLives : public virtual IBindableModel {
public:
    /// The timer has brought lives back: how many, and how many there were before.
    Event<IPlayerLives&, int, int> LivesRestored;

    /// May exceed the maximum, at which restoring stops.
    virtual int count() const = 0;
    virtual void setCount(int value) = 0;

    /// Until when lives are unlimited.
    virtual DateTime infLives() const = 0;
    /// The same with the period that bounds it, read as the game service reads it.
    virtual TimedWait unlimitedWait() const = 0;
    /// Each is empty unless it runs.
    virtual const Ref<ITimer>& restoreTimer() const = 0;
    virtual const Ref<ITimer>& unlimitedTimer() const = 0;
    bool isRestoring() const { return restoreTimer() != nullptr; }
    bool isUnlimited() const { return unlimitedTimer() != nullptr; }

    /// When the next life comes due. A moment that has passed restores at once; an unset one stops restoring.
    virtual void SetRestoreTime(DateTime dateTime) = 0;
    /// Given from now: a moment to come also fills the lives up.
    virtual void SetUnlimitedTime(DateTime dateTime) = 0;
    /// The same for a wait given with its period.
    virtual void SetUnlimitedWait(TimedWait wait) = 0;
    /// Starts a whole interval now, unless the lives are full.
    virtual void StartRestore() = 0;

    virtual void Update(const LivesData& data) = 0;
};

}  // namespace calverin
