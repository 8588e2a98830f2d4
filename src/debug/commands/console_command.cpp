/*
 * Connects commands to the installed console, whose main container supplies their services and
 * whose task holder runs their tasks, with failures logged on the way back.
 */
#include "debug/commands/console_command.h"

#include "core/error.h"
#include "core/log.h"
#include "core/tasks/task_holder.h"
#include "debug/console/console.h"

namespace calverin::debug {

IDependencyContrainer& ConsoleCommand::ic() {
    return platform::Require(Console::instance()->dependencyInjection(), "dependencyInjection")->main();
}

Ref<IApplication> ConsoleCommand::app() {
    return Console::instance()->app();
}

const Object* ConsoleCommand::owner() {
    // The console's own address, the same for all commands, so an enabling command can release
    // what a disabling one placed.
    return &*Console::instance();
}

void ConsoleCommand::Hide() {
    Console::instance()->Hide();
}

void ConsoleCommand::Execute(Ref<ITask> task, Delegate<void(const ResultData&)> onSuccess) {
    ExecuteWithCallback(std::move(task), [onSuccess = std::move(onSuccess)](const TaskResult& result) {
        // Tested before the general case, since this too arrives as an error.
        if (ErrorExtension::IsWindowOpened(result.error())) {
            // A second request for a window on the screen, as from a tap: no fault.
            ULog::Warn(Concat("Task found its window open: ", result));
        } else if (result.error()) {
            ULog::Error(Concat("Task executing error: ", result));
        } else {
            onSuccess(result.data());
        }
    });
}

void ConsoleCommand::HideAndExecute(Ref<ITask> task) {
    // A null task leaves the console open; ExecuteWithCallback then logs it.
    if (task) {
        Hide();
    }
    Execute(std::move(task));
}

void ConsoleCommand::ExecuteWithCallback(Ref<ITask> task, TaskDidExecuteCallback onComplete) {
    if (!task) {
        return ULog::Info("Task is null");
    }
    Console::instance()->holder().Execute(std::move(task), std::move(onComplete));
}

}  // namespace calverin::debug
