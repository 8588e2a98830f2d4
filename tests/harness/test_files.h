// Files for tests: fixtures in the source tree, folders that vanish with the test, and what stands in a file's place.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "platform/storage/local_fault.h"

namespace platform {

/// A path given relative to the root of the checkout.
Path SourcePath(const Path& relative);

/// The sorted relative paths of all files in a folder and its subfolders; none for a folder that is not there. Throws
/// `IoException` for one that may not be read.
std::vector<std::string> FilesBelow(const Path& folder);

/// Something that stands where a reader expects a file of a bounded size, and is none: the reader must take it for a
/// damaged file at once.
struct NoPlainFile {
    const char* what;
    std::function<void(const Path&)> make;
};

/// Makes a pipe at `file`, which nobody writes. A reader that holds it open, or waits to open it, after some seconds
/// fails the test that runs then, and is let go as by a writer that closes at once: so a reader that should never have
/// opened it fails rather than holding the test up for ever. Throws `IoException` when the pipe cannot be made.
void MakePipe(const Path& file);

/// A pipe, which nobody writes (made by `MakePipe`), and a link to a device that never ends: a reader that opened the
/// one would wait, and one that read the other to its end would run out of memory first.
std::vector<NoPlainFile> EndlessFiles();
/// A JSON object of `fields`, which are not empty, and some megabytes of padding: more than any reader of a setting
/// takes.
NoPlainFile ATooLargeFile(std::string fields);

/// Writes `file` until the disk that holds it takes no more, and gives the bytes written. Refuses, with an
/// `IoException`, a disk with more than 64 MB free: it is meant for a small file system that a test mounted for itself.
std::uintmax_t FillDisk(const Path& file);

/// Writes `bytes` over `file` where it lies, from the byte `at`, as a copy written over it does, which leaves it the
/// same file; `isTruncated` empties it first.
void WriteInPlace(const Path& file, std::string_view bytes, std::size_t at = 0, bool isTruncated = true);

/// The mode of a file that everyone may read and nobody may write.
constexpr std::filesystem::perms kEveryoneReads =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

/// An empty file of that `mode` at `file`.
void MakeFile(const Path& file, std::filesystem::perms mode);

/// The kind of `fault` and its place, which a description may not tell apart, as a line that a process of its own
/// may write down for the test.
std::string KindAndPlace(const LocalFault& fault);

/// A way that a file, which is there, comes to be one that the code may neither write nor replace while its folder
/// takes writes.
enum class FixedFile {
    /// Made immutable, which root may do where the file system takes the flag: root may not replace it either.
    Immutable,
    /// Another user's, in a folder open to all that keeps each user's files to them: root may give a file away.
    AnotherUsers,
    /// Mounted over itself to be read only, as a sandbox mounts a file: in namespaces of the process's own, which any
    /// user may have where the system lets users have them.
    MountedReadOnly,
};

const char* Describe(FixedFile way);

/// Mounts `file` over itself to be read only, for a process that may mount, as one in namespaces of its own: it may
/// then be neither written nor replaced. Throws `IoException` when it cannot be mounted.
void MountReadOnlyInPlace(const Path& file);
/// Lets go of what is mounted over `file`.
void Unmount(const Path& file);

/// The ways that this process can make such a file here, in its temporary folder; each is tried once, on a file that
/// it then may not replace.
const std::vector<FixedFile>& FixedFileWays();

/// Runs `action` as `RunAsOrdinaryUser` does, with `folder` opened to everyone, while `file`, which is there and lies
/// below `folder`, is fixed in `way`; the file is let go afterwards, and its folder given back its mode. The file's
/// folder is open to all while `action` runs. Whether `action` returned without throwing; throws `IoException` when
/// the way cannot be made.
bool RunWithFixedFile(FixedFile way, const Path& folder, const Path& file, const std::function<void()>& action);

/// Holds this process to the files that it has open while it lives: opening one more fails as at the system's limit.
/// Only the pipe that the sanitizers' check of a type makes for itself gets past the limit.
class NoFilesLeft {
public:
    NoFilesLeft();
    NoFilesLeft(const NoFilesLeft&) = delete;
    NoFilesLeft& operator=(const NoFilesLeft&) = delete;
    ~NoFilesLeft();

private:
    rlimit _before{};
};

/// How long a process of a test's own may run, far longer than any takes on a loaded machine: one that runs longer is
/// taken for hung, killed with all that it started, and fails the test that runs, which ends rather than waiting.
constexpr std::chrono::seconds kProcessPatience{300};

/// Waits for `child` to end, for at most `patience`: a child that still runs then is killed, with all of its process
/// group when it leads one, and the test that runs fails naming `what`. Whether the child ended by itself, and how, in
/// `status`.
bool AwaitChild(pid_t child, std::chrono::seconds patience, const std::string& what, int& status);

/// For the statement of a death test, which gtest waits for with no limit of its own: runs `action` in the process that
/// the death test made, once an alarm is set that ends that process after `patience` with a line on its error stream
/// that says so. A death test that hangs then fails as one that died otherwise than it expected.
void WithinPatience(const std::function<void()>& action, std::chrono::seconds patience = kProcessPatience);

/// Runs `action` in a process of its own as an ordinary user, whom file modes stop where they do not stop root, after
/// opening `folder` to everyone. Whether `action` returned without throwing, within `patience`; checks belong after
/// it, in the caller.
bool RunAsOrdinaryUser(const Path& folder, const std::function<void()>& action,
                       std::chrono::seconds patience = kProcessPatience);
/// Runs `action` as `RunAsOrdinaryUser` does, with a small file system of a few hundred kilobytes mounted on the folder
/// `disk`, which is there, in namespaces of the process's own: `FillDisk` fills it. Throws `IoException` where the
/// system allows no such namespace.
bool RunOnSmallDisk(const Path& folder, const Path& disk, const std::function<void()>& action);

/// Takes every right to `file` from everyone, for a test of what the code does with a file that it may not read; only
/// root reads it then, so the test runs that code through `RunAsOrdinaryUser`.
void MakeUnreadable(const Path& file);
/// What a file that `MakeUnreadable` closed holds now, once its owner may read it again.
std::string ReadUnreadable(const Path& file);

/// Sets an environment variable, or unsets it for none, and puts back what it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Set(value);
    }
    ~ScopedEnvironment() { Set(_old); }

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return _path; }
    Path operator/(const Path& relative) const { return _path / relative; }

private:
    Path _path;
};

}  // namespace platform
