#include "app/engine/device_error.h"

#include "base/format.h"
#include "base/text.h"
#include "localization/lang.h"
#include "platform/storage/database.h"

namespace calverin {
namespace {

/// A path too long for an alert, as its beginning and its end, which name the disk and the file.
std::string ShownPath(std::string_view path) {
    constexpr std::size_t kShownAtEachEnd = 40;
    const std::size_t count = CodePointCount(path);
    if (count <= 2 * kShownAtEachEnd) {
        return std::string(path);
    }
    return Concat(Substring(path, 0, kShownAtEachEnd), "…", Substring(path, count - kShownAtEachEnd));
}

}  // namespace

Ref<Error> DeviceError(const platform::LocalFault& fault, std::exception_ptr cause) {
    using Kind = platform::LocalFault::Kind;
    const auto make = [&](int code, const ILocalizedString& message) {
        return Make<Error>(DeviceErrorCode::kDomain, code, fault.description(), message.Format(fault.path.string()),
                           nullptr, std::move(cause));
    };
    switch (fault.kind) {
        case Kind::None:
            return nullptr;
        case Kind::NoRoom:
            return make(DeviceErrorCode::NO_ROOM, Lang::deviceErrorNoRoomMsg);
        case Kind::Unwritable:
            return make(DeviceErrorCode::UNWRITABLE, Lang::deviceErrorUnwritableMsg);
        case Kind::UnwritableFile:
            return make(DeviceErrorCode::UNWRITABLE_FILE, Lang::deviceErrorUnwritableFileMsg);
        case Kind::UnreadableFile:
            return make(DeviceErrorCode::UNREADABLE_FILE, Lang::deviceErrorUnreadableFileMsg);
        case Kind::Unsearchable:
            return make(DeviceErrorCode::UNSEARCHABLE, Lang::deviceErrorUnsearchableMsg);
        case Kind::ResourceLimit:
            return make(DeviceErrorCode::RESOURCE_LIMIT, Lang::deviceErrorResourceLimitMsg);
        case Kind::PathTooLong: {
            const std::string path = fault.path.string();
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::PATH_TOO_LONG, fault.description(),
                               Lang::deviceErrorPathTooLongMsg.Format(ShownPath(path), CodePointCount(path)), nullptr,
                               std::move(cause));
        }
        case Kind::Damaged:
            return make(DeviceErrorCode::DAMAGED, Lang::deviceErrorDamagedMsg);
        case Kind::Missing:
            return make(DeviceErrorCode::MISSING, Lang::deviceErrorMissingMsg);
        case Kind::NotAFile:
            return make(DeviceErrorCode::NOT_A_FILE, Lang::deviceErrorNotAFileMsg);
        case Kind::NotAFolder:
            return make(DeviceErrorCode::NOT_A_FOLDER, Lang::deviceErrorNotAFolderMsg);
        case Kind::Locked:
            return make(DeviceErrorCode::LOCKED, Lang::deviceErrorLockedMsg);
        case Kind::FileSizeLimit:
            return make(DeviceErrorCode::FILE_SIZE_LIMIT, Lang::deviceErrorFileSizeLimitMsg);
    }
    return nullptr;
}

Ref<Error> StoreRecordError(const platform::LocalFault& fault) {
    if (fault.kind != platform::LocalFault::Kind::Damaged) {
        return DeviceError(fault);
    }
    const std::string where = fault.path.string();
    return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::DAMAGED_STORE_RECORD, "Damaged store record " + where,
                       Lang::deviceErrorDamagedStoreRecordMsg.Format(where));
}

namespace {

// The game keeps one database, the save: a damaged one is the player's progress, which no reinstall brings back.
Ref<Error> DatabaseError(const platform::LocalFault& fault, std::exception_ptr cause) {
    if (fault.kind != platform::LocalFault::Kind::Damaged) {
        return DeviceError(fault, std::move(cause));
    }
    const std::string where = fault.path.string();
    return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::DAMAGED_SAVE, "Damaged save " + where,
                       Lang::deviceErrorDamagedSaveMsg.Format(where), nullptr, std::move(cause));
}

/// The error of the fault that `failure` or one of its causes carries, with `outermost` as its cause.
Ref<Error> DeviceErrorWithin(const std::exception_ptr& failure, const std::exception_ptr& outermost) {
    if (!failure) {
        return nullptr;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const platform::LocalFaultException& exception) {
        return DeviceError(exception.fault(), outermost);
    } catch (const platform::DatabaseException& exception) {
        return DatabaseError(exception.fault(), outermost);
    } catch (const Exception& exception) {
        return DeviceErrorWithin(exception.inner(), outermost);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

Ref<Error> DeviceErrorOf(const std::exception_ptr& failure) {
    return DeviceErrorWithin(failure, failure);
}

}  // namespace calverin
