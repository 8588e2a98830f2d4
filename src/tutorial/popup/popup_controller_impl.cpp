/*
 * Opens, changes and hides the one tutorial popup on behalf of the tasks that hold it. `Setup`
 * subscribes to the UI, whose ready event brings the layer; before that, asking for a task or the
 * popup throws. `ShowPopup` and `HidePopup` add and remove holders in `_owners`, and the popup is
 * hidden when the last one lets go.
 */
#include "tutorial/popup/popup_controller_impl.h"

#include "tutorial/popup/ui_tutorial_popup.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/covers/fill_cover.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

void TutorialPopupController::Setup(IUIController& uiController, ITutorialTaskFactory& taskFactory,
                                    IUIAnimationFactory& uiAnimationFactory) {
    _taskFactory = &taskFactory;
    _uiAnimationFactory = &uiAnimationFactory;
    uiController.Ready.Add(Bind<&TutorialPopupController::OnUIReady>(this));
    uiController.ScreenElementsSettled.Add(Bind<&TutorialPopupController::OnScreenElementsSettled>(this));
    SetupComplete();
}

void TutorialPopupController::OnUIReady(UserInterfaceView& view) {
    _tutorialPopupLayer = view.tutorialPopupLayer();
    UITutorialPopup::Of(*_tutorialPopupLayer)->Setup(*_uiAnimationFactory);
}

void TutorialPopupController::OnScreenElementsSettled() {
    // This check also covers the time before the UI is ready, when there is no layer to lay out.
    if (IsTutorialShowing()) {
        UITutorialPopup::Of(*_tutorialPopupLayer)->LayoutHint();
    }
}

void TutorialPopupController::DoManagedDispose() {
    _animation = nullptr;
    _owners.Dispose();
    // An empty layer also tells `OnHideAnimationComplete` that there is nothing left to switch
    // off.
    _tutorialPopupLayer = nullptr;
    Controller::DoManagedDispose();
}

const Ref<UITutorialPopupLayer>& TutorialPopupController::RequireTutorialPopupLayer() const {
    if (!_tutorialPopupLayer) {
        throw InvalidOperationException("UI is not ready!");
    }
    return _tutorialPopupLayer;
}

Ref<IShowTutorialPopupTask> TutorialPopupController::CreateShowTutorialWindowTask(const TutorialStep& step) {
    CheckIsSetupCompleted();
    return _taskFactory->CreateShowTutorialPopup(RequireTutorialPopupLayer(), step);
}

bool TutorialPopupController::IsTutorialShowing() const {
    return _tutorialPopupLayer && _tutorialPopupLayer->isSelfActive();
}

bool TutorialPopupController::CheckBlockPosition(const Vec3& position) const {
    // Goes by the owners and not by the layer, so the cover stops blocking once the last owner
    // lets go, while the hiding still plays.
    return !_owners.IsEmpty() && UITutorialPopup::Of(*_tutorialPopupLayer)->coverDisplay().CheckBlockPosition(position);
}

void TutorialPopupController::ShowPopup(const HoldKey& owner, const TutorialStep& step, Action onReady4Setup,
                                        TaskDidExecuteCallback onShowComplete) {
    const Ref<UITutorialPopup> popup = UITutorialPopup::Of(*RequireTutorialPopupLayer());
    Require(onReady4Setup, "onReady4Setup");
    // Has to be read before `Capture`, which fills `_owners`. A popup that is still being hidden
    // is active but has no owner, so it counts as closed and is opened afresh.
    const bool isOpen = !_owners.IsEmpty() && IsTutorialShowing();
    _owners.Capture(Require(owner, "owner"));
    // Stores the new place and compares the old one with it: two steps with equal hint positions
    // give false.
    const bool isMoved = std::exchange(_hintPosition, step.hintPosition) != step.hintPosition;
    _animation.Interrupt();

    if (isOpen) {
        Animate(_uiAnimationFactory->CreateChangeStepTutorialPopup(popup, std::move(onReady4Setup), isMoved),
                std::move(onShowComplete));
    } else {
        // The layer is made active and filled before its animation is created; when the popup is
        // open, the filling is left to the change animation.
        _tutorialPopupLayer->SetActive(true);
        onReady4Setup();
        Animate(_uiAnimationFactory->CreateShowTutorialPopup(popup), std::move(onShowComplete));
    }
    OpenedPopupsChanged.Raise();
}

void TutorialPopupController::HidePopup(const HoldKey& owner, DidComplete onHideComplete) {
    const Ref<UITutorialPopup> popup = UITutorialPopup::Of(*RequireTutorialPopupLayer());
    // If the next step has captured the popup already, an owner remains: this call reports success
    // at once and the popup stays up.
    _owners.Release(Require(owner, "owner"));
    if (_owners.IsEmpty()) {
        _animation.Interrupt();
    }
    // An interrupted step has put the popup away already.
    if (!_owners.IsEmpty() || !IsTutorialShowing()) {
        onHideComplete(Result::Success());
        OpenedPopupsChanged.Raise();
        return;
    }
    // The layer is switched off first, so the caller hears of the end when the popup is gone.
    Animate(_uiAnimationFactory->CreateHideTutorialPopup(popup),
            [self = Self(this), onHideComplete = onHideComplete.Pinned()](const TaskResult& result) {
                self->OnHideAnimationComplete(result);
                onHideComplete(result);
            });
}

void TutorialPopupController::Animate(const Ref<ITask>& animation, TaskDidExecuteCallback onComplete) {
    _animation = animation;
    // Must come before the start, since a later step may interrupt the animation.
    animation->MarkAsCanInterrupted();
    animation->Execute(std::move(onComplete));
}

void TutorialPopupController::OnHideAnimationComplete(const TaskResult& result) {
    // Whoever interrupted the hiding decides about the layer now, for instance a new step that
    // shows in it.
    if (result.isInterrupted() || !_tutorialPopupLayer) {
        return;
    }
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    // Also after a failure: the cover would keep the player from the game.
    _tutorialPopupLayer->SetActive(false);
    OpenedPopupsChanged.Raise();
}

}  // namespace calverin
