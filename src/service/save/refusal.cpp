#include "service/save/refusal.h"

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
        const Ref<Error> parent = cause && IsRefusal(cause) ? ToError(cause) : nullptr;
        return Make<Error>(ServiceErrorCode::kDomain, refusal._code, refusal.message(),
                           refusal._playerMessage->ToString(), parent, parent ? nullptr : cause);
    } catch (...) {
        return Make<Error>(ServiceErrorCode::kDomain, ServiceErrorCode::UNKNOWN, Describe(failure),
                           Lang::unknownErrorMsg.ToString(), nullptr, failure);
    }
}

}  // namespace calverin
