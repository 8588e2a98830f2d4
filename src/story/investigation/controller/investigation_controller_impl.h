// The investigation controller. It decides when the investigation's tasks run, and what follows from their results.
#pragma once

#include "economy/purchase/purchase_checkout.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/investigation_task_factory.h"

namespace calverin {

// Ties the current investigation to the windows, input, purchases and other controllers it depends
// on. Callers come in through the public overrides; simple questions are answered straight from
// _investigation, while requests for tasks pass the Require checks and then reach the factory
// through tasks(). That path runs over app(), so it works only after Setup. The private handlers
// take results and events back in, from tasks, missions, timers and the mouse. Cut scenes have one
// entry, SetCutScene, which keeps the investigation's scene and _cutSceneState together.
class IActionTimerNotifications;
class IAnalyticsController;
class IChapterController;
class IGameController;
class IInputController;
class IInvestigationFactory;
class INotebookController;
class IOptionsController;
class IPlayerController;
class IProductStorageController;
class IPurchaseController;
class IUIController;
struct MouseButtonAction;

class InvestigationController final : public Controller,
                                      public IInvestigationController,
                                      public IPurchaseCheckout<ISpeedUpActionTimerProduct> {
public:
    // Holds references only, so whatever is passed in must outlive the controller.
    // SetupInvestigationController fills it with a brace list by position; a member that is added
    // or moved here needs the same change there.
    struct Collaborators {
        IUIController& ui;
        IChapterController& chapters;
        IPlayerController& player;
        IWindowController& windows;
        IPurchaseController& purchases;
        IProductStorageController& products;
        IAnalyticsController& analytics;
        IInputController& input;
        INotebookController& notebook;
        IOptionsController& options;
        IGameController& game;
        IInvestigationFactory& models;
        IInvestigationTaskFactory& tasks;
        IActionTimerNotifications& notifications;
    };

    void Setup(const Collaborators& collaborators);

    const Ref<IInvestigation>& investigation() const override { return _investigation; }
    // False without an investigation, so it can be asked before a chapter is loaded.
    bool HasLocationBackgrounds() const override {
        return _investigation && _investigation->seasonChapter().hasLocationBackgrounds();
    }
    bool IsPrologueBeyondFirstMission() const override;
    void setInvestigation(Ref<IInvestigation> investigation) override;

    Ref<ITask> CreateInvestigationScriptsLoad(SeasonChapter chapter) override;
    Ref<ITask> CreateRunInvestigation() override;
    void StartInvestigation() override;
    Ref<ITask> CreateInvestigationRestore() override;
    void InvestigationRestored() override;

    Ref<ITask> CreateActionCompletedTask() override;
    Ref<ITask> CreateInvestigationCompletedTask() override;
    Ref<ITask> CreateChangeLocationInInvestigation(Ref<ILocation> location, Ref<ITask> setupTask) override;
    Ref<ITask> CreateShowTwoWeeksBeforeWindow(bool showImmediately) override;
    void ChangeLocation(Ref<ILocation> location) override;

    CutSceneState cutSceneState() const override { return _cutSceneState; }
    // Starting and stopping share SetCutScene: a start hands over the scene, and a stop clears it
    // with null.
    void CutSceneStarted(Ref<ICutScene> cutScene) override { SetCutScene(std::move(cutScene), CutSceneState::Started); }
    void CutSceneStopped() override { SetCutScene(nullptr, CutSceneState::Stopped); }

    void SetLocationScreenElementsVisibility(std::optional<bool> isTopVisible, std::optional<bool> isBottomVisible,
                                             std::string_view reason, DidComplete onComplete) override;
    Ref<ITask> CreateSetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                         std::optional<bool> isBottomVisible,
                                                         std::string reason) override;

