#include "base/child_process.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>

namespace platform {

ChildEnd AwaitChildWithin(pid_t child, std::chrono::milliseconds patience, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Most children end within milliseconds: the wait between looks grows from one to fifty.
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            return ChildEnd::Ended;
        }
        if (ended < 0 && errno != EINTR) {
            return ChildEnd::Unknown;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(pause);
    }
    // A child that leads no group of its own is killed alone.
    if (kill(-child, SIGKILL) != 0) {
        kill(child, SIGKILL);
    }
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return ChildEnd::Killed;
}

}  // namespace platform
