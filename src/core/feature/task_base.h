// The base of every feature task: set up before it runs, failing in its family's error domain, and observing controls
// and frames for exactly as long as it works.
#pragma once

#include "core/feature/log_source.h"
#include "core/localized_string.h"
#include "core/tasks/task.h"
#include "core/trigger.h"
#include "core/updatable.h"

namespace calverin {

/// A task's own `Setup` stores its arguments and ends with `SetupComplete`; its work is `DoExecuteIfSetup`. One that
/// takes no arguments overrides `DoExecute` instead.
class TaskBase : public Task, public LogSource {
protected:
    enum class OnInterrupt { Fail, Ignore };

    virtual std::string_view errorDomain() const = 0;
    virtual LogSection defaultLogSection() const = 0;

    bool isSetupCompleted() const { return _setupCompleted; }
    void SetupComplete();
    bool CheckIsSetupCompletedOrFail();
    virtual void DoExecuteIfSetup();

    void FailWith(int code, std::string description, const ILocalizedString& message, Ref<Error> parentError = nullptr,
                  ResultData data = {});
    void FailWith(std::string_view domain, int code, std::string description, const ILocalizedString& message,
                  Ref<Error> parentError = nullptr, ResultData data = {});

    /// These are called in a catch block, and log and wrap the exception that is being handled.
    void FailWithException(int code, std::string description, const ILocalizedString& message, ResultData data = {});
    void FailWithException(std::string_view domain, int code, std::string description, const ILocalizedString& message,
                           ResultData data = {});
    /// Does nothing outside the working phase.
    void SafeFailWithException(int code, std::string description, const ILocalizedString& message,
                               ResultData data = {});

    void FailByUserCancel(std::string description = {}, const ILocalizedString* message = nullptr,
                          ResultData data = {});

    /// True only in the working phase and for a success. A failed result fails this task, as its cause.
    bool CheckResultOrFail(const Result& result, int code, std::string description, const ILocalizedString& message,
                           OnInterrupt onInterrupt = OnInterrupt::Fail, ResultData data = {});

    /// Succeeds when the child does, by default with the predefined result as it is now. Otherwise fails with the given
    /// error, by default in the task's own domain, and the child's as its cause. `message` must outlive the child.
    void ExecuteChildTaskAndComplete(Ref<ITask> child, int code, std::string description,
                                     const ILocalizedString& message, std::optional<ResultData> succeedData = {},
                                     std::string_view domain = {});
    using Task::ExecuteChildTaskAndComplete;

    /// Runs a step that may end this task before it returns, such as switching the location's input off, which ends the
    /// action of a tapped object and whatever runs within it. True when this same execution still works afterwards;
    /// otherwise the task has completed, and the caller must only return.
    template <class Step>
    bool StillWorkingAfter(Step&& step) {
        const Ref<TaskBase> self = Self(this);
        const std::uint32_t execution = executionNumber();
        std::forward<Step>(step)();
        return isWorkingPhase() && execution == executionNumber();
    }

    template <class T>
    static Ref<T> DisableAutoDispose(Ref<T> task) {
        task->setManualDispose(true);
        return task;
    }

    /// Observes a control until this task completes. One callback a trigger.
    void AddTrigger(const Ref<ITrigger>& trigger, TriggerDidExecuteCallback callback);
    void RemoveTrigger(const Ref<ITrigger>& trigger, const TriggerDidExecuteCallback& callback);
    void RemoveTriggers(const TriggerDidExecuteCallback& callback);

    /// For a task that is an `IUpdatable`: it is updated until it completes or cancels.
    void RegisterForUpdate(IUpdateManager& manager, std::string_view caller = __builtin_FUNCTION());
    void CancelUpdate(std::string_view caller = __builtin_FUNCTION());

    /// The pieces are turned into text only if the section is enabled.
    template <class... Pieces>
    void Trace(const Pieces&... pieces) const {
        TraceIn(defaultLogSection(), pieces...);
    }
    template <class... Pieces>
    void TraceIn(LogSection section, const Pieces&... pieces) const {
        if (LogUtil::IsEnabled(section)) {
            WriteTrace(section, Concat(pieces...));
        }
    }
    virtual std::string GetTracePrefix() const { return typeName(); }

    void DoExecute() override;
    void OnComplete() override;
    void WillDispose() override;

private:
    struct ObservedTrigger {
        Ref<ITrigger> trigger;
        TriggerDidExecuteCallback callback;
    };

    std::vector<ObservedTrigger>::iterator FindTrigger(const Ref<ITrigger>& trigger);
    Ref<IUpdatable> AsUpdatable();
    void WriteTrace(LogSection section, std::string_view message) const;

    std::vector<ObservedTrigger> _triggers;
    IUpdateManager* _updateManager = nullptr;
    bool _setupCompleted = false;
};

/// Gives a family of tasks its error domain and log section in one line:
///   using PlayerTask = DomainTask<PlayerErrorCode, LogSection::Player>;
template <class ErrorCodes, LogSection kSection, class Base = TaskBase>
class DomainTask : public Base {
protected:
    using Base::Base;

    std::string_view errorDomain() const override { return ErrorCodes::kDomain; }
    LogSection defaultLogSection() const override { return kSection; }
};

}  // namespace calverin
