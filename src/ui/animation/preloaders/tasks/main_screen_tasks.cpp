/*
 * Takes the player from the main preloader through the launch screen, and holds the smaller waits
 * around it: for a state of that screen, for a retry after an error and for the game title. A task
 * starts in `DoExecuteIfSetup` and goes on from callbacks, some of which may come late or from
 * within the call that was given them. `isWorkingPhase` and one-way flags therefore guard the
 * steps that must not happen twice or after the end. `OnComplete` and `DoInterrupt` undo what a
 * task cut short has left on the screen.
 */
#include "ui/animation/preloaders/tasks/main_screen_tasks.h"

#include "core/error_handler.h"
#include "localization/lang.h"
#include "outward/analytics/analytics_controller.h"
#include "presentation/audio/audio_controller.h"
#include "support/validation.h"
#include "ui/animation/preloaders/launch_screen_login.h"
#include "ui/animation/preloaders/preloader_view.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

constexpr std::string_view kLaunchActionId = "Launch";
constexpr std::string_view kFacebookLoginActionId = "FacebookLogin";
constexpr std::string_view kShowTitleReason = "Show game title";
constexpr std::string_view kHideTitleReason = "Hide game title";

}  // namespace

ShowMainLaunchScreenTask::ShowMainLaunchScreenTask(IUIController& uiController,
                                                   IAnalyticsController& analyticsController,
                                                   IAudioController& audioController, ILaunchScreenLogin& fbController,
                                                   IUIAnimationFactory& uiAnimationFactory, IErrorHandler& errorHandler)
    : _uiController(uiController),
      _analyticsController(analyticsController),
      _audioController(audioController),
      _fbController(fbController),
      _uiAnimationFactory(uiAnimationFactory),
      _errorHandler(errorHandler) {}

// The main preloader's disappearance and the launch screen's appearance run side by side. The
// triggers are added before either begins, so a tap during the animations can already be answered.
void ShowMainLaunchScreenTask::DoExecuteIfSetup() {
    if (std::string missing = DescribeMissingView(); !missing.empty()) {
        FailWith(UIErrorCode::REQUIRED_VIEW_NOT_DEFINED, std::move(missing), Lang::uiErrorRequiredViewNotDefinedMsd);
        return;
    }
    _view = _uiController.mainLaunchScreenView();
    _view->setState(_fbController.isLoggedIn() ? MainLaunchScreenViewState::FacebookConnected
                                               : MainLaunchScreenViewState::FacebookNotConnected);
    AddTrigger(_view->facebookLoginTrigger(), Bind<&ShowMainLaunchScreenTask::OnFacebookLogin>(this));
    AddTrigger(_view->launchTrigger(), Bind<&ShowMainLaunchScreenTask::OnLaunch>(this));

    const Ref<ITask> disappear = _uiAnimationFactory.CreatePlayAnimatedView(
        _uiController.mainPreloaderView()->preloaderAnimation(), PreloaderAnimationId::kDisappear);
    // `HideMainPreloader` interrupts this animation when the player launches early, so it has to
    // allow that. The handle is stored before the task runs, because `OnPreloaderDisappeared`
    // clears it and may do so within `ExecuteChildTask`.
    disappear->MarkAsCanInterrupted();
    _disappearPreloader = disappear;
    ExecuteChildTask(disappear, Bind<&ShowMainLaunchScreenTask::OnPreloaderDisappeared>(this));
    // An animation that fails at once fails the whole task, and the launch screen must then not
    // come up.
    if (isWorkingPhase()) {
        _uiController.ShowPreloader(_view, this, GetReason(), Bind<&ShowMainLaunchScreenTask::OnShown>(this));
    }
}

// Names only the first view found missing. The caller dereferences the launch screen and the main
// preloader without further checks once this has passed.
std::string ShowMainLaunchScreenTask::DescribeMissingView() const {
    if (!_uiController.uiView()) {
        return "UI not found";
    }
    if (!_uiController.mainLaunchScreenView()) {
        return "Main Launch Screen not found";
    }
    return _uiController.mainPreloaderView() ? "" : "Main preloader not found";
}

// The task does not wait for the appearance, so an error here is only logged. An interruption is
// an ordinary end and is not logged.
void ShowMainLaunchScreenTask::OnShown(const Result& result) {
    if (result.error() && !ErrorExtension::IsTaskInterrupted(result.error())) {
        LogError(Concat("Show screen animation failed due to error: ", result.error()));
    }
}

void ShowMainLaunchScreenTask::OnPreloaderDisappeared(const TaskResult& result) {
    // Dropping the finished task first leaves `HideMainPreloader` nothing to interrupt.
    _disappearPreloader = nullptr;
    if (CheckResultOrFail(result, UIErrorCode::ANIMATION_FAILED, "Preloader disappear animation failed",
                          Lang::uiErrorAnimationFailedErrorMsg, OnInterrupt::Ignore)) {
        HideMainPreloader();
    }
}

