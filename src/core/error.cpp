/*
 * Builds errors and tells them apart by domain and code together, since the same code number
 * occurs in several domains. An error may have a parent as its cause, which forms a chain. Some
 * tests look at the given error alone, while others follow the chain through the parents.
 */
#include "core/error.h"

#include <algorithm>

#include "base/format.h"

namespace calverin {

Error::Error(std::string_view domain, int code, std::string description, std::string localizedMessage,
             Ref<Error> parentError, std::exception_ptr exception)
    : _domain(domain),
      _code(code),
      _description(std::move(description)),
      _localizedMessage(std::move(localizedMessage)),
      _parentError(std::move(parentError)),
      _exception(std::move(exception)) {}

Error::Error(std::string_view domain, int code, std::string description, const ILocalizedString& localizedMessage,
             Ref<Error> parentError)
    : _domain(domain),
      _code(code),
      _description(std::move(description)),
      _message(&localizedMessage),
      _parentError(std::move(parentError)) {}

std::string Error::localizedMessage() const {
    // A catalogue entry takes precedence and is turned into text anew at each call; without one,
    // the text given at construction is returned.
    return _message ? _message->ToString() : _localizedMessage;
}

std::string Error::ToString() const {
    return Concat("Error{domain=", _domain, ", code=", _code, ", description=", _description,
                  ", parentError=", _parentError, ", exception=", _exception, "}");
}

namespace ErrorExtension {
namespace {

struct ErrorKind {
    std::string_view domain;
    int code;
};

// These belong to subsystems that lie above this one, so they are spelt out.
constexpr ErrorKind kAnimationInterrupted = {"Tolvo.Calverin.Animation", 7};
constexpr ErrorKind kWindowIsOpened = {"Tolvo.Calverin.Window", 3};
// Each entry is one exact pair, so another code of a listed domain does not count as a network
// failure. The compiler does not tie these values to the subsystems that define them, so a change
// there must be repeated here.
constexpr ErrorKind kNetworkFailures[] = {
    {"Tolvo.Calverin.Game.Component.Manager.ApplicationManager", 1},
    {"Tolvo.Calverin.Resource", 1},
    {"Tolvo.Calverin.Resource", 8},
    {"Tolvo.Calverin.Chapter", 29},
};

}  // namespace

bool Is(const Ref<Error>& error, std::string_view domain, int code) {
    // The null check comes first, which lets the tests built on this one pass an absent error
    // straight through.
    return error && error->code() == code && error->domain() == domain;
}

bool IsTaskInterrupted(const Ref<Error>& error) {
    return Is(error, TaskErrorCode::kDomain, TaskErrorCode::INTERRUPTED);
}

bool IsUserCancelled(const Ref<Error>& error) {
    return Is(error, TaskErrorCode::kDomain, TaskErrorCode::USER_CANCELLED);
}

bool IsAnimationInterrupted(const Ref<Error>& error) {
    return Is(error, kAnimationInterrupted.domain, kAnimationInterrupted.code);
}

bool IsWebRequestError(const Ref<Error>& error, bool recursive) {
    // Unlike the other tests, this one does not accept a null error as a plain no.
    const Ref<Error>& cause = Require(error, "error")->parentError();
    const auto matches = [&](const ErrorKind& kind) { return Is(error, kind.domain, kind.code); };
    // If only the parent matches the table, the answer is true with recursive and false without
    // it. The recursion ends at the first match or at an error without a parent.
    return std::any_of(std::begin(kNetworkFailures), std::end(kNetworkFailures), matches) ||
           (recursive && cause && IsWebRequestError(cause, true));
}

bool IsWindowOpened(const Ref<Error>& error) {
    // Starts with the error itself, so a direct refusal and a task failure that wraps one are both
    // found. A null error skips the loop and gives false.
    for (Ref<Error> cause = error; cause; cause = cause->parentError()) {
        if (Is(cause, kWindowIsOpened.domain, kWindowIsOpened.code)) {
            return true;
        }
    }
    return false;
}

Ref<Error> FindDeviceError(const Ref<Error>& error) {
    for (Ref<Error> cause = error; cause; cause = cause->parentError()) {
        // Only the domain is compared, so any device code matches, and the error nearest to the
        // given one wins over deeper causes.
        if (cause->domain() == DeviceErrorCode::kDomain) {
            return cause;
        }
    }
    return nullptr;
}

}  // namespace ErrorExtension
}  // namespace calverin
