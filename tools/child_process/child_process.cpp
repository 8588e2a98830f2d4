#include "child_process/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

/// Waits until `child` has ended or the deadline has come, through a descriptor of the process, which tells at once
/// when it ends. Returns at once where the system gives none.
void AwaitEndOrDeadline(pid_t child, Clock::time_point deadline) {
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (descriptor < 0) {
        return;
    }
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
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

enum class Wait { Ended, Running, Unknown };

/// Waits for `child` to end until `deadline`, and collects it when it has.
Wait AwaitUntil(pid_t child, Clock::time_point deadline, int& status) {
    AwaitEndOrDeadline(child, deadline);
    // Where no descriptor told of the end, the wait between looks grows from one millisecond to fifty.
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            return Wait::Ended;
        }
        if (ended < 0 && errno != EINTR) {
            return Wait::Unknown;
        }
        if (Clock::now() >= deadline) {
            return Wait::Running;
        }
        std::this_thread::sleep_for(pause);
    }
}

ChildEnd Kill(pid_t child, int& status) {
    // A child that leads no group of its own is killed alone.
    if (kill(-child, SIGKILL) != 0) {
        kill(child, SIGKILL);
    }
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return ChildEnd::Killed;
}

/// What a file of /proc holds; as much as could be read, or nothing, where the process is gone or another user's.
std::string ReadOfProcess(const std::string& file) {
    std::string text;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return text;
    }
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    close(descriptor);
    return text;
}

/// The numbers in `text` after each of `labels` at the start of a line, added up.
std::uint64_t Counted(const std::string& text, std::initializer_list<std::string_view> labels) {
    std::istringstream lines(text);
    std::uint64_t sum = 0;
    for (std::string line; std::getline(lines, line);) {
        for (const std::string_view label : labels) {
            if (line.starts_with(label)) {
                sum += std::strtoull(line.c_str() + label.size(), nullptr, 10);
            }
        }
    }
    return sum;
}

/// The processor time of `process`, with that of the children that it has waited for, in clock ticks.
std::uint64_t ProcessorTicks(const std::string& process) {
    const std::string stat = ReadOfProcess(process + "/stat");
    // The name, in parentheses, may hold spaces and parentheses of its own; the state is the first field after it.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    std::uint64_t ticks = 0;
    // utime, stime, cutime and cstime are the 14th to 17th fields, the state the 3rd.
    for (int number = 3; number <= 17 && fields >> field; ++number) {
        if (number >= 14) {
            ticks += std::strtoull(field.c_str(), nullptr, 10);
        }
    }
    return ticks;
}

/// The processes that `process` started and that still run, found through each of its threads.
std::vector<pid_t> ChildrenOf(pid_t process) {
    std::vector<pid_t> children;
    std::error_code error;
    for (std::filesystem::directory_iterator thread("/proc/" + std::to_string(process) + "/task", error), end;
         !error && thread != end; thread.increment(error)) {
        std::istringstream listed(ReadOfProcess(thread->path() / "children"));
        for (pid_t child = 0; listed >> child;) {
            children.push_back(child);
        }
    }
    return children;
}

/// `root` and the processes below it that still run.
std::vector<pid_t> ProcessesFrom(pid_t root) {
    std::vector<pid_t> processes{root};
    for (size_t index = 0; index < processes.size(); ++index) {
        const std::vector<pid_t> children = ChildrenOf(processes[index]);
        processes.insert(processes.end(), children.begin(), children.end());
    }
    return processes;
}

/// What `root` and the processes below it have done so far: their processor time and the bytes that they have read
/// and written. It changes as long as any of them works, and stays where it is while all of them wait.
std::uint64_t WorkDoneFrom(pid_t root) {
    std::uint64_t work = 0;
    for (const pid_t process : ProcessesFrom(root)) {
        const std::string folder = "/proc/" + std::to_string(process);
        work += ProcessorTicks(folder) + Counted(ReadOfProcess(folder + "/io"), {"rchar:", "wchar:"});
    }
    return work;
}

}  // namespace

ChildEnd AwaitChildWithin(pid_t child, std::chrono::milliseconds patience, int& status) {
    switch (AwaitUntil(child, Clock::now() + patience, status)) {
        case Wait::Ended:
            return ChildEnd::Ended;
        case Wait::Unknown:
            return ChildEnd::Unknown;
        case Wait::Running:
            break;
    }
    return Kill(child, status);
}

ChildEnd AwaitChildWhileItWorks(pid_t child, std::chrono::milliseconds idlePatience, int& status) {
    // Often enough to notice the end of an idle spell soon after it is over, seldom enough to cost nothing.
    const auto between = std::clamp(idlePatience / 20, std::chrono::milliseconds(50), std::chrono::milliseconds(5000));
    std::uint64_t work = WorkDoneFrom(child);
    auto worked = Clock::now();
    for (;;) {
        switch (AwaitUntil(child, std::min(Clock::now() + between, worked + idlePatience), status)) {
            case Wait::Ended:
                return ChildEnd::Ended;
            case Wait::Unknown:
                return ChildEnd::Unknown;
            case Wait::Running:
                break;
        }
        if (const std::uint64_t now = WorkDoneFrom(child); now != work) {
            work = now;
            worked = Clock::now();
        } else if (Clock::now() - worked >= idlePatience) {
            // Those that it started would otherwise be left behind, waiting as it did.
            for (const pid_t process : ProcessesFrom(child)) {
                if (process != child) {
                    kill(process, SIGKILL);
                }
            }
            return Kill(child, status);
        }
    }
}

}  // namespace platform
