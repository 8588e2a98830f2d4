// The game's own clock, which every wait, the daily bonus and the riddle read, in play and in the game service alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/time/time_manager.h"
#include "base/date_time.h"

namespace calverin {

/// The game's clock and the device's at one moment, in milliseconds since 1970 (UTC), with the milliseconds since the
/// machine's start and the name of that run of the machine: what the save keeps of the clock.
struct GameClockReading {
    std::int64_t game = 0;
    std::int64_t device = 0;
    std::int64_t sinceBoot = 0;
    std::string boot;

    std::int64_t ahead() const { return game - device; }
    bool operator==(const GameClockReading&) const = default;
};

/// Never runs back, and never runs slower than real time, while the game runs. It reads the device's clock and the
/// machine's real time, which nobody sets: where the device's clock is set back, the game's goes on in real time from
/// where it was until the device's passes it again; where it is put forward, the game's moves with it, as far as it
/// had been ahead. The save keeps its readings, so that a start goes on from the last as though the game had run in
/// between.
class IGameClock : public virtual ITimeProvider {
public:
    /// The device's own, for what leaves the game: notifications, analytics, the count of sessions.
    virtual std::int64_t deviceTimeMilliseconds() const = 0;
    /// With every move of the device's clock followed, also one that waits to be stored.
    virtual GameClockReading reading() const = 0;
    /// Rises by one each time the device's clock has moved away from real time by more than `kJumpTolerance` since
    /// the last, and when a start goes on from the save's reading.
    virtual std::uint64_t moves() const = 0;
    /// Whether the save's last reading has been taken in; until then nothing is to be stored.
    virtual bool isRestored() const = 0;
    /// Goes on from the save's reading, never back from where it is: by the real time since, within one run of the
    /// machine; after a restart of the machine, by the device's clock, as far as `kClosedCountedAheadAfterRestart`
    /// where the game's clock was ahead of the device's, and at least by `kStoredWithin`. A reading that gives a
    /// moment outside the calendar is taken for a damaged one: the game's clock then stays with the device's.
    virtual void Restore(std::optional<GameClockReading> stored) = 0;
    /// While held, the game's clock takes a move of the device's clock forward only once a reading with it has been
    /// stored, so that a start never goes on from before what play has shown.
    virtual void HoldMovesUntilStored(bool hold) = 0;
    /// The save holds `stored` now.
    virtual void Stored(const GameClockReading& stored) = 0;
};

class GameClock final : public IGameClock {
public:
    using Source = std::function<std::int64_t()>;

    /// A move of the device's clock against real time by no more than this, all the small ones since the last added
    /// up, is the noise of two clocks: it is not told as a move, and the game's clock may take it before it is stored.
    static constexpr std::int64_t kJumpTolerance = 1000;
    /// After a restart of the machine the closed time counts by the device's clock alone, which a person may have put
    /// right while the game was closed, from ahead of the game's down to the right time: that looks just like time
    /// that passed. Where the game's clock was ahead, a minute counts, enough for a restart of the phone, and the
    /// rest is left to the device's clock to catch up with.
    static constexpr std::int64_t kClosedCountedAheadAfterRestart = 60'000;
    /// In play a reading is stored at least this often. After a restart of the machine neither the real time nor a
    /// device's clock set back tells how far play went past the last reading before it ended, so this much counts as
    /// played: what play showed stays shown, and a start gains no more than a minute less the restart itself.
    static constexpr std::int64_t kStoredWithin = 60'000;
    /// The latest moment of the device's clock that is followed, a year before the last that the save's dates hold,
    /// so that a wait stored a period ahead still fits. A device's clock before 1970 or past it is taken for one that
    /// has not moved: the game's goes on in real time from its last reading, or from 1970 where it has none yet, until
    /// the save's puts it right.
    static constexpr std::int64_t kLatestDeviceFollowed =
        DateTime::LastWritable().unixMilliseconds() - 366LL * 24 * 3600 * 1000;
    /// The latest moment that the game's clock is restored to, the last that the save's dates hold.
    static constexpr std::int64_t kLatestRestored = DateTime::LastWritable().unixMilliseconds();

    /// The engine's wall clock and boot time, which a headless host simulates.
    GameClock();
    GameClock(Source device, Source real, std::string boot);

    std::int64_t currentTimeMilliseconds() const override;
    std::int64_t deviceTimeMilliseconds() const override { return _device(); }
    GameClockReading reading() const override;
    std::uint64_t moves() const override { return _moves; }
    bool isRestored() const override { return _isRestored; }
    void Restore(std::optional<GameClockReading> stored) override;
    void HoldMovesUntilStored(bool hold) override { _isHolding = hold; }
    void Stored(const GameClockReading& stored) override;

private:
    /// Reads both clocks and brings the game's on.
    void Read() const;
    /// Whether the save's reading can be gone on from, and if so, from which moment.
    std::optional<std::int64_t> RestoredFrom(const GameClockReading& stored) const;
    /// Whether the reading was taken in this run of the machine, whose real time then goes on from its own.
    bool IsThisRun(const GameClockReading& stored) const;

    Source _device;
    Source _real;
    std::string _boot;
    mutable bool _isStarted = false;
    /// The device's clock as last read, and as last followed.
    mutable std::int64_t _lastRead = 0;
    mutable std::int64_t _lastDevice = 0;
    mutable std::int64_t _lastReal = 0;
    /// The device's moves against real time since the last that was told.
    mutable std::int64_t _untoldMove = 0;
    /// The game's clock with every move followed, and how far it is ahead of the device's.
    mutable std::int64_t _followed = 0;
    mutable std::int64_t _ahead = 0;
    /// The game's clock as play reads it: the followed one, but while moves are held, only as far as the save has.
    mutable std::int64_t _game = 0;
    mutable std::uint64_t _moves = 0;
    bool _isRestored = false;
    bool _isHolding = false;
    /// The last reading that the save holds, while the game runs.
    struct StoredReading {
        /// The game's clock.
        std::int64_t game = 0;
        /// The real time of the reading.
        std::int64_t real = 0;
    };
    std::optional<StoredReading> _stored;
};

}  // namespace calverin
