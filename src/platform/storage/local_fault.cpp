#include "platform/storage/local_fault.h"

namespace platform {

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
