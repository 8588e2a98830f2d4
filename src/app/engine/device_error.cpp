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

/// How a fault of each kind is told: its code, and its text, with the game's files at stake or only its settings, which
/// the game goes on without. Every kind the settings meet has a text of its own; the others tell the general one.
struct Telling {
    int code = DeviceErrorCode::UNKNOWN;
    const LocalizedString* message = nullptr;
    const LocalizedString* settingsMessage = nullptr;
};

Telling TellingOf(platform::LocalFault::Kind kind) {
    using Kind = platform::LocalFault::Kind;
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::NoRoom:
            return {DeviceErrorCode::NO_ROOM, &Lang::deviceErrorNoRoomMsg, &Lang::deviceErrorSettingsNoRoomMsg};
        case Kind::UnwritableFolder:
            return {DeviceErrorCode::UNWRITABLE, &Lang::deviceErrorUnwritableMsg,
                    &Lang::deviceErrorSettingsUnwritableMsg};
        case Kind::UnwritableFile:
            return {DeviceErrorCode::UNWRITABLE_FILE, &Lang::deviceErrorUnwritableFileMsg,
                    &Lang::deviceErrorSettingsUnusableFileMsg};
        case Kind::UnreadableFile:
            return {DeviceErrorCode::UNREADABLE_FILE, &Lang::deviceErrorUnreadableFileMsg,
                    &Lang::deviceErrorSettingsUnusableFileMsg};
        case Kind::Unsearchable:
            return {DeviceErrorCode::UNSEARCHABLE, &Lang::deviceErrorUnsearchableMsg,
                    &Lang::deviceErrorSettingsUnwritableMsg};
        case Kind::ResourceLimit:
            return {DeviceErrorCode::RESOURCE_LIMIT, &Lang::deviceErrorResourceLimitMsg,
                    &Lang::deviceErrorSettingsResourceLimitMsg};
        case Kind::PathTooLong:
            return {DeviceErrorCode::PATH_TOO_LONG, &Lang::deviceErrorPathTooLongMsg,
                    &Lang::deviceErrorSettingsPathTooLongMsg};
        // Of a file that could not be read for a reason that nobody can mend on the device, as a failing disk.
        case Kind::Damaged:
            return {DeviceErrorCode::DAMAGED, &Lang::deviceErrorDamagedMsg, &Lang::deviceErrorSettingsDamagedMsg};
        case Kind::Missing:
            return {DeviceErrorCode::MISSING, &Lang::deviceErrorMissingMsg};
        case Kind::NotAFile:
            return {DeviceErrorCode::NOT_A_FILE, &Lang::deviceErrorNotAFileMsg, &Lang::deviceErrorSettingsNotKeptMsg};
        case Kind::NotAFolder:
            return {DeviceErrorCode::NOT_A_FOLDER, &Lang::deviceErrorNotAFolderMsg,
                    &Lang::deviceErrorSettingsNotAFolderMsg};
        case Kind::Locked:
            return {DeviceErrorCode::LOCKED, &Lang::deviceErrorLockedMsg};
        case Kind::FileSizeLimit:
            return {DeviceErrorCode::FILE_SIZE_LIMIT, &Lang::deviceErrorFileSizeLimitMsg,
                    &Lang::deviceErrorSettingsFileSizeLimitMsg};
        // Only the save is read by what it names, such as a chapter of a later version.
        case Kind::LaterVersion:
            return {DeviceErrorCode::LATER_SAVE, &Lang::deviceErrorLaterSaveMsg};
        // Only the save, the one file that the game keeps open, is said to be gone, replaced or of a later format.
        case Kind::Gone:
            return {DeviceErrorCode::SAVE_GONE, &Lang::deviceErrorSaveGoneMsg};
        case Kind::Replaced:
            return {DeviceErrorCode::SAVE_REPLACED, &Lang::deviceErrorSaveReplacedMsg};
        case Kind::LaterFormat:
            return {DeviceErrorCode::SAVE_OF_LATER_FORMAT, &Lang::deviceErrorSaveOfLaterFormatMsg};
        case Kind::UnreadableFormat:
            return {DeviceErrorCode::SAVE_OF_UNREADABLE_FORMAT, &Lang::deviceErrorSaveOfUnreadableFormatMsg};
    }
    return {};
}

/// `text` with the place of `fault`; a path too long also with its length.
std::string Told(const LocalizedString& text, const platform::LocalFault& fault) {
    const std::string path = fault.path.string();
    if (fault.kind == platform::LocalFault::Kind::PathTooLong) {
        return text.Format(ShownPath(path), CodePointCount(path));
    }
    return text.Format(path);
}

}  // namespace

Ref<Error> DeviceError(const platform::LocalFault& fault, std::exception_ptr cause) {
    const Telling telling = TellingOf(fault.kind);
    if (!telling.message) {
        return nullptr;
    }
    return Make<Error>(DeviceErrorCode::kDomain, telling.code, fault.description(), Told(*telling.message, fault),
                       nullptr, std::move(cause));
}

std::string SettingsNotKeptMessage(const platform::LocalFault& fault) {
    const Telling telling = TellingOf(fault.kind);
    const LocalizedString* text = telling.settingsMessage ? telling.settingsMessage : telling.message;
    return text ? Told(*text, fault) : std::string();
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
