/*
 * Builds the by-name calls of the controller's interface on top of its virtual ones, and keeps no
 * state of its own. A preloader call looks up its view anew, warns and returns false if there is
 * none, and otherwise passes the owner, reason and callback on to ShowPreloader or HidePreloader.
 * A HUD call fixes the group and the direction and ends in ShowHideLocationScreenElements or its
 * instant twin.
 */
#include "ui/framework/controller/ui_controller.h"

#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

constexpr ScreenUIElementType kTopGroup = ScreenUIElementType::LocationScreenTop;
constexpr ScreenUIElementType kBottomGroup = ScreenUIElementType::LocationScreenBottom;

// The getter's type decides which preloader comes back. Before the root is set up there is nothing
// to ask, and the result is null, just as for a root without that preloader.
template <class Preloader>
Ref<Preloader> PreloaderOf(const IUIController& ui, const Ref<Preloader>& (UserInterfaceView::*getter)() const) {
    const Ref<UserInterfaceView> view = ui.uiView();
    return view ? (*view.*getter)() : nullptr;
}

bool CheckPreloaderFound(const Ref<IPreloaderView>& view, std::string_view caller) {
    if (!view) {
        LogUtil::Warn(Concat(caller, " failed. Required view not found"), "UIController", caller);
    }
    return static_cast<bool>(view);
}

// As a default argument, `caller` takes the name of the function that calls this one, so the
// warning names ShowBlackPreloader, say, and not this helper. True means that the request was
// passed on, not that the view is already visible.
bool ShowIfFound(IUIController& ui, const Ref<IPreloaderView>& view, const HoldKey& owner, std::string_view reason,
                 PreloaderDidComplete onComplete = nullptr, std::string_view caller = __builtin_FUNCTION()) {
    if (!CheckPreloaderFound(view, caller)) {
        return false;
    }
    ui.ShowPreloader(view, owner, reason, std::move(onComplete));
    return true;
}

// Returns true even if the owner held nothing, as HidePreloader reports nothing back.
bool HideIfFound(IUIController& ui, const Ref<IPreloaderView>& view, const HoldKey& owner, std::string_view reason,
                 bool ignoreCount, PreloaderDidComplete onComplete = nullptr,
                 std::string_view caller = __builtin_FUNCTION()) {
    if (!CheckPreloaderFound(view, caller)) {
        return false;
    }
    ui.HidePreloader(view, owner, reason, ignoreCount, std::move(onComplete));
    return true;
}

}  // namespace

bool IUIController::ShowLevelPreloader(const Object* owner, std::string_view reason, LevelPreloaderState state,
                                       PreloaderDidComplete showDidComplete) {
    const Ref<ILevelPreloaderView> view = PreloaderOf(*this, &UserInterfaceView::levelPreloader);
    if (view) {
        // A clash of states is only logged: the newest state wins, also for the owners who opened
        // the preloader with another one.
        if (view->isShowed() && view->currentState() != state) {
            LogUtil::Error(Concat("Show opened preloader with other state. Owner: ", owner), "UIController");
        }
        // Set before the show request, so the view already has its state when it is asked to
        // appear.
        view->setCurrentState(state);
    }
    return ShowIfFound(*this, view, owner, reason, std::move(showDidComplete));
}

bool IUIController::HideLevelPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount,
                                       PreloaderDidComplete actionDidComplete) {
    return HideIfFound(*this, PreloaderOf(*this, &UserInterfaceView::levelPreloader), owner, reason, ignoreCount,
                       std::move(actionDidComplete));
}

bool IUIController::ShowMainPreloader(const HoldKey& owner, std::string_view reason) {
    // Asks the controller for this view instead of going through the root, which is empty before
    // SetupUI.
    return ShowIfFound(*this, mainPreloaderView(), owner, reason);
}

bool IUIController::HideMainPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount) {
    return HideIfFound(*this, mainPreloaderView(), owner, reason, ignoreCount);
}

bool IUIController::ShowMainTempPreloader(const HoldKey& owner, std::string_view reason) {
    return ShowIfFound(*this, PreloaderOf(*this, &UserInterfaceView::mainPreloaderTemp), owner, reason);
}

bool IUIController::HideMainTempPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount) {
    return HideIfFound(*this, PreloaderOf(*this, &UserInterfaceView::mainPreloaderTemp), owner, reason, ignoreCount);
}

bool IUIController::ShowBlackPreloader(const HoldKey& owner, std::string_view reason,
                                       PreloaderDidComplete showDidComplete) {
    return ShowIfFound(*this, PreloaderOf(*this, &UserInterfaceView::blackPreloader), owner, reason,
                       std::move(showDidComplete));
}

