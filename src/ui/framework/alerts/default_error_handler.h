// The game's `IErrorHandler`: every failure that reaches it becomes an error alert, but for one that the player
// cancelled and a refused request for a window that is open already (`ErrorExtension::IsWindowOpened`), which are only
// warnings. Whoever hands a window task's failure on gives it here, so that rule holds in one place.
#pragma once

#include "core/error_handler.h"
#include "core/feature/log_source.h"
#include "core/injection/container.h"
#include "core/tasks/task_holder.h"

namespace calverin {

class IWindowController;

class DefaultErrorHandler final : public Disposable, public LogSource, public IErrorHandler {
public:
    using Inject = Deps<IWindowController>;
    explicit DefaultErrorHandler(IWindowController& windowController) : _windowController(windowController) {}

    /// The answer is the alert's result: the player's choice, or the alert's own failure.
    void HandleError(Ref<Error> error, DidComplete onComplete, bool isLogErrorIfNotCanceled) override;

private:
    void DoManagedDispose() override;

    IWindowController& _windowController;
    Ref<TaskHolder> _alerts = Make<TaskHolder>();
};

}  // namespace calverin
