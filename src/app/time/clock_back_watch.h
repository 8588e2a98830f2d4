// Notice of a clock set back before a moment, for what keeps no timer of its own while it waits for that.
#pragma once

#include <functional>

#include "app/time/time_manager.h"

namespace calverin {

/// Added to the time manager, it calls `onBack` once, at the first tick that finds the clock before `moment`, and
/// then leaves the manager; `onBack` may add a new watch. `Leave` takes it out early, where the manager still has it.
class ClockBackWatch final : public ITimeUpdatable {
public:
    ClockBackWatch(DateTime moment, std::function<void()> onBack) : _moment(moment), _onBack(std::move(onBack)) {}

    void Added(std::int64_t /*currentUnixTimeMilliseconds*/) override { _isAdded = true; }
    bool Update(std::int64_t currentUnixTimeMilliseconds) override;
    void Removed() override { _isAdded = false; }

    void Leave(ITimeManager& manager);

private:
    bool _isAdded = false;
    DateTime _moment;
    std::function<void()> _onBack;
};

/// Added to the time manager, it calls `onBack` at each tick that finds the clock behind the tick before, and stays
/// until `Leave`.
class ClockSetBackWatch final : public ITimeUpdatable {
public:
    explicit ClockSetBackWatch(std::function<void()> onBack) : _onBack(std::move(onBack)) {}

    void Added(std::int64_t currentUnixTimeMilliseconds) override;
    bool Update(std::int64_t currentUnixTimeMilliseconds) override;
    void Removed() override { _isAdded = false; }

    void Leave(ITimeManager& manager);

private:
    bool _isAdded = false;
    std::int64_t _last = 0;
    std::function<void()> _onBack;
};

}  // namespace calverin
