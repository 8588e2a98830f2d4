// The play of a clip, a state or an emotion that a story call names.
#pragma once

#include <string>

#include "core/tasks/task.h"

namespace calverin {

/// Plays on as the story's own step. When the content lacks what the call names, the failure is written down under the
/// call's name and the story goes on without it: a missing flourish must not end the case that the player paid for, at
/// every start again. Any other outcome is the play's own.
class ClipCallTask final : public Task {
public:
    /// Whether a failure says that the content lacks the clip.
    using Lacks = bool (*)(const Ref<Error>& error);

    ClipCallTask(Ref<ITask> play, Lacks lacks, std::string method);

private:
    void DoExecute() override;
    void OnPlayed(const TaskResult& result);
    void DoManagedDispose() override { _play = nullptr; }

    Ref<ITask> _play;
    Lacks _lacks;
    std::string _method;
};

namespace ClipFailure {

/// A named clip that the object does not have.
bool LacksClip(const Ref<Error>& error);
/// That, or an emotion whose animation is not in the pack.
bool LacksEmotion(const Ref<Error>& error);
/// A state that the object does not declare.
bool LacksState(const Ref<Error>& error);

}  // namespace ClipFailure
}  // namespace calverin
