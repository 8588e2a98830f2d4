/*
 * Two tasks that hand the gesture over through a delegate. Executing the first turns the character
 * and leaves the task working; executing the second calls its delegate, and `PlayApproveAnimation`
 * on the first then asks the controller for the gesture and succeeds.
 */
#include "story/location/life/approve_animation_tasks.h"

#include "presentation/views/iso/transform_util.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {

void PrepareApproveAnimationTask::Setup(Ref<IIsoCharacterView> characterView, std::string animationName,
                                        std::optional<float> characterRotationDegrees) {
    // The checks come before `SetupComplete`, so a setup with a missing argument throws without
    // being marked complete.
    _animationName = RequireNotEmpty(std::move(animationName), "animationName");
    _characterView = Require(std::move(characterView), "characterView");
    _characterRotationDegrees = characterRotationDegrees;
    SetupComplete();
}

void PrepareApproveAnimationTask::PlayApproveAnimation() {
    // A call before the task works, or after it has ended, does nothing, so a repeated call cannot
    // request the gesture twice.
    if (isWorkingPhase()) {
        _locationLifeSimulationController.ShowApproveAnimation(_animationName);
        Succeed();
    }
}

void PrepareApproveAnimationTask::DoExecuteIfSetup() {
    // Without an angle the character keeps the direction it faces.
    if (_characterRotationDegrees) {
        _characterView->setRotation(TransformUtil::RotationByIsoAngle(*_characterRotationDegrees));
    }
}

void InitShowApproveAnimationTask::Setup(Ref<IShowApproveDelegate> approveDelegate) {
    _approveDelegate = Require(std::move(approveDelegate), "approveDelegate");
    SetupComplete();
}

void InitShowApproveAnimationTask::DoExecuteIfSetup() {
    _approveDelegate->PlayApproveAnimation();
    Succeed();
}

}  // namespace calverin