bool IUIController::HideBlackPreloader(const HoldKey& owner, std::string_view reason, bool ignoreCount,
                                       PreloaderDidComplete hideDidComplete) {
    return HideIfFound(*this, PreloaderOf(*this, &UserInterfaceView::blackPreloader), owner, reason, ignoreCount,
                       std::move(hideDidComplete));
}

IBlackPreloaderView& IUIController::GetRequiredBlackPreloader() const {
    const Ref<IBlackPreloaderView> view = PreloaderOf(*this, &UserInterfaceView::blackPreloader);
    if (!view) {
        // The flag in the message tells the two causes apart: false means that there is no root,
        // true that the root has no black preloader.
        throw InvalidOperationException(Concat("Required black preloader not found (", uiView() != nullptr, ")"));
    }
    // The reference does not keep the preloader alive, as the local Ref ends here, so callers
    // should not store it.
    return *view;
}

// Only sets the flag and shows nothing. Without the view it throws, where ShowBlackPreloader would
// warn and return false.
void IUIController::SkipBlackPreloaderFadeInAnimation() {
    GetRequiredBlackPreloader().setIsSkipFadeInAnimation(true);
}

void IUIController::HideLocationScreenTopElements(const HoldKey& owner, std::string_view reason,
                                                  DidComplete onComplete) {
    // The false before the callback is `ignoreCount`, which matters only when a hold is released.
    ShowHideLocationScreenElements(kTopGroup, false, owner, reason, false, std::move(onComplete));
}

void IUIController::HideLocationScreenBottomElements(const HoldKey& owner, std::string_view reason,
                                                     DidComplete onComplete) {
    ShowHideLocationScreenElements(kBottomGroup, false, owner, reason, false, std::move(onComplete));
}

// Takes two separate holds, so the owner can later release the top group and keep the bottom one
// hidden.
void IUIController::HideLocationScreenElements(const HoldKey& owner, std::string_view reason) {
    HideLocationScreenTopElements(owner, reason);
    HideLocationScreenBottomElements(owner, reason);
}

// Releases a hold, so the group appears only when no other is left. An owner that hid it twice
// still hides it after one call, but with `ignoreCount` that one call drops both holds.
void IUIController::ShowLocationScreenTopElements(const HoldKey& owner, std::string_view reason, bool ignoreCount,
                                                  DidComplete onComplete) {
    ShowHideLocationScreenElements(kTopGroup, true, owner, reason, ignoreCount, std::move(onComplete));
}

void IUIController::ShowLocationScreenBottomElements(const HoldKey& owner, std::string_view reason, bool ignoreCount,
                                                     DidComplete onComplete) {
    ShowHideLocationScreenElements(kBottomGroup, true, owner, reason, ignoreCount, std::move(onComplete));
}

// Also fits an owner that hid just one of the groups, since the other release then changes
// nothing.
void IUIController::ShowLocationScreenElements(const HoldKey& owner, std::string_view reason, bool ignoreCount) {
    ShowLocationScreenTopElements(owner, reason, ignoreCount);
    ShowLocationScreenBottomElements(owner, reason, ignoreCount);
}

// Takes no callback, unlike the animated call, because there is no motion to wait for.
void IUIController::HideLocationScreenTopElementsInstantly(const HoldKey& owner, std::string_view reason) {
    ShowHideLocationScreenElementsInstantly(kTopGroup, false, owner, reason, false);
}

void IUIController::HideLocationScreenBottomElementsInstantly(const HoldKey& owner, std::string_view reason) {
    ShowHideLocationScreenElementsInstantly(kBottomGroup, false, owner, reason, false);
}

void IUIController::HideLocationScreenElementsInstantly(const HoldKey& owner, std::string_view reason) {
    HideLocationScreenTopElementsInstantly(owner, reason);
    HideLocationScreenBottomElementsInstantly(owner, reason);
}

void IUIController::ShowLocationScreenTopElementsInstantly(const HoldKey& owner, std::string_view reason,
                                                           bool ignoreCount) {
    ShowHideLocationScreenElementsInstantly(kTopGroup, true, owner, reason, ignoreCount);
}

void IUIController::ShowLocationScreenBottomElementsInstantly(const HoldKey& owner, std::string_view reason,
                                                              bool ignoreCount) {
    ShowHideLocationScreenElementsInstantly(kBottomGroup, true, owner, reason, ignoreCount);
}

// Counts are kept for each group: if the owner holds the top twice and the bottom once, one call
// without `ignoreCount` releases the bottom and leaves the top hidden.
void IUIController::ShowLocationScreenElementsInstantly(const HoldKey& owner, std::string_view reason,
                                                        bool ignoreCount) {
    ShowLocationScreenTopElementsInstantly(owner, reason, ignoreCount);
    ShowLocationScreenBottomElementsInstantly(owner, reason, ignoreCount);
}

}  // namespace calverin
