/*
 * Supplies the idle-life tasks ready to execute, and starts none of them itself. Speeches and both
 * approval steps come from the base factory's `Create`, which is given the setup arguments, while
 * random actions are taken from the pool and set up by hand. The caller executes the result and
 * keeps hold of it if it needs to interrupt it.
 */
#include "story/location/life/life_simulation_task_factory.h"

#include "story/location/life/approve_animation_tasks.h"
#include "story/location/life/random_action_task.h"
#include "story/location/life/show_character_speech_task.h"

namespace calverin {

Ref<IShowCharacterSpeechTask> LocationLifeSimulationTaskFactory::ShowCharacterSpeech(Ref<ICharacter> character,
                                                                                     std::vector<std::string> phrases,
                                                                                     Ref<SpeechClouds> clouds,
                                                                                     SpeechOptions options) {
    // The phrases and handles are moved on, so the parameters must not be read after this call.
    return Create<ShowCharacterSpeechTask>(std::move(character), std::move(phrases), std::move(clouds), options);
}

Ref<IPrepareApproveAnimationTask> LocationLifeSimulationTaskFactory::CreatePrepareApproveAnimation(
    Ref<IIsoCharacterView> characterView, std::string animationName, std::optional<float> characterRotationDegrees) {
    return Create<PrepareApproveAnimationTask>(std::move(characterView), std::move(animationName),
                                               characterRotationDegrees);
}

Ref<ITask> LocationLifeSimulationTaskFactory::CreateInitApproveAnimation(Ref<IShowApproveDelegate> approveDelegate) {
    // The delegate is moved into the new task and is not called until that task executes.
    return Create<InitShowApproveAnimationTask>(std::move(approveDelegate));
}

Ref<ITask> LocationLifeSimulationTaskFactory::CreateRandomAction(std::string characterUid, int timeSeconds,
                                                                 AnimationTimeouts& animationTimeouts,
                                                                 Ref<SpeechClouds> speechClouds) {
    // Start-up fills no subpool of these, so the pool warns of the first ones that a run takes, as it should.
    const Ref<RandomActionTask> task = _pool.Get<RandomActionTask>();
    // Setup has to come before the task is handed out, since callers see only an `ITask` and could
    // not do it themselves. The timeouts are passed on as the caller's own map, so successive
    // tasks for one character can share its record.
    task->Setup(std::move(characterUid), timeSeconds, animationTimeouts, std::move(speechClouds));
    return task;
}

}  // namespace calverin
