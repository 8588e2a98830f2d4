/*
 * Keeps one progress value and tells the listeners when it moves. `ProgressTask` sends 0 at a
 * start and 1 at a completion with `Notify::Always`, which skips the least-change test.
 */
#include "core/tasks/progress_task.h"

#include <cmath>

namespace calverin {

void ProgressReporter::AddOnProgressChangedCallback(TaskProgressChangedCallback callback) {
    _listeners.Add(std::move(callback));
}

void ProgressReporter::RemoveOnProgressChangedCallback(const TaskProgressChangedCallback& callback) {
    _listeners.Remove(callback);
}

void ProgressReporter::SetProgress(float value, Notify notify) {
    constexpr double kLeastChange = 0.0001;
    // Negated so that NaN, which fails both comparisons, throws too.
    if (!(value >= 0 && value <= 1)) {
        throw ArgumentOutOfRangeException("value", "Progress expected to be in range 0..1");
    }
    // Measured from the stored value, so small steps add up: from 0.5, 0.50005 is dropped, but
    // 0.5002 then passes.
    if ((_increaseOnly && value < _progress) ||
        (notify == Notify::IfChanged && std::abs(static_cast<double>(value) - _progress) <= kLeastChange)) {
        return;
    }
    _progress = value;
    _listeners.Invoke(*this, value);
}

void ProgressReporter::ResetProgress() {
    _progress = 0;
    _increaseOnly = false;
    _listeners.Clear();
}

void ProgressTask::WillExecute() {
    SetProgress(0, Notify::Always);
}

void ProgressTask::OnComplete() {
    SetProgress(1, Notify::Always);
}

void ProgressTask::DoDispose() {
    Task::DoDispose();
    ResetProgress();
}

}  // namespace calverin
