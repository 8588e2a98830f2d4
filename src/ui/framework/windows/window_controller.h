// The owner of the modal windows: it makes their views, keeps the stack of those that are open, and builds alerts.
//
// A feature makes each of its windows once (`Controller::WindowOnce`) and shows it with a `ShowWindowTask`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "core/feature/controller.h"
#include "core/injection/container.h"
#include "core/localized_string.h"
#include "resources/resource_variant.h"
#include "ui/framework/controller/cover_switcher.h"
#include "ui/framework/windows/alert_option.h"
#include "ui/framework/windows/popup_controller.h"

namespace calverin {

class Asset;
class IPopupOwner;
class ShowWindowTaskBase;
class UIWindow;

/// All texts are already in the player's language. A caption that is left out is the usual one.
struct AlertParams {
    std::string text;
    std::string title;
    AlertOption availableOptions = AlertOption::Ok;
    std::optional<std::string> okCaption{};
    std::optional<std::string> yesCaption{};
    std::optional<std::string> noCaption{};
    std::optional<std::string> cancelCaption{};
    AlertIconType iconType = AlertIconType::None;
    /// In the world; zero means the middle of the screen.
    Vec3 position{0};
};

class IWindowController : public virtual IPopupBaseController, public virtual IUICoverSwitcher {
public:
    using Caption = std::optional<std::string>;

    /// Raised after every show and close.
    Event<> OpenedWindowsChanged;

    virtual ResourceVariant resourceVariant() const = 0;

    /// From the bottom to the top.
    virtual const std::vector<Ref<UIWindow>>& openedWindows() const = 0;
    bool HasOpenedWindows() const { return !openedWindows().empty(); }
    virtual bool IsWindowOpened(const Ref<UIWindow>& window) const = 0;

    /// An initialised view that is not shown yet. Throws until the UI root is ready.
    template <class TWindow>
    Ref<TWindow> CreateWindow(const Asset& asset) {
        return As<TWindow>(CreateWindow(asset, BoundType::Of<TWindow>()));
    }
    virtual Ref<Object> CreateWindow(const Asset& asset, const BoundType& type) = 0;

    /// Runs a window's task, and hands its failure to the error handler. An open window only earns a warning.
    virtual void ShowWindow(Ref<ITask> showWindowTask) = 0;

    /// These two are for `ShowWindowTask` alone: they only put a view on the stack and take it off.
    virtual void ShowWindow(const Ref<UIWindow>& window) = 0;
    virtual void CloseWindow(const Ref<UIWindow>& window) = 0;

    /// Which showing holds each view, from the moment it puts the view on the stack to its own end, which comes after
    /// the view is off the stack again; for `ShowWindowTask` alone. A release by another showing than the holder does
    /// nothing, and a holder that has ended is none.
    virtual void HoldWindow(const UIWindow& window, ShowWindowTaskBase& showing) = 0;
    virtual void ReleaseWindow(const UIWindow& window, const ShowWindowTaskBase& showing) = 0;
    virtual Ref<ShowWindowTaskBase> WindowHolder(const UIWindow& window) const = 0;

    /// Asks one owner a frame to make its popups.
    virtual Ref<ITask> CreatePrepareWindows(std::vector<Ref<IPopupOwner>> setupList, bool isSoft) = 0;

    // Alerts. The data of each task is the `AlertOption` that the player chose. There is one alert view, so a second
    // alert fails with `WINDOW_IS_OPENED`. Until the UI root is ready, an alert is the main preloader's error display.

    virtual Ref<ITask> CreateShowComplexAlert(const AlertParams& alert) = 0;

    Ref<ITask> CreateShowAlert(std::string text, std::string title, Caption okCaption = {}, bool showClose = false,
                               AlertIconType iconType = AlertIconType::None);
    Ref<ITask> CreateShowOkCancelConfirm(std::string text, std::string title, Caption okCaption = {},
                                         Caption cancelCaption = {}, bool showClose = false,
                                         AlertIconType iconType = AlertIconType::None);
    Ref<ITask> CreateShowYesNoConfirm(std::string text, std::string title, Caption yesCaption = {},
                                      Caption noCaption = {}, bool showClose = false,
                                      AlertIconType iconType = AlertIconType::None, Vec3 position = Vec3(0));
    Ref<ITask> CreateShowYesNoCancelConfirm(std::string text, std::string title, Caption yesCaption = {},
                                            Caption noCaption = {}, Caption cancelCaption = {}, bool showClose = false,
                                            AlertIconType iconType = AlertIconType::None);
    /// Without buttons, only interrupting the task closes the alert.
    Ref<ITask> CreateShowErrorAlert(std::string text, bool showButtons = true,
                                    AlertIconType iconType = AlertIconType::None);
    Ref<ITask> CreateShowErrorAlert(const Ref<Error>& error, bool showButtons = true);
    Ref<ITask> CreateShowCheckConnectionAlert(std::string text);

    // These show at once, and only log a failure.

    virtual void ShowAlert(std::string text, std::string title, Caption okCaption = {}, bool showCloseButton = false,
                           AlertIconType iconType = AlertIconType::None) = 0;
    /// Without a title, under the usual one for information.
    void ShowAlert(const ILocalizedString& text, const ILocalizedString* title = nullptr,
                   const ILocalizedString* okCaption = nullptr, bool showClose = false);
    virtual void ShowErrorAlert(std::string text, bool showButtons = true,
                                AlertIconType iconType = AlertIconType::None) = 0;
    void ShowErrorAlert(const Ref<Error>& error, bool showButtons = true, AlertIconType iconType = AlertIconType::None);
};

}  // namespace calverin
