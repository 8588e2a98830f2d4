// The UI controller itself. The HUD's buttons and its idle hint, which need the rest of the game, are `LocationHud`'s.
#pragma once

#include <map>
#include <utility>

#include "presentation/video/intro_screen.h"
#include "presentation/video/video_screen.h"
#include "ui/framework/controller/screen_element_groups.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

class IApplicationManager;
class IAudioController;
class ICleanupController;
class ICommonTaskFactory;
class ICoroutineRunner;
class IHintController;
class IInputController;
class IObjectManager;
class IPrefabController;
class ITimeManager;
class LocationScreenUIView;
class UIHint;
class IUIStarsPopupWindow;
class UITaskFactory;

// One object serves as the UI controller, the video screen and the intro screen, so all three work
// on the same view tree. Calls are expected in the order Setup, then SetupUI; the application
// start callbacks also need Setup but may come before or after SetupUI.
class UIController final : public Controller, public IUIController, public IVideoScreen, public IIntroScreen {
public:
    // Both values are passed to the main preloader's ShowLoading in seconds: 5 as the hint timeout
    // and 15 as the hint interval.
    static constexpr int kShowPreloaderHintTimeoutSeconds = 5;
    static constexpr int kShowPreloaderHintIntervalSeconds = 15;

    // Holds references and owns nothing, so everything named here must outlive the controller's
    // use of it. The struct is copied in Setup, and the caller's own instance may go away
    // afterwards.
    struct Collaborators {
        IWindowController& windowController;
        IHintController& hintController;
        IInputController& inputController;
        IAudioController& audioController;
        IPrefabController& prefabController;
        ICleanupController& cleanupController;
        IApplicationManager& applicationManager;
        IObjectManager& objectManager;
        ITimeManager& timeManager;
        ICoroutineRunner& coroutineRunner;
        UITaskFactory& taskFactory;
        ICommonTaskFactory& commonTaskFactory;
        IUIAnimationFactory& uiAnimationFactory;
        /// For the level preloader to take its own collaborators from.
        IDependencyContrainer& container;
    };
    void Setup(const Collaborators& collaborators, Ref<IMainPreloaderView> mainPreloaderView);

    // Throws before Setup, like everything that goes through with().
    IUIAnimationFactory& animationFactory() const override { return with().uiAnimationFactory; }
    // Creates the mission hint ahead of its first use; both values of the flag have the same
    // effect.
    void PreparePopups(bool /*isSoft*/) override { missionHint(); }
    // Throws for CoverMode::None and for a key that already has a state. The newest state decides
    // which cover is seen.
    void AddCoverState(const HoldKey& key, CoverMode coverMode, std::string_view reason) override;
    // Uncovers the state below it, if one is left. Otherwise the cover goes away and input is
    // enabled again.
    void RemoveCoverState(const HoldKey& key, std::string_view reason) override;

    using IUIController::AddFillCoverHole;
    Screen currentScreen() const override { return _currentScreen; }
    void setCurrentScreen(Screen screen) override;
    // Null until SetupUI.
    Ref<UserInterfaceView> uiView() const override { return _uiView; }
    Ref<IMainPreloaderView> mainPreloaderView() const override { return _mainPreloaderView; }
    // Null before the launch screen is created and again after it has been hidden and destroyed,
    // so callers should not keep relying on an earlier result.
    Ref<IMainLaunchScreenView> mainLaunchScreenView() const override { return _mainLaunchScreenView; }
    // Null until SetupUI; the two video cover methods below do nothing in that time.
    Ref<Camera> videoCamera() const override;
    void ShowVideoCover() override;
    void HideVideoCover() override;
    Ref<ITask> CreateLoadBehindLaunchScreen(Ref<ITask> load, Action showPreloader) override;
    bool hasBlackPreloader() const override;

    void SetupUI(Ref<UserInterfaceView> userInterfaceView) override;
    void OnApplicationStartup() override;
    void OnApplicationStartupFailed() override;
    void OnApplicationStarted() override;

    // Stays true while a hide animation runs, not just while a preloader is held.
    bool isPreloaderActive() const override;
    // The callback runs at once if the view is already held. A hide that this show overtakes is
    // answered with success.
    void ShowPreloader(const Ref<IPreloaderView>& preloaderView, const HoldKey& owner, std::string_view reason,
                       PreloaderDidComplete showDidComplete) override;
    // Each call is answered, but the answer does not prove that the view is gone, since other
    // owners may still hold it.
    void HidePreloader(const Ref<IPreloaderView>& preloaderView, const HoldKey& owner, std::string_view reason,
                       bool ignoreCount, PreloaderDidComplete actionDidComplete) override;

    bool IsScreenElementsShown(ScreenUIElementType types) const override;
    // The completion is called even when nothing has to move, and then before this method returns.
    void ShowHideLocationScreenElements(ScreenUIElementType screenElementType, bool show, const HoldKey& owner,
                                        std::string_view reason, bool ignoreCount, DidComplete onComplete) override;
    void ShowHideLocationScreenElementsInstantly(ScreenUIElementType elementType, bool show, const HoldKey& owner,
                                                 std::string_view reason, bool ignoreCount) override;
    // May return null when both options are empty, so the result needs a check before it is
    // executed.
    Ref<ITask> CreateSetLocationScreenElementsVisibility(const HoldKey& owner, std::optional<bool> isTopVisible,
                                                         std::optional<bool> isBottomVisible,
                                                         std::string_view reason) override;
    void SetLocationScreenElementsVisibility(const HoldKey& owner, std::optional<bool> isTopVisible,
                                             std::optional<bool> isBottomVisible, std::string_view reason,
                                             DidComplete onComplete) override;
    std::vector<Ref<UILocationScreenElement>> GetLocationBottomScreenElements() const override;
    std::vector<Ref<UILocationScreenElement>> GetLocationTopScreenElements() const override;

