// A speech in a cloud over a character: each phrase for as long as it takes to read.
#pragma once

#include "platform/scene/routine.h"
#include "story/location/life/life_simulation_task.h"
#include "story/location/life/location_life_simulation_controller.h"

namespace calverin {

class ICharacter;
class ICoroutineRunner;
class IIsoCharacterView;
class IPlayerController;
class ISceneView;
class ISceneViewController;
class IUIAnimationFactory;
class IUIController;
class IUISpeechCloudPositionLimiter;

/// Succeeds with the character's uid.
class ShowCharacterSpeechTask final : public DomainTask<LocationLifeSimulationErrorCode, LogSection::Dialog>,
                                      public IShowCharacterSpeechTask {
public:
    using Inject = Deps<IUIController, IUIAnimationFactory, ISceneViewController, IPlayerController, ICoroutineRunner>;
    ShowCharacterSpeechTask(IUIController& uiController, IUIAnimationFactory& uiAnimationFactory,
                            ISceneViewController& sceneViewController, IPlayerController& playerController,
                            ICoroutineRunner& coroutineRunner)
        : _uiController(uiController),
          _uiAnimationFactory(uiAnimationFactory),
          _sceneViewController(sceneViewController),
          _playerController(playerController),
          _coroutineRunner(coroutineRunner) {}

    void Setup(Ref<ICharacter> character, std::vector<std::string> phrases, Ref<SpeechClouds> clouds,
               SpeechOptions options);

    bool isStopped() const override { return _isStopped; }
    void Stop(bool isHideAnimationApply) override;

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    bool FindViewsOrFail();
    bool TakeCloudOrFail();
    Routine ShowPhrases();
    void TalkToCamera();
    void StopTalking();
    void LogAnimationFailure(const Result& result, std::string_view caller = __builtin_FUNCTION()) const;
    void OnShowCloudComplete(const TaskResult& result) { LogAnimationFailure(result); }
    void OnTalkAnimationComplete(const Result& result);
    void OnHideAnimationCompleted(const TaskResult& result);

    IUIController& _uiController;
    IUIAnimationFactory& _uiAnimationFactory;
    ISceneViewController& _sceneViewController;
    IPlayerController& _playerController;
    ICoroutineRunner& _coroutineRunner;

    Ref<ICharacter> _character;
    std::vector<std::string> _phrases;
    Ref<SpeechClouds> _clouds;
    SpeechOptions _options;

    Ref<ISceneView> _sceneView;
    Ref<IIsoCharacterView> _characterView;
    Ref<IUISpeechCloudPositionLimiter> _limiter;
    Ref<IUILocationSpeechCloud> _cloud;
    TaskHandle _showAnimation;
    RoutineHandle _routine;
    bool _isStopped = false;
    bool _isPlayingAnimation = false;
};

}  // namespace calverin
