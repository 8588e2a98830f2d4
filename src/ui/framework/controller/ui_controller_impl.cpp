/*
 * Drives the UI views during start-up and play, and lets several owners ask for the same view
 * state at once. Owners take and release holds under a key, and a view is touched when the hold
 * call reports a change. Setup binds the collaborators and SetupUI binds the views; the HUD and
 * cover methods need both. A preloader counts as active until its hide has finished, and each
 * cover change replaces the task sequence of the one before it. Much of the rest builds tasks
 * through the factories.
 */
#include "ui/framework/controller/ui_controller_impl.h"

#include <algorithm>

#include "app/engine/application_manager.h"
#include "app/input/input_controller.h"
#include "core/feature/common_task_factory.h"
#include "resources/asset.h"
#include "resources/cleanup_controller.h"
#include "support/dispose_util.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/components/ui_sounds.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/controller/launch_screen_load.h"
#include "ui/framework/controller/ui_task_factory.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/covers/fill_cover.h"
#include "ui/framework/hints/hint_controller.h"
#include "ui/framework/hints/ui_hint.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/location_screen_element.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/animated_window.h"

namespace calverin {
namespace {

// The states that owners hold in _locationScreenHolds. Enable and disable calls must name the same
// state, or a release would not meet its hold.
constexpr std::string_view kTopInteractionOff = "top interaction off";
constexpr std::string_view kShadowsHidden = "shadows hidden";
// Shared by the disable and enable calls for cover input, so both ends of that hold carry the same
// reason.
constexpr std::string_view kCoverInputReason = "UIController.SetupCoverTask";
/// Who holds the covered groups hidden from a switch that is cut short until the next one has taken its cover away.
constexpr std::string_view kCoverSwitch = "UIController cover switch";
// The two groups that a cover switch can keep hidden. Holding and releasing both walk this list,
// so a group that is added here is handled on both sides.
constexpr ScreenUIElementType kGroups[] = {ScreenUIElementType::LocationScreenTop,
                                           ScreenUIElementType::LocationScreenBottom};

using PreloaderResult = ResultOf<Ref<IPreloaderView>>;

}  // namespace

// Start-up

void UIController::Setup(const Collaborators& collaborators, Ref<IMainPreloaderView> mainPreloaderView) {
    // A second call would swap the collaborators under views and tasks that already use the first
    // ones.
    if (_collaborators) {
        throw InvalidOperationException("Controller has been initialized already!");
    }
    // Checked before the collaborators are stored, so a null view throws while the controller
    // still counts as not set up and Setup can be called again.
    _mainPreloaderView = Require(std::move(mainPreloaderView), "mainPreloaderView");
    _collaborators.emplace(collaborators);
    SetupComplete();
    // The main preloader is held under this controller as owner until OnApplicationStarted
    // releases it with the same key.
    ShowMainPreloader(this, GetReason());
}

// Binds the view tree and prepares its parts. It needs Setup first, since animationFactory goes
// through with(), and Ready comes last so that its listeners find the groups and views prepared.
void UIController::SetupUI(Ref<UserInterfaceView> userInterfaceView) {
    _uiView = Require(std::move(userInterfaceView), "userInterfaceView");
    // Inactive elements are collected too, so an element that starts switched off still belongs to
    // its group.
    _groups.Setup(_uiView->GetElements<UILocationScreenElement>(Inactive::Include), animationFactory());
    SetupViews();
    // If the application has started before the UI arrives, there is nothing left to wait for: the
    // location elements are not held hidden and no main launch screen is made.
    if (!_isApplicationStarted) {
        HideLocationScreenElementsInstantly(this, "UIController wait for start");
        CreateMainLaunchScreen();
    }
    Ready.Raise(*_uiView);
}

// The speech cloud limiter, both preloaders and the dialog panel are optional in the view tree and
// are skipped when absent. The sounds, the fill cover and the location screen are used without a
// check, so the tree must have them.
void UIController::SetupViews() {
    _uiView->uiSounds()->SetAudioController(with().audioController);
    _uiView->fillCover()->Setup(_uiView->uiCamera());
    if (const auto& limiter = hud().speechCloudPositionLimiter()) {
        limiter->Setup(_uiView->uiCamera());
    }
    if (const auto& preloader = _uiView->levelPreloader()) {
        preloader->Setup(with().container);
    }
    if (const auto& preloader = _uiView->blackPreloader()) {
        preloader->Setup(animationFactory());
    }
    if (const auto& dialogPanel = _uiView->locationScreen()->dialogPanel()) {
        dialogPanel->Setup(with().commonTaskFactory, animationFactory());
    }
}

// Creates the launch screen inactive and subscribes after its setup, so a state change raised
// during the setup does not reach the handler.
void UIController::CreateMainLaunchScreen() {
    _mainLaunchScreenView = with().prefabController.Instantiate<IMainLaunchScreenView>(
        Asset::Prefab("Prefabs/UI/Preloaders/MainLaunchScreen", true), _uiView->preloadersLayer());
    _mainLaunchScreenView->SetActive(false);
    _mainLaunchScreenView->Setup(with().objectManager, with().timeManager, animationFactory());
    _mainLaunchScreenView->ShowStateChanged.Add(Bind<&UIController::OnMainLaunchScreenViewShowStateChanged>(this));
}

// Ends the life of the main launch screen once it is hidden; other state changes are ignored.
void UIController::OnMainLaunchScreenViewShowStateChanged() {
    if (_mainLaunchScreenView->showState() != MainLaunchScreenShowState::Hidden) {
        return;
    }
    // Unsubscribing comes first, so nothing that the teardown below raises on the view can run
    // this handler a second time.
    _mainLaunchScreenView->ShowStateChanged.Remove(Bind<&UIController::OnMainLaunchScreenViewShowStateChanged>(this));
    // Gives up the hold that SetupUI took for the wait, under the same owner. Another owner's hold
    // on these elements is a separate one.
    ShowLocationScreenElements(this, GetReason());
    // The object has to be destroyed while the field still refers to it, because the next call
    // clears the field.
    with().objectManager.Destroy(_mainLaunchScreenView);
    DisposeAndClear(_mainLaunchScreenView);
    // This is only a request. HidePreloader carries out a pending one through CleanupIfRequested.
    with().cleanupController.RequestCleanup();
}

void UIController::OnApplicationStartup() {
    const Collaborators& game = with();
    _mainPreloaderView->ShowLoading(game.coroutineRunner, kShowPreloaderHintTimeoutSeconds,
                                    kShowPreloaderHintIntervalSeconds, game.applicationManager.version());
}

// Stops the loading display but keeps the main preloader itself held, so it can go on to show an
// error.
void UIController::OnApplicationStartupFailed() {
    CheckIsSetupCompleted();
    _mainPreloaderView->HideLoading();
}

void UIController::OnApplicationStarted() {
    CheckIsSetupCompleted();
    // The flag is set before the check throws, so the first call passes and each later one fails
    // until disposal resets it.
    if (std::exchange(_isApplicationStarted, true)) {
        throw InvalidOperationException("Repeated call OnApplicationStarted");
    }
    _mainPreloaderView->HideLoading();
    HideMainPreloader(this, GetReason());
}

void UIController::setCurrentScreen(Screen screen) {
    // The new value is stored before the event is raised, so a listener that reads currentScreen
    // sees the new screen. Setting the same screen again raises nothing.
    if (std::exchange(_currentScreen, screen) != screen) {
        ScreenChanged.Raise(screen);
    }
}

// Preloaders

bool UIController::isPreloaderActive() const {
    // A running hide still counts. With one preloader, hiding it empties _preloaders at once, yet
    // this stays true until OnHidePreloaderDidComplete takes its entry out of the callback map.
    return !_preloaders.IsEmpty() || !_preloadersHideCallback.empty();
}

// Adds a hold and shows the view when that hold changes its state. If the view is already held,
// the caller is answered with success at once and does not wait for a show animation that may
// still be running.
void UIController::ShowPreloader(const Ref<IPreloaderView>& preloaderView, const HoldKey& owner,
                                 std::string_view reason, PreloaderDidComplete showDidComplete) {
    const Ref<IPreloaderView> view = Require(preloaderView, "preloaderView");
    if (_preloaders.EnableWithCapture(view, owner, reason)) {
        // The view forgets a hide that it is in the middle of, so its owner is answered from here.
        const auto overtakenHide = _preloadersHideCallback.extract(view);
        // The overtaken entry has left the map by now, so a late completion of the old hide cannot
        // answer its owner twice.
        view->Show(showDidComplete.Pinned());
        if (overtakenHide) {
            overtakenHide.mapped()(PreloaderResult::Success(view));
        }
    } else {
        showDidComplete(PreloaderResult::Success(view));
    }
    AnnouncePreloaderState();
}

void UIController::HidePreloader(const Ref<IPreloaderView>& preloaderView, const HoldKey& owner,
                                 std::string_view reason, bool ignoreCount, PreloaderDidComplete actionDidComplete) {
    const Ref<IPreloaderView> view = Require(preloaderView, "preloaderView");
    // Nothing to hide yet, for example because another owner still holds the view. The caller is
    // told of success although the preloader may remain on screen.
    if (!_preloaders.DisableWithCapture(view, owner, reason, ignoreCount)) {
        actionDidComplete(PreloaderResult::Success(view));
        return;
    }
    // Done before the hide begins, so the cleanup runs while the preloader is still up.
    with().cleanupController.CleanupIfRequested();
    // The entry must be in place before Hide is called, because a view that finishes within the
    // call looks it up straight away. It also keeps isPreloaderActive true, which is why no
    // announcement is needed here.
    _preloadersHideCallback[view] = actionDidComplete.Pinned();
    view->Hide(Bind<&UIController::OnHidePreloaderDidComplete>(this));
}

void UIController::OnHidePreloaderDidComplete(const PreloaderResult& result) {
    // Taking the entry out before calling it back leaves the map consistent if the callback shows
    // or hides the same view again.
    const auto hide = _preloadersHideCallback.extract(result.value());
    if (!hide) {
        LogError("Call hide did completed for preloader, which is not in dictionary");
        return;
    }
    hide.mapped()(result);
    // Announced after the callback. If the callback shows another preloader, the state goes from
    // active to active and listeners see no brief gap between the two.
    AnnouncePreloaderState();
}

// Raises the event on a change of the overall state, not for each view. Showing A and then B
// raises it once, at A; hiding both raises it once more, when the last hide completes.
void UIController::AnnouncePreloaderState() {
    if (std::exchange(_wasPreloaderActive, isPreloaderActive()) != isPreloaderActive()) {
        PreloaderStateChanged.Raise();
    }
}

// The location screen

bool UIController::IsScreenElementsShown(ScreenUIElementType types) const {
    return _groups.AreShown(types);
}

void UIController::ShowHideLocationScreenElements(ScreenUIElementType screenElementType, bool show,
                                                  const HoldKey& owner, std::string_view reason, bool ignoreCount,
                                                  DidComplete onComplete) {
    // Hold records the request and tells whether the group has to move. When it does not, the
    // caller completes at once and ScreenElementsSettled is not raised.
    if (_groups.Hold(screenElementType, show, owner, reason, ignoreCount)) {
        _groups.Animate(screenElementType, [self = Self(this), onComplete = onComplete.Pinned()](const Result& result) {
            // An interrupted animation has not brought the elements to rest, so it does not count
            // as settled. The caller still gets the result, including the interruption.
            if (!ErrorExtension::IsTaskInterrupted(result.error())) {
                self->ScreenElementsSettled.Raise();
            }
            onComplete(result);
        });
    } else {
        onComplete(Result());
    }
}

// Does the same bookkeeping as the animated form but jumps to the end state, so the elements are
// settled before the call returns.
void UIController::ShowHideLocationScreenElementsInstantly(ScreenUIElementType elementType, bool show,
                                                           const HoldKey& owner, std::string_view reason,
                                                           bool ignoreCount) {
    if (_groups.Hold(elementType, show, owner, reason, ignoreCount)) {
        _groups.Snap(elementType, show);
        ScreenElementsSettled.Raise();
    }
}

// An empty option leaves that group alone. With top set to true and bottom empty, only a show task
// for the top group is made and the bottom slot is null.
Ref<ITask> UIController::CreateSetLocationScreenElementsVisibility(const HoldKey& owner,
                                                                   std::optional<bool> isTopVisible,
                                                                   std::optional<bool> isBottomVisible,
                                                                   std::string_view reason) {
    const auto taskFor = [&](ScreenUIElementType type, std::optional<bool> show) {
        return show ? with().taskFactory.CreateShowHideLocationElements(owner, reason, type, *show, false) : nullptr;
    };
    return with().commonTaskFactory.Parallelly(taskFor(ScreenUIElementType::LocationScreenTop, isTopVisible),
                                               taskFor(ScreenUIElementType::LocationScreenBottom, isBottomVisible));
}

void UIController::SetLocationScreenElementsVisibility(const HoldKey& owner, std::optional<bool> isTopVisible,
                                                       std::optional<bool> isBottomVisible, std::string_view reason,
                                                       DidComplete onComplete) {
    // The task can be null, as when neither group is to change, and the caller must still be
    // completed.
    if (Ref<ITask> task = CreateSetLocationScreenElementsVisibility(owner, isTopVisible, isBottomVisible, reason)) {
        ExecuteTask(std::move(task), onComplete.Pinned());
    } else {
        onComplete(Result());
    }
}

std::vector<Ref<UILocationScreenElement>> UIController::GetLocationBottomScreenElements() const {
    return _groups.elementsOf(ScreenUIElementType::LocationScreenBottom);
}

std::vector<Ref<UILocationScreenElement>> UIController::GetLocationTopScreenElements() const {
    return _groups.elementsOf(ScreenUIElementType::LocationScreenTop);
}

void UIController::DisableLocationScreenTopElementsInteraction(const HoldKey& owner, std::string_view reason) {
    // Goes by the recorded hold, so the HUD is touched when the hold changes the state and not on
    // each call.
    if (_locationScreenHolds.EnableWithCapture(kTopInteractionOff, owner, reason)) {
        hud().SetTopElementsInteractable(false);
    }
}

void UIController::EnableLocationScreenTopElementsInteraction(const HoldKey& owner, std::string_view reason,
                                                              bool ignoreCount) {
    if (_locationScreenHolds.DisableWithCapture(kTopInteractionOff, owner, reason, ignoreCount)) {
        hud().SetTopElementsInteractable(true);
    }
}

void UIController::HideLocationShadowsCover(const HoldKey& owner, std::string_view reason) {
    // The hold is recorded before the shadows are looked up. A HUD without shadows therefore still
    // keeps its holds and releases in balance.
    if (_locationScreenHolds.EnableWithCapture(kShadowsHidden, owner, reason) && hud().shadows()) {
        hud().shadows()->SetActive(false);
    }
}

void UIController::ShowLocationShadowsCover(const HoldKey& owner, std::string_view reason, bool ignoreCount) {
    if (_locationScreenHolds.DisableWithCapture(kShadowsHidden, owner, reason, ignoreCount) && hud().shadows()) {
        hud().shadows()->SetActive(true);
    }
}

void UIController::SetActionsShowed(bool actionsShowed) {
    // Before SetupUI the request is dropped. It is not remembered for the view that comes later.
    if (_uiView) {
        hud().SetActionsShowed(actionsShowed);
    }
}

// Covers

void UIController::AddCoverState(const HoldKey& key, CoverMode coverMode, std::string_view reason) {
    if (coverMode == CoverMode::None) {
        ThrowInvalidEnum("coverMode", coverMode);
    }
    // One key can have one state. To change its mode, the owner removes the state and adds it
    // again, which also makes it the newest.
    if (std::any_of(_coverStates.begin(), _coverStates.end(), [&](const auto& state) { return state.first == key; })) {
        throw ArgumentException("The key has a cover state already.", "key");
    }
    const bool isFirst = _coverStates.empty();
    // The first state has no cover to take away, so its sequence begins with the show. A later one
    // has to fade out the current cover first, and false marks that another cover follows.
    Ref<ITask> hide = isFirst ? nullptr : with().taskFactory.CreateHideCoverTask(hud().cover(), reason, false);
    _coverStates.emplace_back(key, coverMode);
    if (isFirst) {
        // Input is blocked once for the whole run of states, from the first one added to the last
        // one removed, however many lie between.
        with().inputController.DisableInteraction(this, kCoverInputReason);
    }
    SetupCoverTask(std::move(hide), reason);
}

void UIController::RemoveCoverState(const HoldKey& key, std::string_view reason) {
    // Made before the erase, so the size still counts the state that is leaving. With states A and
    // B the flag is false, as A's cover comes back; with A alone it is true, as no cover follows.
    Ref<ITask> hide = with().taskFactory.CreateHideCoverTask(hud().cover(), reason, _coverStates.size() == 1);
    // A key without a state erases nothing, and input is then left as it was.
    if (std::erase_if(_coverStates, [&](const auto& state) { return state.first == key; }) && _coverStates.empty()) {
        with().inputController.EnableInteraction(this, kCoverInputReason);
    }
    SetupCoverTask(std::move(hide), reason);
}

// A switch that is cut short gives its groups back at once: a show that is interrupted releases them before the next
// hide has even begun to fade, and an interrupted hide at its end. While a cover state remains, the HUD under it would
// then be in reach for as long as the next hide fades, so the groups stay hidden until it is over, where a switch that
// runs its course would give them back too.
void UIController::SetupCoverTask(Ref<ITask> hide, std::string_view reason) {
    const Ref<ITaskSequence> sequence = with().commonTaskFactory.Sequence({std::move(hide)});
    if (!_coverStates.empty()) {
        if (_coverTask.isExecuting()) {
            // The hold must be taken before the interrupt below, since the interrupted switch lets
            // go of the groups at that moment.
            HoldCoveredGroups();
        }
        // The release sits between the hide and the show, so the groups are let go after the old
        // cover has faded.
        sequence->Add(with().commonTaskFactory.CreateCall(Bind<&UIController::ReleaseCoveredGroups>(this)));
        // The newest state decides the mode. With A and then B added, B's mode is shown; once B is
        // removed, A is last again and its mode returns.
        sequence->Add(with().taskFactory.CreateShowCoverTask(hud().cover(), reason, _coverStates.back().second));
    }
    _coverTask.Interrupt();
    if (_coverStates.empty()) {
        // With no state left, no release step was added to the sequence, so a hold from an earlier
        // switch is given up here.
        ReleaseCoveredGroups();
    }
    // Stored before it is executed, so a cover change made during Execute finds this sequence and
    // can interrupt it.
    _coverTask = sequence;
    sequence->Execute(Bind<&UIController::OnCoverTaskComplete>(this));
}

void UIController::HoldCoveredGroups() {
    for (const ScreenUIElementType type : kGroups) {
        // A group is taken over only if the cover hides it now, and only if this hold is not there
        // yet. Several switches cut short in a row thus leave a single hold.
        if (_groups.IsHiddenBy(type, hud().cover()) && !_groups.IsHiddenBy(type, kCoverSwitch)) {
            ShowHideLocationScreenElements(type, false, kCoverSwitch, GetReason(), false, nullptr);
        }
    }
}

void UIController::ReleaseCoveredGroups() {
    for (const ScreenUIElementType type : kGroups) {
        // The check makes a second release harmless, which matters because the sequence, its
        // completion and an emptied state list can each call this.
        if (_groups.IsHiddenBy(type, kCoverSwitch)) {
            ShowHideLocationScreenElements(type, true, kCoverSwitch, GetReason(), true, nullptr);
        }
    }
}

void UIController::OnCoverTaskComplete(const TaskResult& result) {
    // A sequence that failed or was cancelled may have stopped before its own release step. After
    // an interrupt the groups are left alone, because the switch that follows decides when to let
    // them go.
    if (!result.isInterrupted()) {
        ReleaseCoveredGroups();
    }
    if (result.error() && !result.isInterrupted() && !ErrorExtension::IsUserCancelled(result.error())) {
        LogError(Concat("Cover Task failed: ", result));
    }
}

void UIController::ShowFillCover() {
    _uiView->fillCover()->setEnabled(true);
}

void UIController::HideFillCover() {
    _uiView->fillCover()->setEnabled(false);
    // The holes go with the cover, so the next ShowFillCover starts whole and callers add their
    // holes again.
    ClearFillCoverHoles();
}

void UIController::AddFillCoverHole(const Rect& rect, bool isBlockRaycasts, float cornerRadius) {
    _uiView->fillCover()->AddHole(rect, isBlockRaycasts, cornerRadius);
}

void UIController::ClearFillCoverHoles() {
    _uiView->fillCover()->Clear();
}

// Tasks

Ref<ITask> UIController::CreateTranslate() {
    return with().taskFactory.CreateTranslate();
}

Ref<ITask> UIController::CreateShowGameTask(const Asset& asset, Ref<IGameParams> gameParams) {
    return with().taskFactory.CreateShowGameTask(asset, std::move(gameParams));
}

Ref<ITask> UIController::CreateShowLocationTask() {
    return with().taskFactory.CreateShowLocationTask();
}

Ref<ITask> UIController::CreateShowLocationTime(Ref<ILocationInfo> locationInfo) {
    return with().taskFactory.Create<IShowLocationTimeTask>(Require(std::move(locationInfo), "locationInfo"));
}

Ref<ITask> UIController::CreateShowChapterTitle(Ref<IChapter> chapter) {
    return with().taskFactory.Create<IShowChapterTitleTask>(Require(std::move(chapter), "chapter"));
}

Ref<ITask> UIController::CreateShowNewMissionHint(Ref<IMission> mission, Ref<IChapter> chapter) {
    // Both are checked before missionHint is called, so a missing argument does not lead to the
    // hint being created.
    Require(mission, "mission");
    Require(chapter, "chapter");
    return with().taskFactory.Create<IShowNewMissionHintTask>(missionHint(), std::move(mission), std::move(chapter));
}

// Starts empty for the caller to fill. It is made directly, so unlike the methods around it this
// one works before Setup.
Ref<ITaskSequence> UIController::CreateShowMissionSequence() {
    return Make<TaskSequence>();
}

Ref<ITask> UIController::CreateShowStarsPopupWindow() {
    return with().taskFactory.CreateShowStarsPopupWindow(
        WindowOnce(_starsPopupWindow, with().windowController, "Prefabs/UI/Windows/Stars/StarsPopupWindow"));
}

Ref<IShowLaunchScreenTask> UIController::CreateShowInvestigationLaunchScreen(Ref<IComics> comics) {
    return with().taskFactory.Create<IShowInvestigationLaunchScreenTask>(std::move(comics));
}

Ref<IShowLaunchScreenTask> UIController::CreateShowLocationLaunchScreen(Ref<IComics> comics) {
    return with().taskFactory.Create<IShowLocationLaunchScreenTask>(std::move(comics));
}

Ref<ITask> UIController::CreateShowMainLaunchScreen() {
    return with().taskFactory.Create<IShowMainLaunchScreenTask>();
}

Ref<ITask> UIController::CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState requireState) {
    return with().taskFactory.Create<IWaitForMainLaunchScreenShowStateTask>(requireState);
}

