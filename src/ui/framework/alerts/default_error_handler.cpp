/*
 * Answers a failure by showing an alert for it, and passes the alert's outcome to onComplete.
 * Cancelled errors and requests for an open window are answered at once with an empty result and
 * no alert.
 */
#include "ui/framework/alerts/default_error_handler.h"

#include "localization/lang.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

void DefaultErrorHandler::HandleError(Ref<Error> error, DidComplete onComplete, bool isLogErrorIfNotCanceled) {
    // With no error there is nothing to show, and onComplete is not called.
    if (!error) {
        return;
    }
    if (ErrorExtension::IsUserCancelled(error)) {
        LogWarn(Concat("Default error handler received an canceled error: ", error, ". Skipped."));
        onComplete(Result());
        return;
    }
    // A second request for what is on the screen for the first, as from a tap that came twice.
    if (ErrorExtension::IsWindowOpened(error)) {
        LogWarn(Concat("Default error handler received a request for a window that is open: ", error, ". Skipped."));
        onComplete(Result());
        return;
    }
    // The flag decides only about the log line; the alert follows either way.
    if (isLogErrorIfNotCanceled) {
        LogError(Concat("Default error handler received an error: ", error));
    }
    Ref<ITask> alert;
    try {
        alert = _windowController.CreateShowErrorAlert(error);
    } catch (const InvalidOperationException& exception) {
        LogError("Error alert creation failed: " + exception.message());
        onComplete(Result(Make<Error>(
            ErrorHandlerErrorCode::kDomain, ErrorHandlerErrorCode::SHOW_ERROR_FAILED, "CreateShowErrorAlert failed",
            Lang::errorHandlerErrorShowErrorFailedMsg.ToString(), nullptr, std::current_exception())));
        return;
    }
    _alerts->Execute(std::move(alert), onComplete.Pinned());
}

void DefaultErrorHandler::DoManagedDispose() {
    // Stops a running alert before its holder is disposed.
    _alerts->Interrupt();
    _alerts->Dispose();
}

}  // namespace calverin
