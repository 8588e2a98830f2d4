// What every command can do: reach the game through the installed console, run tasks, and own holds.
#pragma once

#include "core/injection/container.h"
#include "core/tasks/task.h"

namespace calverin {
class IApplication;
}

namespace calverin::debug {

/// All of it throws while no console is installed.
class ConsoleCommand {
protected:
    template <class T>
    static T& Require() {
        if (!ic().ContainsBindingFor<T>()) {
            throw InvalidOperationException("Can't resolve " + ShortName<T>());
        }
        return ic().Shared<T>();
    }

    /// Null when nothing is bound to it.
    template <class T>
    static T* Find() {
        return ic().ContainsBindingFor<T>() ? &ic().Shared<T>() : nullptr;
    }

    static Ref<IApplication> app();
    /// Of every hold that a command places, so that only the matching command releases it.
    static const Object* owner();
    static void Hide();

    /// A failure is logged; the data of a success goes to `onSuccess`.
    static void Execute(Ref<ITask> task, Delegate<void(const ResultData&)> onSuccess = nullptr);
    static void HideAndExecute(Ref<ITask> task);
    static void ExecuteWithCallback(Ref<ITask> task, TaskDidExecuteCallback onComplete);

private:
    static IDependencyContrainer& ic();
};

}  // namespace calverin::debug
