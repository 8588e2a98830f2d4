#include "base/child_process.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <thread>

namespace platform {

namespace {

/// Waits until `child` has ended or the deadline has come, through a descriptor of the process, which tells at once
/// when it ends. Returns at once where the system gives none.
void AwaitEndOrDeadline(pid_t child, std::chrono::steady_clock::time_point deadline) {
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (descriptor < 0) {
        return;
    }
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd ended{descriptor, POLLIN, 0};
        const int ready = poll(&ended, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1 << 30)));
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            break;
        }
    }
    close(descriptor);
}

}  // namespace

ChildEnd AwaitChildWithin(pid_t child, std::chrono::milliseconds patience, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    AwaitEndOrDeadline(child, deadline);
    // Where no descriptor told of the end, the wait between looks grows from one millisecond to fifty.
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
