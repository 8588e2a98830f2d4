// The running tasks of an owner, who can ask what runs and stop it all. Disposal only detaches: `Interrupt` first.
#pragma once

#include <algorithm>
#include <map>

#include "core/tasks/task.h"

namespace calverin {

class TaskHolder : public Disposable {
public:
    int numTasks() const { return static_cast<int>(_tasks.size()); }

    /// `onComplete` becomes an added callback of the task, and runs while the task is still held.
    void Execute(Ref<ITask> task, TaskDidExecuteCallback onComplete = nullptr);

    template <class T>
    bool HasTask() const {
        return std::any_of(_tasks.begin(), _tasks.end(),
                           [](const Ref<ITask>& task) { return task->isExecuting() && IsA<T>(task); });
    }

    void Interrupt();

protected:
    /// Not called for the tasks that `Interrupt` ends.
    virtual void OnTaskCompleted(const Ref<ITask>& /*task*/) {}

    void DoManagedDispose() override;

private:
    bool Detach(const Ref<ITask>& task);
    void OnTaskComplete(const TaskResult& result);

    std::vector<Ref<ITask>> _tasks;
};

/// Also keeps a piece of data for each running task, for the owner to look up when the task ends.
template <class Data>
class TaskDataHolder final : public TaskHolder {
public:
    void Execute(Ref<ITask> task, Data data = {}, TaskDidExecuteCallback onComplete = nullptr) {
        if (!_data.emplace(Require(task, "value").objectId(), std::move(data)).second) {
            throw ArgumentException("The task is already running!");
        }
        TaskHolder::Execute(std::move(task), std::move(onComplete));
    }

    Data GetTaskData(const Ref<ITask>& task) const {
        const auto found = _data.find(Require(task, "value").objectId());
        return found == _data.end() ? Data{} : found->second;
    }

    /// The interrupted tasks' callbacks can still read their data. Afterwards it goes, since pooled tasks come back.
    void Interrupt() {
        const std::map<ObjectId, Data> interrupted = _data;
        TaskHolder::Interrupt();
        std::erase_if(_data, [&](const auto& entry) { return interrupted.contains(entry.first); });
    }

private:
    void OnTaskCompleted(const Ref<ITask>& task) override { _data.erase(task.objectId()); }

    void DoManagedDispose() override {
        TaskHolder::DoManagedDispose();
        _data.clear();
    }

    std::map<ObjectId, Data> _data;
};

}  // namespace calverin
