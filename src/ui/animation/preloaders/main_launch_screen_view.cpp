/*
 * Plays the title screen through a line of show states: Appear, Idle, FadeIn while the fill covers
 * the screen, FadeOut while it clears, and Hidden. Hiding has two halves, and the caller gets its
 * answer between them, when the screen is covered, so that what lies behind can be changed unseen.
 * The view itself stays active until the fill has gone. Setup must come before the first show,
 * since state changes read the time manager and animations come from the factory.
 */
#include "ui/animation/preloaders/main_launch_screen_view.h"

#include "app/engine/object_manager.h"
#include "app/engine/reference_fields.h"
#include "app/time/time_manager.h"
#include "support/validation.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/covers/covers.h"

namespace calverin {

void MainLaunchScreenView::DescribeFields(FieldList& fields) {
    fields.Add("launchButton", &MainLaunchScreenView::_launchButton);
    fields.Add("facebookLoginButton", &MainLaunchScreenView::_facebookLoginButton);
    fields.Add("stateBehaviour", &MainLaunchScreenView::_stateBehaviour);
    fields.Add("animation", &MainLaunchScreenView::_animation).Required();
    fields.Add("fill", &MainLaunchScreenView::_fill).Required();
}

void MainLaunchScreenView::Setup(IObjectManager& objectManager, ITimeManager& timeManager,
                                 IUIAnimationFactory& uiAnimationFactory) {
    NotNull(_fill, "solidFill");
    NotNull(_animation, "screenAnimation");
    _objectManager = &objectManager;
    _timeManager = &timeManager;
    _uiAnimationFactory = &uiAnimationFactory;
}

bool MainLaunchScreenView::isShowing() const {
    // Compares by order, so it depends on the order of the enumeration's values. FadeOut and
    // Hidden do not count, as the screen is already covered or gone by then.
    return _showState >= MainLaunchScreenShowState::Appear && _showState <= MainLaunchScreenShowState::FadeIn;
}

Ref<ITrigger> MainLaunchScreenView::launchTrigger() const {
    return _launchButton;
}

Ref<ITrigger> MainLaunchScreenView::facebookLoginTrigger() const {
    return _facebookLoginButton;
}

void MainLaunchScreenView::SetShowState(MainLaunchScreenShowState value) {
    // Setting the same value again does nothing. On a change the state and the frame are both
    // stored before the event is raised, so listeners read the new values.
    if (std::exchange(_showState, value) != value) {
        _lastShowStateChangeFrame = _timeManager->frameCount();
        ShowStateChanged.Raise();
    }
}

void MainLaunchScreenView::DoShow() {
    SetShowState(MainLaunchScreenShowState::Appear);
    const auto appear = _uiAnimationFactory->CreatePlayAnimatedView(_animation, PreloaderAnimationId::kAppear);
    appear->MarkAsCanInterrupted();
    _animations->Execute(appear, Bind<&MainLaunchScreenView::OnAppeared>(this));
}

void MainLaunchScreenView::OnAppeared(const TaskResult& result) {
    LogFailure(result, "MainLaunchScreenView failed to show. Error: ");
    ShowDidComplete();
    // The show is answered however the animation ended, but Idle follows only from Appear. If
    // DoHide has already moved on to FadeIn, this late end must not set the state back.
    if (_showState == MainLaunchScreenShowState::Appear) {
        SetShowState(MainLaunchScreenShowState::Idle);
    }
}

void MainLaunchScreenView::DoHide() {
    using enum MainLaunchScreenViewState;
    // Set before the interruption below, so that OnAppeared finds a state other than Appear and
    // leaves it alone.
    SetShowState(MainLaunchScreenShowState::FadeIn);
    setState(state() == FacebookConnected ? ShowingFacebookConnected : ShowingFacebookNotConnected);
    _animations->Interrupt();
    _animations->Execute(_uiAnimationFactory->CreateUILocationScreenFadeAnimation(_fill, true),
                         Bind<&MainLaunchScreenView::OnCovered>(this));
}

void MainLaunchScreenView::OnCovered(const TaskResult& result) {
    // When covering fails there is nothing to uncover, so FadeOut is left out and the hide
    // finishes at once.
    if (result.error()) {
        OnUncovered(result);
        return;
    }
    SetShowState(MainLaunchScreenShowState::FadeOut);
    // Answers the hide without deactivating the view, which HideDidComplete would do; the fill
    // still has to fade out on this object.
    InvokeHideDidComplete();
    setState(MainLaunchScreenViewState::Hiding);
    _animations->Execute(_uiAnimationFactory->CreateUILocationScreenFadeAnimation(_fill, false),
                         Bind<&MainLaunchScreenView::OnUncovered>(this));
}

void MainLaunchScreenView::OnUncovered(const TaskResult& result) {
    LogFailure(result);
    // In this order, because the view is disposed, and its pending answer dropped, as soon as it is `Hidden`.
    HideDidComplete();
    SetShowState(MainLaunchScreenShowState::Hidden);
}

void MainLaunchScreenView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    _animations->Interrupt();
    DisposeFields(_fill, _launchButton, _facebookLoginButton, _stateBehaviour, _animation);
    // The view takes its own game object with it, but only if Setup supplied the object manager
    // and the object is not already destroyed.
    if (_objectManager && !object().isDestroyed()) {
        _objectManager->Destroy(gameObject());
    }
}

}  // namespace calverin
