// The owner of dialog state: which dialog runs, and who holds its panel open.
#pragma once

#include "core/feature/controller.h"

namespace calverin {

class CharacterAnimatedEmotion;
class Dialog;
class DialogLine;
class ICharacter;
class IDialogPanelView;

class IShowCharacterAnimatedEmotionTask : public virtual ITask {
public:
    /// The task succeeds once the emotion has gone. Throws unless the task is executing.
    virtual void HideEmotionAndStop() = 0;
};

class IDialogController : public virtual IController {
public:
    /// From the moment that the HUD has made way for a dialog until its end begins.
    virtual bool isDialogShowing() const = 0;
    virtual const Ref<Dialog>& currentDialog() const = 0;
    virtual void SetCurrentDialog(Ref<Dialog> dialog) = 0;

    virtual Ref<ITask> CreateStartDialog(Ref<Dialog> dialog) = 0;
    /// Throws where the location screen has no dialog panel.
    virtual Ref<ITask> CreateEndDialog(Ref<Dialog> dialog) = 0;

    // These two throw while no chapter is current.

    virtual Ref<ITask> CreateShowDialogLine(Ref<DialogLine> line, bool isPlayAnimation, bool isShowCloud) = 0;
    /// Without `autoComplete` the emotion stays until it is told to hide. A negative duration is the default one.
    virtual Ref<IShowCharacterAnimatedEmotionTask> CreateShowCharacterAnimatedEmotion(
        Ref<ICharacter> character, const CharacterAnimatedEmotion& emotion, float durationSeconds,
        bool autoComplete) = 0;

    // The panel is shown until it has been hidden as often as it was shown.

    virtual void ShowDialogPanel(const Ref<IDialogPanelView>& dialogPanel, DidComplete onComplete = nullptr) = 0;
    virtual void HideDialogPanel(const Ref<IDialogPanelView>& dialogPanel, DidComplete onComplete = nullptr) = 0;
};

}  // namespace calverin
