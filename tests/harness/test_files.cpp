#include "harness/test_files.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "child_process/child_process.h"
#include "platform/storage/temporary_folder.h"

namespace platform {

Path SourcePath(const Path& relative) {
    return ProgramFolder().parent_path() / "source" / relative;
}

std::vector<std::string> FilesBelow(const Path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(folder, error);
    // A folder that may not be read is no empty one: the caller would go on without what it holds.
    if (error && error != std::errc::no_such_file_or_directory) {
        throw IoException("Cannot read " + folder.string() + ": " + error.message());
    }
    for (const auto& entry : entries) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

/// Lets go of whoever waits to open one of the pipes once it is old enough, until the pipe is gone.
class PipeReleaser {
public:
    static constexpr std::chrono::seconds kPatience{5};

    static PipeReleaser& Instance() {
        // Left running at the end, for a test may still be waiting on a pipe then.
        static PipeReleaser& releaser = *new PipeReleaser();
        return releaser;
    }

    void Watch(const Path& pipe) {
        const std::lock_guard lock(_mutex);
        _pipes.push_back({pipe, std::chrono::steady_clock::now() + kPatience});
    }

private:
    struct Watched {
        Path pipe;
        std::chrono::steady_clock::time_point due;
        bool told = false;
    };

    PipeReleaser() {
        std::thread([this] { Serve(); }).detach();
    }

    [[noreturn]] void Serve() {
        while (true) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::lock_guard lock(_mutex);
            std::erase_if(_pipes, [](Watched& watched) {
                struct stat status {};
                if (lstat(watched.pipe.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) {
                    return true;
                }
                // A writer that comes and goes lets a waiting reader open the pipe, to find it empty. It opens only
                // while a reader holds the pipe.
                if (std::chrono::steady_clock::now() >= watched.due) {
                    if (const int writer = open(watched.pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                        close(writer);
                        if (!std::exchange(watched.told, true)) {
                            std::cerr << "A reader waited on the pipe " << watched.pipe.string() << std::endl;
                            ADD_FAILURE() << "A reader waited on the pipe " << watched.pipe.string();
                        }
                    }
                }
                return false;
            });
        }
    }

    std::mutex _mutex;
    std::vector<Watched> _pipes;
};

}  // namespace

void MakePipe(const Path& file) {
    if (mkfifo(file.c_str(), 0600) != 0) {
        throw IoException("Cannot make the pipe " + file.string());
    }
    PipeReleaser::Instance().Watch(file);
}

std::vector<NoPlainFile> EndlessFiles() {
    return {
        {"a pipe", MakePipe},
        {"a link to an endless device", [](const Path& file) { create_symlink("/dev/zero", file); }},
    };
}

NoPlainFile ATooLargeFile(std::string fields) {
    return {"a file too large", [fields = std::move(fields)](const Path& file) {
                WriteFile(file, "{" + fields + R"(, "padding": ")" + std::string(4 << 20, ' ') + R"("})");
            }};
}

std::uintmax_t FillDisk(const Path& file) {
    constexpr std::uintmax_t kLargestDisk = std::uintmax_t{64} << 20;
    if (std::filesystem::space(file.parent_path()).available > kLargestDisk) {
        throw IoException("The disk of " + file.string() + " is too large to fill");
    }
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (descriptor < 0) {
        throw IoException("Cannot make the filler " + file.string());
    }
    const std::string block(4096, '\0');
    std::uintmax_t written = 0;
    // Down to single bytes, since the last blocks of a disk may take less than a whole one.
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        for (ssize_t count = 0; (count = write(descriptor, block.data(), size)) > 0;) {
            written += static_cast<std::uintmax_t>(count);
        }
    }
    close(descriptor);
    return written;
}

void MakeFile(const Path& file, std::filesystem::perms mode) {
    WriteFile(file, "");
    permissions(file, mode);
}

namespace {

/// Whether a `NoFilesLeft` holds the process now.
std::atomic<bool> gIsNoFileLeft{false};
std::mutex gPipeOfCheckMutex;
/// Pipes made before the limit, at the top of the descriptors, for the sanitizers' check of a type (see `pipe` below).
std::vector<std::array<int, 2>> gSparePipes;

constexpr int kSparePipes = 16;

void MakeSparePipes(rlim_t limit) {
    const std::lock_guard lock(gPipeOfCheckMutex);
    int top = static_cast<int>(std::min<rlim_t>(limit, 4096)) - 1;
    for (int made = 0; made < kSparePipes; ++made) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), 0) != 0) {
            return;
        }
        for (int& end : ends) {
            // Far above the lowest free descriptor, so that no file of the code under test lies next to them.
            int high = -1;
            while (high < 0 && top > end) {
                high = fcntl(end, F_DUPFD, top);
                if (high >= 0 && high != top) {
                    close(high);
                    high = -1;
                }
                --top;
            }
            close(end);
            end = high;
        }
        if (ends[0] < 0 || ends[1] < 0) {
            for (const int end : ends) {
                if (end >= 0) {
                    close(end);
                }
            }
            return;
        }
        gSparePipes.push_back(ends);
    }
}

