// Shows the notebook, and passes the buttons of its entries on to the investigation. Before an action is started, a
// star flies to its button from the HUD.
#pragma once

#include <optional>
#include <vector>

#include "resources/resource.h"
#include "story/investigation/investigation_error_code.h"
#include "story/investigation/mission_action.h"
#include "story/investigation/notebook/notebook_task_factory.h"
#include "ui/framework/windows/show_window_task.h"
#include "ui/windows/notebook/notebook_window.h"

namespace calverin {

class IInvestigationController;
class IPlayerController;
class IResourceController;
class IUIController;
class MissionNotebookDataRenderer;

class ShowNotebookWindowTask final
    : public ShowWindowTask<UINotebookWindow, InvestigationErrorCode, LogSection::Notebook>,
      public IShowNotebookWindowTask,
      public IMissionActionContext {
public:
    using Inject =
        Deps<WindowServices, IResourceController, IInvestigationController, IUIController, IPlayerController>;
    ShowNotebookWindowTask(WindowServices& services, IResourceController& resourceController,
                           IInvestigationController& investigationController, IUIController& uiController,
                           IPlayerController& playerController);

    void Setup(Ref<UIWindow> window, Ref<IChapter> chapter, Ref<IInvestigation> investigation) override;

    /// All three are ignored while a star is under way, and once the window is closing.
    void StartAction(Ref<IMissionAction> action) override;
    void CompleteAction(Ref<IMissionAction> action) override;
    void OpenActionTimerWindow(Ref<IMissionAction> action) override;

private:
    /// From the tap on an entry until its star is spent. The positions are anchored ones of the star.
    struct Payment {
        Ref<IMissionAction> action;
        Ref<MissionNotebookDataRenderer> entry;
        int cost;
        Vec2 restPosition;
        Vec2 counterPosition;
    };

    CoverMode coverMode() const override { return CoverMode::Partial; }
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    void WindowWillClose() override { PutStarAway(); }
    void OnShowCompleted() override;

    Ref<IResource<Sprite>> Capture(const Asset& asset);
    bool acceptsTaps() const { return isWorkingPhase() && !isClosing() && !_payment; }
    int playerStars() const;
    void ShowStars(int count);

    Ref<MissionNotebookDataRenderer> FindEntry(const Ref<IMission>& mission);
    void FlyStar(Ref<IMissionAction> action, Ref<MissionNotebookDataRenderer> entry);
    void OnFlyComplete(const TaskResult& result);
    void OnSpendComplete(const Result& result);
    void PutStarAway();
    void CloseAndStart(const Ref<IMissionAction>& action);

    IResourceController& _resourceController;
    IInvestigationController& _investigationController;
    IUIController& _uiController;
    IPlayerController& _playerController;
    Ref<IChapter> _chapter;
    Ref<IInvestigation> _investigation;
    std::vector<Ref<IResource<Sprite>>> _capturedResources;
    std::optional<Payment> _payment;
    TaskHandle _flight;
};

}  // namespace calverin