    void DisableLocationScreenTopElementsInteraction(const HoldKey& owner, std::string_view reason) override;
    void EnableLocationScreenTopElementsInteraction(const HoldKey& owner, std::string_view reason,
                                                    bool ignoreCount) override;
    void HideLocationShadowsCover(const HoldKey& owner, std::string_view reason) override;
    void ShowLocationShadowsCover(const HoldKey& owner, std::string_view reason, bool ignoreCount) override;
    void SetActionsShowed(bool actionsShowed) override;

    void ShowFillCover() override;
    void HideFillCover() override;
    void AddFillCoverHole(const Rect& rect, bool isBlockRaycasts, float cornerRadius) override;
    void ClearFillCoverHoles() override;

    Ref<ITask> CreateTranslate() override;
    Ref<ITask> CreateShowGameTask(const Asset& asset, Ref<IGameParams> gameParams) override;
    Ref<ITask> CreateShowLocationTask() override;
    Ref<ITask> CreateShowLocationTime(Ref<ILocationInfo> locationInfo) override;
    Ref<ITask> CreateShowChapterTitle(Ref<IChapter> chapter) override;
    Ref<ITask> CreateShowNewMissionHint(Ref<IMission> mission, Ref<IChapter> chapter) override;
    Ref<ITaskSequence> CreateShowMissionSequence() override;
    Ref<ITask> CreateShowStarsPopupWindow() override;
    Ref<IShowLaunchScreenTask> CreateShowInvestigationLaunchScreen(Ref<IComics> comics) override;
    Ref<IShowLaunchScreenTask> CreateShowLocationLaunchScreen(Ref<IComics> comics) override;
    Ref<ITask> CreateShowMainLaunchScreen() override;
    Ref<ITask> CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState requireState) override;
    Ref<ITask> CreateShowMainPreloaderError(std::string message, bool showRetry, AlertIconType iconType) override;
    Ref<ICanBeReadyTask> CreateShowGameTitlePreloaderTask(bool skipShowAnimation, float idleDelaySeconds,
                                                          Action showDidComplete) override;

private:
    LogSection defaultLogSection() const override { return LogSection::UI; }
    // Interrupts the cover task and drops holds, listeners and waiting callbacks, but keeps the
    // view references and the collaborators.
    void DoManagedDispose() override;

    /// Throws before `Setup`.
    const Collaborators& with() const;
    // Valid only after SetupUI.
    LocationScreenUIView& hud() const;
    const Ref<UIHint>& missionHint();

    void SetupViews();
    void CreateMainLaunchScreen();
    void OnMainLaunchScreenViewShowStateChanged();
    // Passed to each view as its hide completion; the view in the result is the key that finds who
    // is waiting.
    void OnHidePreloaderDidComplete(const ResultOf<Ref<IPreloaderView>>& result);
    // To be called after each change that can make isPreloaderActive differ. It compares with the
    // last announced value, so extra calls do no harm.
    void AnnouncePreloaderState();
    // Expects _coverStates to be updated already, as it reads the newest state from there. A null
    // hide task means there is no cover to take away first.
    void SetupCoverTask(Ref<ITask> hide, std::string_view reason);
    /// Keeps hidden, past the switch that is cut short, the groups that its cover hides.
    void HoldCoveredGroups();
    // Does nothing for a group that the cover switch does not hold, so it can be called at any
    // point of a switch.
    void ReleaseCoveredGroups();
    void OnCoverTaskComplete(const TaskResult& result);

    // Empty until Setup. An optional is needed because the struct consists of references, which
    // cannot be bound later.
    std::optional<Collaborators> _collaborators;
    Ref<UserInterfaceView> _uiView;
    Ref<IMainPreloaderView> _mainPreloaderView;
    Ref<IMainLaunchScreenView> _mainLaunchScreenView;
    // Created on first use by missionHint() and then reused.
    Ref<UIHint> _missionHint;
    Ref<IUIStarsPopupWindow> _starsPopupWindow;
    Screen _currentScreen = Screen::Location;
    // Decides in SetupUI whether the location elements must wait behind the launch screen.
    bool _isApplicationStarted = false;

    // Keyed by view, with the owners that want it shown. A view leaves this set when its hide
    // begins, and it then has an entry in the map below until the hide ends.
    HeldStates _preloaders;
    /// The preloaders whose hide animation is running, each with whoever waits for it.
    std::map<Ref<IPreloaderView>, PreloaderDidComplete> _preloadersHideCallback;
    // The value last announced through PreloaderStateChanged, not the current one.
    bool _wasPreloaderActive = false;

    ScreenElementGroups _groups;
    // Holds for top interaction and shadows, kept apart from the show and hide holds in _groups so
    // that releasing one kind does not affect the other.
    HeldStates _locationScreenHolds;

    /// Oldest first.
    std::vector<std::pair<HoldKey, CoverMode>> _coverStates;
    // The latest cover switch. It is interrupted before a new one is executed, so two switches do
    // not work on the cover together.
    TaskHandle _coverTask;
};

}  // namespace calverin