void CloseSparePipes() {
    const std::lock_guard lock(gPipeOfCheckMutex);
    for (const auto& ends : gSparePipes) {
        close(ends[0]);
        close(ends[1]);
    }
    gSparePipes.clear();
}

}  // namespace

NoFilesLeft::NoFilesLeft() {
    getrlimit(RLIMIT_NOFILE, &_before);
    MakeSparePipes(_before.rlim_cur);
    // The lowest descriptor that is free, which the next file would take.
    const int next = open("/", O_RDONLY | O_CLOEXEC);
    close(next);
    rlimit none = _before;
    none.rlim_cur = static_cast<rlim_t>(next);
    setrlimit(RLIMIT_NOFILE, &none);
    gIsNoFileLeft = true;
}

NoFilesLeft::~NoFilesLeft() {
    gIsNoFileLeft = false;
    setrlimit(RLIMIT_NOFILE, &_before);
    CloseSparePipes();
}

}  // namespace platform

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The sanitizers' check of an object's type first proves that the bytes before the object's table of virtual functions
// may be read, by writing them into a pipe that it makes for the purpose and closes at once; it does so the first time
// that it meets a table with a type, and remembers the answer for the run. Without a pipe the proof fails, and the
// check calls a sound object a use of the wrong type. So while no file is left the check is handed one of the pipes
// made before the limit, high above it, where no file of the code under test may take their descriptors once closed.
// Letting the limit out for a moment is the last resort, as another thread may then take a descriptor that the pipe
// needs.
// Nothing that the tests hold to no file left makes a pipe of its own.
extern "C" int pipe(int ends[2]) noexcept {
    if (!platform::gIsNoFileLeft) {
        return pipe2(ends, 0);
    }
    const std::lock_guard lock(platform::gPipeOfCheckMutex);
    if (!platform::gSparePipes.empty()) {
        ends[0] = platform::gSparePipes.back()[0];
        ends[1] = platform::gSparePipes.back()[1];
        platform::gSparePipes.pop_back();
        return 0;
    }
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    rlimit wider = limit;
    wider.rlim_cur = std::min(limit.rlim_cur + 2, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &wider);
    const int made = pipe2(ends, 0);
    const int reason = errno;
    setrlimit(RLIMIT_NOFILE, &limit);
    errno = reason;
    return made;
}
#endif
#endif