Ref<ITask> UIController::CreateShowMainPreloaderError(std::string message, bool showRetry, AlertIconType iconType) {
    return with().taskFactory.Create<IShowMainPreloaderErrorTask>(
        _mainPreloaderView, RequireNotEmpty(std::move(message), "message"), showRetry, iconType);
}

Ref<ICanBeReadyTask> UIController::CreateShowGameTitlePreloaderTask(bool skipShowAnimation, float idleDelaySeconds,
                                                                    Action showDidComplete) {
    return with().taskFactory.Create<IShowGameTitlePreloaderTask>(skipShowAnimation, idleDelaySeconds,
                                                                  std::move(showDidComplete));
}

// The views stay, for the tasks that are interrupted after this controller has gone.
void UIController::DoManagedDispose() {
    // Listeners go first, so nothing that the interrupt or the clearing below sets off can reach
    // them.
    ScreenChanged.Clear();
    PreloaderStateChanged.Clear();
    Ready.Clear();
    ScreenElementsSettled.Clear();
    _coverTask.Interrupt();
    // Waiting owners are dropped without an answer: a hide still running at this point does not
    // call them back.
    _preloadersHideCallback.clear();
    _preloaders.Clear();
    _locationScreenHolds.Clear();
    _groups.Clear();
    _isApplicationStarted = false;
}

