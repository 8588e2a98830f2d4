/*
 * Answers questions about gestures from the built-in table and builds animation tasks. The
 * controller holds no tasks itself: it moves the arguments on to the task factory, whose `Create`
 * makes the concrete type. Gesture lookups need no setup, while the UI animation factory can be
 * had only after `Setup`.
 */
#include "presentation/animation/tasks/animation_controller_impl.h"

#include "presentation/animation/tasks/random_animation_play_task.h"

namespace calverin {

Ref<ITask> AnimationTaskFactory::CreateDelayTask(float delaySeconds) {
    // `AnimationDelayTask::Setup` takes this one value and refuses a negative one with an
    // exception.
    return Create<AnimationDelayTask>(delaySeconds);
}

Ref<ITask> AnimationTaskFactory::CreatePlayTask(std::string animatedViewUid, std::string animationUid,
                                                int maxDurationSeconds) {
    // The limit is in whole seconds, and a value under 1 sets no limit.
    return Create<AnimationPlayTask>(std::move(animatedViewUid), std::move(animationUid), maxDurationSeconds);
}

Ref<IRandomAnimationPlayTask> AnimationTaskFactory::CreatePlayRandomTask(Ref<ISceneCharacter> character,
                                                                         std::string animationUid) {
    return Create<RandomAnimationPlayTask>(character, std::move(animationUid));
}

Ref<ITask> AnimationTaskFactory::CreateSetEndTask(std::string animatedViewUid, std::string animationUid) {
    return Create<SetAnimationEndTask>(std::move(animatedViewUid), std::move(animationUid));
}

void AnimationController::Setup(IUIAnimationFactory& uiAnimationFactory) {
    // Only the address is kept, so the factory must outlive its use through this controller.
    _uiAnimationFactory = &uiAnimationFactory;
    SetupComplete();
}

IUIAnimationFactory& AnimationController::currentUIAnimationFactory() const {
    // The pointer is null until `Setup`, so this check has to come before the dereference.
    CheckIsSetupCompleted();
    return *_uiAnimationFactory;
}

// For callers to whom an unknown gesture is normal: a missing character or name gives an empty
// optional. A found entry is copied, so changes to it do not reach the shared table.
std::optional<RandomAnimationParams> AnimationController::TryGetAnimationParams(std::string_view characterUid,
                                                                                std::string_view animationName) const {
    const RandomAnimationParams* params = FindRandomAnimationParams(characterUid, animationName);
    return params ? std::optional(*params) : std::nullopt;
}

RandomAnimationParams AnimationController::GetRandomAnimationParams(std::string_view characterUid,
                                                                    std::string_view animationName) const {
    // The same lookup for callers that need the entry. "Calverin" with "Rand/Wave" gives a turn
    // with angle 140, while a name that the table lacks throws instead of giving default
    // parameters.
    if (const RandomAnimationParams* params = FindRandomAnimationParams(characterUid, animationName)) {
        return *params;
    }
    throw ArgumentException(
        Concat("Trying get params for <", characterUid, "> unknown random animation with name <", animationName, ">"));
}

Ref<ITask> AnimationController::CreatePlayTask(std::string entityName, std::string animationUid,
                                               int maxDurationSeconds) {
    return _taskFactory.CreatePlayTask(std::move(entityName), std::move(animationUid), maxDurationSeconds);
}

Ref<IRandomAnimationPlayTask> AnimationController::CreatePlayRandomTask(Ref<ISceneCharacter> character,
                                                                        std::string animationUid) {
    return _taskFactory.CreatePlayRandomTask(std::move(character), std::move(animationUid));
}

Ref<ITask> AnimationController::CreateSetEndTask(std::string entityName, std::string animationUid) {
    return _taskFactory.CreateSetEndTask(std::move(entityName), std::move(animationUid));
}

}  // namespace calverin