namespace platform {

bool AwaitChild(pid_t child, std::chrono::seconds patience, const std::string& what, int& status) {
    const ChildEnd end = AwaitChildWithin(child, patience, status);
    if (end == ChildEnd::Killed) {
        ADD_FAILURE() << what << " still ran after " << patience.count()
                      << " s, and was killed with all that it started: taken for hung";
    }
    return end == ChildEnd::Ended;
}

namespace {

/// What the process of a death test that is taken for hung writes before it ends; made before the alarm is set, since
/// the signal's handler may only write.
std::array<char, 128> gHungDeathTestLine{};
std::size_t gHungDeathTestLineLength = 0;

void EndHungDeathTest(int signal) {
    static_cast<void>(write(STDERR_FILENO, gHungDeathTestLine.data(), gHungDeathTestLineLength));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void WithinPatience(const std::function<void()>& action, std::chrono::seconds patience) {
    const int length = std::snprintf(gHungDeathTestLine.data(), gHungDeathTestLine.size(),
                                     "The death test still ran after %lld s, and was ended: taken for hung\n",
                                     static_cast<long long>(patience.count()));
    gHungDeathTestLineLength = std::min(static_cast<std::size_t>(std::max(length, 0)), gHungDeathTestLine.size() - 1);
    std::signal(SIGALRM, EndHungDeathTest);
    alarm(static_cast<unsigned>(patience.count()));
    action();
    alarm(0);
}

namespace {

/// Runs `action` in a process of its own as an ordinary user, after opening `folder` to everyone and, in that process,
/// `prepare`. The exit code 3 tells that `prepare` threw. The process and all that it starts are a group of their own,
/// which is killed once it has run for longer than `patience`.
bool RunInProcess(const Path& folder, const std::function<void()>& prepare, const std::function<void()>& action,
                  std::chrono::seconds patience = kProcessPatience) {
    permissions(folder, std::filesystem::perms::all);
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                               setresuid(kNobody, kNobody, kNobody) != 0)) {
            _exit(2);
        }
        try {
            if (prepare) {
                prepare();
            }
        } catch (...) {
            _exit(3);
        }
        try {
            action();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    if (child < 0) {
        return false;
    }
    // Set on both sides, so that the group is there whichever runs first.
    setpgid(child, child);
    int status = 0;
    if (!AwaitChild(child, patience, "The process of its own over " + folder.string(), status) || !WIFEXITED(status)) {
        return false;
    }
    if (WEXITSTATUS(status) == 3) {
        throw IoException("Cannot prepare the process of " + folder.string());
    }
    return WEXITSTATUS(status) == 0;
}

/// Sets or clears the immutable flag of `file`; whether the system took it.
bool MarkImmutable(const Path& file, bool isImmutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool isMarked = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isMarked = isMarked && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return isMarked;
}

/// Writes `text` into a file of the system that takes it in one write, as the maps of a namespace.
void WriteSystemFile(const char* file, const std::string& text) {
    const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
    const bool isWritten =
        descriptor >= 0 && write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!isWritten) {
        throw IoException(std::string("Cannot write ") + file);
    }
}

}  // namespace

void MountReadOnlyInPlace(const Path& file) {
    // The flags that the mount of the file's folder holds are kept, since a namespace of its own may not drop them.
    struct statvfs disk {};
    if (statvfs(file.c_str(), &disk) != 0 || mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        throw IoException("Cannot mount " + file.string());
    }
    unsigned long kept = 0;
    for (const auto& [held, flag] : {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
                                     std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
                                     std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}}) {
        if ((disk.f_flag & held) != 0) {
            kept |= flag;
        }
    }
    if (mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr) != 0) {
        umount2(file.c_str(), MNT_DETACH);
        throw IoException("Cannot mount " + file.string() + " to be read only");
    }
}

void Unmount(const Path& file) {
    if (umount2(file.c_str(), 0) != 0) {
        throw IoException("Cannot unmount " + file.string());
    }
}

namespace {

/// Moves this process, which has no other thread, into namespaces of its own, as the user that it is, where it may
/// mount what only it sees.
void EnterNamespacesOfItsOwn() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        throw IoException("No namespaces here");
    }
    // A process that root turned into an ordinary user may not write its own maps until it says that it may.
    prctl(PR_SET_DUMPABLE, 1);
    WriteSystemFile("/proc/self/setgroups", "deny");
    WriteSystemFile("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1");
    WriteSystemFile("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1");
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        throw IoException("Cannot keep the mounts to this process");
    }
}

/// Lets go of the rights that the namespaces gave, so that file modes stop the process again.
void LetGoOfNamespaceRights() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    if (syscall(SYS_capset, &header, none.data()) != 0) {
        throw IoException("Cannot let go of the namespace's rights");
    }
}

/// Mounts `file` over itself to be read only, in namespaces of this process's own.
void MountReadOnlyOverItself(const Path& file) {
    EnterNamespacesOfItsOwn();
    MountReadOnlyInPlace(file);
    LetGoOfNamespaceRights();
}

}  // namespace

bool RunAsOrdinaryUser(const Path& folder, const std::function<void()>& action, std::chrono::seconds patience) {
    return RunInProcess(folder, nullptr, action, patience);
}

