#include "app/time/game_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "platform/host/engine.h"

namespace calverin {
namespace {

/// `a - b`, held within what the type holds: the device's clock may read anything.
std::int64_t Difference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
}

std::int64_t Sum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return sum;
}

bool IsFollowed(std::int64_t device) {
    return device >= 0 && device <= GameClock::kLatestDeviceFollowed;
}

}  // namespace

GameClock::GameClock()
    : GameClock([] { return Engine::Current().time().unixMilliseconds(); },
                [] { return std::llround(Engine::Current().time().bootSeconds() * 1000); },
                Engine::Current().time().bootId()) {}

GameClock::GameClock(Source device, Source real, std::string boot)
    : _device(std::move(device)), _real(std::move(real)), _boot(std::move(boot)) {}

std::int64_t GameClock::currentTimeMilliseconds() const {
    Read();
    return _game;
}

GameClockReading GameClock::reading() const {
    Read();
    return {_followed, _lastDevice, _lastReal, _boot};
}

void GameClock::Read() const {
    const std::int64_t read = _device();
    const std::int64_t real = _real();
    if (!_isStarted) {
        _isStarted = true;
        _lastRead = read;
        _lastReal = real;
        _lastDevice = IsFollowed(read) ? read : 0;
        _followed = _game = std::max(_game, _lastDevice);
        _ahead = _followed - _lastDevice;
        return;
    }
    // The machine's real time runs on within one run of the game, whatever the device's clock does.
    const std::int64_t passed = std::max<std::int64_t>(real - _lastReal, 0);
    const std::int64_t device = IsFollowed(read) ? read : _lastDevice + passed;
    // How far the device's clock moved beyond real time: forward eats into what the game's clock is ahead, back adds to
    // it, as the game's goes on in real time.
    const std::int64_t jump = device - _lastDevice - passed;
    if (jump > 0) {
        _ahead = std::max<std::int64_t>(_ahead - jump, 0);
    }
    _followed = std::max(_followed + passed, device + _ahead);
    _ahead = _followed - device;

    std::int64_t game = _followed;
    if (_isHolding && _stored) {
        const std::int64_t reach = _stored->game + std::max<std::int64_t>(real - _stored->real, 0) + kJumpTolerance;
        game = std::min(_followed, std::max(_game + passed, reach));
    }
    // A move forward that was held, or one that is taken at once, moves every wait with it.
    bool isMoved = game - (_game + passed) > kJumpTolerance;
    _game = std::max(_game, game);

    _untoldMove = Sum(_untoldMove, Difference(Difference(read, _lastRead), passed));
    if (_untoldMove > kJumpTolerance || _untoldMove < -kJumpTolerance) {
        _untoldMove = 0;
        isMoved = true;
    }
    if (isMoved) {
        ++_moves;
    }
    _lastRead = read;
    _lastDevice = device;
    _lastReal = real;
}

std::optional<std::int64_t> GameClock::RestoredFrom(const GameClockReading& stored) const {
    const auto inCalendar = [](std::int64_t moment) { return moment >= 0 && moment <= kLatestRestored; };
    if (!inCalendar(stored.game) || !inCalendar(stored.device) || stored.sinceBoot < 0) {
        return std::nullopt;
    }
    std::int64_t closed = 0;
    if (IsThisRun(stored)) {
        closed = _lastReal - stored.sinceBoot;
    } else {
        closed = std::max<std::int64_t>(_lastDevice - stored.device, 0);
        if (stored.ahead() > 0) {
            closed = std::min(closed, kClosedCountedAheadAfterRestart);
        }
        // Counted as played, not as closed: held within the calendar rather than taken for damage.
        closed = std::max(closed, std::min(kStoredWithin, kLatestRestored - stored.game));
    }
    if (closed > kLatestRestored - stored.game) {
        return std::nullopt;
    }
    return stored.game + closed;
}

bool GameClock::IsThisRun(const GameClockReading& stored) const {
    if (_lastReal < stored.sinceBoot) {
        return false;
    }
    if (!_boot.empty() || !stored.boot.empty()) {
        return stored.boot == _boot;
    }
    // A machine that names none of its runs: the same run where its start lies at the same moment of the device's
    // clock, within the noise of two clocks. One moved while the game was closed is taken for a restart.
    const std::int64_t startMoved = Difference(_lastDevice - _lastReal, stored.device - stored.sinceBoot);
    return startMoved <= kJumpTolerance && startMoved >= -kJumpTolerance;
}

void GameClock::Restore(std::optional<GameClockReading> stored) {
    Read();
    _isRestored = true;
    ++_moves;
    if (stored) {
        if (const std::optional<std::int64_t> from = RestoredFrom(*stored)) {
            _followed = std::max(_followed, *from);
            _game = std::max(_game, *from);
            _ahead = _followed - _lastDevice;
        } else {
            ULog::Warn(Concat("The game clock's reading is damaged, the device's clock is followed: ", stored->game,
                              " ", stored->device, " ", stored->sinceBoot, " ", stored->boot));
        }
    }
    _stored = StoredReading{_game, _lastReal};
}

void GameClock::Stored(const GameClockReading& stored) {
    if (stored.boot == _boot && (!_stored || stored.game >= _stored->game)) {
        _stored = StoredReading{stored.game, stored.sinceBoot};
    }
}

}  // namespace calverin
