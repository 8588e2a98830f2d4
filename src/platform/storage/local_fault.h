// What keeps a file or a folder of this device from being read or written: the player can mend these, a retry cannot.
#pragma once

#include <exception>
#include <system_error>

#include "base/exceptions.h"
#include "base/files.h"

namespace platform {

struct LocalFault {
    /// `UnwritableFolder` and `Unsearchable` are said of a folder, `UnwritableFile` of a file that may only be read in
    /// a folder that takes writes, `ResourceLimit` of a file that the system had too little left to open,
    /// `FileSizeLimit` of a file that would grow past the size that the system lets this process write, `Locked` of a
    /// file that another program holds for longer than the game waits, `LaterVersion` of a file that a later version of
    /// the game wrote, naming what this version does not have. `Gone` and `Replaced` are said of a file that is open:
    /// nothing, or another file, lies at its path now. `LaterFormat` is said of a database marked as of a later format
    /// than the game's SQLite writes, `UnreadableFormat` of one marked as of a later format than it reads.
    enum class Kind {
        None,
        NoRoom,
        UnwritableFolder,
        Damaged,
        Missing,
        NotAFile,
        NotAFolder,
        UnwritableFile,
        UnreadableFile,
        Unsearchable,
        ResourceLimit,
        PathTooLong,
        Locked,
        FileSizeLimit,
        LaterVersion,
        Gone,
        Replaced,
        LaterFormat,
        UnreadableFormat,
    };

    /// What the game was doing with a file when the system refused.
    enum class Use {
        /// Reading it.
        Read,
        /// Making it or putting another in its place, in its folder.
        Write,
        /// Reading and writing it where it lies, as a database does, which makes and removes files beside it.
        Change,
    };

    Kind kind = Kind::None;
    /// The folder that takes no more, the file or folder that cannot be written, read or searched, where the missing
    /// one should be, or the place of a file or a folder that holds something else.
    Path path;

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const LocalFault&) const = default;

    /// What it is and where, in a few words for the log: "No room left in /data/Internal".
    std::string description() const;

    /// Whether `error`, an `errno`, is the system's refusal of a right: by a mode, by a rule that the modes do not
    /// show, or by a disk that takes no writes. What refuses it is looked for on the way to the file.
    static bool IsRefusal(int error);
    /// Whether `error`, an `errno`, is a limit of the disk or of the system, which is told without looking at the
    /// places: no room, a file's size, the system's resources or a path's length.
    static bool IsLimit(int error);

    /// What `error`, the `errno` of a failed `use` of `file`, shows. A refusal is looked for on the way to the file,
    /// so that it names the folder that may not be searched or written, or the file that may not be read or written;
    /// a file that something is mounted over, which may not be replaced, is the file's own fault too. A reason that
    /// nobody can mend on this device, such as a failing disk, makes a file that was to be read damaged, and is none
    /// otherwise.
    static LocalFault Of(int error, const Path& file, Use use);

    /// What a reader of a file threw for `use`: none but for a `FileException`, or an exception caused by one.
    static LocalFault Of(const std::exception_ptr& failure, Use use);

    /// How a log line tells a failure of `use`: by the fault that it carries, or else, for a reason that no place on
    /// the device accounts for, in its own words.
    static std::string DescriptionOf(const std::exception_ptr& failure, Use use);

    /// What keeps `file` from `use`, looked for on the way to it: a folder that may not be searched, or written into
    /// when the file is to be written, or the file itself when it is there and may not be read or written. None when
    /// nothing does, as for root.
    static LocalFault OfAccess(const Path& file, Use use);

    /// A failure to write into `folder`: no room when the disk or the quota is full. A limit on a file's size names
    /// `file`, the one being written, when it is given.
    static LocalFault OfWriting(const std::error_code& error, Path folder, const Path& file = {});

    /// A failure to read `file`, told as `ReadPlainFile` finds it: missing when nothing stands at its place (no such
    /// entry, or a plain file where a folder of its path should be), damaged when something else than a plain file
    /// does, or a plain file that the game may read, and else what keeps the game from reading it.
    static LocalFault OfReading(Path file);

    /// A write of `file` that was refused: the file's own fault when it may only be read and its folder takes writes,
    /// else its folder's.
    static LocalFault OfRefusedWrite(const Path& file);

    /// What keeps a plain file from being made or opened at `file`: a folder, a pipe, a device or a link that leads
    /// nowhere in its place, or a place that cannot be examined. None when nothing lies there, or a plain file.
    static LocalFault OfFilePlace(const Path& file);
    /// What stands on the way to `folder` and is no folder: the nearest place on it where something lies, when that is
    /// not a folder. None when that place is a folder, or cannot be examined.
    static LocalFault OfFolderPlace(const Path& folder);
    /// Makes `folder` with the folders above it, if need be. The fault when something else lies in its place, or it
    /// cannot be made.
    [[nodiscard]] static LocalFault MakeFolder(const Path& folder);
};

/// A failure that the player can mend on this device.
class LocalFaultException : public IoException {
public:
    LocalFaultException(std::string message, LocalFault fault)
        : IoException(std::move(message)), _fault(std::move(fault)) {}

    const LocalFault& fault() const { return _fault; }

private:
    LocalFault _fault;
};

}  // namespace platform
