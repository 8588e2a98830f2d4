/*
 * Turns a caught exception into the error that answers a request, rethrowing it to learn its type.
 * Each refusal along a chain of causes gives one error, whose parent is made from the next cause,
 * until a cause that is no refusal ends the recursion.
 */
#include "service/save/refusal.h"

#include "app/engine/device_error.h"

namespace calverin {
namespace {

bool IsRefusal(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

Ref<Error> Refusal::ToError(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        const std::exception_ptr& cause = refusal.inner();
        // The null test comes first, since rethrowing a null pointer is undefined.
        const bool isRefusal = cause && IsRefusal(cause);
        // A full disk, say, is the cause that the player can mend.
        const Ref<Error> parent = isRefusal ? ToError(cause) : DeviceErrorOf(cause);
        return Make<Error>(ServiceErrorCode::kDomain, refusal._code, refusal.message(),
                           refusal._playerMessage->ToString(), parent, isRefusal ? nullptr : cause);
    } catch (...) {
        return Make<Error>(ServiceErrorCode::kDomain, ServiceErrorCode::UNKNOWN, Describe(failure),
                           Lang::unknownErrorMsg.ToString(), nullptr, failure);
    }
}

}  // namespace calverin
