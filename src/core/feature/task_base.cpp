/*
 * Carries a feature task from set-up to disposal. DoExecute lets the work start only after
 * SetupComplete, and the failure helpers build an Error with a domain, a code and a localized
 * message and pass it to Fail. Triggers and the update registration are recorded here as they are
 * made, so that OnComplete can undo whatever is still active. Callbacks that may arrive late test
 * isWorkingPhase first, because a task that has completed must not complete again.
 */
#include "core/feature/task_base.h"

#include <algorithm>

#include "base/console.h"
#include "core/log.h"
#include "localization/lang.h"

namespace calverin {

void TaskBase::SetupComplete() {
    // The flag is set and tested in one step; a second call throws until WillDispose has cleared
    // it.
    if (std::exchange(_setupCompleted, true)) {
        throw InvalidOperationException("Setup already done");
    }
}

bool TaskBase::CheckIsSetupCompletedOrFail() {
    if (_setupCompleted) {
        return true;
    }
    // Uses the common domain, not errorDomain(), so this failure looks the same for each family of
    // tasks.
    FailWith(CommonErrorCode::kDomain, CommonErrorCode::SETUP_IS_REQUIRED, typeName() + " hasn't been setup yet!",
             Lang::commonErrorSetupIsRequiredMsg);
    return false;
}

void TaskBase::DoExecuteIfSetup() {
    // Reached by a task that was set up but overrides neither this method nor DoExecute.
    throw NotImplementedException("You should implement DoExecuteIfSetup");
}

void TaskBase::FailWith(int code, std::string description, const ILocalizedString& message, Ref<Error> parentError,
                        ResultData data) {
    FailWith(errorDomain(), code, std::move(description), message, std::move(parentError), std::move(data));
}

void TaskBase::FailWith(std::string_view domain, int code, std::string description, const ILocalizedString& message,
                        Ref<Error> parentError, ResultData data) {
    Fail(Make<Error>(domain, code, std::move(description), message.ToString(), std::move(parentError)),
         std::move(data));
}

void TaskBase::FailWithException(int code, std::string description, const ILocalizedString& message, ResultData data) {
    FailWithException(errorDomain(), code, std::move(description), message, std::move(data));
}

void TaskBase::FailWithException(std::string_view domain, int code, std::string description,
                                 const ILocalizedString& message, ResultData data) {
    // Yields null outside a catch block, so this must run while the exception is still being
    // handled.
    const std::exception_ptr exception = std::current_exception();
    const std::string text = Describe(exception);
    ULog::Warn(GetReason(text));
    Console::Info("FailWithException: " + text);
    Fail(Make<Error>(domain, code, std::move(description), message.ToString(), nullptr, exception), std::move(data));
}

void TaskBase::SafeFailWithException(int code, std::string description, const ILocalizedString& message,
                                     ResultData data) {
    // Work that ended the task and then threw lands here with the task already completed; its
    // exception is dropped without a log line.
    if (isWorkingPhase()) {
        FailWithException(code, std::move(description), message, std::move(data));
    }
}

void TaskBase::FailByUserCancel(std::string description, const ILocalizedString* message, ResultData data) {
    FailWith(TaskErrorCode::kDomain, TaskErrorCode::USER_CANCELLED, std::move(description),
             message ? *message : Lang::taskErrorUserCanceledFailedMsg, nullptr, std::move(data));
}

bool TaskBase::CheckResultOrFail(const Result& result, int code, std::string description,
                                 const ILocalizedString& message, OnInterrupt onInterrupt, ResultData data) {
    // False does not always mean that this task has failed. It may have completed earlier, or the
    // result was an interruption and onInterrupt is Ignore. In that last case the task is still
    // working, and the caller has to decide how it goes on.
    if (!isWorkingPhase()) {
        return false;
    }
    if (!result.error()) {
        return true;
    }
    if (onInterrupt == OnInterrupt::Fail || !ErrorExtension::IsTaskInterrupted(result.error())) {
        FailWith(code, std::move(description), message, result.error(), std::move(data));
    }
    return false;
}

void TaskBase::ExecuteChildTaskAndComplete(Ref<ITask> child, int code, std::string description,
                                           const ILocalizedString& message, std::optional<ResultData> succeedData,
                                           std::string_view domain) {
    // The callback outlives this call, so it owns copies of the description, the data and the
    // domain, whose string_view might otherwise dangle. Only message is held by reference. The
    // predefined result is read here, so changing it while the child runs has no effect on the
    // outcome.
    auto onChildComplete = [this, code, description = std::move(description), &message,
                            data = succeedData ? *succeedData : predefinedResult(),
                            domain = std::string(domain.empty() ? errorDomain() : domain)](const TaskResult& result) {
        // The child may finish after this task has completed; its result is then ignored.
        if (!isWorkingPhase()) {
            return;
        }
        if (result.error()) {
            FailWith(domain, code, description, message, result.error());
        } else {
            Succeed(data);
        }
    };
    ExecuteChildTask(std::move(child), Bind(this, std::move(onChildComplete)));
}

void TaskBase::AddTrigger(const Ref<ITrigger>& trigger, TriggerDidExecuteCallback callback) {
    if (!isWorkingPhase()) {
        throw InvalidOperationException("Task is not in working phase.");
    }
    if (const auto observed = FindTrigger(Require(trigger, "trigger")); observed == _triggers.end()) {
        // The list takes a copy, because the callback itself is moved into the trigger at the end.
        _triggers.push_back({trigger, callback});
    } else if (observed->callback == callback) {
        ULog::Warn(Concat("Repeated add trigger <", trigger, "> with same callback"));
    } else {
        // Thrown before the trigger is touched, so the callback that was registered first stays in
        // force.
        throw ArgumentException(Concat("Trigger <", trigger, "> already added."), "trigger");
    }
    trigger->AddTriggerCallback(std::move(callback));
}

void TaskBase::RemoveTrigger(const Ref<ITrigger>& trigger, const TriggerDidExecuteCallback& callback) {
    if (const auto observed = FindTrigger(trigger); observed == _triggers.end()) {
        ULog::Warn(Concat("Trigger <", trigger, "> is not registered"));
    } else if (observed->callback == callback) {
        _triggers.erase(observed);
    } else {
        throw ArgumentException(Concat("Invalid callback for trigger <", trigger, ">."), "callback");
    }
    trigger->RemoveTriggerCallback(callback);
}

void TaskBase::RemoveTriggers(const TriggerDidExecuteCallback& callback) {
    Require(callback, "callback");
    // Iterates over a copy, since RemoveTrigger erases from _triggers and would invalidate the
    // iterators of this loop.
    for (const ObservedTrigger& observed : std::vector(_triggers)) {
        if (observed.callback == callback) {
            RemoveTrigger(observed.trigger, callback);
        }
    }
}

void TaskBase::RegisterForUpdate(IUpdateManager& manager, std::string_view caller) {
    // Comes first so that a task which is not an IUpdatable throws before _updateManager is set.
    const Ref<IUpdatable> updatable = AsUpdatable();
    if (_updateManager) {
        ULog::Error(Concat(typeName(), " - Repeated register for update. Caller: ", caller));
        return;
    }
    _updateManager = &manager;
    manager.RegisterForUpdate(updatable);
}

void TaskBase::CancelUpdate(std::string_view caller) {
    const Ref<IUpdatable> updatable = AsUpdatable();
    if (!_updateManager) {
        ULog::Warn(Concat(typeName(), " - Try to cancel update without registration. Caller: ", caller));
        return;
    }
    // The pointer is cleared before the manager is called, so a nested call already finds the task
    // unregistered.
    std::exchange(_updateManager, nullptr)->CancelUpdate(updatable);
}

void TaskBase::DoExecute() {
    // On false the task has already been failed, so nothing is left to do here.
    if (CheckIsSetupCompletedOrFail()) {
        DoExecuteIfSetup();
    }
}

void TaskBase::OnComplete() {
    // The list is emptied before the loop, so a change to _triggers during a removal cannot
    // disturb the iteration.
    for (const auto& [trigger, callback] : std::exchange(_triggers, {})) {
        trigger->RemoveTriggerCallback(callback);
    }
    // Tested here because CancelUpdate logs a warning when there is no registration.
    if (_updateManager) {
        CancelUpdate();
    }
    const Ref<Error>& error = result()->error();
    // An interruption is a normal end for a task that can be interrupted and is not traced. The
    // same code on a task that cannot be interrupted is traced, as is any other error.
    if (error && (error->code() != TaskErrorCode::INTERRUPTED || !canInterrupted())) {
        Trace("Failed with error: ", error);
    }
}

void TaskBase::WillDispose() {
    Task::WillDispose();
    // Covers a task that is disposed while still registered, without having passed through
    // OnComplete.
    if (_updateManager) {
        CancelUpdate();
    }
    // A task that is used again after disposal needs a new Setup.
    _setupCompleted = false;
}

std::vector<TaskBase::ObservedTrigger>::iterator TaskBase::FindTrigger(const Ref<ITrigger>& trigger) {
    return std::find_if(_triggers.begin(), _triggers.end(),
                        [&](const ObservedTrigger& observed) { return observed.trigger == trigger; });
}

Ref<IUpdatable> TaskBase::AsUpdatable() {
    // TaskBase does not derive from IUpdatable, so the interface is looked up at run time on the
    // concrete task.
    Ref<IUpdatable> updatable = TryAs<IUpdatable>(Self(this));
    if (!updatable) {
        throw InvalidOperationException("Task " + typeName() + " should implement IUpdatable");
    }
    return updatable;
}

void TaskBase::WriteTrace(LogSection section, std::string_view message) const {
    LogUtil::Trace(section, GetTracePrefix(), "-", message);
}

}  // namespace calverin
