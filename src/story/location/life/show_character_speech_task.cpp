#include "story/location/life/show_character_speech_task.h"

#include "app/engine/coroutine_runner.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "presentation/animation/animation_util.h"
#include "presentation/scene/location/scene_view.h"
#include "story/location/location_views.h"
#include "story/location/spare_views.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character_view/iso_character_view.h"
#include "support/text/phrases.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

constexpr std::string_view kTalkToCameraAnimation = "TalkToCamera";

}  // namespace

void ShowCharacterSpeechTask::Setup(Ref<ICharacter> character, std::vector<std::string> phrases,
                                    Ref<SpeechClouds> clouds, SpeechOptions options) {
    _character = Require(std::move(character), "character");
    _phrases =
        ReplaceMouseName(RequireNotEmpty(std::move(phrases), "phrases"), _playerController.current()->mouseName());
    _clouds = Require(std::move(clouds), "clouds");
    _options = options;
    SetupComplete();
}

void ShowCharacterSpeechTask::Stop(bool isHideAnimationApply) {
    if (std::exchange(_isStopped, true) || !isWorkingPhase()) {
        return;
    }
    _coroutineRunner.InterruptCoroutine(_routine);
    if (!isHideAnimationApply) {
        Succeed(_character->uid());
        return;
    }
    _showAnimation.Interrupt();
    ExecuteChildTask(_uiAnimationFactory.CreateHideLocationDialogCloud(_cloud->transformComponent()),
                     Bind<&ShowCharacterSpeechTask::OnHideAnimationCompleted>(this));
}

void ShowCharacterSpeechTask::DoExecuteIfSetup() {
    if (!FindViewsOrFail() || !TakeCloudOrFail()) {
        return;
    }
    // Also without a fade: the last speech of this cloud may have ended in the middle of one.
    _cloud->transformComponent()->setAlpha(_options.isShowAnimationApply ? 0 : 1);
    if (_options.isShowAnimationApply) {
        const Ref<IAnimation> fadeIn = _uiAnimationFactory.CreateShowLocationDialogCloud(_cloud->transformComponent());
        _showAnimation = fadeIn;
        ExecuteChildTask(fadeIn, Bind<&ShowCharacterSpeechTask::OnShowCloudComplete>(this));
    }
    _routine = _coroutineRunner.InvokeCoroutine(ShowPhrases());
}

void ShowCharacterSpeechTask::OnComplete() {
    DomainTask::OnComplete();
    _coroutineRunner.InterruptCoroutine(_routine);
    StopTalking();
    if (_cloud) {
        _cloud->Clear();
        _clouds->PutBack(_cloud);
    }
}

bool ShowCharacterSpeechTask::FindViewsOrFail() {
    _sceneView = _sceneViewController.view();
    _characterView = FindCharacterView(_sceneView, _character->uid());
    if (!_characterView) {
        FailWith(LocationLifeSimulationErrorCode::VIEW_NOT_FOUND, "Character view not found",
                 Lang::viewErrorViewNotFoundMsg);
        return false;
    }
    const Ref<UserInterfaceView> ui = _uiController.uiView();
    _limiter = ui ? ui->locationScreen()->uiView()->speechCloudPositionLimiter() : nullptr;
    if (!_sceneView->locationCamera() || !_limiter) {
        FailWith(LocationLifeSimulationErrorCode::REQUIRED_COMPONENT_NOT_FOUND,
                 Concat("Required component not found: ", _sceneView->locationCamera(), ", ", _limiter),
                 Lang::unknownErrorMsg);
        return false;
    }
    return true;
}

bool ShowCharacterSpeechTask::TakeCloudOrFail() {
    try {
        _cloud = _clouds->Take();
        return true;
    } catch (const Exception&) {
        FailWithException(LocationLifeSimulationErrorCode::INSTANTIATE_PREFAB_FAILED, "Instantiate speech cloud failed",
                          Lang::unknownErrorMsg);
        return false;
    }
}

Routine ShowCharacterSpeechTask::ShowPhrases() {
    const Ref<ShowCharacterSpeechTask> self = Self(this);
    for (const std::string& phrase : _phrases) {
        _cloud->Clear();
        _cloud->Setup(_sceneView, _sceneView->locationCamera(), _characterView, _limiter, phrase);
        TalkToCamera();
        co_await WaitForSeconds(EstimateReadTime(phrase));
    }
    if (!_options.isStopManual) {
        Succeed(_character->uid());
    }
}

void ShowCharacterSpeechTask::TalkToCamera() {
    if (_options.ignoreTalkToCamera || !_character->isPlayerCharacter() || !_characterView->isActiveInHierarchy() ||
        !_characterView->HasAnimation(kTalkToCameraAnimation) ||
        !AnimationUtil::IsRotationAllowsPlayToTheCamera(*_characterView)) {
        return;
    }
    StopTalking();
    _isPlayingAnimation = true;
    _characterView->Play(kTalkToCameraAnimation, Bind<&ShowCharacterSpeechTask::OnTalkAnimationComplete>(this));
}

void ShowCharacterSpeechTask::StopTalking() {
    if (std::exchange(_isPlayingAnimation, false)) {
        _characterView->Stop();
    }
}

void ShowCharacterSpeechTask::LogAnimationFailure(const Result& result, std::string_view caller) const {
    const Ref<Error>& error = result.error();
    if (isWorkingPhase() && error && !ErrorExtension::IsAnimationInterrupted(error) &&
        !ErrorExtension::IsTaskInterrupted(error)) {
        LogError(ToText(error), caller);
    }
}

void ShowCharacterSpeechTask::OnTalkAnimationComplete(const Result& result) {
    _isPlayingAnimation = false;
    LogAnimationFailure(result);
}

void ShowCharacterSpeechTask::OnHideAnimationCompleted(const TaskResult& result) {
    if (isWorkingPhase()) {
        LogAnimationFailure(result);
        Succeed(_character->uid());
    }
}

}  // namespace calverin
