// Waiting for a child process, for a bounded time or for as long as it works: one that hangs is stopped rather than
// waited for for ever.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace platform {

enum class ChildEnd {
    /// It ended by itself.
    Ended,
    /// It still ran when the patience was over, and was killed, with all of its process group when it leads one.
    Killed,
    /// It is no child of this process, or was waited for already.
    Unknown,
};

/// Waits for `child` to end, for at most `patience`, and then kills it and waits for it to go. How it ended goes to
/// `status`, as `waitpid` gives it.
ChildEnd AwaitChildWithin(pid_t child, std::chrono::milliseconds patience, int& status);

/// Waits for `child` to end for as long as it works, however slowly: once it and the processes that it started have
/// used no processor time, and read and written nothing, for `idlePatience` on end, it is taken for hung and killed as
/// by `AwaitChildWithin`, which the patience being over means there.
ChildEnd AwaitChildWhileItWorks(pid_t child, std::chrono::milliseconds idlePatience, int& status);

}  // namespace platform
