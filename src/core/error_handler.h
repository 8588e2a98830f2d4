// Where a failure goes that the player should hear of.
#pragma once

#include <string>
#include <string_view>

#include "core/disposable.h"
#include "core/result.h"

namespace calverin {

struct ErrorHandlerErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.ErrorHandler";
    enum { UNKNOWN, SHOW_ERROR_FAILED };
};

class IErrorHandler : public virtual IDisposable {
public:
    /// Answers once the player has seen the error, and at once for one that the player cancelled.
    /// Without an error nothing happens, and there is no answer.
    virtual void HandleError(Ref<Error> error, DidComplete onComplete = nullptr,
                             bool isLogErrorIfNotCanceled = true) = 0;
};

/// Shows one check-connection alert at a time for all loads that fail. A successful answer means: try again.
class IConnectionErrorHandler : public virtual IErrorHandler {
public:
    using IErrorHandler::HandleError;

    /// An empty `message` gives the usual text.
    virtual void HandleError(Ref<Error> error, DidComplete onComplete, std::string message, bool isLogError) = 0;
};

}  // namespace calverin
