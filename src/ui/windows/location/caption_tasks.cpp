/*
 * Shows a caption over the location in a chain of child tasks: fade in, hold, fade out, each
 * callback starting the next step. The base class runs that chain and hides the HUD, while the two
 * derived tasks fill and clear their own caption. The step that undoes it all, OnComplete, goes by
 * whether _view is set. A chapter title takes 0 + 1.5 + 0.25 = 1.75 s, a location time 0.25 + 1.5
 * + 0.25 = 2 s.
 */
#include "ui/windows/location/caption_tasks.h"

#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/audio/audio_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

void ShowInfoOverLocationScreenTask::DoExecuteIfSetup() {
    const Ref<UserInterfaceView> root = _uiController.uiView();
    _view = root ? SetupView(*root) : nullptr;
    // Failing here, before the HUD is touched, leaves OnComplete with an empty _view and so
    // nothing to restore.
    if (!_view) {
        FailWith(UIErrorCode::REQUIRED_VIEW_NOT_DEFINED, "View not defined!", Lang::uiErrorFailShowInfoOverLocationMsg);
        return;
    }

    _uiController.HideLocationScreenElements(this, GetReason());
    _uiController.HideLocationShadowsCover(this, GetReason());
    _view->SetActive(true);
    if (soundEffect() != SoundEffect::None) {
        _audioController.PlaySoundEffect(soundEffect());
    }
    // Set before the fade starts: 0 for a real fade, 1 for one of no length, where the caption
    // stands there at once.
    _view->setAlpha(fadeInSeconds() > 0 ? 0 : 1);
    ExecuteChildTask(_animationFactory.CreateFade(_view, 0, 1, fadeInSeconds()),
                     Bind<&ShowInfoOverLocationScreenTask::OnFadedIn>(this));
}

void ShowInfoOverLocationScreenTask::OnFadedIn(const TaskResult& result) {
    if (CheckResultOrFail(result, UIErrorCode::SHOW_INFO_OVER_LOCATION_ANIMATION_FAILED,
                          "InfoOverLocationScreen animation failed.", Lang::uiErrorFailShowInfoOverLocationMsg)) {
        ExecuteChildTask(_animationFactory.CreateDelay(kShowTimeSeconds),
                         Bind<&ShowInfoOverLocationScreenTask::OnHeld>(this));
    }
}

void ShowInfoOverLocationScreenTask::OnHeld() {
    if (isWorkingPhase()) {
        ExecuteChildTask(_animationFactory.CreateFade(_view, 1, 0, kAnimationTimeSeconds),
                         Bind<&ShowInfoOverLocationScreenTask::OnFadedOut>(this));
    }
}

void ShowInfoOverLocationScreenTask::OnFadedOut(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // OnComplete hides the caption anyway, so the error is only logged and the task still
    // succeeds.
    if (result.error()) {
        LogError(Concat("InfoOverLocationScreen close animation failed. ", result.error()));
    }
    Succeed();
}

void ShowInfoOverLocationScreenTask::OnComplete() {
    TaskBase::OnComplete();
    // Emptying _view as it is read makes the undoing happen at most once, and not at all if no
    // caption was found.
    if (const Ref<IUIInfoOverLocation> view = std::exchange(_view, nullptr)) {
        view->SetActive(false);
        _uiController.ShowLocationScreenElements(this, GetReason());
        _uiController.ShowLocationShadowsCover(this, GetReason());
        // Cleared after it is hidden, so the text does not vanish while the caption is in view.
        ClearView(*_uiController.uiView());
    }
}

void ShowChapterTitleTask::Setup(Ref<IChapter> chapter) {
    _chapter = Require(std::move(chapter), "chapter");
    SetupComplete();
}

Ref<IUIInfoOverLocation> ShowChapterTitleTask::SetupView(const UserInterfaceView& root) {
    const Ref<IUIChapterTitle>& title = root.chapterTitle();
    if (title) {
        const Ref<IPlayer>& player = _playerController.current();
        // Set before the chapter, so that the chapter is drawn with the right numbering as soon as
        // it arrives; with no player the flag is false.
        title->setIsNewPrologue(player && player->isNewPrologue());
        title->setSource(_chapter);
    }
    return title;
}

void ShowChapterTitleTask::ClearView(const UserInterfaceView& root) {
    root.chapterTitle()->setSource(nullptr);
}

void ShowLocationTimeTask::Setup(Ref<ILocationInfo> locationInfo) {
    _locationInfo = Require(std::move(locationInfo), "locationInfo");
    SetupComplete();
}

Ref<IUIInfoOverLocation> ShowLocationTimeTask::SetupView(const UserInterfaceView& root) {
    const Ref<IUILocationTimeLabel>& label = root.locationTimeLabel();
    if (label) {
        label->setSource(_locationInfo);
    }
    return label;
}

// Reached only from OnComplete with a caption that SetupView found, so the label is not tested
// again.
void ShowLocationTimeTask::ClearView(const UserInterfaceView& root) {
    root.locationTimeLabel()->setSource(nullptr);
}

}  // namespace calverin
