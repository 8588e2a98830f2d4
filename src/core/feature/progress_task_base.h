// A feature task that reports progress, its own or that of a task which it follows.
#pragma once

#include "base/enum.h"
#include "core/feature/task_base.h"
#include "core/tasks/progress_task.h"

namespace calverin {

enum class ProgressOptions {
    None = 0,
    /// A value below the current progress is ignored.
    IncreaseOnly = 1,
    /// The 1 that a followed task reports as it fails is ignored.
    IgnoreFailed = 2,
};
FLAG_OPERATORS(ProgressOptions);

class ProgressTaskBase : public TaskBase, public ProgressReporter {
protected:
    /// Sets the options and, if the task reports progress, follows it to its completion.
    void ProgressByTask(const Ref<ITask>& task, ProgressOptions options = ProgressOptions::None);

    void WillExecute() override;
    void OnComplete() override;
    void DoDispose() override;

private:
    void OnFollowedProgress(IProgressTask& followed, float progress);
    void OnFollowedComplete(const TaskResult& result);

    bool _ignoreFailed = false;
};

}  // namespace calverin
