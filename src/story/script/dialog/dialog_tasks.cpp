#include "story/script/dialog/dialog_tasks.h"

#include "resources/cleanup_controller.h"
#include "story/script/dialog/dialog.h"
#include "story/script/dialog/dialog_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

Ref<IDialogPanelView> FindDialogPanel(const IUIController& uiController) {
    const Ref<UserInterfaceView> ui = uiController.uiView();
    return ui ? ui->locationScreen()->dialogPanel() : nullptr;
}

void StartDialogTask::Setup(Ref<Dialog> dialog) {
    _dialog = Require(std::move(dialog), "dialog");
    SetupComplete();
}

void StartDialogTask::DoExecuteIfSetup() {
    _uiController.SetLocationScreenElementsVisibility(_dialog, false, false, GetReason({}, "DoExecute"),
                                                      Bind<&StartDialogTask::OnHudHidden>(this));
}

void StartDialogTask::OnHudHidden() {
    if (isWorkingPhase()) {
        _dialogController.SetCurrentDialog(_dialog);
        Succeed();
    }
}

void EndDialogTask::Setup(Ref<Dialog> dialog) {
    _dialogPanelView = FindDialogPanel(_uiController);
    if (!_dialogPanelView) {
        throw InvalidOperationException("Dialog panel view is null");
    }
    _dialog = Require(std::move(dialog), "dialog");
    SetupComplete();
}

void EndDialogTask::DoExecuteIfSetup() {
    _dialogController.SetCurrentDialog(nullptr);
    if (const PopupState state = _dialogPanelView->state(); state == PopupState::None || state == PopupState::Closed) {
        return DialogDidComplete();
    }
    _dialogPanelView->AddHideCompleteCallback(Bind<&EndDialogTask::OnPanelHidden>(this));
}

void EndDialogTask::OnPanelHidden(const Result& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(Concat("Dialog panel hide failed due to ", result.error()));
    }
    DialogDidComplete();
}

void EndDialogTask::DialogDidComplete() {
    _uiController.SetLocationScreenElementsVisibility(_dialog, true, true, GetReason());
    Succeed();
    _cleanupController.RequestCleanup();
}

void EndDialogTask::OnComplete() {
    _dialogPanelView->RemoveHideCompleteCallback(Bind<&EndDialogTask::OnPanelHidden>(this));
    DialogTask::OnComplete();
}

}  // namespace calverin
