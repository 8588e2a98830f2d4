// The owner of the user interface's root: the current screen, the preloaders, the HUD's two groups and the covers.
//
// Whatever is shown or hidden for an `owner` stays so until every owner has released it as often as it asked, or once
// with `ignoreCount`. Releasing what one does not hold changes nothing. A callback always gets an answer: at once,
// when the call changed nothing. `reason` is for the log, and must not be empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "core/feature/controller.h"
#include "core/tasks/composite_task.h"
#include "ui/framework/controller/cover_switcher.h"
#include "ui/framework/controller/ui_animation_context.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/lists/data_context.h"
#include "ui/framework/views/preloader_types.h"
#include "ui/framework/windows/alert_option.h"
#include "ui/framework/windows/popup_owner.h"

namespace calverin {

class Asset;
class IBlackPreloaderView;
class ICanBeReadyTask;
class IChapter;
class IComics;
class IGameParams;
class ILocationInfo;
class IMainLaunchScreenView;
class IMainPreloaderView;
class IMission;
class IShowLaunchScreenTask;
class UILocationScreenElement;
class UserInterfaceView;

class IUIController : public virtual IController,
                      public virtual IUICoverSwitcher,
                      public virtual IGoalRendererContext,
                      public virtual IDataContext,
                      public virtual IPopupOwner {
public:
    Event<Screen> ScreenChanged;
    /// Raised when `isPreloaderActive` flips.
    Event<> PreloaderStateChanged;
    /// Raised once, at the end of `SetupUI`.
    Event<UserInterfaceView&> Ready;
    /// Raised when a group of the HUD has come to rest where its holds want it, shown or hidden: at the end of its
    /// motion, or at once when it is put there instantly. Not for a motion that another cuts short.
    Event<> ScreenElementsSettled;

    virtual Screen currentScreen() const = 0;
    virtual void setCurrentScreen(Screen screen) = 0;

    /// Empty before `SetupUI`.
    virtual Ref<UserInterfaceView> uiView() const = 0;
    virtual Ref<IMainPreloaderView> mainPreloaderView() const = 0;
    /// Empty once the launch screen has been hidden.
    virtual Ref<IMainLaunchScreenView> mainLaunchScreenView() const = 0;

    // Start-up. The main preloader is held from the controller's set-up until `OnApplicationStarted`. A root that
    // is set up before that waits, with its HUD hidden, for the launch screen to go.

    virtual void SetupUI(Ref<UserInterfaceView> userInterfaceView) = 0;
    virtual void OnApplicationStartup() = 0;
    virtual void OnApplicationStartupFailed() = 0;
    virtual void OnApplicationStarted() = 0;

    // Preloaders.

    /// While any is held or still going away.
    virtual bool isPreloaderActive() const = 0;
    virtual void ShowPreloader(const Ref<IPreloaderView>& preloaderView, const HoldKey& owner, std::string_view reason,
                               PreloaderDidComplete showDidComplete = nullptr) = 0;
    virtual void HidePreloader(const Ref<IPreloaderView>& preloaderView, const HoldKey& owner, std::string_view reason,
                               bool ignoreCount = false, PreloaderDidComplete actionDidComplete = nullptr) = 0;

    // The same by name. Where the view is missing they warn, return false, and do not call back.

    bool ShowLevelPreloader(const Object* owner, std::string_view reason, LevelPreloaderState state,
                            PreloaderDidComplete showDidComplete = nullptr);
    bool HideLevelPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount = false,
                            PreloaderDidComplete actionDidComplete = nullptr);
    bool ShowMainPreloader(const HoldKey& owner, std::string_view reason);
    bool HideMainPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount = false);
    bool ShowMainTempPreloader(const HoldKey& owner, std::string_view reason);
    bool HideMainTempPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount = false);
    bool ShowBlackPreloader(const HoldKey& owner, std::string_view reason,
                            PreloaderDidComplete showDidComplete = nullptr);
    bool HideBlackPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount = false,
                            PreloaderDidComplete hideDidComplete = nullptr);
    /// These two throw where there is no black preloader.
    IBlackPreloaderView& GetRequiredBlackPreloader() const;
    void SkipBlackPreloaderFadeInAnimation();

    // The HUD's groups: an owner holds a group hidden.

    /// Whether every group in `types` is neither hidden nor moving.
    virtual bool IsScreenElementsShown(ScreenUIElementType types) const = 0;
    virtual void ShowHideLocationScreenElements(ScreenUIElementType screenElementType, bool show, const HoldKey& owner,
                                                std::string_view reason, bool ignoreCount = false,
                                                DidComplete onComplete = nullptr) = 0;
    virtual void ShowHideLocationScreenElementsInstantly(ScreenUIElementType elementType, bool show,
                                                         const HoldKey& owner, std::string_view reason,
                                                         bool ignoreCount = false) = 0;
    /// A group without a value is left alone; with neither there is no task.
    virtual Ref<ITask> CreateSetLocationScreenElementsVisibility(const HoldKey& owner, std::optional<bool> isTopVisible,
                                                                 std::optional<bool> isBottomVisible,
                                                                 std::string_view reason) = 0;
    virtual void SetLocationScreenElementsVisibility(const HoldKey& owner, std::optional<bool> isTopVisible,
                                                     std::optional<bool> isBottomVisible, std::string_view reason,
                                                     DidComplete onComplete = nullptr) = 0;
    virtual std::vector<Ref<UILocationScreenElement>> GetLocationBottomScreenElements() const = 0;
    virtual std::vector<Ref<UILocationScreenElement>> GetLocationTopScreenElements() const = 0;

    // The same by name. Those for both groups take the top one first.

    void HideLocationScreenTopElements(const HoldKey& owner, std::string_view reason, DidComplete onComplete = nullptr);
    void HideLocationScreenBottomElements(const HoldKey& owner, std::string_view reason,
                                          DidComplete onComplete = nullptr);
    void HideLocationScreenElements(const HoldKey& owner, std::string_view reason);
    void ShowLocationScreenTopElements(const HoldKey& owner, std::string_view reason, bool ignoreCount = false,
                                       DidComplete onComplete = nullptr);
    void ShowLocationScreenBottomElements(const HoldKey& owner, std::string_view reason, bool ignoreCount = false,
                                          DidComplete onComplete = nullptr);
    void ShowLocationScreenElements(const HoldKey& owner, std::string_view reason, bool ignoreCount = false);
    void HideLocationScreenTopElementsInstantly(const HoldKey& owner, std::string_view reason);
    void HideLocationScreenBottomElementsInstantly(const HoldKey& owner, std::string_view reason);
    void HideLocationScreenElementsInstantly(const HoldKey& owner, std::string_view reason);
    void ShowLocationScreenTopElementsInstantly(const HoldKey& owner, std::string_view reason,
                                                bool ignoreCount = false);
    void ShowLocationScreenBottomElementsInstantly(const HoldKey& owner, std::string_view reason,
                                                   bool ignoreCount = false);
    void ShowLocationScreenElementsInstantly(const HoldKey& owner, std::string_view reason, bool ignoreCount = false);

    // The rest of the location screen.

    virtual void DisableLocationScreenTopElementsInteraction(const HoldKey& owner, std::string_view reason) = 0;
    virtual void EnableLocationScreenTopElementsInteraction(const HoldKey& owner, std::string_view reason,
                                                            bool ignoreCount = false) = 0;
    virtual void HideLocationShadowsCover(const HoldKey& owner, std::string_view reason) = 0;
    virtual void ShowLocationShadowsCover(const HoldKey& owner, std::string_view reason, bool ignoreCount = false) = 0;
    /// Whether the player has seen the notebook's actions, which takes the mark off its button.
    virtual void SetActionsShowed(bool actionsShowed) = 0;

    // The full-screen fill with highlight holes. Hiding it clears them.

    virtual void ShowFillCover() = 0;
    virtual void HideFillCover() = 0;
    virtual void AddFillCoverHole(const Rect& rect, bool isBlockRaycasts, float cornerRadius) = 0;
    /// A hole that lets touches through.
    void AddFillCoverHole(const Rect& rect, float cornerRadius) { AddFillCoverHole(rect, false, cornerRadius); }
    virtual void ClearFillCoverHoles() = 0;

    // Tasks.

    virtual Ref<ITask> CreateTranslate() = 0;
    /// `asset` is the level's background.
    virtual Ref<ITask> CreateShowGameTask(const Asset& asset, Ref<IGameParams> gameParams) = 0;
    virtual Ref<ITask> CreateShowLocationTask() = 0;
    virtual Ref<ITask> CreateShowLocationTime(Ref<ILocationInfo> locationInfo) = 0;
    virtual Ref<ITask> CreateShowChapterTitle(Ref<IChapter> chapter) = 0;
    virtual Ref<ITask> CreateShowNewMissionHint(Ref<IMission> mission, Ref<IChapter> chapter) = 0;
    virtual Ref<ITaskSequence> CreateShowMissionSequence() = 0;
    virtual Ref<ITask> CreateShowStarsPopupWindow() = 0;
    virtual Ref<IShowLaunchScreenTask> CreateShowInvestigationLaunchScreen(Ref<IComics> comics) = 0;
    virtual Ref<IShowLaunchScreenTask> CreateShowLocationLaunchScreen(Ref<IComics> comics) = 0;
    virtual Ref<ITask> CreateShowMainLaunchScreen() = 0;
    virtual Ref<ITask> CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState requireState) = 0;
    /// The task's data is an `AlertOption`.
    virtual Ref<ITask> CreateShowMainPreloaderError(std::string message, bool showRetry, AlertIconType iconType) = 0;
    virtual Ref<ICanBeReadyTask> CreateShowGameTitlePreloaderTask(bool skipShowAnimation, float idleDelaySeconds,
                                                                  Action showDidComplete) = 0;
};

}  // namespace calverin
