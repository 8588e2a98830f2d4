/*
 * Turns the short calls for windows and alerts into the few general ones that an implementation
 * provides. Each alert builder fills an `AlertParams` with its buttons and captions and ends in
 * `CreateShowComplexAlert`, directly or through another builder, while the `ShowAlert` and
 * `ShowErrorAlert` overloads resolve their texts and pass them to the virtual ones. Errors are
 * first searched for trouble of the device, whose message then replaces that of the error.
 * Creating a window from a controller checks the asset and the setup, then reports failures in the
 * controller's own terms.
 */
#include "ui/framework/windows/window_controller.h"

#include "localization/lang.h"
#include "resources/asset.h"

namespace calverin {
namespace {

// Adds `Close` to the given buttons and never removes one: `Ok` with `showClose` gives `Ok |
// Close`, and without it stays `Ok`.
AlertOption WithClose(AlertOption options, bool showClose) {
    return showClose ? options | AlertOption::Close : options;
}

}  // namespace

Ref<Object> Controller::CreateWindowFromPrefab(IWindowController& windows, const Asset& asset,
                                               const BoundType& type) const {
    // A wrong kind of asset is the caller's mistake and is the one case reported as an
    // `ArgumentException`; it is checked even before the setup.
    if (asset.type() != AssetType::Window) {
        throw ArgumentException("Prefab's asset required", "asset");
    }
    if (!isSetupCompleted()) {
        throw InvalidOperationException("Callee controller hasn't been set up yet");
    }
    // Both kinds of failure leave as an `InvalidOperationException` that carries the first
    // exception inside, so an `ArgumentException` from the window controller is not mistaken for
    // the one above. Exceptions of other types pass through unchanged.
    try {
        return windows.CreateWindow(asset, type);
    } catch (const ArgumentException&) {
        throw InvalidOperationException("Window creation failed", std::current_exception());
    } catch (const InvalidOperationException&) {
        throw InvalidOperationException("Window controller hasn't been set up yet!", std::current_exception());
    }
}

Ref<Object> Controller::CreateWindowFromPrefab(IWindowController& windows, std::string_view prefabId,
                                               const BoundType& type) const {
    // Wraps the id in a window asset, and so goes through the same checks as the other overload.
    return CreateWindowFromPrefab(windows, Asset::Window(std::string(prefabId)), type);
}

Ref<ITask> IWindowController::CreateShowAlert(std::string text, std::string title, Caption okCaption, bool showClose,
                                              AlertIconType iconType) {
    // A caption that was not given stays empty here, which stands for the usual one.
    return CreateShowComplexAlert({.text = std::move(text),
                                   .title = std::move(title),
                                   .availableOptions = WithClose(AlertOption::Ok, showClose),
                                   .okCaption = std::move(okCaption),
                                   .iconType = iconType});
}

Ref<ITask> IWindowController::CreateShowOkCancelConfirm(std::string text, std::string title, Caption okCaption,
                                                        Caption cancelCaption, bool showClose, AlertIconType iconType) {
    return CreateShowComplexAlert({.text = std::move(text),
                                   .title = std::move(title),
                                   .availableOptions = WithClose(AlertOption::Ok | AlertOption::Cancel, showClose),
                                   .okCaption = std::move(okCaption),
                                   .cancelCaption = std::move(cancelCaption),
                                   .iconType = iconType});
}

// The one builder here that takes a position; its default of zero keeps the alert in the middle of
// the screen.
Ref<ITask> IWindowController::CreateShowYesNoConfirm(std::string text, std::string title, Caption yesCaption,
                                                     Caption noCaption, bool showClose, AlertIconType iconType,
                                                     Vec3 position) {
    return CreateShowComplexAlert({.text = std::move(text),
                                   .title = std::move(title),
                                   .availableOptions = WithClose(AlertOption::Yes | AlertOption::No, showClose),
                                   .yesCaption = std::move(yesCaption),
                                   .noCaption = std::move(noCaption),
                                   .iconType = iconType,
                                   .position = position});
}

Ref<ITask> IWindowController::CreateShowYesNoCancelConfirm(std::string text, std::string title, Caption yesCaption,
                                                           Caption noCaption, Caption cancelCaption, bool showClose,
                                                           AlertIconType iconType) {
    // With `showClose` the alert offers four answers, and `Close` is then distinct from `Cancel`
    // in the task's data.
    const AlertOption options = AlertOption::Yes | AlertOption::No | AlertOption::Cancel;
    return CreateShowComplexAlert({.text = std::move(text),
                                   .title = std::move(title),
                                   .availableOptions = WithClose(options, showClose),
                                   .yesCaption = std::move(yesCaption),
                                   .noCaption = std::move(noCaption),
                                   .cancelCaption = std::move(cancelCaption),
                                   .iconType = iconType});
}

// An empty text is replaced by the message for an unknown error, so the alert is never blank for
// lack of one. Without buttons the options are `None`, which leaves out `Close` as well as `Ok`.
Ref<ITask> IWindowController::CreateShowErrorAlert(std::string text, bool showButtons, AlertIconType iconType) {
    return CreateShowComplexAlert(
        {.text = text.empty() ? Lang::unknownErrorMsg.ToString() : std::move(text),
         .title = Lang::errorTitle.ToString(),
         .availableOptions = showButtons ? AlertOption::Ok | AlertOption::Close : AlertOption::None,
         .iconType = iconType});
}

// What lies on this device, such as a full disk, is told as it is and where, under the title of the files' trouble,
// whatever the request that met it: the player can mend it, where trying the same again cannot.
Ref<ITask> IWindowController::CreateShowErrorAlert(const Ref<Error>& error, bool showButtons) {
    // A null error is rejected before the search. For a failed request that holds a full disk
    // inside, the search gives the disk's error, and its message is shown instead of the
    // request's.
    const Ref<Error> fault = ErrorExtension::FindDeviceError(Require(error, "error"));
    if (!fault) {
        // Nothing is wrong with the device, so the error's own message goes under the general
        // title.
        return CreateShowErrorAlert(error->localizedMessage(), showButtons);
    }
    return CreateShowComplexAlert(
        {.text = fault->localizedMessage(),
         .title = Lang::deviceErrorTitle.ToString(),
         .availableOptions = showButtons ? AlertOption::Ok | AlertOption::Close : AlertOption::None});
}

// Offers `Ok` alone, with its usual caption and the connection icon.
Ref<ITask> IWindowController::CreateShowCheckConnectionAlert(std::string text) {
    return CreateShowAlert(std::move(text), Lang::loadErrorTitle.ToString(), {}, false, AlertIconType::Connection);
}

// The strings are resolved at the call, so the alert keeps the language of that moment. A null
// `okCaption` becomes no caption at all, which means the usual one, and not an empty text.
void IWindowController::ShowAlert(const ILocalizedString& text, const ILocalizedString* title,
                                  const ILocalizedString* okCaption, bool showClose) {
    ShowAlert(text.ToString(), title ? title->ToString() : Lang::infoTitle.ToString(),
              okCaption ? Caption(okCaption->ToString()) : std::nullopt, showClose);
}

// `ShowAlert` has no parameter that leaves out the buttons. A device error therefore gets its own
// title only when buttons are wanted; without them it takes the path of the other errors, still
// with the device's message.
void IWindowController::ShowErrorAlert(const Ref<Error>& error, bool showButtons, AlertIconType iconType) {
    const Ref<Error> fault = ErrorExtension::FindDeviceError(Require(error, "error"));
    if (fault && showButtons) {
        ShowAlert(fault->localizedMessage(), Lang::deviceErrorTitle.ToString(), {}, true, iconType);
    } else {
        ShowErrorAlert((fault ? fault : error)->localizedMessage(), showButtons, iconType);
    }
}

}  // namespace calverin
