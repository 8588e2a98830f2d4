// Runs one tutorial, from its first step to the record of its completion.
//
// A step waits for its requirements, moves the camera and shows its popup; input is locked but for the last of these.
// However the task ends, it gives back the input, the camera and the running level.
#pragma once

#include <cstdint>

#include "core/injection/container.h"
#include "core/updatable.h"
#include "tutorial/model/tutorial_step.h"
#include "tutorial/tutorial_error_code.h"

namespace calverin {

class ICameraController;
class IGameController;
class IGameService;
class IInputController;
class IShowTutorialPopupTask;
class ITutorialController;
class ITutorialModelFactory;
class ITutorialPopupController;
struct TutorialCompleteData;

class TutorialTask final : public TutorialTaskBase, public IUpdatable {
public:
    using Inject = Deps<ITutorialController, ITutorialPopupController, IGameController, IInputController,
                        ICameraController, IUpdateManager, ITutorialModelFactory, IGameService>;
    TutorialTask(ITutorialController& tutorialController, ITutorialPopupController& tutorialPopupController,
                 IGameController& gameController, IInputController& inputController,
                 ICameraController& cameraController, IUpdateManager& updateManager,
                 ITutorialModelFactory& modelFactory, IGameService& gameService);

    void Setup(TutorialData data);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override { InterruptCameraMove(); }
    void OnComplete() override;
    void Update() override;

    const TutorialStepData& stepData() const { return _data->steps.at(_currentStep); }

    void ReachStep(std::size_t index);
    void StartStep();
    void MoveCamera(const TutorialCameraToViewParams& move);
    void OnCameraMoved(const TaskResult& result);
    bool InterruptCameraMove();
    void ShowPopup();
    /// While a step's popup shows: a frame after the screen has changed its size, once the board and the user
    /// interface have been laid out for it, the step is built again and its popup laid out as the new step has it.
    void FollowScreen();
    void OnPopupComplete(const TaskResult& result);
    void OnCompleteTrigger();
    void FinishStep();
    void SaveCompletion();
    void OnCompletionSaved(const ResultOf<TutorialCompleteData>& result);

    /// Both do nothing when input is that way already. Switching it off may end this task: false then.
    bool DisableInput(std::string_view reason);
    void EnableInput(std::string_view reason);
    void SetCameraLocked(bool locked);

    ITutorialController& _tutorialController;
    ITutorialPopupController& _tutorialPopupController;
    IGameController& _gameController;
    IInputController& _inputController;
    ICameraController& _cameraController;
    IUpdateManager& _updateManager;
    ITutorialModelFactory& _modelFactory;
    IGameService& _gameService;

    std::optional<TutorialData> _data;
    std::size_t _currentStep = 0;
    TutorialStep _currentStepModel;
    Ref<IShowTutorialPopupTask> _showTutorialWindowTask;
    bool _isFollowingScreen = false;
    /// The engine's count of screen changes that the shown step was laid out for, and the one last seen.
    std::uint64_t _stepScreen = 0;
    std::uint64_t _seenScreen = 0;
    TaskHandle _moveCameraTask;
    bool _isInputLocked = false;
    bool _isCameraLocked = false;
};

}  // namespace calverin
