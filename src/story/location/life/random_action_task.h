// One beat of a character's idle life: a pause, and then a gesture or, from the player's character, a remark on the
// case.
#pragma once

#include "core/feature/auxiliary_tasks.h"
#include "story/location/life/life_simulation_task.h"

namespace calverin {

class IAnimationController;
class ICharacter;
class ICharacterController;
class IInvestigationController;
class IIsoCharacterView;
class ISceneViewController;
class ITimeController;
class ITimer;
class LocationLifeSimulationTaskFactory;

/// Succeeds with the character's uid, also when there was nothing to do.
class RandomActionTask final : public LifeSimulationTask<PoolableTask> {
public:
    static constexpr std::int64_t ANIMATION_REPEAT_TIMEOUT_MILLISECONDS = 30000;

    using Inject = Deps<ICharacterController, ISceneViewController, IInvestigationController, ITimeController,
                        IAnimationController, LocationLifeSimulationTaskFactory>;
    RandomActionTask(ICharacterController& characterController, ISceneViewController& sceneViewController,
                     IInvestigationController& investigationController, ITimeController& timeController,
                     IAnimationController& animationController, LocationLifeSimulationTaskFactory& taskFactory)
        : _characterController(characterController),
          _sceneViewController(sceneViewController),
          _investigationController(investigationController),
          _timeController(timeController),
          _animationController(animationController),
          _taskFactory(taskFactory) {}

    void Setup(std::string characterUid, int timeSeconds, AnimationTimeouts& animationTimeouts,
               Ref<SpeechClouds> speechClouds);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override;
    void DoManagedDispose() override;

    void OnPauseOver();
    void Act(const Ref<ICharacter>& character, IIsoCharacterView& view);
    std::vector<std::string> GetAvailableAnimations(IIsoCharacterView& view);
    void Speak(const Ref<ICharacter>& character);
    void OnPlayRandomAnimationComplete(const TaskResult& result);
    void EndBeat();
    std::int64_t now() const;

    ICharacterController& _characterController;
    ISceneViewController& _sceneViewController;
    IInvestigationController& _investigationController;
    ITimeController& _timeController;
    IAnimationController& _animationController;
    LocationLifeSimulationTaskFactory& _taskFactory;

    std::string _characterUid;
    int _timeSeconds = 0;
    AnimationTimeouts* _animationTimeouts = nullptr;
    Ref<SpeechClouds> _speechClouds;
    /// Only during the pause.
    Ref<ITimer> _timer;
    std::string _animationName;
};

}  // namespace calverin
