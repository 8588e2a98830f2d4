#include "app/time/game_clock.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "platform/host/engine.h"

namespace calverin {

GameClock::GameClock()
    : GameClock([] { return Engine::Current().time().unixMilliseconds(); },
                [] { return std::llround(Engine::Current().time().bootSeconds() * 1000); },
                Engine::Current().time().bootId()) {}

GameClock::GameClock(Source device, Source real, std::string boot)
    : _device(std::move(device)), _real(std::move(real)), _boot(std::move(boot)) {}

std::int64_t GameClock::currentTimeMilliseconds() const {
    return Read().game;
}

GameClockReading GameClock::reading() const {
    return Read();
}

GameClockReading GameClock::Read() const {
    const std::int64_t read = _device();
    const std::int64_t real = _real();
    std::int64_t device = read;
    if (read > kLastFollowed) {
        device = _isStarted ? std::min(_lastDevice + (real - _lastReal), kLastFollowed) : 0;
    }
    const auto isJump = [](std::int64_t jump) { return jump > kJumpTolerance || jump < -kJumpTolerance; };
    if (_isStarted) {
        // How far the device's clock moved beyond real time: forward eats into what the game's clock is ahead, back
        // adds to it.
        const std::int64_t jump = (device - _lastDevice) - (real - _lastReal);
        if (isJump(jump)) {
            _ahead = std::max<std::int64_t>(_ahead - jump, 0);
        }
        if (isJump(jump) || isJump((read - _lastRead) - (real - _lastReal))) {
            ++_moves;
        }
    }
    _isStarted = true;
    _lastRead = read;
    _lastDevice = device;
    _lastReal = real;
    _game = std::max(_game, device + _ahead);
    return {_game, device, real, _boot};
}

void GameClock::Restore(std::optional<GameClockReading> stored) {
    const GameClockReading now = Read();
    _isRestored = true;
    ++_moves;
    if (stored && stored->game > kLastFollowed) {
        // Left by a clock that was followed past the calendar: read as a damaged one.
        ULog::Warn(Concat("The game clock's reading lies past the calendar: ", stored->game));
        stored.reset();
    }
    if (!stored) {
        return;
    }
    std::int64_t closed = 0;
    if (!_boot.empty() && stored->boot == _boot && now.real >= stored->real) {
        closed = now.real - stored->real;
    } else {
        closed = std::max<std::int64_t>(now.device - stored->device, 0);
        if (stored->ahead() > 0) {
            closed = std::min(closed, kClosedCountedAhead);
        }
    }
    const std::int64_t game = std::max(now.game, stored->game + closed);
    _ahead = game - now.device;
    _game = game;
}

}  // namespace calverin