    void StartAction(Ref<IMissionAction> action) override;
    void CompleteAction(Ref<IMissionAction> action) override;
    void OpenActionTimerWindow(Ref<IMissionAction> action) override;
    void SpeedUpTimer(const Ref<IMissionAction>& action, ItemAcquireContext context) override;
    Ref<ITask> CreateAddActionWithTimerMarkersOnLocation() override;
    Ref<ITask> CreateShowActionWithTimerCompleteWindow(Ref<IMission> mission) override;
    Ref<ITask> CreateShowNotEnoughStarsWindow() override;
    Ref<ITask> CreatePurchaseCheckout(Ref<ISpeedUpActionTimerProduct> product,
                                      const std::string& transactionUid) override;

private:
    static constexpr int COUNT_NOT_COMPLETED_MISSIONS_FOR_PRELOAD_NEXT_CHAPTER = 2;

    LogSection defaultLogSection() const override { return LogSection::Investigation; }
    void DoManagedDispose() override;

    const Collaborators& app() const;
    IInvestigationTaskFactory& tasks() const { return app().tasks; }
    // Returns the field itself, not a copy. The reference follows later writes to _investigation,
    // so copy the Ref if it has to survive a change or disposal.
    const Ref<IInvestigation>& RequireInvestigation(const char* complaint = "investigation is null.") const;
    void RequireState(bool isRight, InvestigationState expected) const;
    void RequireScriptRunner() const;
    // Shared by the two completion tasks that scripts ask for. Once it returns, an investigation
    // exists and is InProgress, which is why they go on to use _investigation without another
    // test.
    void RequireInProgressForScript() const;
    void SetCutScene(Ref<ICutScene> cutScene, CutSceneState state);

    // Following the investigation and its missions.
    void StopListening();
    void ListenToAvailableMissions();
    void OnInvestigationStateChanged();
    void OnLocationChanged();
    void OnInvestigationStarted(const TaskResult& result);
    void OnInvestigationCompleted(const TaskResult& result);
    void OnUpdatedAvailableMissions(IInvestigation& investigation, const Missions& missions);
    void MissionBecameAvailable(const Ref<IMission>& mission);
    void ActionBecameAvailable(const Ref<IMissionAction>& action);
    void OnMissionPropertyChanged(IBindableModel& model, const PropertyChangedEventArgs& change);

    // Moving on to the next chapter.
    bool isInvestigationCompleted() const;
    std::optional<SeasonChapter> GetNextChapter() const;
    bool AddNextChapterActionIfHasNextChapter();
    void OnNextChapterComplete(const TaskResult& result);
    void PreloadNextChapterIfDue();

    // Actions and their timers.
    /// The current action of an available mission.
    bool IsAvailable(const IMissionAction& action) const;
    // MissionStep requires an investigation, a mission and an action, so there is no empty step to
    // return for an action that does not fit.
    MissionStep CheckAction(const Ref<IMissionAction>& action) const;
    bool ReportSavedOrLogFailure(const TaskResult& result);
    void OnMissionActionDidComplete(const TaskResult& result);
    void OnMissionActionWithTimerDidStart(const TaskResult& result);
    void OnNextChapterActionDidComplete(const TaskResult& result);
    void ResumeTimer(const IMissionAction& action);
    void AddActionTimer(ITimer& timer);
    void OnMissionActionTimeUp(ITimer& timer);
    // Setup and DoManagedDispose both bind this method by name, and the two must stay in step.
    void OnMouseClick(const MouseButtonAction& click);

    // Optional because a struct of references cannot be default-constructed. It cannot be assigned
    // either, so Setup uses emplace. Read it through app(), except where set-up may not have
    // happened, as in disposal.
    std::optional<Collaborators> _app;
    Ref<IInvestigation> _investigation;
    TaskHandle _showMissions;
    TaskHandle _completeAction;
    // These three start out null. Each is handed to WindowOnce with its prefab path when its task
    // is created, and DoManagedDispose disposes them together; a new window field belongs in that
    // call too.
    Ref<IUIActionTimerCompleteWindow> _actionTimerCompleteWindow;
    Ref<IUINotEnoughStarsWindow> _notEnoughStarsWindow;
    Ref<IUITwoWeeksBeforeWindow> _twoWeeksBeforeWindow;
    // Starts as None, so the first start or stop of a cut scene counts as a change and raises
    // CutSceneStateChanged.
    CutSceneState _cutSceneState = CutSceneState::None;
    bool _isRequestedPreloadNextChapter = false;
};

}  // namespace calverin
