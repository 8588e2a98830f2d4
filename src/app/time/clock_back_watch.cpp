#include "app/time/clock_back_watch.h"

namespace calverin {

bool ClockBackWatch::Update(std::int64_t currentUnixTimeMilliseconds) {
    if (DateTime::FromUnixMilliseconds(currentUnixTimeMilliseconds) >= _moment) {
        return false;
    }
    // Kept alive by the manager's list while it tells.
    const std::function<void()> onBack = std::exchange(_onBack, nullptr);
    if (onBack) {
        onBack();
    }
    return true;
}

void ClockBackWatch::Leave(ITimeManager& manager) {
    _onBack = nullptr;
    // A manager disposed first has let it go already.
    if (_isAdded) {
        manager.RemoveTimer(Self<ITimeUpdatable>(this));
    }
}

void ClockSetBackWatch::Added(std::int64_t currentUnixTimeMilliseconds) {
    _isAdded = true;
    _last = currentUnixTimeMilliseconds;
}

bool ClockSetBackWatch::Update(std::int64_t currentUnixTimeMilliseconds) {
    const bool isBack = currentUnixTimeMilliseconds < _last;
    _last = currentUnixTimeMilliseconds;
    if (isBack && _onBack) {
        // Kept alive by the manager's list while it tells.
        const std::function<void()> onBack = _onBack;
        onBack();
    }
    return false;
}

void ClockSetBackWatch::Leave(ITimeManager& manager) {
    _onBack = nullptr;
    if (_isAdded) {
        manager.RemoveTimer(Self<ITimeUpdatable>(this));
    }
}

}  // namespace calverin
