/*
 * Sends the clock's reading to the game service when it has changed enough or grown old, one
 * request at a time. While the keeper is added as a timer, the clock holds its moves until stored,
 * and `OnStored` tells it of each success.
 */
#include "service/game_clock_keeper.h"

#include "core/log.h"
#include "service/game_service.h"

namespace calverin {

void GameClockKeeper::Added(std::int64_t /*currentUnixTimeMilliseconds*/) {
    _isAdded = true;
    _clock.HoldMovesUntilStored(true);
}

void GameClockKeeper::Removed() {
    _isAdded = false;
    _clock.HoldMovesUntilStored(false);
}

bool GameClockKeeper::Update(std::int64_t /*currentUnixTimeMilliseconds*/) {
    if (_isStoring || !_clock.isRestored()) {
        return false;
    }
    // A reading may find a move.
    const GameClockReading reading = _clock.reading();
    // Read after `reading()`, so that a move found just now counts in this update and not in the
    // next.
    const std::uint64_t moves = _clock.moves();
    const std::int64_t aheadMoved = reading.ahead() - _stored.ahead();
    const bool isDue = !_hasStored || moves != _storedMoves || aheadMoved > GameClock::kJumpTolerance ||
                       aheadMoved < -GameClock::kJumpTolerance ||
                       reading.game - _stored.game >= kStoreEveryMilliseconds || reading.boot != _stored.boot;
    if (!isDue) {
        return false;
    }
    // Set before the request goes out, so that an answer that came during the call would not be
    // overwritten.
    _isStoring = true;
    _hasStored = true;
    _stored = reading;
    _storedMoves = moves;
    _service.StoreGameClock(reading,
                            [self = Self(this), reading](const Result& result) { self->OnStored(reading, result); });
    return false;
}

void GameClockKeeper::OnStored(const GameClockReading& reading, const Result& result) {
    _isStoring = false;
    if (!result.error()) {
        // Ends the run of failures, so the next one is logged again.
        _isFailing = false;
        _clock.Stored(reading);
        return;
    }
    // Tried again as though it had been stored: at the next move, or a minute on.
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