bool RunOnSmallDisk(const Path& folder, const Path& disk, const std::function<void()>& action) {
    return RunInProcess(
        folder,
        [&] {
            EnterNamespacesOfItsOwn();
            if (mount("calverin-test", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0) {
                throw IoException("Cannot mount a small file system on " + disk.string());
            }
            LetGoOfNamespaceRights();
        },
        action);
}

std::string KindAndPlace(const LocalFault& fault) {
    return std::to_string(static_cast<int>(fault.kind)) + " " + fault.path.string();
}

const char* Describe(FixedFile way) {
    switch (way) {
        case FixedFile::Immutable:
            return "an immutable file";
        case FixedFile::AnotherUsers:
            return "another user's file in a folder that keeps each user's files to them";
        case FixedFile::MountedReadOnly:
            return "a file mounted over itself to be read only";
    }
    return "";
}

bool RunWithFixedFile(FixedFile way, const Path& folder, const Path& file, const std::function<void()>& action) {
    using std::filesystem::perms;
    const Path home = file.parent_path();
    const perms before = std::filesystem::status(home).permissions();
    permissions(home, perms::all);
    switch (way) {
        case FixedFile::Immutable: {
            if (!MarkImmutable(file, true)) {
                permissions(home, before);
                throw IoException("Cannot make " + file.string() + " immutable");
            }
            const auto release = [&] { MarkImmutable(file, false); };
            try {
                const bool isDone = RunAsOrdinaryUser(folder, action);
                release();
                permissions(home, before);
                return isDone;
            } catch (...) {
                release();
                throw;
            }
        }
        case FixedFile::AnotherUsers: {
            // The code runs as another user than root, who owns the file and its folder, whose mode lets the code only
            // read the file; the owner of the folder could replace it.
            struct stat owner {};
            if (geteuid() != 0 || stat(home.c_str(), &owner) != 0 || chown(file.c_str(), 0, 0) != 0 ||
                chown(home.c_str(), 0, 0) != 0) {
                permissions(home, before);
                throw IoException("Cannot give " + file.string() + " to another user");
            }
            permissions(file, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
            permissions(home, perms::all | perms::sticky_bit);
            const bool isDone = RunAsOrdinaryUser(folder, action);
            if (chown(home.c_str(), owner.st_uid, owner.st_gid) != 0) {
                throw IoException("Cannot give " + home.string() + " back");
            }
            permissions(home, before);
            return isDone;
        }
        case FixedFile::MountedReadOnly: {
            const bool isDone = RunInProcess(
                folder, [&] { MountReadOnlyOverItself(file); }, action);
            permissions(home, before);
            return isDone;
        }
    }
    return false;
}

const std::vector<FixedFile>& FixedFileWays() {
    static const std::vector<FixedFile> ways = [] {
        std::vector<FixedFile> found;
        const TempFolder root;
        const Path folder = root / "probe", file = folder / "fixed";
        for (const FixedFile way : {FixedFile::Immutable, FixedFile::AnotherUsers, FixedFile::MountedReadOnly}) {
            std::filesystem::create_directories(folder);
            WriteFile(file, "kept");
            try {
                const bool isFixed = RunWithFixedFile(way, root.path(), file, [&] {
                    try {
                        WriteFile(file, "replaced");
                    } catch (const FileException&) {
                        return;
                    }
                    throw IoException("Replaced");
                });
                if (isFixed && ReadFile(file) == "kept") {
                    found.push_back(way);
                }
            } catch (const IoException&) {
                // Not a way that this process has.
            }
            std::filesystem::remove_all(folder);
        }
        return found;
    }();
    return ways;
}

void MakeUnreadable(const Path& file) {
    permissions(file, std::filesystem::perms::none);
}

std::string ReadUnreadable(const Path& file) {
    permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return ReadFile(file);
}

TempFolder::TempFolder() : _path(MakeTemporaryFolder("calverin-test-")) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void WriteInPlace(const Path& file, std::string_view bytes, std::size_t at, bool isTruncated) {
    const auto mode = std::ios::binary | std::ios::in | std::ios::out;
    std::fstream stream(file, isTruncated ? mode | std::ios::trunc : mode);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace platform
