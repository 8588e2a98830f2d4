/*
 * Collects failed loads in a list and works it off with one alert after another. HandleError
 * answers some errors at once and queues the rest; the first entry brings up an alert, and each
 * confirmation leads to the next until the list is empty. If an alert itself fails, the waiting
 * callers all receive its error.
 */
#include "app/startup/connection_error_handler.h"

#include <algorithm>

#include "app/input/input_controller.h"
#include "localization/lang.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

constexpr std::string_view kAlertInputReason = "Connection error alert";

}  // namespace

void ConnectionErrorHandler::HandleError(Ref<Error> error, DidComplete onComplete, bool isLogError) {
    HandleError(std::move(error), std::move(onComplete), {}, isLogError);
}

void ConnectionErrorHandler::HandleError(Ref<Error> error, DidComplete onComplete, std::string message,
                                         bool isLogError) {
    if (!error) {
        LogWarn("Attempt to handle error: null");
        return;
    }
    if (ErrorExtension::IsUserCancelled(error)) {
        LogWarn(Concat("Connection error handler received a canceled error: ", error, ". Skipped."));
        onComplete(Result());
        return;
    }
    if (ErrorExtension::IsTaskInterrupted(error)) {
        onComplete(Result());
        return;
    }
    // Compares with waiting entries only, so an error that was answered and then comes back is
    // queued again.
    const bool isDuplicate = std::any_of(_handledList.begin(), _handledList.end(), [&](const Entry& entry) {
        return ErrorExtension::Is(entry.error, error->domain(), error->code());
    });
    if (isLogError) {
        LogError(Concat("Connection error handler received an error: ", error,
                        isDuplicate ? ". Skipped." : ". Will handle."));
    }
    if (isDuplicate) {
        onComplete(Result());
        return;
    }
    _handledList.push_back({std::move(error), onComplete.Pinned(), std::move(message)});
    // With more than one entry an alert is already up, and its completion leads on to the rest.
    if (_handledList.size() == 1) {
        ShowAlert();
    }
}

void ConnectionErrorHandler::ShowAlert() {
    // A reference into the list, so it is not used after Execute, whose completion may remove the
    // entry.
    const Entry& entry = _handledList.front();
    // The player can do nothing for the connection when the cause lies on this device: it is said as it is. The
    // caller retries all the same once the player has confirmed, as for a connection.
    const Ref<Error> deviceError = ErrorExtension::FindDeviceError(entry.error);
    const Ref<ITask> alert =
        deviceError
            ? _windowController.CreateShowAlert(deviceError->localizedMessage(), Lang::deviceErrorTitle.ToString())
            : _windowController.CreateShowCheckConnectionAlert(
                  entry.message.empty() ? Lang::loadErrorResourcesRequestFailedMsg.ToString() : entry.message);
    _showAlertTask = alert;
    _inputController.HoldEventInputOpen(this, kAlertInputReason);
    alert->Execute(Bind<&ConnectionErrorHandler::OnShowAlertComplete>(this));
}

void ConnectionErrorHandler::OnShowAlertComplete(const TaskResult& result) {
    // Released before the error check, so a failed alert gives the input back too.
    _inputController.ReleaseEventInputOpen(this, kAlertInputReason);
    if (result.error()) {
        LogError(Concat("Connection error handler: show alert failed: ", result.error()));
        // Emptied before the callbacks run, so a retry that fails at once is not taken for a
        // duplicate.
        const std::vector<Entry> pending = std::exchange(_handledList, {});
        std::for_each(pending.rbegin(), pending.rend(),
                      [&](const Entry& entry) { entry.onComplete(Result(result.error())); });
        return;
    }
    // With A, B and C waiting, the alert takes its text from A, yet confirming it answers C, then
    // B, then A.
    const DidComplete onComplete = std::move(_handledList.back().onComplete);
    _handledList.pop_back();
    if (!_handledList.empty()) {
        ShowAlert();
    }
    // Answered last: a retry failing at once on an empty list shows its own alert, and a check
    // after that would show a second.
    onComplete(Result());
}

void ConnectionErrorHandler::DoManagedDispose() {
    _showAlertTask.Interrupt();
}

}  // namespace calverin
