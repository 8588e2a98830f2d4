// The base of every feature controller. It lives as long as the application, gets its collaborators through a `Setup`
// of its own, and when disposed interrupts its tasks and leaves the models that it observes.
#pragma once

#include "core/feature/log_source.h"
#include "core/injection/container.h"
#include "core/models/model.h"
#include "core/tasks/task_holder.h"

namespace calverin {

class Asset;
class IWindowController;

class IController : public virtual IDisposable {
public:
    virtual bool isSetupCompleted() const = 0;
};

class Controller : public Disposable, public SetupState, public virtual IController {
public:
    bool isSetupCompleted() const final { return _setupCompleted; }

protected:
    virtual LogSection defaultLogSection() const = 0;

    /// Without a callback, a failure is logged as an error.
    void ExecuteTask(Ref<ITask> task, TaskDidExecuteCallback onComplete = nullptr);

    template <class T>
    bool HasExecuting() const {
        return _holder->HasTask<T>();
    }

    template <class TWindow>
    Ref<TWindow> CreateWindowFromPrefab(IWindowController& windowController, const Asset& asset) const {
        return As<TWindow>(CreateWindowFromPrefab(windowController, asset, BoundType::Of<TWindow>()));
    }

    /// The window kept in `view`, made on first use from a template such as "Prefabs/UI/Windows/Bank/BankWindow".
    template <class TWindow>
    const Ref<TWindow>& WindowOnce(Ref<TWindow>& view, IWindowController& windowController,
                                   std::string_view prefabId) const {
        if (!view) {
            view = As<TWindow>(CreateWindowFromPrefab(windowController, prefabId, BoundType::Of<TWindow>()));
        }
        return view;
    }

    /// One handler a model.
    void AddPropertyChangedHandler(const Ref<IBindableModel>& model, PropertyChangedHandler handler);
    void RemovePropertyChangedHandler(const Ref<IBindableModel>& model, const PropertyChangedHandler& handler);
    void RemoveAllPropertyChangedHandler();

    /// The pieces are turned into text only if the section is enabled.
    template <class... Pieces>
    void Trace(const Pieces&... pieces) const {
        TraceIn(defaultLogSection(), pieces...);
    }
    template <class... Pieces>
    void TraceIn(LogSection section, const Pieces&... pieces) const {
        LogUtil::Trace(section, typeName(), " - ", pieces...);
    }

    void DoDispose() override;

private:
    // Defined with the window controller, so that the task framework needs nothing of the UI.
    Ref<Object> CreateWindowFromPrefab(IWindowController& windows, const Asset& asset, const BoundType& type) const;
    Ref<Object> CreateWindowFromPrefab(IWindowController& windows, std::string_view prefabId,
                                       const BoundType& type) const;

    void LogIfFailed(const TaskResult& result);

    Ref<TaskHolder> _holder = Make<TaskHolder>();
    std::map<Ref<IBindableModel>, PropertyChangedHandler> _propertyChangedHandlers;
};

}  // namespace calverin
