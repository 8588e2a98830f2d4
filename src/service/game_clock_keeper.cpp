#include "service/game_clock_keeper.h"

#include "core/log.h"
#include "service/game_service.h"

namespace calverin {

bool GameClockKeeper::Update(std::int64_t /*currentUnixTimeMilliseconds*/) {
    if (_isStoring || !_clock.isRestored()) {
        return false;
    }
    const std::uint64_t moves = _clock.moves();
    const GameClockReading reading = _clock.reading();
    const bool isDue = !_hasStored || moves != _storedMoves || reading.ahead() != _stored.ahead() ||
                       reading.game - _stored.game >= kStoreEveryMilliseconds || reading.boot != _stored.boot;
    if (!isDue) {
        return false;
    }
    _isStoring = true;
    _hasStored = true;
    _stored = reading;
    _storedMoves = moves;
    _service.StoreGameClock(reading, [self = Self(this)](const Result& result) { self->OnStored(result); });
    return false;
}

void GameClockKeeper::OnStored(const Result& result) {
    _isStoring = false;
    if (!result.error()) {
        _isFailing = false;
        return;
    }
    // Stored again at the next tick.
    _hasStored = false;
    if (!std::exchange(_isFailing, true)) {
        ULog::Warn(Concat("Store the game clock failed: ", result.error()));
    }
}

void GameClockKeeper::Leave(ITimeManager& manager) {
    if (_isAdded) {
        manager.RemoveTimer(Self<ITimeUpdatable>(this));
    }
}

}  // namespace calverin
