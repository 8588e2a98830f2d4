/*
 * Runs a controller's tasks through one holder and records which handler it subscribed to which
 * model, so that disposal can undo both. The record and the subscriptions have to change together,
 * which is why handlers are added and removed through these methods.
 */
#include "core/feature/controller.h"

#include "core/log.h"

namespace calverin {

void Controller::ExecuteTask(Ref<ITask> task, TaskDidExecuteCallback onComplete) {
    if (!onComplete) {
        onComplete = Bind<&Controller::LogIfFailed>(this);
    }
    _holder->Execute(std::move(task), std::move(onComplete));
}

void Controller::AddPropertyChangedHandler(const Ref<IBindableModel>& model, PropertyChangedHandler handler) {
    // The handler is copied into the record, since it is moved into the subscription below. An
    // existing entry stays as it was: the same handler only warns, and a different one throws with
    // the old subscription intact.
    const auto [entry, isNew] = _propertyChangedHandlers.try_emplace(Require(model, "model"), handler);
    if (isNew) {
        model->propertyChanged().Add(std::move(handler));
    } else if (entry->second == handler) {
        ULog::Warn(Concat("Repeated add model <", model, "> with same handler"));
    } else {
        throw ArgumentException(Concat("Model <", model, "> already added."), "model");
    }
}

void Controller::RemovePropertyChangedHandler(const Ref<IBindableModel>& model, const PropertyChangedHandler& handler) {
    if (const auto entry = _propertyChangedHandlers.find(model); entry == _propertyChangedHandlers.end()) {
        ULog::Warn(Concat("Model <", model, "> is not registered"));
    } else if (entry->second == handler) {
        _propertyChangedHandlers.erase(entry);
    } else {
        throw ArgumentException(Concat("Invalid handler for model <", model, ">."), "handler");
    }
    // Reached for an unregistered model as well, after the warning. A mismatched handler has
    // thrown by now, so neither the record nor the subscription changes in that case.
    model->propertyChanged().Remove(handler);
}

void Controller::RemoveAllPropertyChangedHandler() {
    // The record is emptied before the first handler is removed, and the loop walks the old
    // contents.
    for (const auto& [model, handler] : std::exchange(_propertyChangedHandlers, {})) {
        model->propertyChanged().Remove(handler);
    }
}

void Controller::DoDispose() {
    // The base call runs the concrete class's DoManagedDispose first, while the tasks and model
    // subscriptions are still in place.
    Disposable::DoDispose();
    _setupCompleted = false;
    _holder->Interrupt();
    _holder->Dispose();
    RemoveAllPropertyChangedHandler();
}

void Controller::LogIfFailed(const TaskResult& result) {
    // Tested before the general case, because an open window is also an error and would otherwise
    // be logged as one. A success has no error and logs nothing.
    if (ErrorExtension::IsWindowOpened(result.error())) {
        ULog::Warn(Concat(typeName(), " - Task ", result.task(), " found its window open: ", result.error()));
    } else if (result.error()) {
        ULog::Error(Concat(typeName(), " - Task ", result.task(), " failed with error: ", result.error()));
    }
}

}  // namespace calverin
