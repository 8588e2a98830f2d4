/*
 * Chooses how loudly to log a failure by its kind, then completes with success, so whoever waits
 * on the handler carries on.
 */
#include "match3/level/gameplay_error_handler.h"

namespace calverin {

void GameplayErrorHandler::HandleError(Ref<Error> error, DidComplete onComplete, bool isLogErrorIfNotCanceled) {
    if (!error) {
        LogWarn("Attempt to handle error: null");
        return;
    }
    if (ErrorExtension::IsUserCancelled(error)) {
        LogWarn(Concat("Default error handler received an canceled error: ", error, ". Skipped."));
    } else if (isLogErrorIfNotCanceled && !ErrorExtension::IsTaskInterrupted(error)) {
        LogError(Concat("Default gameplay error handler received an error: ", error));
    }
    // An interrupted task gets here without a log line, as does any uncancelled error when
    // isLogErrorIfNotCanceled is false.
    onComplete(Result::Success());
}

}  // namespace calverin
