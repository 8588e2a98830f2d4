#include "platform/storage/local_fault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

using Kind = LocalFault::Kind;
using Use = LocalFault::Use;

/// Whether the system refuses `mode` of `path` to this process, rather than finding nothing there.
bool IsRefused(const Path& path, int mode) {
    return access(path.c_str(), mode) != 0 && LocalFault::IsRefusal(errno);
}

/// The limit that `error` tells of, or none.
Kind LimitOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return Kind::NoRoom;
        // A file that would pass the process's limit on its size, whose signal the game ignores: freeing space does
        // not help, raising the limit does.
        case EFBIG:
            return Kind::FileSizeLimit;
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case ENOBUFS:
            return Kind::ResourceLimit;
        case ENAMETOOLONG:
            return Kind::PathTooLong;
        default:
            return Kind::None;
    }
}

/// The first folder on the way to `file` that may not be searched, from the root down; empty when there is none, or
/// the way leads through something that is no folder.
Path UnsearchableFolderAbove(const Path& file) {
    std::error_code ignored;
    const Path way = std::filesystem::absolute(file, ignored).parent_path();
    Path folder;
    for (const Path& part : way) {
        folder /= part;
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            return {};
        }
        if (IsRefused(folder, X_OK)) {
            return folder;
        }
    }
    return {};
}

/// The nearest place on the way up from `path`, itself included, where something lies; the root when nothing does.
Path NearestPlace(Path path) {
    std::error_code ignored;
    while (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored)) && path != path.parent_path()) {
        path = path.parent_path();
    }
    return path;
}

bool IsThere(const Path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// What keeps the folders on the way to `file`, which are not all there, from being made: something that is no folder
/// on the way, or the nearest folder that is there and may not be searched or written. None when the file's own folder
/// is there.
LocalFault OfWayToMake(const Path& file) {
    const Path folder = file.parent_path();
    if (LocalFault fault = LocalFault::OfFolderPlace(folder)) {
        return fault;
    }
    return NearestPlace(folder) == folder ? LocalFault() : LocalFault::OfAccess(file, Use::Write);
}

/// What refused `use` of `file`: what the modes show on the way to it, or else a rule that they do not show, which
/// keeps the file when it was to be read, or when it is there and may not be written, as one made immutable or another
/// user's in a folder that keeps each user's files to them; else its folder, or the nearest one that is there.
LocalFault OfRefusal(const Path& file, Use use) {
    if (LocalFault fault = LocalFault::OfAccess(file, use)) {
        return fault;
    }
    if (use == Use::Read) {
        return {Kind::UnreadableFile, file};
    }
    if (IsThere(file) && IsRefused(file, W_OK)) {
        return {Kind::UnwritableFile, file};
    }
    return {Kind::UnwritableFolder, NearestPlace(file.parent_path())};
}

}  // namespace

std::string LocalFault::description() const {
    const std::string where = path.string();
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::NoRoom:
            return "No room left in " + where;
        case Kind::UnwritableFolder:
        case Kind::UnwritableFile:
            return "Can't write to " + where;
        case Kind::UnreadableFile:
            return "Can't read " + where;
        case Kind::Unsearchable:
            return "Can't search the folder " + where;
        case Kind::ResourceLimit:
            return "Too few resources of the system left to open " + where;
        case Kind::PathTooLong:
            return "Too long a path " + where;
        case Kind::Damaged:
            return "Damaged file " + where;
        case Kind::Missing:
            return "Missing file " + where;
        case Kind::NotAFile:
            return "No file in the place of " + where;
        case Kind::NotAFolder:
            return "No folder in the place of " + where;
        case Kind::Locked:
            return "Another program holds " + where;
        case Kind::FileSizeLimit:
            return "Past the limit on the size of a file the game may write: " + where;
        case Kind::LaterVersion:
            return "A later version's file " + where;
        case Kind::Gone:
            return "Gone from its place while open: " + where;
        case Kind::Replaced:
            return "No longer the file that is open: " + where;
        case Kind::LaterFormat:
            return "Of a later format, which may only be read: " + where;
        case Kind::UnreadableFormat:
            return "Of a later format, which may not be read: " + where;
    }
    return {};
}

bool LocalFault::IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool LocalFault::IsLimit(int error) {
    return LimitOf(error) != Kind::None;
}

LocalFault LocalFault::Of(int error, const Path& file, Use use) {
    if (const Kind limit = LimitOf(error); limit != Kind::None) {
        return {limit, limit == Kind::NoRoom ? file.parent_path() : file};
    }
    if (IsRefusal(error)) {
        return OfRefusal(file, use);
    }
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return use == Use::Read ? LocalFault{Kind::Missing, file} : OfWayToMake(file);
        // A file that is mounted in its place, as a sandbox mounts one, may not be replaced: only the file is at fault.
        case EBUSY:
            if (struct stat status{};
                use == Use::Write && stat(file.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
                return {Kind::UnwritableFile, file};
            }
            break;
        case ELOOP:
        case EISDIR:
        case ENXIO:
        case ENODEV:
            return use == Use::Read ? LocalFault{Kind::Damaged, file} : LocalFault{Kind::NotAFile, file};
        default:
            break;
    }
    return use == Use::Read ? LocalFault{Kind::Damaged, file} : LocalFault();
}

