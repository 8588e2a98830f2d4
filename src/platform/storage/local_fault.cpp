#include "platform/storage/local_fault.h"

#include <unistd.h>

namespace platform {

std::string LocalFault::description() const {
    const std::string where = path.string();
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::NoRoom:
            return "No room left in " + where;
        case Kind::Unwritable:
        case Kind::UnwritableFile:
            return "Can't write to " + where;
        case Kind::Damaged:
            return "Damaged file " + where;
        case Kind::Missing:
            return "Missing file " + where;
        case Kind::NotAFile:
            return "No file in the place of " + where;
        case Kind::NotAFolder:
            return "No folder in the place of " + where;
    }
    return {};
}

LocalFault LocalFault::OfRefusedWrite(const Path& file) {
    const Path folder = file.parent_path();
    const bool isFileAlone =
        access(folder.c_str(), W_OK) == 0 && access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0;
    return isFileAlone ? LocalFault{Kind::UnwritableFile, file} : LocalFault{Kind::Unwritable, folder};
}

LocalFault LocalFault::OfFilePlace(const Path& file) {
    std::error_code error;
    const auto kind = std::filesystem::symlink_status(file, error).type();
    if (kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::regular) {
        return {};
    }
    // A link counts as what it leads to; one that leads nowhere is no file either.
    const bool isPlain = std::filesystem::is_regular_file(file, error);
    return isPlain ? LocalFault() : LocalFault{Kind::NotAFile, file};
}

LocalFault LocalFault::MakeFolder(const Path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) {
        return {};
    }
    // The player is sent to the nearest place on the way that is no folder, or else to the last folder that is one.
    Path place = folder;
    while (!std::filesystem::exists(std::filesystem::symlink_status(place, ignored)) && place != place.parent_path()) {
        place = place.parent_path();
    }
    if (!std::filesystem::is_directory(place, ignored)) {
        return {Kind::NotAFolder, place};
    }
    return OfWriting(made ? made : std::make_error_code(std::errc::io_error), place);
}

}  // namespace platform
