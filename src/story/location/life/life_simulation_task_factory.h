// Makes the tasks of a location's idle life.
#pragma once

#include "core/feature/factory.h"
#include "story/location/life/life_simulation_task.h"
#include "story/location/life/location_life_simulation_controller.h"

namespace calverin {

class IAutoPoolablePool;
class ICharacter;
class IIsoCharacterView;

// One factory serves two sources of tasks: the injection container, which the base class receives,
// and the pool, which is kept here for random actions.
class LocationLifeSimulationTaskFactory final : public FactoryByDependencyInjection {
public:
    using Inject = Deps<IDependencyInjection, IAutoPoolablePool>;
    // The parameters stand in the same order as the types in `Inject`; change the two together.
    LocationLifeSimulationTaskFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& pool)
        : FactoryByDependencyInjection(dependencyInjection), _pool(pool) {}

    // Leaving out `options` gives the defaults of `SpeechOptions`, so the speech ends without a
    // call to `Stop`.
    Ref<IShowCharacterSpeechTask> ShowCharacterSpeech(Ref<ICharacter> character, std::vector<std::string> phrases,
                                                      Ref<SpeechClouds> clouds, SpeechOptions options = {});
    /// With an iso angle, the character is turned to it first.
    Ref<IPrepareApproveAnimationTask> CreatePrepareApproveAnimation(Ref<IIsoCharacterView> characterView,
                                                                    std::string animationName,
                                                                    std::optional<float> characterRotationDegrees);
    // The task calls the delegate once when it executes and succeeds right after, whether or not
    // the gesture is over.
    Ref<ITask> CreateInitApproveAnimation(Ref<IShowApproveDelegate> approveDelegate);
    /// `animationTimeouts` must outlive the task's work.
    Ref<ITask> CreateRandomAction(std::string characterUid, int timeSeconds, AnimationTimeouts& animationTimeouts,
                                  Ref<SpeechClouds> speechClouds);

private:
    // Not owned, so the pool must outlive the factory.
    IAutoPoolablePool& _pool;
};

}  // namespace calverin
