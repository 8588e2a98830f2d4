// The owner of the tutorial's one popup, which stays open for as long as anybody holds it.
#pragma once

#include "app/input/gestures.h"
#include "core/feature/controller.h"
#include "core/holder.h"
#include "story/investigation/tutorial_status.h"
#include "tutorial/tutorial_task_factory.h"

namespace calverin {

class ITutorialPopupController : public virtual IController, public ITutorialStatus, public IInputBlocker {
public:
    /// The popup was shown, handed over to another step, or hidden.
    Event<> OpenedPopupsChanged;

    /// Throws `InvalidOperationException` until the UI root is ready.
    virtual const Ref<UITutorialPopupLayer>& RequireTutorialPopupLayer() const = 0;
    virtual Ref<IShowTutorialPopupTask> CreateShowTutorialWindowTask(const TutorialStep& step) = 0;

    /// Opens the popup or, if it is held already, changes its step. `onReady4Setup` is the moment to fill it.
    virtual void ShowPopup(const HoldKey& owner, const TutorialStep& step, Action onReady4Setup,
                           TaskDidExecuteCallback onShowComplete = nullptr) = 0;
    virtual void HidePopup(const HoldKey& owner, DidComplete onHideComplete = nullptr) = 0;
};

}  // namespace calverin
