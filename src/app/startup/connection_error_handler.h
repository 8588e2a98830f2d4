// One check-connection alert at a time for all the loads that fail, each of which tries again when it is answered.
#pragma once

#include <vector>

#include "core/error_handler.h"
#include "core/feature/log_source.h"
#include "core/injection/container.h"
#include "core/tasks/task.h"

namespace calverin {

class IWindowController;

/// One confirmation answers one caller, the newest. A cancelled or interrupted error, and one of the same domain and
/// code as an error that is waiting, is answered at once.
class ConnectionErrorHandler final : public Disposable, public LogSource, public IConnectionErrorHandler {
public:
    using Inject = Deps<IWindowController>;
    explicit ConnectionErrorHandler(IWindowController& windowController) : _windowController(windowController) {}

    void HandleError(Ref<Error> error, DidComplete onComplete, bool isLogError) override;
    void HandleError(Ref<Error> error, DidComplete onComplete, std::string message, bool isLogError) override;

private:
    struct Entry {
        Ref<Error> error;
        DidComplete onComplete;
        std::string message;
    };

    void ShowAlert();
    void OnShowAlertComplete(const TaskResult& result);
    void DoManagedDispose() override { _showAlertTask.Interrupt(); }

    IWindowController& _windowController;
    /// Oldest first. The alert is up exactly while there is an entry.
    std::vector<Entry> _handledList;
    TaskHandle _showAlertTask;
};

}  // namespace calverin
