// One check-connection alert at a time for all the loads that fail, each of which tries again when it is answered.
#pragma once

#include <vector>

#include "core/error_handler.h"
#include "core/feature/log_source.h"
#include "core/injection/container.h"
#include "core/tasks/task.h"

namespace calverin {

class IInputController;
class IWindowController;

/// One confirmation answers one caller, the newest. A cancelled or interrupted error, and one of the same domain and
/// code as an error that is waiting, is answered at once. The alert takes the player's tap even where a task has
/// switched the UI's input off, as one that waits for the save does, since nothing goes on before it is answered.
class ConnectionErrorHandler final : public Disposable, public LogSource, public IConnectionErrorHandler {
public:
    using Inject = Deps<IWindowController, IInputController>;
    ConnectionErrorHandler(IWindowController& windowController, IInputController& inputController)
        : _windowController(windowController), _inputController(inputController) {}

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
    void DoManagedDispose() override;

    IWindowController& _windowController;
    IInputController& _inputController;
    /// Oldest first. The alert is up exactly while there is an entry.
    std::vector<Entry> _handledList;
    TaskHandle _showAlertTask;
};

}  // namespace calverin