void ShowMainLaunchScreenTask::HideMainPreloader() {
    // Reached from the end of the animation and from a launch, whichever is first. The flag is set
    // before the interruption, since that may call `OnPreloaderDisappeared` and lead back here;
    // the second entry then does nothing, and `OnApplicationStarted` is called once.
    if (!std::exchange(_mainPreloaderHidden, true)) {
        _disappearPreloader.Interrupt();
        _uiController.OnApplicationStarted();
    }
}

void ShowMainLaunchScreenTask::OnLaunch(ITrigger&) {
    // The flag stops a second tap, a login after the launch and another hide in `OnComplete`. The
    // phase is tested first, so that a tap after the task's end doesn't set it.
    if (!isWorkingPhase() || std::exchange(_launchScreenHidden, true)) {
        return;
    }
    HideMainPreloader();
    _analyticsController.ClaimFirstInteraction(kLaunchActionId);
    _uiController.HidePreloader(_view, this, GetReason(), false, Bind<&ShowMainLaunchScreenTask::OnHidden>(this));
    _audioController.StartSoundtrack(SoundTrackType::Location);
}

// The task succeeds when the screen has gone, not at the tap.
void ShowMainLaunchScreenTask::OnHidden(const Result& result) {
    if (CheckResultOrFail(result, UIErrorCode::ANIMATION_FAILED, "Hide main preloader failed",
                          Lang::uiErrorAnimationFailedErrorMsg)) {
        Succeed();
    }
}

// The login runs as a child task and leaves the screen up, so the player can launch while it is in
// progress.
void ShowMainLaunchScreenTask::OnFacebookLogin(ITrigger&) {
    if (isWorkingPhase() && !_launchScreenHidden) {
        _analyticsController.ClaimFirstInteraction(kFacebookLoginActionId);
        ExecuteChildTask(_fbController.CreateLogIn(), Bind<&ShowMainLaunchScreenTask::OnLoggedIn>(this));
    }
}

void ShowMainLaunchScreenTask::OnLoggedIn(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // A failed login goes to the error handler and does not end the task: the view keeps its
    // state, and the launch trigger still works.
    if (result.error()) {
        _errorHandler.HandleError(result.error());
    } else {
        _view->setState(MainLaunchScreenViewState::FacebookConnected);
    }
}

void ShowMainLaunchScreenTask::OnComplete() {
    PreloaderTask::OnComplete();
    // Covers the ends that did not come through a launch, such as a failure or an interruption.
    // `_view` is null if a missing view stopped the task before anything was shown.
    if (_view && !std::exchange(_launchScreenHidden, true)) {
        _uiController.HidePreloader(_view, this, GetReason());
    }
}

void WaitForMainLaunchScreenShowStateTask::Setup(MainLaunchScreenShowState requireState) {
    _requiredState = CheckIsDefinedAndNotDefault(requireState);
    SetupComplete();
}

void WaitForMainLaunchScreenShowStateTask::DoExecuteIfSetup() {
    _mainLaunchScreenView = _uiController.mainLaunchScreenView();
    // Without a launch screen there is no state to wait for, which counts as success.
    if (!_mainLaunchScreenView) {
        Succeed();
        return;
    }
    // Subscribing comes first, so that no change slips in ahead of the check, and the check is
    // needed because the state may already be reached. In the reverse order a successful check
    // would let `OnComplete` clear the view that this line uses.
    _mainLaunchScreenView->ShowStateChanged.Add(Bind<&WaitForMainLaunchScreenShowStateTask::SucceedIfReached>(this));
    SucceedIfReached();
}

void WaitForMainLaunchScreenShowStateTask::SucceedIfReached() {
    if (!isWorkingPhase()) {
        return;
    }
    const MainLaunchScreenShowState state = _mainLaunchScreenView->showState();
    // States are compared by their order in the enum, so one beyond the required state also
    // counts, and a wait does not hang when a state is passed over. `None` ends the wait whatever
    // is required.
    if (state == MainLaunchScreenShowState::None || state >= _requiredState) {
        Succeed();
    }
}

void WaitForMainLaunchScreenShowStateTask::OnComplete() {
    PreloaderTask::OnComplete();
    if (const auto view = std::exchange(_mainLaunchScreenView, nullptr)) {
        // `Remove` gets a newly made delegate, so it depends on two `Bind` results for the same
        // method and object comparing equal.
        view->ShowStateChanged.Remove(Bind<&WaitForMainLaunchScreenShowStateTask::SucceedIfReached>(this));
    }
}

