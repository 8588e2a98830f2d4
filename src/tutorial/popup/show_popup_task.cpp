/*
 * Runs one tutorial step in the popup, from covering the windows to giving the popup back. After
 * `Setup`, execution adds the cover state and asks the controller to show the step; the controller
 * has `SetupPopup` fill the popup and reports to `OnShown`. A step that can be skipped gets its
 * tap handler after a further delay. Completion undoes what was taken: the hand's animation, the
 * cover state and the hold on the popup.
 */
#include "tutorial/popup/show_popup_task.h"

#include "app/engine/object_manager.h"
#include "localization/lang.h"
#include "resources/asset.h"
#include "support/prefab/prefab_controller.h"
#include "tutorial/popup/ui_tutorial_popup.h"
#include "tutorial/tutorial_popup_controller.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/cover_switcher.h"
#include "ui/framework/covers/covers.h"

namespace calverin {
namespace {

constexpr std::string_view kCoverReason = "Tutorial popup";

}  // namespace

ShowTutorialPopupTask::ShowTutorialPopupTask(IPrefabController& prefabController,
                                             ITutorialPopupController& tutorialPopupController,
                                             IUIAnimationFactory& uiAnimationFactory, IObjectManager& objectManager,
                                             IUICoverSwitcher& switcher)
    : _prefabController(prefabController),
      _tutorialPopupController(tutorialPopupController),
      _uiAnimationFactory(uiAnimationFactory),
      _objectManager(objectManager),
      _switcher(switcher) {}

void ShowTutorialPopupTask::Setup(Ref<UITutorialPopupLayer> popupLayer, Ref<Camera> uiCamera, TutorialStep step) {
    _popupLayer = Require(std::move(popupLayer), "popupLayer");
    _popup = UITutorialPopup::Of(*_popupLayer);
    _uiCamera = Require(std::move(uiCamera), "uiCamera");
    _step = std::move(step);
    // Comes last, as the completion methods take it as the sign that there is a step to undo.
    SetupComplete();
}

// A tap may arrive when the step has ended already, and then does nothing.
void ShowTutorialPopupTask::Skip() {
    if (isWorkingPhase()) {
        Succeed();
    }
}

void ShowTutorialPopupTask::DoExecuteIfSetup() {
    // First, since showing may fail at once, and the completion takes this state away. The first cover switches the
    // location's input off, which may interrupt this popup.
    if (_step.switchCoverState &&
        !StillWorkingAfter([&] { _switcher.AddCoverState(this, CoverMode::Hide, kCoverReason); })) {
        return;
    }
    _tutorialPopupController.ShowPopup(this, _step, Bind<&ShowTutorialPopupTask::SetupPopup>(this),
                                       Bind<&ShowTutorialPopupTask::OnShown>(this));
}

void ShowTutorialPopupTask::DoInterrupt() {
    // Puts the popup away without an animation; `HidePopup` then finds it not showing and reports
    // success at once.
    _popupLayer->SetActive(false);
}

void ShowTutorialPopupTask::OnComplete() {
    TutorialTaskBase::OnComplete();
    // The field is emptied before the object is destroyed, so nothing can reach it through the
    // task afterwards.
    if (const Ref<UISkeletalAnimated> animation = std::exchange(_swapAnimation, nullptr)) {
        animation->Stop();
        animation->Dispose();
        _objectManager.Destroy(animation);
    }
    // `switchCoverState` is true by default, so without the first check a task that was never set
    // up would remove a cover state it had not added.
    if (isSetupCompleted() && _step.switchCoverState) {
        _switcher.RemoveCoverState(this, kCoverReason);
    }
}

void ShowTutorialPopupTask::DidComplete() {
    if (isSetupCompleted()) {
        _tutorialPopupController.HidePopup(this);
    }
}

void ShowTutorialPopupTask::SetupPopup() {
    Trace("Show step: ", _step);
    if (_step.animationParams) {
        PlayAnimation(*_step.animationParams);
    }
    _popup->SetData(_step, _uiCamera);
    _popup->skipIcon().SetActive(!_step.isCanSkip);
}

void ShowTutorialPopupTask::Relayout(const TutorialStep& step) {
    // Before `Setup` there is no popup, and after the end it may belong to the next step.
    if (!isWorkingPhase() || !_popup) {
        return;
    }
    // Takes over just the measured places. The text, the trigger and the flags stay, so the step
    // goes on where it was.
    _step.arrow = step.arrow;
    _step.hintPosition = step.hintPosition;
    _step.holes = step.holes;
    if (_step.animationParams && step.animationParams) {
        _step.animationParams->arrowPosition = step.animationParams->arrowPosition;
        // There may be no hand even with parameters, as `PlayAnimation` can fail to find its
        // component.
        if (_swapAnimation) {
            _swapAnimation->setPosition(Vec3(_step.animationParams->arrowPosition, 0));
        }
    }
    _popup->Relayout(_step);
}

void ShowTutorialPopupTask::PlayAnimation(const TutorialAnimationParams& params) {
    const Ref<SceneObject> view =
        _prefabController.InstantiatePrefab(Asset::TutorialAnimation(params.animationId), _popup);
    _swapAnimation = view->GetComponent<UISkeletalAnimated>();
    // Not a reason to fail the step: it goes on without the hand, and the useless object is
    // removed.
    if (!_swapAnimation) {
        LogError("Can't play tutorial swap animation");
        _objectManager.Destroy(view);
        return;
    }
    _swapAnimation->setPosition(Vec3(params.arrowPosition, 0));
    // The animation is played by the name of its enum value, so the two names must stay the same.
    _swapAnimation->PlayLoop(EnumName(params.animationId));
}

void ShowTutorialPopupTask::OnShown(const TaskResult& result) {
    // The result is checked first, so a failed showing fails steps that cannot be skipped too.
    if (CheckResultOrFail(result, TutorialErrorCode::POPUP_ANIMATION_FAILED, "Show animation failed",
                          Lang::animationErrorPlayFailedMsg) &&
        _step.isCanSkip) {
        // Counts from the end of the showing, so a tap meant for something earlier does not skip
        // the step unread.
        const Ref<ITask> delay = _uiAnimationFactory.CreateDelay(MIN_SKIP_TIME_SECONDS);
        delay->MarkAsCanInterrupted();
        ExecuteChildTask(delay, Bind<&ShowTutorialPopupTask::OfferSkip>(this));
    }
}

void ShowTutorialPopupTask::OfferSkip() {
    if (!isWorkingPhase()) {
        return;
    }
    // The whole popup takes the tap, not just the icon, and does so before the icon has finished
    // appearing.
    AddTrigger(_popup, Bind<&ShowTutorialPopupTask::Skip>(this));
    _popup->skipIcon().SetActive(true);
    const Ref<ITask> appearance =
        _uiAnimationFactory.CreatePlayAnimatedView(_popup->animatedParts().skipButtonAnimation, "Appear", "Idle");
    appearance->MarkAsCanInterrupted();
    ExecuteChildTask(appearance);
}

}  // namespace calverin
