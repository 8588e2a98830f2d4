#include "app/time/clock_move_watch.h"

namespace calverin {

bool ClockMoveWatch::Update(std::int64_t /*currentUnixTimeMilliseconds*/) {
    // Timers that come after the watch in the manager have yet to count the move on the tick that finds it, and a
    // move held until it is stored may count on a later tick than the one that found it.
    const std::uint64_t moves = _clock.moves();
    if (!_isMoveSeen || moves != _moves) {
        _isMoveSeen = _isMoveSeen || moves != _moves;
        _moves = moves;
        return false;
    }
    // Kept alive by the manager's list while it tells.
    const std::function<void()> onMoved = std::exchange(_onMoved, nullptr);
    if (onMoved) {
        onMoved();
    }
    return true;
}

void ClockMoveWatch::Leave(ITimeManager& manager) {
    _onMoved = nullptr;
    // A manager disposed first has let it go already.
    if (_isAdded) {
        manager.RemoveTimer(Self<ITimeUpdatable>(this));
    }
}

}  // namespace calverin
