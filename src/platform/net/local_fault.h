// What stopped a load on this machine rather than on its way here: the player can mend these, a retry cannot.
#pragma once

#include <cerrno>
#include <system_error>

#include "base/files.h"

namespace platform {

struct LocalFault {
    enum class Kind { None, NoRoom, Unwritable, Damaged };

    Kind kind = Kind::None;
    /// The folder that takes no more, or the file that cannot be written or read.
    Path path;

    explicit operator bool() const { return kind != Kind::None; }

    /// A failure to write into `folder`: no room when the disk or the quota is full.
    static LocalFault OfWriting(const std::error_code& error, Path folder) {
        const bool isFull = error == std::errc::no_space_on_device || error.value() == EDQUOT;
        return {isFull ? Kind::NoRoom : Kind::Unwritable, std::move(folder)};
    }
};

}  // namespace platform
