// Keeps the game clock's reading in the save, so that a start goes on from where the clock was.
#pragma once

#include "app/time/game_clock.h"
#include "core/result.h"

namespace calverin {

class IGameService;

/// Added to the time manager, it stores the clock's reading once the save's has been taken in: at once where the
/// device's clock has moved, and otherwise soon enough after the last that one is stored within
/// `GameClock::kStoredWithin`, one request at a time, so that even after a restart of the machine a start goes on from
/// no earlier than where the game left off. While it is added, the clock takes a move forward only once it is stored.
/// A store that failed is tried again at the next move or when the next is due, and the failure is told once, as a
/// warning, until a store succeeds again.
class GameClockKeeper final : public ITimeUpdatable {
public:
    /// Short of `GameClock::kStoredWithin` by the time that a request may wait behind others.
    static constexpr std::int64_t kStoreEveryMilliseconds = GameClock::kStoredWithin - 10'000;

    GameClockKeeper(IGameClock& clock, IGameService& service) : _clock(clock), _service(service) {}

    void Added(std::int64_t currentUnixTimeMilliseconds) override;
    bool Update(std::int64_t currentUnixTimeMilliseconds) override;
    void Removed() override;

    void Leave(ITimeManager& manager);

private:
    void OnStored(const GameClockReading& reading, const Result& result);

    IGameClock& _clock;
    IGameService& _service;
    bool _isAdded = false;
    bool _isStoring = false;
    bool _isFailing = false;
    bool _hasStored = false;
    /// The reading last handed over, stored or not.
    GameClockReading _stored;
    std::uint64_t _storedMoves = 0;
};

}  // namespace calverin
