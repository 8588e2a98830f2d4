// The base of whatever makes windows on first use, keeps them, and hands out a new task for each showing.
#pragma once

#include "core/feature/controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

class WindowOwner : public Controller {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit WindowOwner(IDependencyInjection& dependencyInjection) : _dependencyInjection(dependencyInjection) {}

protected:
    LogSection defaultLogSection() const override { return LogSection::Window; }
    IDependencyContrainer& container() const { return _dependencyInjection.main(); }

    /// A new task, set up with the arguments.
    template <class TTask, class... Args>
    Ref<ITask> Create(Args&&... args) const {
        const Ref<TTask> task = container().Resolve<TTask>();
        task->Setup(std::forward<Args>(args)...);
        return task;
    }

    /// The same for a task whose first argument is the window kept in `view`.
    template <class TTask, class TWindow, class... Args>
    Ref<ITask> CreateShow(Ref<TWindow>& view, std::string_view prefabId, Args&&... args) const {
        return Create<TTask>(WindowOnce(view, windowController(), prefabId), std::forward<Args>(args)...);
    }

    bool IsOpened(const Ref<UIWindow>& view) const { return view && windowController().IsWindowOpened(view); }

private:
    IWindowController& windowController() const { return container().Shared<IWindowController>(); }

    IDependencyInjection& _dependencyInjection;
};

}  // namespace calverin
