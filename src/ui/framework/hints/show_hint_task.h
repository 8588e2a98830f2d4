// The base of the tasks that show a hint. The hint stays until the task calls `Hide`, and is gone however the task
// ends.
#pragma once

#include "core/feature/task_base.h"
#include "ui/framework/windows/popup_sound.h"

namespace calverin {

class IAudioController;
class IHintController;
class UIHint;

/// The hooks are listed in the order in which they run, and none has to call its base.
class ShowHintTaskBase : public TaskBase {
public:
    ShowHintTaskBase(IHintController& hintController, IAudioController& audioController)
        : _hintController(hintController), _audioController(audioController) {}

protected:
    virtual Ref<ITask> CreatePrepareTask() { return nullptr; }
    /// Fills the hint, which is already shown.
    virtual void DoSetupHint() = 0;
    /// Not waited for.
    virtual Ref<ITask> CreateOpenAnimation() { return nullptr; }
    virtual Ref<ITask> CreateCloseAnimation() { return nullptr; }
    /// At every end, also a failure or an interruption.
    virtual void OnShowCompleted() {}

    void SetupComplete(Ref<UIHint> hint);
    /// Plays the close animation and then succeeds. A second call does nothing.
    void Hide();

    const Ref<UIHint>& anyHint() const { return _hint; }

private:
    void DoExecuteIfSetup() final;
    void OnComplete() final;

    void OnPrepareComplete(const TaskResult& result);
    void LoadSound();
    void OnCreateAudioPlayerComplete(const TaskResult& result);
    void ShowHint();
    void OnOpenAnimationComplete(const TaskResult& result);
    void OnCloseAnimationComplete(const TaskResult& result);

    IHintController& _hintController;
    IAudioController& _audioController;
    Ref<UIHint> _hint;
    PopupSound _sound;
    TaskHandle _openAnimation;
    bool _isShown = false;
    bool _isHiding = false;
};

template <class THint, class ErrorCodes, LogSection kSection>
class ShowHintTask : public DomainTask<ErrorCodes, kSection, ShowHintTaskBase> {
public:
    ShowHintTask(IHintController& hintController, IAudioController& audioController)
        : DomainTask<ErrorCodes, kSection, ShowHintTaskBase>(hintController, audioController) {}

protected:
    THint& hint() const { return *As<THint>(this->anyHint()); }
};

}  // namespace calverin
