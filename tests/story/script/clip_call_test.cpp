/*
 * Checks how ClipCallTask ends when the play that it wraps fails, succeeds or is interrupted. A
 * ScriptedTask stands for the play and is ended by hand, while Outcome executes the call around it
 * and keeps its result. The predicate given to the call decides whether a failure is logged and
 * swallowed or handed on.
 */
#include <gtest/gtest.h>

#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "presentation/animation/animation_error.h"
#include "presentation/views/view_error_code.h"
#include "story/script/api/clip_call_task.h"
#include "story/script/dialog/dialog_tasks.h"

namespace calverin {
namespace {

// The optional cause lets a row wrap one failure in another, which is what some of the predicates
// look into.
Ref<Error> Failure(std::string_view domain, int code, Ref<Error> cause = nullptr) {
    return Make<Error>(domain, code, "failed", "", std::move(cause));
}

// Only what says that the content lacks the clip is left out; the rest is the step's own failure, as a play that runs
// past its limit.
TEST(ClipCalls, OnlyAClipThatTheContentLacksIsLeftOut) {
    const Ref<Error> missingClip =
        Failure(AnimationErrorCode::kDomain, AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND);
    const Ref<Error> tooLong = Failure(AnimationErrorCode::kDomain, AnimationErrorCode::LONGER_THAN_MAX_DURATION);
    const Ref<Error> undeclared = Failure(ViewErrorCode::kDomain, ViewErrorCode::OPERATION_FAILED);
    const Ref<Error> noView = Failure(ViewErrorCode::kDomain, ViewErrorCode::TARGET_SCENE_OBJECT_NOT_FOUND);
    // The next three share a domain and code and differ in their cause: with none, or with a
    // missing clip, the emotion counts as lacking; with a play that ran too long it does not.
    const Ref<Error> noSkeleton = Failure(DialogErrorCode::kDomain, DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED);
    const Ref<Error> noAppear =
        Failure(DialogErrorCode::kDomain, DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED, missingClip);
    const Ref<Error> noDelay =
        Failure(DialogErrorCode::kDomain, DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED, tooLong);
    const Ref<Error> noCharacter = Failure(DialogErrorCode::kDomain, DialogErrorCode::VIEW_NOT_FOUND);
    // The second row wraps the missing clip in an error of a foreign domain, so LacksClip has to
    // follow the causes and not stop at the outermost error.
    const struct {
        ClipCallTask::Lacks lacks;
        Ref<Error> failure;
        bool isLeftOut;
    } cases[] = {
        {ClipFailure::LacksClip, missingClip, true},
        {ClipFailure::LacksClip, Failure("Tolvo.Calverin.Customizable", 0, missingClip), true},
        {ClipFailure::LacksClip, tooLong, false},
        {ClipFailure::LacksState, undeclared, true},
        {ClipFailure::LacksState, noView, false},
        {ClipFailure::LacksEmotion, noSkeleton, true},
        {ClipFailure::LacksEmotion, noAppear, true},
        {ClipFailure::LacksEmotion, noDelay, false},
        {ClipFailure::LacksEmotion, noCharacter, false},
    };
    for (const auto& [lacks, failure, isLeftOut] : cases) {
        // A new capture for each row keeps the count of errors below to that row's own.
        LogCapture log;
        const Ref<ScriptedTask> play = Make<ScriptedTask>();
        const Outcome outcome(Make<ClipCallTask>(play, lacks, "Play"));
        // The call is already waiting on the play at this point, so the failure reaches it while
        // it runs.
        play->Fail(failure);
        EXPECT_TRUE(outcome.isDone()) << failure->ToString();
        // A swallowed failure ends the call without an error; any other comes through as the play
        // gave it and is not logged here as well.
        EXPECT_EQ(outcome.error(), isLeftOut ? nullptr : failure) << failure->ToString();
        ASSERT_EQ(log.errors.size(), isLeftOut ? 1u : 0u) << failure->ToString();
        if (isLeftOut) {
            EXPECT_TRUE(log.errors[0].starts_with("Error in ES API method Play(): The content lacks")) << log.errors[0];
        }
    }
}

TEST(ClipCalls, APlayThatEndsWellOrIsCutShortEndsTheCallAlike) {
    const Ref<ScriptedTask> played = Make<ScriptedTask>();
    const Outcome success(Make<ClipCallTask>(played, ClipFailure::LacksClip, "Play"));
    played->Succeed();
    EXPECT_TRUE(success.succeeded());

    const Ref<ScriptedTask> cut = Make<ScriptedTask>();
    // Kept in a variable of its own because the test must interrupt the call after Outcome has
    // started it.
    const Ref<ITask> call = Make<ClipCallTask>(cut, ClipFailure::LacksClip, "Play");
    const Outcome interrupted(call);
    call->Interrupt();
    EXPECT_TRUE(ErrorExtension::IsTaskInterrupted(interrupted.error()));
    // The interruption has to travel inwards too, or the play would go on with nobody waiting for
    // it.
    EXPECT_FALSE(cut->isExecuting());
}

}  // namespace
}  // namespace calverin
