/*
 * Takes a hint through its life as a chain of child tasks: prepare, load the sound, show and fill
 * the hint, and play the open animation; `Hide` later plays the close animation and succeeds. A
 * failed preparation or a hint that is already shown fails the task, while an error of the sound
 * or the close animation is logged and the chain goes on. `OnComplete` undoes whatever was
 * reached.
 */
#include "ui/framework/hints/show_hint_task.h"

#include "core/log.h"
#include "localization/lang.h"
#include "ui/framework/hints/hint_controller.h"
#include "ui/framework/hints/ui_hint.h"

namespace calverin {

void ShowHintTaskBase::SetupComplete(Ref<UIHint> hint) {
    _hint = Require(std::move(hint), "hint");
    TaskBase::SetupComplete();
}

void ShowHintTaskBase::DoExecuteIfSetup() {
    if (Ref<ITask> prepare = CreatePrepareTask()) {
        ExecuteChildTask(std::move(prepare), Bind<&ShowHintTaskBase::OnPrepareComplete>(this));
    } else {
        LoadSound();
    }
}

void ShowHintTaskBase::OnPrepareComplete(const TaskResult& result) {
    // Going on after the task has ended would show the hint when `OnComplete` has already cleaned
    // up.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        FailWith(HintErrorCode::kDomain, HintErrorCode::PREPARE_FAILED, "Prepare phase has been failed!",
                 Lang::hintErrorPrepareFailedMsg, result.error());
    } else {
        LoadSound();
    }
}

void ShowHintTaskBase::LoadSound() {
    if (Ref<ITask> load = PopupSound::CreateLoad(_audioController, _hint->sound())) {
        ExecuteChildTask(std::move(load), Bind<&ShowHintTaskBase::OnCreateAudioPlayerComplete>(this));
    } else {
        ShowHint();
    }
}

void ShowHintTaskBase::OnCreateAudioPlayerComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        ULog::Error(Concat(typeName(), "::OnCreateAudioPlayerComplete: ", result.error()->description()));
    } else {
        _sound.Keep(result, typeName());
    }
    ShowHint();
}

void ShowHintTaskBase::ShowHint() {
    // Checked before `_isShown` is set, so that this failure does not make `OnComplete` hide a
    // hint that somebody else is showing.
    if (_hintController.IsHintShowed(_hint)) {
        FailWith(HintErrorCode::kDomain, HintErrorCode::HINT_IS_OPENED, "Hint has been opened already!",
                 Lang::hintErrorShowCommonMsg);
        return;
    }
    _hintController.ShowHint(_hint);
    _isShown = true;
    DoSetupHint();
    // `DoSetupHint` may have ended the task or called `Hide`; the sound and the open animation
    // must not start then.
    if (!isWorkingPhase() || _isHiding) {
        return;
    }
    _sound.Play();
    if (Ref<ITask> animation = CreateOpenAnimation()) {
        _openAnimation = animation;
        // Set before the animation starts, so that one which completes at once still leaves the
        // flag cleared.
        _hint->setOpening(true);
        ExecuteChildTask(std::move(animation), Bind<&ShowHintTaskBase::OnOpenAnimationComplete>(this));
    }
}

// Not waited for: however it ends, the hint is in.
void ShowHintTaskBase::OnOpenAnimationComplete(const TaskResult&) {
    _hint->setOpening(false);
}

void ShowHintTaskBase::Hide() {
    // The flag is touched only while the task works, so a call that comes too early does not block
    // a later one.
    if (!isWorkingPhase() || std::exchange(_isHiding, true)) {
        return;
    }
    // Stops the open animation first, so that the two do not run on the hint together.
    _openAnimation.Interrupt();
    if (Ref<ITask> animation = CreateCloseAnimation()) {
        ExecuteChildTask(std::move(animation), Bind<&ShowHintTaskBase::OnCloseAnimationComplete>(this));
    } else {
        Succeed();
    }
}

void ShowHintTaskBase::OnCloseAnimationComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        ULog::Error(Concat(typeName(), "::OnCloseAnimationComplete: ", result.error()->description()));
    }
    Succeed();
}

void ShowHintTaskBase::OnComplete() {
    if (_hint) {
        _hint->setOpening(false);
    }
    // Hides only what this run has shown: after a failed preparation there is nothing to take
    // down.
    if (std::exchange(_isShown, false)) {
        _hintController.HideHint(_hint);
    }
    _isHiding = false;
    _sound.Release();
    TaskBase::OnComplete();
    OnShowCompleted();
}

}  // namespace calverin