const UIController::Collaborators& UIController::with() const {
    if (!_collaborators) {
        // Throws while Setup has not completed, which keeps the dereference below from reaching an
        // empty optional.
        CheckIsSetupCompleted();
    }
    return *_collaborators;
}

Ref<Camera> UIController::videoCamera() const {
    return _uiView ? _uiView->videoCamera() : nullptr;
}

void UIController::ShowVideoCover() {
    if (_uiView) {
        _uiView->videoCover()->Show();
    }
}

void UIController::HideVideoCover() {
    if (_uiView) {
        _uiView->videoCover()->Hide();
    }
}

Ref<ITask> UIController::CreateLoadBehindLaunchScreen(Ref<ITask> load, Action showPreloader) {
    // The namespace is spelled out because the member of the same name hides the free function
    // inside this class.
    return calverin::CreateLoadBehindLaunchScreen(*this, with().commonTaskFactory, std::move(load),
                                                  std::move(showPreloader));
}

bool UIController::hasBlackPreloader() const {
    return _uiView && _uiView->blackPreloader();
}

// Needs SetupUI to have run, as the view is dereferenced without a check. Methods that may be
// called earlier test _uiView first.
LocationScreenUIView& UIController::hud() const {
    return *_uiView->locationScreen()->uiView();
}

// Creates the hint on first use and keeps it. PreparePopups calls this early, so the prefab is
// already loaded when a mission hint is asked for.
const Ref<UIHint>& UIController::missionHint() {
    if (!_missionHint) {
        _missionHint =
            with().hintController.CreateHint<UIHint>(Asset::Prefab("Prefabs/UI/Hint/Mission/NewMissionHint", true));
    }
    return _missionHint;
}

}  // namespace calverin
