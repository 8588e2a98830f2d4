// The base of the dialog tasks, and the two that open and close a dialog.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "platform/scene/routine.h"

namespace platform {
class Sprite;
}

namespace calverin {

class Dialog;
class IChapterController;
class ICleanupController;
class ICoroutineRunner;
class IDialogController;
class IDialogPanelView;
class IResourceController;
class IUIController;

struct DialogErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Dialog";
    enum {
        UNKNOWN,
        DIALOG_UNIT_TASK_CREATION_FAILED,
        DIALOG_PANEL_NOT_FOUND,
        CURRENT_CHARACTER_NOT_FOUND,
        SHOW_SKIP_DIALOG_CONFIRM_FAILED,
        EMOTION_IMAGE_NOT_FOUND,
        PLAY_ANIMATED_EMOTION_FAILED,
        INSTANTIATE_PREFAB_FAILED = 8,
        VIEW_NOT_FOUND,
    };
};

using DialogTask = DomainTask<DialogErrorCode, LogSection::Dialog>;

/// Empty before the UI is set up, and for a location screen without one.
Ref<IDialogPanelView> FindDialogPanel(const IUIController& uiController);

/// Hides the HUD, in the dialog's name, and meanwhile readies the portraits that the dialog's lines will show.
class StartDialogTask final : public DialogTask {
public:
    /// How long the dialog may wait for its portraits once the HUD has gone; a page not ready by then is left to the
    /// line that brings it.
    static constexpr int kPortraitWaitFrames = 15;

    using Inject = Deps<IUIController, IDialogController, IResourceController, IChapterController, ICoroutineRunner>;
    StartDialogTask(IUIController& uiController, IDialogController& dialogController,
                    IResourceController& resourceController, IChapterController& chapterController,
                    ICoroutineRunner& routines)
        : _uiController(uiController),
          _dialogController(dialogController),
          _resourceController(resourceController),
          _chapterController(chapterController),
          _routines(routines) {}

    void Setup(Ref<Dialog> dialog);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void PreparePortraits();
    void OnHudHidden();
    Routine AwaitPortraits();
    void Begin();

    IUIController& _uiController;
    IDialogController& _dialogController;
    IResourceController& _resourceController;
    IChapterController& _chapterController;
    ICoroutineRunner& _routines;
    Ref<Dialog> _dialog;
    Ref<IDialogPanelView> _panel;
    std::vector<Ref<Sprite>> _portraits;
    RoutineHandle _waiting;
};

/// Waits for the panel, which the last line has let go, and for the camera's glide back to the story's view, and brings
/// the HUD back.
class EndDialogTask final : public DialogTask {
public:
    using Inject = Deps<IUIController, IDialogController, ICleanupController, ICoroutineRunner>;
    EndDialogTask(IUIController& uiController, IDialogController& dialogController,
                  ICleanupController& cleanupController, ICoroutineRunner& routines)
        : _uiController(uiController),
          _dialogController(dialogController),
          _cleanupController(cleanupController),
          _routines(routines) {}

    void Setup(Ref<Dialog> dialog);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void OnPanelHidden(const Result& result);
    void AwaitCamera();
    Routine AwaitCameraBack();
    void DialogDidComplete();

    IUIController& _uiController;
    IDialogController& _dialogController;
    ICleanupController& _cleanupController;
    ICoroutineRunner& _routines;
    Ref<IDialogPanelView> _dialogPanelView;
    Ref<Dialog> _dialog;
    RoutineHandle _waiting;
};

}  // namespace calverin
