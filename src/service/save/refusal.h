// How a request fails: a refusal unwinds its transaction, and on the main thread becomes the error of the answer.
#pragma once

#include <string>

#include "core/error.h"
#include "localization/lang.h"
#include "service/service_error_code.h"

namespace calverin {

class Refusal : public Exception {
public:
    /// `code` is a `ServiceErrorCode`, and `playerMessage` an entry of `Lang`.
    Refusal(int code, std::string description, const ILocalizedString& playerMessage,
            std::exception_ptr cause = nullptr)
        : Exception(std::move(description), std::move(cause)), _code(code), _playerMessage(&playerMessage) {}

    /// A refusal that caused another becomes its parent error, and so does a fault of the device that the player can
    /// mend. Any other exception is wrapped as `UNKNOWN`.
    static Ref<Error> ToError(const std::exception_ptr& failure);

private:
    int _code;
    const ILocalizedString* _playerMessage;
};

/// Runs a step. If it throws, refuses in these terms, with what it threw as the cause.
template <class Step>
auto Attempt(int code, std::string_view description, const ILocalizedString& playerMessage, const Step& step) {
    try {
        return step();
    } catch (const std::exception&) {
        throw Refusal(code, std::string(description), playerMessage, std::current_exception());
    }
}

template <class Step>
auto AttemptLoad(std::string_view description, const Step& step) {
    return Attempt(ServiceErrorCode::LOAD_DATA_FAILED, description, Lang::serviceErrorLoadDataFailedMsg, step);
}

template <class Step>
auto AttemptSave(std::string_view description, const Step& step) {
    return Attempt(ServiceErrorCode::SAVE_DATA_FAILED, description, Lang::serviceErrorSaveDataFailedMsg, step);
}

}  // namespace calverin
