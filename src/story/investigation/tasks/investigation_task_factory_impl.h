// The factory of the investigation's tasks.
#pragma once

#include "core/feature/factory.h"
#include "story/investigation/investigation_task_factory.h"

namespace calverin {

// Creates the investigation's tasks behind IInvestigationTaskFactory, so tasks such as
// InvestigationRestoreTask can start others without knowing their concrete classes. The
// constructor is inherited and the class adds no fields, so it keeps no state of its own between
// calls.
class InvestigationTaskFactory final : public FactoryByDependencyInjection, public IInvestigationTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    // The Setup of InvestigationScriptsLoadTask throws when the season is 0.
    Ref<ITask> CreateInvestigationScriptsLoad(SeasonChapter chapter) override;
    Ref<ITask> CreatePrepareLocation(Ref<IInvestigation> investigation) override;
    // Takes no investigation, because RunInvestigationTask asks the controller for the current one
    // when it executes and fails if there is none.
    Ref<ITask> CreateRunInvestigation() override;
    Ref<ITask> CreateStartInvestigation(Ref<IInvestigation> investigation) override;
    Ref<ITask> CreateInvestigationRestore(Ref<IInvestigation> investigation) override;
    Ref<ITask> CreateInvestigationCompleted(Ref<IInvestigation> investigation) override;
    Ref<ITask> CreateSimpleAction(const MissionStep& step) override;
    Ref<ITask> CreateStartActionWithTimer(const MissionStep& step) override;
    Ref<ITask> CreateActionWithTimerTimeUp(const MissionStep& step) override;
    Ref<ITask> CreateActionWithTimerComplete(const MissionStep& step) override;
    Ref<ITask> CreateNextChapterActionTask(const MissionStep& step) override;
    Ref<ITask> CreateCompleteAction(const MissionStep& step) override;
    Ref<ITask> CreateActionWithTimerStartTimer(const MissionStep& step) override;
    Ref<ITask> CreateActionCompleted(Ref<IMissionAction> action) override;
    Ref<ITask> CreatePlayPrepareLocation(const Ref<IInvestigation>& investigation) override;
    // StartInvestigationTask calls this inside a try block and turns an exception into a failed
    // task, so an error may be thrown here instead of returned in a task.
    Ref<ITask> CreatePlayInvestigationStart(const Ref<IInvestigation>& investigation) override;
    Ref<ITask> CreateSimpleActionApply(const MissionStep& step) override;
    Ref<ITask> CreateActionWithTimerStartApply(const MissionStep& step) override;
    Ref<ITask> CreateActionWithTimerTimeUpApply(const MissionStep& step) override;
    Ref<ITask> CreateActionWithTimerCompletedApply(const MissionStep& step) override;
    Ref<ITask> CreateActionBeforeChangeChapterApply(const MissionStep& step) override;
    // setupTask may be null, and the change then finishes without a set-up step. The other three
    // arguments are required by the task's Setup.
    Ref<ITask> CreateChangeLocationInInvestigation(Ref<IChapter> chapter, Ref<IInvestigation> investigation,
                                                   Ref<ILocation> location, Ref<ITask> setupTask) override;
    // The task skips a point that already carries the marker of the same action, so it can run on
    // restore and again after a location change.
    Ref<ITask> CreateAddActionWithTimerMarkersOnLocation(Ref<IInvestigation> investigation) override;
    Ref<ITask> CreateSetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                         std::optional<bool> isBottomVisible,
                                                         std::string reason) override;
    Ref<ITask> CreateShowNotEnoughStarsWindow(Ref<IUINotEnoughStarsWindow> window) override;
    Ref<ITask> CreateShowTwoWeeksBefore(Ref<IUITwoWeeksBeforeWindow> window, bool showImmediately) override;
    Ref<ITask> CreateShowActionWithTimerCompleteWindow(Ref<IMission> mission, Ref<IChapter> chapter,
                                                       Ref<IUIActionTimerCompleteWindow> window) override;
    Ref<ITask> CreateSpeedUpActionTimerProductCheckout(Ref<ISpeedUpActionTimerProduct> product,
                                                       std::string transactionUid) override;

private:
    // Being static, it can't reach anything injected into the factory, unlike CreatePlayCutScene
    // below. Leave out referenceAction when the call belongs to no mission action.
    static Ref<ITask> CreatePlayCall(const Ref<IInvestigation>& investigation, const std::string& funcName,
                                     const Ref<IMissionAction>& referenceAction = nullptr);
    Ref<ITask> CreatePlayCutScene(const Ref<IInvestigation>& investigation, const std::string& funcName,
                                  const Ref<IMissionAction>& referenceAction = nullptr);
    // funcName is a plain function pointer, so a lambda with captures can't be passed; the name
    // has to follow from the mission number and action index alone.
    Ref<ITask> CreateActionApply(const MissionStep& step, std::string (*funcName)(int missionNum, int actionIndex));
};

}  // namespace calverin
