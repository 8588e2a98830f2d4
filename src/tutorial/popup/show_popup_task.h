// Shows one step in the popup, and holds that until after its own completion has been heard.
#pragma once

#include "tutorial/model/tutorial_step.h"
#include "tutorial/tutorial_error_code.h"
#include "tutorial/tutorial_task_factory.h"

namespace platform {
class Camera;
}

namespace calverin {

// The header names these types only as references, Refs and template arguments, so it declares
// them without including their headers; a source that calls into them must include those itself.
class IPrefabController;
class ITutorialPopupController;
class IUIAnimationFactory;
class IUICoverSwitcher;
class IObjectManager;
class UISkeletalAnimated;
class UITutorialPopup;

class ShowTutorialPopupTask final : public TutorialTaskBase, public IShowTutorialPopupTask {
public:
    static constexpr float MIN_SKIP_TIME_SECONDS = 1;

    using Inject =
        Deps<IPrefabController, ITutorialPopupController, IUIAnimationFactory, IObjectManager, IUICoverSwitcher>;
    // Takes its parameters in the order in which Inject lists them, so a dependency added to one
    // belongs at the same place in the other.
    ShowTutorialPopupTask(IPrefabController& prefabController, ITutorialPopupController& tutorialPopupController,
                          IUIAnimationFactory& uiAnimationFactory, IObjectManager& objectManager,
                          IUICoverSwitcher& switcher);

    // Takes the step by value, so a temporary or a step moved in will do, whereas Relayout is only
    // lent one for the length of the call.
    void Setup(Ref<UITutorialPopupLayer> popupLayer, Ref<Camera> uiCamera, TutorialStep step);
    void Skip() override;
    void Relayout(const TutorialStep& step) override;

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override;
    void OnComplete() override;
    void DidComplete() override;

    void SetupPopup();
    void PlayAnimation(const TutorialAnimationParams& params);
    void OnShown(const TaskResult& result);
    void OfferSkip();

    // All five are held by reference: the task does not own them, cannot be given others later,
    // and must not outlive them.
    IPrefabController& _prefabController;
    ITutorialPopupController& _tutorialPopupController;
    IUIAnimationFactory& _uiAnimationFactory;
    IObjectManager& _objectManager;
    IUICoverSwitcher& _switcher;

    Ref<UITutorialPopupLayer> _popupLayer;
    Ref<UITutorialPopup> _popup;
    Ref<Camera> _uiCamera;
    TutorialStep _step;
    Ref<UISkeletalAnimated> _swapAnimation;
};

}  // namespace calverin