LocalFault LocalFault::Of(const std::exception_ptr& failure, Use use) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const FileException& exception) {
        return Of(exception.error(), exception.path(), use);
    } catch (const Exception& exception) {
        return Of(exception.inner(), use);
    } catch (...) {
        return {};
    }
}

std::string LocalFault::DescriptionOf(const std::exception_ptr& failure, Use use) {
    if (const LocalFault fault = Of(failure, use)) {
        return fault.description();
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& other) {
        return other.what();
    } catch (...) {
        return "An unknown failure";
    }
}

LocalFault LocalFault::OfAccess(const Path& file, Use use) {
    if (Path folder = UnsearchableFolderAbove(file); !folder.empty()) {
        return {Kind::Unsearchable, std::move(folder)};
    }
    struct stat status {};
    const bool isThere = lstat(file.c_str(), &status) == 0;
    if (isThere && S_ISDIR(status.st_mode) && IsRefused(file, X_OK)) {
        return {Kind::Unsearchable, file};
    }
    if (isThere && (use == Use::Read || use == Use::Change) && IsRefused(file, R_OK)) {
        return {Kind::UnreadableFile, file};
    }
    if (use == Use::Read) {
        return {};
    }
    // The folder that the file is to be made in, or the nearest one above that is there, where the missing ones are.
    const Path folder = NearestPlace(file.parent_path());
    if (IsRefused(folder, W_OK)) {
        return {Kind::UnwritableFolder, folder};
    }
    if (isThere && use == Use::Change && IsRefused(file, W_OK)) {
        return {Kind::UnwritableFile, file};
    }
    return {};
}

LocalFault LocalFault::OfWriting(const std::error_code& error, Path folder, const Path& file) {
    if (LocalFault fault = OfFolderPlace(folder)) {
        return fault;
    }
    if (error.value() == EFBIG && !file.empty()) {
        return {Kind::FileSizeLimit, file};
    }
    // As of a file in it, which is then the folder itself.
    const Path inside = folder / ".";
    LocalFault fault = Of(error.value(), inside, Use::Write);
    if (fault.path == inside) {
        fault.path = folder;
    }
    // What nobody can mend on the disk still leaves a folder that takes no writes, for the player to look at: the
    // nearest that is there.
    return fault ? fault : LocalFault{Kind::UnwritableFolder, NearestPlace(std::move(folder))};
}

LocalFault LocalFault::OfReading(Path file) {
    // Read as the reader of the game's own files reads, to tell what it finds; a plain file that it may read lets
    // only its bytes be at fault.
    try {
        constexpr std::uintmax_t kNoBytes = 0;
        const bool isGone = !ReadPlainFile(file, kNoBytes);
        return {isGone ? Kind::Missing : Kind::Damaged, std::move(file)};
    } catch (const FileException& failure) {
        return Of(failure.error(), file, Use::Read);
    } catch (const IoException&) {
        return {Kind::Damaged, std::move(file)};
    }
}

LocalFault LocalFault::OfRefusedWrite(const Path& file) {
    return OfRefusal(file, Use::Change);
}

LocalFault LocalFault::OfFilePlace(const Path& file) {
    std::error_code error;
    const auto kind = std::filesystem::symlink_status(file, error).type();
    if (kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::regular) {
        return {};
    }
    if (error) {
        // A place that cannot be examined, as in a folder that may not be searched.
        const LocalFault fault = Of(error.value(), file, Use::Write);
        return fault ? fault : LocalFault{Kind::NotAFile, file};
    }
    // A link counts as what it leads to; one that leads nowhere is no file either.
    const bool isPlain = std::filesystem::is_regular_file(file, error);
    if (isPlain) {
        return {};
    }
    if (error && LocalFault::IsRefusal(error.value())) {
        std::error_code ignored;
        const Path target = file.parent_path() / std::filesystem::read_symlink(file, ignored);
        if (LocalFault fault = OfAccess(target, Use::Read)) {
            return fault;
        }
    }
    return {Kind::NotAFile, file};
}

LocalFault LocalFault::OfFolderPlace(const Path& folder) {
    std::error_code ignored;
    const Path place = NearestPlace(folder);
    const auto kind = std::filesystem::symlink_status(place, ignored).type();
    if (kind == std::filesystem::file_type::none || kind == std::filesystem::file_type::not_found) {
        return {};
    }
    // A link counts as what it leads to, and one that leads nowhere, or only to links that lead back, as no folder;
    // one that may not be followed is another fault.
    std::error_code error;
    if (std::filesystem::is_directory(place, error) || (error && error.value() != ENOENT && error.value() != ELOOP)) {
        return {};
    }
    return {Kind::NotAFolder, place};
}

LocalFault LocalFault::MakeFolder(const Path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) {
        return {};
    }
    // The player is sent to the nearest place on the way that is no folder, or else to the last folder that is one.
    if (LocalFault fault = OfFolderPlace(folder)) {
        return fault;
    }
    // Which name on the way is too long the system does not say: the folder asked for is.
    if (made == std::errc::filename_too_long) {
        return {Kind::PathTooLong, folder};
    }
    return OfWriting(made ? made : std::make_error_code(std::errc::io_error), NearestPlace(folder));
}

}  // namespace platform
