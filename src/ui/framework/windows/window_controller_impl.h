// The window stack. The top window is drawn over everything; those below it go under the cover.
#pragma once

#include <unordered_map>

#include "ui/framework/windows/popup_base_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

class IErrorHandler;
class UIAlertWindow;
class UserInterfaceView;
class WindowTaskFactory;

// Two kinds of ShowWindow meet here: the one with a task runs it and reports its error, the one
// with a window puts that window on the stack.
class WindowController final : public PopupBaseController, public IWindowController {
public:
    void Setup(IUIController& uiController, IPrefabController& prefabController, IObjectManager& objectManager,
               WindowTaskFactory& taskFactory, IErrorHandler& errorHandler);

    using IWindowController::CreateWindow;
    using IWindowController::ShowAlert;
    using IWindowController::ShowErrorAlert;

    ResourceVariant resourceVariant() const override;
    // The live list, ordered from the bottom to the top, so the last entry is the top window.
    // Showing or closing a window changes it: take a copy before a loop that does either.
    const std::vector<Ref<UIWindow>>& openedWindows() const override { return _openedWindows; }
    bool IsWindowOpened(const Ref<UIWindow>& window) const override;
    Ref<Object> CreateWindow(const Asset& asset, const BoundType& type) override;
    void ShowWindow(Ref<ITask> showWindowTask) override;
    void ShowWindow(const Ref<UIWindow>& window) override;
    void CloseWindow(const Ref<UIWindow>& window) override;
    void HoldWindow(const UIWindow& window, ShowWindowTaskBase& showing) override;
    // Does nothing if the window is held by another task or by none.
    void ReleaseWindow(const UIWindow& window, const ShowWindowTaskBase& showing) override;
    // Null unless the holding task still exists and is executing.
    Ref<ShowWindowTaskBase> WindowHolder(const UIWindow& window) const override;
    Ref<ITask> CreatePrepareWindows(std::vector<Ref<IPopupOwner>> setupList, bool isSoft) override;

    Ref<ITask> CreateShowComplexAlert(const AlertParams& alert) override;
    void ShowAlert(std::string text, std::string title, Caption okCaption, bool showCloseButton,
                   AlertIconType iconType) override;
    void ShowErrorAlert(std::string text, bool showButtons, AlertIconType iconType) override;

    void AddCoverState(const HoldKey& key, CoverMode coverMode, std::string_view reason) override;
    void RemoveCoverState(const HoldKey& key, std::string_view reason) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Window; }
    void DoDispose() override;

    // Throws if the setup is not completed or there is no view yet, so the result needs no null
    // check.
    UserInterfaceView& RequireUIView() const;
    // Creates the window on the first call and returns the same one afterwards, until DoDispose
    // drops it.
    const Ref<UIAlertWindow>& alertWindow();
    void OnShowWindowComplete(const TaskResult& result);

    // Not owned. Both this and the error handler are null until Setup and must outlive their use
    // here.
    WindowTaskFactory* _taskFactory = nullptr;
    IErrorHandler* _errorHandler = nullptr;
    std::vector<Ref<UIWindow>> _openedWindows;
    /// By the view's id.
    std::unordered_map<ObjectId, Weak<ShowWindowTaskBase>> _holders;
    Ref<UIAlertWindow> _alertWindow;
};

}  // namespace calverin
