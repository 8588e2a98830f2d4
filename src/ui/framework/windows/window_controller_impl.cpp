/*
 * Keeps the open windows as a stack and decides how the top one and those beneath it are drawn.
 * Showing starts as a task, while the stack itself changes when a window is passed to ShowWindow
 * or CloseWindow, which both end by raising OpenedWindowsChanged. A separate map remembers which
 * task holds a window. Alerts share one window created on demand, or go to the main preloader
 * while there is no UI view. Setup has to come first, since it supplies the controllers and the
 * task factory.
 */
#include "ui/framework/windows/window_controller_impl.h"

#include "app/engine/object_manager.h"
#include "core/error_handler.h"
#include "outward/analytics/analytics.h"
#include "resources/asset.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/alerts/alert_window.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/show_window_task.h"
#include "ui/framework/windows/window_error_code.h"
#include "ui/framework/windows/window_task_factory.h"

namespace calverin {
namespace {

constexpr std::string_view kTopWindowSortingLayer = "UI - Windows";
constexpr std::string_view kCoveredWindowSortingLayer = "Default";
// The same for each window created here, so the sorting layer and the parent, not this order, set
// the top window apart.
constexpr int kWindowSortingOrder = 1;

}  // namespace

void WindowController::Setup(IUIController& uiController, IPrefabController& prefabController,
                             IObjectManager& objectManager, WindowTaskFactory& taskFactory,
                             IErrorHandler& errorHandler) {
    // Both pointers are stored before SetupComplete, so code that has checked for a completed
    // setup can use them.
    _taskFactory = &taskFactory;
    _errorHandler = &errorHandler;
    SetupComplete(uiController, prefabController, objectManager);
}

ResourceVariant WindowController::resourceVariant() const {
    CheckIsSetupCompleted();
    return prefabController().resourceVariant();
}

bool WindowController::IsWindowOpened(const Ref<UIWindow>& window) const {
    return IsPopupOpened(window);
}

Ref<Object> WindowController::CreateWindow(const Asset& asset, const BoundType& type) {
    if (asset.type() != AssetType::Window) {
        throw ArgumentException("Prefab's asset required", "asset");
    }
    if (!isSetupCompleted()) {
        throw InvalidOperationException("Controller hasn't been setup yet!");
    }
    const Ref<SceneObject> layer = RequireUIView().windowLayer();
    Ref<UIWindow> window;
    // A failure to build the window leaves here as an ArgumentException with the cause's message,
    // the type that alertWindow catches. A missing UI view is reported by RequireUIView outside
    // this block and keeps its own exception type.
    try {
        window = As<UIWindow>(CreatePopup(asset, type, kWindowSortingOrder, layer));
    } catch (const Exception& cause) {
        throw ArgumentException(Concat("Failed to create window: + < ", asset, ">! ", cause.message()), "asset");
    }
    window->Initialize();
    return window;
}

void WindowController::ShowWindow(Ref<ITask> showWindowTask) {
    ExecuteTask(Require(std::move(showWindowTask), "showWindowTask"),
                Bind<&WindowController::OnShowWindowComplete>(this));
}

void WindowController::OnShowWindowComplete(const TaskResult& result) {
    // The error handler tells a refusal for an open window as a warning.
    if (result.error() && isSetupCompleted()) {
        _errorHandler->HandleError(result.error());
    }
}

void WindowController::ShowWindow(const Ref<UIWindow>& window) {
    // Fetched first: if the UI is not ready, this throws before the window is shown or the list
    // changes.
    const UserInterfaceView& uiView = RequireUIView();
    Show(window);
    window->canvasView()->setSortingLayer(kTopWindowSortingLayer);
    SAnalytics::app().WindowOpen(window->window());
    // The new window is not in the list yet, so back() is still the former top. With [A] open,
    // showing B puts A under the cover in the covered layer and leaves [A, B].
    if (HasOpenedWindows()) {
        const Ref<UIPopupCanvasView> below = _openedWindows.back()->canvasView();
        objectManager().SetParent(below, uiView.windowLayerUnderCover());
        below->setSortingLayer(kCoveredWindowSortingLayer);
    }
    _openedWindows.push_back(window);
    OpenedWindowsChanged.Raise();
}

void WindowController::CloseWindow(const Ref<UIWindow>& window) {
    // A copy: the argument may be an entry of the list.
    const Ref<UIWindow> closed = window;
    Hide(closed);
    // The window may lie anywhere in the stack. Closing B in [A, B, C] leaves [A, C], and C is
    // made the top once more; after the last window there is nothing to raise.
    std::erase(_openedWindows, closed);
    if (HasOpenedWindows()) {
        const Ref<UIWindow>& top = _openedWindows.back();
        objectManager().SetParent(top, top->canvasView());
        top->canvasView()->setCanvasEnabled(true);
        top->canvasView()->setSortingLayer(kTopWindowSortingLayer);
    }
    OpenedWindowsChanged.Raise();
}

void WindowController::HoldWindow(const UIWindow& window, ShowWindowTaskBase& showing) {
    // The map keeps a weak reference, so a hold does not keep the task alive. A second hold on the
    // same window replaces the first.
    _holders[window.objectId()] = Self(&showing);
}

void WindowController::ReleaseWindow(const UIWindow& window, const ShowWindowTaskBase& showing) {
    // A task can drop only its own hold. If a second task has taken the window over, a late
    // release by the first leaves the second's entry in place.
    if (const auto entry = _holders.find(window.objectId());
        entry != _holders.end() && entry->second.get() == &showing) {
        _holders.erase(entry);
    }
}

Ref<ShowWindowTaskBase> WindowController::WindowHolder(const UIWindow& window) const {
    const auto entry = _holders.find(window.objectId());
    // An entry can outlast its task or the task's run, so an expired reference and a task that no
    // longer executes both count as no holder.
    Ref<ShowWindowTaskBase> showing = entry != _holders.end() ? entry->second.Lock() : nullptr;
    return showing && showing->isExecuting() ? showing : nullptr;
}

Ref<ITask> WindowController::CreatePrepareWindows(std::vector<Ref<IPopupOwner>> setupList, bool isSoft) {
    CheckIsSetupCompleted();
    return _taskFactory->CreatePrepareWindows(std::move(setupList), isSoft);
}

Ref<ITask> WindowController::CreateShowComplexAlert(const AlertParams& alert) {
    RequireNotEmpty(alert.text, "text");
    RequireNotEmpty(alert.title, "title");
    CheckIsSetupCompleted();
    // Without a view there is no layer for an alert window. The preloader gets the text, the icon
    // and whether there are options at all, but not the title.
    if (!uiController().uiView()) {
        return uiController().CreateShowMainPreloaderError(alert.text, alert.availableOptions != AlertOption::None,
                                                           alert.iconType);
    }
    return _taskFactory->CreateShowAlertWindow(alertWindow(), alert);
}

void WindowController::ShowAlert(std::string text, std::string title, Caption okCaption, bool showCloseButton,
                                 AlertIconType iconType) {
    ExecuteTask(CreateShowAlert(std::move(text), std::move(title), std::move(okCaption), showCloseButton, iconType));
}

void WindowController::ShowErrorAlert(std::string text, bool showButtons, AlertIconType iconType) {
    ExecuteTask(CreateShowErrorAlert(std::move(text), showButtons, iconType));
}

void WindowController::AddCoverState(const HoldKey& key, CoverMode coverMode, std::string_view reason) {
    CheckIsSetupCompleted();
    uiController().AddCoverState(key, coverMode, reason);
}

void WindowController::RemoveCoverState(const HoldKey& key, std::string_view reason) {
    uiController().RemoveCoverState(key, reason);
}

void WindowController::DoDispose() {
    PopupBaseController::DoDispose();
    _openedWindows.clear();
    _holders.clear();
    _alertWindow = nullptr;
}

UserInterfaceView& WindowController::RequireUIView() const {
    const Ref<UserInterfaceView> view = isSetupCompleted() ? uiController().uiView() : nullptr;
    if (!view) {
        throw InvalidOperationException("UI is not ready");
    }
    // The local handle ends here, so the caller gets a bare reference that does not own the view:
    // use it at once and don't store it.
    return *view;
}

const Ref<UIAlertWindow>& WindowController::alertWindow() {
    // Assigned only when creation succeeds, so a failed attempt is repeated on the next call.
    if (!_alertWindow) {
        try {
            _alertWindow = CreateWindow<UIAlertWindow>(Asset::Window("Prefabs/UI/Windows/UIAlertWindow"));
        } catch (const ArgumentException&) {
            throw InvalidOperationException("Window creation failed.", std::current_exception());
        }
    }
    return _alertWindow;
}

}  // namespace calverin
