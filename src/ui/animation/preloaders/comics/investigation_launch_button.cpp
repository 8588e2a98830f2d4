/*
 * Shows and hides the launch button, with animations where they can play and at once where they
 * cannot. Appearing ends in the idle loop and disappearing ends in Hide, each through a completion
 * callback that does nothing if its animation was interrupted.
 */
#include "ui/animation/preloaders/comics/investigation_launch_button.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "presentation/animation/animated.h"
#include "ui/animation/preloaders/preloader_view.h"

namespace calverin {

void InvestigationLaunchButton::DescribeFields(FieldList& fields) {
    UIButton::DescribeFields(fields);
    fields.Add("animated", &InvestigationLaunchButton::_animated);
}

void InvestigationLaunchButton::Show() {
    // Activation comes first because canAnimate asks whether the button is active in the
    // hierarchy.
    SetActive(true);
    if (canAnimate()) {
        _animated->PlayLoop(PreloaderAnimationId::kIdle);
    }
}

void InvestigationLaunchButton::ShowWithAnimation() {
    SetActive(true);
    if (canAnimate()) {
        _animated->Play(PreloaderAnimationId::kAppear, Bind<&InvestigationLaunchButton::OnAppearComplete>(this), 1,
                        /*ignoreMixing=*/true);
    }
}

void InvestigationLaunchButton::OnAppearComplete(const Result& result) {
    // Whatever cut it short is hiding the button.
    if (ErrorExtension::IsAnimationInterrupted(result.error())) {
        return;
    }
    if (result.error()) {
        LogError(result.error()->ToString());
    }
    // Also reached after a failed animation, so the button still ends up shown.
    Show();
}

void InvestigationLaunchButton::Hide() {
    if (_animated) {
        _animated->Stop();
    }
    SetActive(false);
}

void InvestigationLaunchButton::HideWithAnimation() {
    if (canAnimate()) {
        _animated->Play(PreloaderAnimationId::kDisappear, Bind<&InvestigationLaunchButton::OnDisappearComplete>(this));
    } else {
        Hide();
    }
}

void InvestigationLaunchButton::OnDisappearComplete(const Result& result) {
    // An interrupted disappearance may mean that the button is being shown again, and hiding it
    // here would undo that.
    if (!ErrorExtension::IsAnimationInterrupted(result.error())) {
        Hide();
    }
}

void InvestigationLaunchButton::DoManagedDispose() {
    // Still needs _animated in order to stop it, so it runs before the field is disposed.
    Hide();
    DisposeField(_animated);
    UIButton::DoManagedDispose();
}

}  // namespace calverin
