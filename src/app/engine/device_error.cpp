#include "app/engine/device_error.h"

#include "localization/lang.h"
#include "platform/storage/database.h"

namespace calverin {

Ref<Error> DeviceError(const platform::LocalFault& fault) {
    using Kind = platform::LocalFault::Kind;
    const std::string where = fault.path.string();
    switch (fault.kind) {
        case Kind::None:
            return nullptr;
        case Kind::NoRoom:
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::NO_ROOM, "No room left in " + where,
                               Lang::deviceErrorNoRoomMsg.Format(where));
        case Kind::Unwritable:
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::UNWRITABLE, "Can't write to " + where,
                               Lang::deviceErrorUnwritableMsg.Format(where));
        case Kind::Damaged:
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::DAMAGED, "Damaged file " + where,
                               Lang::deviceErrorDamagedMsg.Format(where));
        case Kind::Missing:
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::MISSING, "Missing file " + where,
                               Lang::deviceErrorMissingMsg.Format(where));
        case Kind::NotAFile:
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::NOT_A_FILE,
                               "No file in the place of " + where, Lang::deviceErrorNotAFileMsg.Format(where));
        case Kind::NotAFolder:
            return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::NOT_A_FOLDER,
                               "No folder in the place of " + where, Lang::deviceErrorNotAFolderMsg.Format(where));
    }
    return nullptr;
}

namespace {

// The game keeps one database, the save: a damaged one is the player's progress, which no reinstall brings back.
Ref<Error> DatabaseError(const platform::LocalFault& fault) {
    if (fault.kind != platform::LocalFault::Kind::Damaged) {
        return DeviceError(fault);
    }
    const std::string where = fault.path.string();
    return Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::DAMAGED_SAVE, "Damaged save " + where,
                       Lang::deviceErrorDamagedSaveMsg.Format(where));
}

}  // namespace

Ref<Error> DeviceErrorOf(const std::exception_ptr& failure) {
    if (!failure) {
        return nullptr;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const platform::LocalFaultException& exception) {
        return DeviceError(exception.fault());
    } catch (const platform::DatabaseException& exception) {
        return DatabaseError(exception.fault());
    } catch (const Exception& exception) {
        return DeviceErrorOf(exception.inner());
    } catch (...) {
        return nullptr;
    }
}

}  // namespace calverin
