// Where the notebook controller gets the task that shows its window.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class IChapter;
class IInvestigation;
class UIWindow;

/// The notebook's window binds its task to this, per resolve.
class IShowNotebookWindowTask : public virtual ITask {
public:
    virtual void Setup(Ref<UIWindow> window, Ref<IChapter> chapter, Ref<IInvestigation> investigation) = 0;
};

class INotebookTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreateShowNotebookWindow(Ref<UIWindow> window, Ref<IChapter> chapter,
                                                Ref<IInvestigation> investigation) = 0;
};

class NotebookTaskFactory final : public FactoryByDependencyInjection, public INotebookTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateShowNotebookWindow(Ref<UIWindow> window, Ref<IChapter> chapter,
                                        Ref<IInvestigation> investigation) override {
        return Create<IShowNotebookWindowTask>(std::move(window), std::move(chapter), std::move(investigation));
    }
};

}  // namespace calverin
