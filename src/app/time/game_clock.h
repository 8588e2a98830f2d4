// The game's own clock, which every wait, the daily bonus and the riddle read, in play and in the game service alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/time/time_manager.h"
#include "base/date_time.h"

namespace calverin {

/// The game's clock, the device's and the machine's real time at one moment, in milliseconds (the first two since
/// 1970, UTC), with the name of the machine's run that the real time belongs to: what the save keeps of the clock.
struct GameClockReading {
    std::int64_t game = 0;
    std::int64_t device = 0;
    std::int64_t real = 0;
    std::string boot;

    std::int64_t ahead() const { return game - device; }
    bool operator==(const GameClockReading&) const = default;
};

/// Never runs back while the game runs. It reads the device's clock and the machine's real time, which nobody sets:
/// where the device's clock is set back, the game's goes on from where it was in real time until the device's passes
/// it again; where it is put forward, the game's moves with it, as far as it had been ahead. The save keeps its
/// readings, so that a start goes on from the last as though the game had run in between.
class IGameClock : public virtual ITimeProvider {
public:
    /// The device's own, for what leaves the game: notifications, analytics, the count of sessions.
    virtual std::int64_t deviceTimeMilliseconds() const = 0;
    virtual GameClockReading reading() const = 0;
    /// Rises by one at each reading that finds the device's clock moved away from real time, and when a start goes on
    /// from the save's reading.
    virtual std::uint64_t moves() const = 0;
    /// Whether the save's last reading has been taken in; until then nothing is to be stored.
    virtual bool isRestored() const = 0;
    /// Goes on from the save's reading, never back from where it is: by the real time since, within one run of the
    /// machine. After a restart of the machine only the device's clock tells how long the game was closed; it counts as
    /// far as `kClosedCountedAhead` where the game's clock was ahead of the device's, since a clock put right while the
    /// game was closed looks the same.
    virtual void Restore(std::optional<GameClockReading> stored) = 0;
};

class GameClock final : public IGameClock {
public:
    using Source = std::function<std::int64_t()>;

    /// A move of the device's clock against real time by less than this is taken for the noise of two clocks.
    static constexpr std::int64_t kJumpTolerance = 1000;
    static constexpr std::int64_t kClosedCountedAhead = 60'000;
    /// The device's clock is followed no further than a year before the last moment that the save's dates hold, so
    /// that a wait stored a period ahead still fits: a clock past it is taken for one that has not moved, and the
    /// game's goes on in real time from its last reading, or from 1970 where it has none yet, until the save's puts it
    /// right.
    static constexpr std::int64_t kLastFollowed =
        DateTime::LastWritable().unixMilliseconds() - 366LL * 24 * 3600 * 1000;

    /// The engine's wall clock and boot time, which a headless host simulates.
    GameClock();
    GameClock(Source device, Source real, std::string boot);

    std::int64_t currentTimeMilliseconds() const override;
    std::int64_t deviceTimeMilliseconds() const override { return _device(); }
    GameClockReading reading() const override;
    std::uint64_t moves() const override { return _moves; }
    bool isRestored() const override { return _isRestored; }
    void Restore(std::optional<GameClockReading> stored) override;

private:
    /// Reads both clocks and brings the game's on.
    GameClockReading Read() const;

    Source _device;
    Source _real;
    std::string _boot;
    mutable bool _isStarted = false;
    /// The device's clock as last read, and as last followed.
    mutable std::int64_t _lastRead = 0;
    mutable std::int64_t _lastDevice = 0;
    mutable std::int64_t _lastReal = 0;
    mutable std::int64_t _ahead = 0;
    mutable std::int64_t _game = 0;
    mutable std::uint64_t _moves = 0;
    bool _isRestored = false;
};

}  // namespace calverin
