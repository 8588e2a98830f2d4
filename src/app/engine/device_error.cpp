#include "app/engine/device_error.h"

#include "localization/lang.h"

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
    }
    return nullptr;
}

}  // namespace calverin
