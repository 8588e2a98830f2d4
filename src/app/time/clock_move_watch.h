// Notice of the device's clock moved, for what the device itself times by it, as the phone its notifications.
#pragma once

#include <functional>

#include "app/time/game_clock.h"

namespace calverin {

/// Added to the time manager, it calls `onMoved` once, at the first tick after one that finds the device's clock moved
/// away from real time since the watch was made and none since, when every timer of the manager has counted the moves
/// too, and then leaves the manager; `onMoved` may add a new watch. `Leave` takes it out early, where the manager still
/// has it.
class ClockMoveWatch final : public ITimeUpdatable {
public:
    ClockMoveWatch(const IGameClock& clock, std::function<void()> onMoved)
        : _clock(clock), _moves(clock.moves()), _onMoved(std::move(onMoved)) {}

    void Added(std::int64_t /*currentUnixTimeMilliseconds*/) override { _isAdded = true; }
    bool Update(std::int64_t currentUnixTimeMilliseconds) override;
    void Removed() override { _isAdded = false; }

    void Leave(ITimeManager& manager);

private:
    const IGameClock& _clock;
    std::uint64_t _moves;
    bool _isAdded = false;
    bool _isMoveSeen = false;
    std::function<void()> _onMoved;
};

}  // namespace calverin
