// What keeps a file or a folder of this device from being read or written: the player can mend these, a retry cannot.
#pragma once

#include <cerrno>
#include <system_error>

#include "base/exceptions.h"
#include "base/files.h"

namespace platform {

struct LocalFault {
    /// `Unwritable` is said of a folder, `UnwritableFile` of a file that may only be read in a folder that takes
    /// writes.
    enum class Kind { None, NoRoom, Unwritable, Damaged, Missing, NotAFile, NotAFolder, UnwritableFile };

    Kind kind = Kind::None;
    /// The folder that takes no more, the file or folder that cannot be written or read, where the missing one should
    /// be, or the place of a file or a folder that holds something else.
    Path path;

    explicit operator bool() const { return kind != Kind::None; }

    /// What it is and where, in a few words for the log: "No room left in /data/Internal".
    std::string description() const;

    /// A failure to write into `folder`: no room when the disk or the quota is full.
    static LocalFault OfWriting(const std::error_code& error, Path folder) {
        const bool isFull = error == std::errc::no_space_on_device || error.value() == EDQUOT;
        return {isFull ? Kind::NoRoom : Kind::Unwritable, std::move(folder)};
    }

    /// A failure to read `file`: missing when nothing stands at its place (no such entry, or a plain file where a
    /// folder of its path should be), damaged when something does or when its place cannot be examined (a link that
    /// leads nowhere or round in a loop, a folder that may not be searched, a path too long).
    static LocalFault OfReading(Path file) {
        std::error_code error;
        const bool isGone =
            std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found;
        return {isGone ? Kind::Missing : Kind::Damaged, std::move(file)};
    }

    /// A write of `file` that was refused: the file's own fault when it may only be read and its folder takes writes,
    /// else its folder's.
    static LocalFault OfRefusedWrite(const Path& file);

    /// What keeps a plain file from being made or opened at `file`: a folder, a pipe, a device or a link that leads
    /// nowhere in its place. None when nothing lies there, or a plain file.
    static LocalFault OfFilePlace(const Path& file);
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
