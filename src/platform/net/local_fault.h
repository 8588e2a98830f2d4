// What stopped a load on this machine rather than on its way here: the player can mend these, a retry cannot.
#pragma once

#include <cerrno>
#include <system_error>

#include "base/files.h"

namespace platform {

struct LocalFault {
    enum class Kind { None, NoRoom, Unwritable, Damaged, Missing };

    Kind kind = Kind::None;
    /// The folder that takes no more, or the file that cannot be written or read, or where the missing one should be.
    Path path;

    explicit operator bool() const { return kind != Kind::None; }

    /// A failure to write into `folder`: no room when the disk or the quota is full.
    static LocalFault OfWriting(const std::error_code& error, Path folder) {
        const bool isFull = error == std::errc::no_space_on_device || error.value() == EDQUOT;
        return {isFull ? Kind::NoRoom : Kind::Unwritable, std::move(folder)};
    }

    /// A failure to read `file`: missing when nothing stands at its place, damaged when something else does.
    static LocalFault OfReading(Path file) {
        std::error_code ignored;
        const bool isThere = std::filesystem::exists(file, ignored);
        return {isThere ? Kind::Damaged : Kind::Missing, std::move(file)};
    }
};

}  // namespace platform
