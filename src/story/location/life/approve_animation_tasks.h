// The gesture after a won level, in two steps: the character turns unseen, and gestures once the location is back.
#pragma once

#include "story/location/life/life_simulation_task.h"
#include "story/location/life/location_life_simulation_controller.h"

namespace calverin {

class IIsoCharacterView;

/// Works until `PlayApproveAnimation`.
class PrepareApproveAnimationTask final : public LifeSimulationTask<>, public IPrepareApproveAnimationTask {
public:
    using Inject = Deps<ILocationLifeSimulationController>;
    explicit PrepareApproveAnimationTask(ILocationLifeSimulationController& locationLifeSimulationController)
        : _locationLifeSimulationController(locationLifeSimulationController) {}

    void Setup(Ref<IIsoCharacterView> characterView, std::string animationName,
               std::optional<float> characterRotationDegrees);

    void PlayApproveAnimation() override;

private:
    void DoExecuteIfSetup() override;

    ILocationLifeSimulationController& _locationLifeSimulationController;
    Ref<IIsoCharacterView> _characterView;
    std::string _animationName;
    std::optional<float> _characterRotationDegrees;
};

/// Starts the gesture, and does not wait for it.
class InitShowApproveAnimationTask final : public LifeSimulationTask<> {
public:
    void Setup(Ref<IShowApproveDelegate> approveDelegate);

private:
    void DoExecuteIfSetup() override;

    Ref<IShowApproveDelegate> _approveDelegate;
};

}  // namespace calverin
