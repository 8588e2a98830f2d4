/*
 * Opens and closes a dialog around the lines played in between. The opening task readies the
 * portraits while the HUD hides, waits a limited number of frames for them, and only then makes
 * the dialog current. The closing task clears the current dialog, waits first for the panel and
 * then for the camera, and brings the HUD back. The waits end in callbacks or coroutines that may
 * outlast the task's work, so each of those checks isWorkingPhase before going on.
 */
#include "story/script/dialog/dialog_tasks.h"

#include "app/engine/coroutine_runner.h"
#include "resources/cleanup_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/script/dialog/dialog.h"
#include "story/script/dialog/dialog_controller.h"
#include "story/script/dialog/show_dialog_line_task.h"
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
    // Comes before the HUD call because it also finds the panel that OnHudHidden asks about the
    // portraits, should that callback come at once.
    PreparePortraits();
    _uiController.SetLocationScreenElementsVisibility(_dialog, false, false, GetReason({}, "DoExecute"),
                                                      Bind<&StartDialogTask::OnHudHidden>(this));
}

void StartDialogTask::OnComplete() {
    _routines.InterruptCoroutine(_waiting);
    DialogTask::OnComplete();
}

// While the HUD leaves, rather than in the first frames of the line that brings each. A dialog brings only a few
// characters, whose portraits share a page each.
void StartDialogTask::PreparePortraits() {
    _panel = FindDialogPanel(_uiController);
    const Ref<IChapter>& chapter = _chapterController.currentChapter();
    if (!_panel || !chapter) {
        return;
    }
    for (const Ref<DialogLine>& line : _dialog->lines()) {
        const auto [left, right] = line->sides();
        for (const Ref<ICharacter>& character : {left, right}) {
            // The try sits inside both loops, so a portrait that cannot be loaded costs only
            // itself and the rest are still readied.
            try {
                const SeasonChapter at = chapter->seasonChapter();
                Ref<Sprite> portrait =
                    character ? _resourceController.GetEmotion(DialogPortraitOf(at, *line, *character), at) : nullptr;
                // Lines often repeat a character with the same emotion. Two lines showing sprites
                // A and B, then A and C, make four lookups but leave three entries.
                if (portrait && std::ranges::find(_portraits, portrait) == _portraits.end()) {
                    _portraits.push_back(std::move(portrait));
                }
            } catch (const Exception&) {
                // The line tells what is missing when it comes.
            }
        }
    }
    _panel->PreparePortraits(_portraits);
    _dialog->KeepPortraits(_portraits);
}

void StartDialogTask::OnHudHidden() {
    if (!isWorkingPhase()) {
        return;
    }
    if (_panel && !_panel->ArePortraitsReady(_portraits)) {
        _waiting = _routines.InvokeCoroutine(AwaitPortraits());
        return;
    }
    Begin();
}

Routine StartDialogTask::AwaitPortraits() {
    const Ref<StartDialogTask> self = Self(this);
    // At most 15 frames, about a quarter of a second at 60 frames a second. Portraits that are
    // ready after 4 frames end the wait there, and late ones do not stop the dialog.
    for (int frame = 0; frame < kPortraitWaitFrames && !_panel->ArePortraitsReady(_portraits); ++frame) {
        co_await NextFrame();
    }
    if (isWorkingPhase()) {
        Begin();
    }
}

void StartDialogTask::Begin() {
    _dialogController.SetCurrentDialog(_dialog);
    Succeed();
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
    // Comes before the state is read, because clearing the current dialog makes the controller let
    // go of the panel. A panel that is already closed, or was never opened, has no hide to wait
    // for.
    _dialogController.SetCurrentDialog(nullptr);
    if (const PopupState state = _dialogPanelView->state(); state == PopupState::None || state == PopupState::Closed) {
        return AwaitCamera();
    }
    _dialogPanelView->AddHideCompleteCallback(Bind<&EndDialogTask::OnPanelHidden>(this));
}

void EndDialogTask::OnPanelHidden(const Result& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // A failed hide is only logged, so that the HUD still comes back and the story goes on.
    if (result.error()) {
        LogError(Concat("Dialog panel hide failed due to ", result.error()));
    }
    AwaitCamera();
}

// The glide began as the last line closed, along with the panel's hide, and takes as long as the way back is long. Its
// last step is drawn before the story goes on, so that the view which the story lets go is the one last seen.
void EndDialogTask::AwaitCamera() {
    if (!_dialog->cameraReturn().isRunning()) {
        return DialogDidComplete();
    }
    _waiting = _routines.InvokeCoroutine(AwaitCameraBack());
}

Routine EndDialogTask::AwaitCameraBack() {
    const Ref<EndDialogTask> self = Self(this);
    while (_dialog->cameraReturn().isRunning()) {
        co_await NextFrame();
    }
    co_await NextFrame();
    if (isWorkingPhase()) {
        DialogDidComplete();
    }
}

void EndDialogTask::DialogDidComplete() {
    // Passes the same dialog that StartDialogTask gave when it hid these elements, now with both
    // flags true.
    _uiController.SetLocationScreenElementsVisibility(_dialog, true, true, GetReason());
    Succeed();
    _cleanupController.RequestCleanup();
}

void EndDialogTask::OnComplete() {
    _routines.InterruptCoroutine(_waiting);
    _dialogPanelView->RemoveHideCompleteCallback(Bind<&EndDialogTask::OnPanelHidden>(this));
    DialogTask::OnComplete();
}

}  // namespace calverin
