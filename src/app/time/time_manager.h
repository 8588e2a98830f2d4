// The one wall clock that every rule reads, and the manager that ticks the timers by it.
#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "core/updatable.h"

namespace calverin {

class ITimeProvider : public virtual Object {
public:
    /// Since 1970, UTC.
    virtual std::int64_t currentTimeMilliseconds() const = 0;
};

/// A timer as the manager sees it.
class ITimeUpdatable : public virtual Object {
public:
    virtual void Added(std::int64_t currentUnixTimeMilliseconds) = 0;
    /// True when the timer has finished and is to be removed.
    virtual bool Update(std::int64_t currentUnixTimeMilliseconds) = 0;
    /// Once for each `Added`, however the timer leaves.
    virtual void Removed() = 0;
};

/// `Update` ticks the timers at most every 500 ms of its clock.
class ITimeManager : public virtual ITimeProvider, public virtual IUpdatable, public virtual IDisposable {
public:
    /// -1 where no frames are counted.
    virtual int frameCount() const = 0;
    DateTime currentTime() const { return DateTime::FromUnixMilliseconds(currentTimeMilliseconds()); }

    /// The manager keeps a timer alive while it has it. Both throw for a timer that is, or is not, there already.
    virtual void AddTimer(const Ref<ITimeUpdatable>& timer) = 0;
    virtual void RemoveTimer(const Ref<ITimeUpdatable>& timer) = 0;
};

}  // namespace calverin
