/*
 * Creates the tasks that play a dialog, and counts who holds its panel open. Requests pass through
 * the controller, which adds the current player and chapter where a task needs them, to the
 * factory that builds the task. The running dialog takes a hold of its own on the first panel
 * shown during it, so the panel stays up between lines until the current dialog changes.
 */
#include "story/script/dialog/dialog_controller_impl.h"

#include <utility>

#include "economy/player/player_controller.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/script/dialog/show_dialog_line_task.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

Ref<ITask> DialogTaskFactory::CreateByLine(Ref<IPlayer> player, SeasonChapter chapter, Ref<DialogLine> line,
                                           bool isPlayAnimation, bool isShowCloud) {
    return Create<ShowDialogLineTask>(std::move(player), chapter, std::move(line), isPlayAnimation, isShowCloud);
}

Ref<ITask> DialogTaskFactory::CreateStartDialog(Ref<Dialog> dialog) {
    return Create<StartDialogTask>(std::move(dialog));
}

Ref<ITask> DialogTaskFactory::CreateEndDialog(Ref<Dialog> dialog) {
    return Create<EndDialogTask>(std::move(dialog));
}

Ref<IShowCharacterAnimatedEmotionTask> DialogTaskFactory::CreateShowCharacterAnimatedEmotion(
    IdleEmotionViews& idleViews, SeasonChapter chapter, Ref<ICharacter> character,
    const CharacterAnimatedEmotion& emotion, float durationSeconds, bool autoComplete) {
    return Create<ShowCharacterAnimatedEmotionTask>(idleViews, chapter, std::move(character), emotion, durationSeconds,
                                                    autoComplete);
}

void DialogController::Setup(Ref<DialogTaskFactory> dialogUnitTaskFactory, IChapterController& chapterController,
                             IPlayerController& playerController) {
    _taskFactory = Require(std::move(dialogUnitTaskFactory), "dialogUnitTaskFactory");
    _chapterController = &chapterController;
    // Both controllers are kept as plain pointers, so they must outlive this one.
    _playerController = &playerController;
    SetupComplete();
}

SeasonChapter DialogController::RequireChapter() const {
    CheckIsSetupCompleted();
    // Read anew on each call: a task gets the chapter that is current when it is created.
    const Ref<IChapter> chapter = _chapterController->currentChapter();
    if (!chapter) {
        throw InvalidOperationException("Current chapter is null");
    }
    return chapter->seasonChapter();
}

Ref<ITask> DialogController::CreateStartDialog(Ref<Dialog> dialog) {
    return _taskFactory->CreateStartDialog(std::move(dialog));
}

Ref<ITask> DialogController::CreateEndDialog(Ref<Dialog> dialog) {
    return _taskFactory->CreateEndDialog(std::move(dialog));
}

Ref<ITask> DialogController::CreateShowDialogLine(Ref<DialogLine> line, bool isPlayAnimation, bool isShowCloud) {
    Require(line, "line");
    const SeasonChapter chapter = RequireChapter();
    return _taskFactory->CreateByLine(_playerController->current(), chapter, std::move(line), isPlayAnimation,
                                      isShowCloud);
}

Ref<IShowCharacterAnimatedEmotionTask> DialogController::CreateShowCharacterAnimatedEmotion(
    Ref<ICharacter> character, const CharacterAnimatedEmotion& emotion, float durationSeconds, bool autoComplete) {
    // The idle views go in by reference, so the emotion tasks made here share one collection.
    return _taskFactory->CreateShowCharacterAnimatedEmotion(_idleEmotionViews, RequireChapter(), std::move(character),
                                                            emotion, durationSeconds, autoComplete);
}

void DialogController::SetCurrentDialog(Ref<Dialog> dialog) {
    // Setting the same dialog again must not release its hold on the panel.
    if (dialog == _currentDialog) {
        return;
    }
    _currentDialog = std::move(dialog);
    // The field is emptied before the release, so the next dialog can take a hold of its own. The
    // panel hides here only if nobody else still holds it.
    if (const Ref<IDialogPanelView> panel = std::exchange(_dialogsPanel, nullptr)) {
        HideDialogPanel(panel, nullptr);
    }
}

void DialogController::ShowDialogPanel(const Ref<IDialogPanelView>& dialogPanel, DidComplete onComplete) {
    // Compared before the dialog adds its own hold, which would otherwise make the first showing
    // look like a later one.
    const bool isFirstHold = _panelHolder.Capture(Require(dialogPanel, "dialogPanel")) == 1;
    // One extra hold per dialog. The first show during a dialog brings the count to 2, and its
    // hide leaves 1, so the panel stays; `SetCurrentDialog` with another dialog or none takes it
    // to 0.
    if (_currentDialog && !_dialogsPanel) {
        _dialogsPanel = dialogPanel;
        _panelHolder.Capture(dialogPanel);
    }
    if (isFirstHold) {
        dialogPanel->Show(std::move(onComplete));
    } else {
        // The panel was already asked to show, so the caller is answered at once, without waiting
        // for any animation still under way.
        onComplete(Result::Success());
    }
}

void DialogController::HideDialogPanel(const Ref<IDialogPanelView>& dialogPanel, DidComplete onComplete) {
    // Only the last release hides the panel; the earlier ones report success while it is still on
    // screen.
    if (_panelHolder.Release(Require(dialogPanel, "dialogPanel")) == 0) {
        dialogPanel->Hide(std::move(onComplete));
    } else {
        onComplete(Result::Success());
    }
}

// Drops the dialog and its panel directly rather than through `SetCurrentDialog`, so
// `HideDialogPanel` is not called from here.
void DialogController::DoManagedDispose() {
    _taskFactory = nullptr;
    _currentDialog = nullptr;
    _dialogsPanel = nullptr;
    _panelHolder.Dispose();
    _idleEmotionViews.clear();
}

}  // namespace calverin