void ShowMainPreloaderErrorTask::Setup(Ref<IMainPreloaderView> mainPreloaderView, std::string message, bool showRetry,
                                       AlertIconType iconType) {
    _mainPreloaderView = Require(std::move(mainPreloaderView), "mainPreloaderView");
    _errorMessage = RequireNotEmpty(std::move(message), "message");
    _showRetry = showRetry;
    _iconType = iconType;
    SetupComplete();
}

void ShowMainPreloaderErrorTask::DoExecuteIfSetup() {
    // With a retry the task stays open until the button is pressed, and then succeeds with
    // `AlertOption::Ok`. Without one it succeeds at once, and the message is not taken down here.
    if (_showRetry) {
        _mainPreloaderView->ShowError(_errorMessage, true, _iconType, Bind<&ShowMainPreloaderErrorTask::OnRetry>(this));
    } else {
        _mainPreloaderView->ShowError(_errorMessage, false, _iconType, nullptr);
        Succeed();
    }
}

void ShowMainPreloaderErrorTask::OnRetry(ITrigger&) {
    if (isWorkingPhase()) {
        Succeed(AlertOption::Ok);
    }
}

void ShowGameTitlePreloaderTask::Setup(bool skipShowAnimation, float idleDelaySeconds, Action showDidComplete) {
    _skipShowAnimation = skipShowAnimation;
    _idleDelaySeconds = idleDelaySeconds;
    _showDidComplete = showDidComplete.Pinned();
    SetupComplete();
}

void ShowGameTitlePreloaderTask::DoExecuteIfSetup() {
    const Ref<UserInterfaceView> root = _uiController.uiView();
    _preloaderView = root ? root->gameTitlePreloader() : nullptr;
    // The title is dispensable: without its view the task logs the lack and succeeds, where the
    // launch screen task would fail.
    if (!_preloaderView) {
        LogError(root ? "GameTitlePreloader not found!" : "UserInterfaceView not found!");
        Succeed();
        return;
    }
    _uiController.ShowPreloader(_preloaderView, this, kShowTitleReason,
                                Bind<&ShowGameTitlePreloaderTask::OnShown>(this));
    if (_skipShowAnimation) {
        _preloaderView->SkipShowAnimation();
    }
}

// An error in an animation or a delay is logged but doesn't stop the sequence; only the end of the
// task does. Results that arrive after that end are neither logged nor acted on.
bool ShowGameTitlePreloaderTask::GoesOnAfter(const Result& result) const {
    if (isWorkingPhase() && result.error()) {
        LogError(result.error()->ToString());
    }
    return isWorkingPhase();
}

void ShowGameTitlePreloaderTask::OnShown(const Result& result) {
    if (!GoesOnAfter(result)) {
        return;
    }
    // A delay of zero or less skips the hold. The empty result then passes `GoesOnAfter` as one
    // without an error.
    if (_idleDelaySeconds > 0) {
        ExecuteChildTask(_animationFactory.CreateDelay(_idleDelaySeconds),
                         Bind<&ShowGameTitlePreloaderTask::OnHeld>(this));
    } else {
        OnHeld({});
    }
}

void ShowGameTitlePreloaderTask::OnHeld(const Result& result) {
    if (!GoesOnAfter(result)) {
        return;
    }
    // The callback leaves its field before the call, so it runs at most once, and it runs before
    // `_preloaderShowed` is set. If it calls `Ready`, `HideIfDone` still finds that flag false
    // there, and the hide is requested only once, below.
    if (const Action showDidComplete = std::exchange(_showDidComplete, nullptr)) {
        showDidComplete();
    }
    _preloaderShowed = true;
    HideIfDone();
}

// A call outside the working phase, or after the first, is ignored rather than refused with an
// exception.
void ShowGameTitlePreloaderTask::Ready() {
    if (isWorkingPhase() && !std::exchange(_isReady, true)) {
        HideIfDone();
    }
}

// Whichever of the two comes last starts the hide. With `Ready` during the hold, `_isReady` is set
// and nothing happens until `OnHeld` sets the other flag.
void ShowGameTitlePreloaderTask::HideIfDone() {
    if (_preloaderShowed && _isReady) {
        _uiController.HidePreloader(_preloaderView, this, kHideTitleReason, false,
                                    Bind<&ShowGameTitlePreloaderTask::OnHidden>(this));
    }
}

void ShowGameTitlePreloaderTask::OnHidden(const Result& result) {
    if (GoesOnAfter(result)) {
        Succeed();
    }
}

// No completion callback is given, as an interrupted task has no further use for the result.
void ShowGameTitlePreloaderTask::DoInterrupt() {
    _uiController.HidePreloader(_preloaderView, this, kHideTitleReason);
}

}  // namespace calverin
