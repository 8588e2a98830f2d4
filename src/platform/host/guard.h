// Where the engine calls into the game, an exception is logged and the frame goes on.
#pragma once

namespace platform {

/// Writes the exception that is being handled as an error line.
void LogCurrentException() noexcept;

template <class Call>
void Guarded(Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace platform
