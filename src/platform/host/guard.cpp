#include "platform/host/guard.h"

#include "base/console.h"

namespace platform {

void LogCurrentException() noexcept {
    try {
        Console::Error(Describe(std::current_exception()));
    } catch (...) {
        // A listener of the log failed, after the line was printed; there is nobody left to tell.
    }
}

}  // namespace platform
