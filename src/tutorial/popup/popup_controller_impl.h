// A step's task takes the popup before the previous one lets go of it, so steps that follow at once only change it.
#pragma once

#include "tutorial/model/tutorial_step.h"
#include "tutorial/tutorial_popup_controller.h"

namespace calverin {

class IUIAnimationFactory;
class IUIController;
class UserInterfaceView;

class TutorialPopupController final : public Controller, public ITutorialPopupController {
public:
    /// Before the UI root is ready.
    void Setup(IUIController& uiController, ITutorialTaskFactory& taskFactory, IUIAnimationFactory& uiAnimationFactory);

    const Ref<UITutorialPopupLayer>& RequireTutorialPopupLayer() const override;
    Ref<IShowTutorialPopupTask> CreateShowTutorialWindowTask(const TutorialStep& step) override;
    bool IsTutorialShowing() const override;
    void ShowPopup(const HoldKey& owner, const TutorialStep& step, Action onReady4Setup,
                   TaskDidExecuteCallback onShowComplete) override;
    void HidePopup(const HoldKey& owner, DidComplete onHideComplete) override;
    bool CheckBlockPosition(const Vec3& position) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::Tutorial; }
    void DoManagedDispose() override;

    void OnUIReady(UserInterfaceView& view);
    /// The hint moves off the HUD that has come in, or back to its place when the HUD has gone.
    void OnScreenElementsSettled();
    void Animate(const Ref<ITask>& animation, TaskDidExecuteCallback onComplete);
    void OnHideAnimationComplete(const TaskResult& result);

    ITutorialTaskFactory* _taskFactory = nullptr;
    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    Ref<UITutorialPopupLayer> _tutorialPopupLayer;
    Holder _owners;
    TaskHandle _animation;
    TutorialHintPositionData _hintPosition;
};

}  // namespace calverin
