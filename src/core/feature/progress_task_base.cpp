/*
 * Reports 0 before the work and 1 on completion, and in between passes on the progress of a
 * followed task through two callbacks.
 */
#include "core/feature/progress_task_base.h"

namespace calverin {

void ProgressTaskBase::ProgressByTask(const Ref<ITask>& task, ProgressOptions options) {
    setIncreaseOnly(HasFlag(options, ProgressOptions::IncreaseOnly));
    _ignoreFailed = HasFlag(options, ProgressOptions::IgnoreFailed);
    // For a task without progress the options still apply, but nothing is followed.
    if (const Ref<IProgressTask> followed = TryAs<IProgressTask>(task)) {
        followed->AddOnProgressChangedCallback(Bind<&ProgressTaskBase::OnFollowedProgress>(this));
        followed->AddOnCompleteCallback(Bind<&ProgressTaskBase::OnFollowedComplete>(this));
    }
}

void ProgressTaskBase::WillExecute() {
    SetProgress(0, Notify::Always);
}

void ProgressTaskBase::OnComplete() {
    TaskBase::OnComplete();
    SetProgress(1, Notify::Always);
}

void ProgressTaskBase::DoDispose() {
    TaskBase::DoDispose();
    ResetProgress();
    _ignoreFailed = false;
}

void ProgressTaskBase::OnFollowedProgress(IProgressTask& followed, float progress) {
    // With IgnoreFailed, a followed task that fails at 0.4 leaves this one at 0.4 instead of
    // moving it to 1.
    const bool hasFailed = followed.result() && followed.result()->error();
    if (!hasFailed || !_ignoreFailed) {
        SetProgress(progress);
    }
}

void ProgressTaskBase::OnFollowedComplete(const TaskResult& result) {
    // The followed task is not stored, so it is taken from its own result.
    As<IProgressTask>(result.task())
        ->RemoveOnProgressChangedCallback(Bind<&ProgressTaskBase::OnFollowedProgress>(this));
}

}  // namespace calverin
