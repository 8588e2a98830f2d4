// A failure that a player can meet: a code within a domain, with texts for the log and for the player.
//
// Each feature names its domain and codes in one struct, shaped like those below.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/object.h"
#include "core/localized_string.h"

namespace calverin {

struct TaskErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.EngineCoreLib.Tasks";
    enum { UNKNOWN, INTERRUPTED, USER_CANCELLED, CHILD_INTERRUPTED };
};

struct CommonErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Common";
    enum { UNKNOWN, SETUP_IS_REQUIRED };
};

struct SupportErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Support";
    enum { UNKNOWN };
};

/// A failure on this device rather than on the way to it, which the player can mend where a retry cannot.
struct DeviceErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Device";
    enum {
        UNKNOWN,
        NO_ROOM,
        UNWRITABLE,
        DAMAGED,
        MISSING,
        NOT_A_FILE,
        NOT_A_FOLDER,
        DAMAGED_SAVE,
        UNWRITABLE_FILE,
        UNREADABLE_FILE,
        UNSEARCHABLE,
        RESOURCE_LIMIT,
        PATH_TOO_LONG,
        LOCKED,
        FILE_SIZE_LIMIT,
        DAMAGED_STORE_RECORD,
        LATER_SAVE,
        SAVE_GONE,
        SAVE_REPLACED,
        SAVE_OF_LATER_FORMAT,
        SAVE_OF_UNREADABLE_FORMAT,
    };
};

/// Immutable.
class Error final : public virtual Object {
public:
    Error(std::string_view domain, int code, std::string description = {}, std::string localizedMessage = {},
          Ref<Error> parentError = nullptr, std::exception_ptr exception = nullptr);
    /// With a message that turns into text only when it is read: for a failure that may come before the texts are
    /// loaded. The message is a catalogue entry, which outlives every error.
    Error(std::string_view domain, int code, std::string description, const ILocalizedString& localizedMessage,
          Ref<Error> parentError = nullptr);

    const std::string& domain() const { return _domain; }
    int code() const { return _code; }
    const std::string& description() const { return _description; }
    std::string localizedMessage() const;
    const Ref<Error>& parentError() const { return _parentError; }
    const std::exception_ptr& exception() const { return _exception; }

    std::string ToString() const override;

private:
    std::string _domain;
    int _code;
    std::string _description;
    std::string _localizedMessage;
    const ILocalizedString* _message = nullptr;
    Ref<Error> _parentError;
    std::exception_ptr _exception;
};

/// The tests by which the game tells errors apart. No error at all passes none of them.
namespace ErrorExtension {

bool Is(const Ref<Error>& error, std::string_view domain, int code);
bool IsTaskInterrupted(const Ref<Error>& error);
bool IsUserCancelled(const Ref<Error>& error);
bool IsAnimationInterrupted(const Ref<Error>& error);

/// Whether a network load failed; with `recursive`, also as one of the error's causes. The error is required.
bool IsWebRequestError(const Ref<Error>& error, bool recursive);

/// Whether a window was refused because it is open already, or a task failed for that cause: a second request for what
/// is on the screen for the first, which is told as a warning and is no fault of the game.
bool IsWindowOpened(const Ref<Error>& error);

/// The first error of the device domain in the chain of causes, or none.
Ref<Error> FindDeviceError(const Ref<Error>& error);

}  // namespace ErrorExtension
}  // namespace calverin
