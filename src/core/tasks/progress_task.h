// Tasks that report how far they have come, from 0 at each start to 1 at each end, also a failed one.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class IProgressTask;

using TaskProgressChangedCallback = Delegate<void(IProgressTask&, float)>;

class IProgressTask : public virtual ITask {
public:
    virtual float progress() const = 0;
    virtual void AddOnProgressChangedCallback(TaskProgressChangedCallback callback) = 0;
    virtual void RemoveOnProgressChangedCallback(const TaskProgressChangedCallback& callback) = 0;
};

/// The value and its listeners, shared by `ProgressTask` and `ProgressTaskBase`.
class ProgressReporter : public virtual IProgressTask {
public:
    float progress() const final { return _progress; }
    void AddOnProgressChangedCallback(TaskProgressChangedCallback callback) final;
    void RemoveOnProgressChangedCallback(const TaskProgressChangedCallback& callback) final;

protected:
    enum class Notify { IfChanged, Always };

    /// A change too small to matter is not stored either. Throws for a value outside 0..1.
    void SetProgress(float value, Notify notify = Notify::IfChanged);

    /// From now on a value below the current one is ignored.
    void setIncreaseOnly(bool increaseOnly) { _increaseOnly = increaseOnly; }

    void ResetProgress();

private:
    float _progress = 0;
    bool _increaseOnly = false;
    CallbackList<IProgressTask&, float> _listeners;
};

class ProgressTask : public Task, public ProgressReporter {
protected:
    void WillExecute() override;
    void OnComplete() override;
    void DoDispose() override;
};

}  // namespace calverin
