/*
 * Runs a play as a child task and turns one kind of failure into success. Whoever makes the task
 * picks the predicate that tells lacking content from other errors; the ClipFailure functions are
 * such predicates, and they judge by error domain and code, not by the text.
 */
#include "story/script/api/clip_call_task.h"

#include "presentation/animation/animation_error.h"
#include "presentation/views/view_error_code.h"
#include "story/script/api/script_api_log.h"
#include "story/script/dialog/dialog_tasks.h"

namespace calverin {
namespace {

bool HasCause(Ref<Error> error, std::string_view domain, int code) {
    // Starts with the error itself and goes up its parents, so a cause wrapped twice is still
    // found at the third step.
    for (; error; error = error->parentError()) {
        if (ErrorExtension::Is(error, domain, code)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ClipCallTask::ClipCallTask(Ref<ITask> play, Lacks lacks, std::string method)
    : _play(Require(std::move(play), "play")), _lacks(lacks), _method(std::move(method)) {}

void ClipCallTask::DoExecute() {
    ExecuteChildTask(_play, Bind<&ClipCallTask::OnPlayed>(this));
}

void ClipCallTask::OnPlayed(const TaskResult& result) {
    // A result that arrives after the task has left its working phase is dropped, so that the task
    // is not completed again.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error() && _lacks(result.error())) {
        ScriptApiLog::Error(
            Concat("The content lacks what the call names; the story goes on without it\n", ToText(result.error())),
            _method);
        return Succeed();
    }
    CompleteExactlyAs(result);
}

namespace ClipFailure {

bool LacksClip(const Ref<Error>& error) {
    return HasCause(error, AnimationErrorCode::kDomain, AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND);
}

// Of the emotion's own failures, only the missing skeleton data has no cause.
bool LacksEmotion(const Ref<Error>& error) {
    return LacksClip(error) ||
           (ErrorExtension::Is(error, DialogErrorCode::kDomain, DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED) &&
            !error->parentError());
}

// The state task fails with this code for an undeclared state alone.
bool LacksState(const Ref<Error>& error) {
    // Looks at the outermost error only. ViewMoveToTask uses the same code for a failed animation,
    // so this suits the play of a state and not a move.
    return ErrorExtension::Is(error, ViewErrorCode::kDomain, ViewErrorCode::OPERATION_FAILED);
}

}  // namespace ClipFailure
}  // namespace calverin
