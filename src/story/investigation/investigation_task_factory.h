// Makes the investigation's tasks, and turns the functions of a chapter's script into cut scenes.
#pragma once

#include <optional>
#include <string>

#include "core/tasks/task.h"
#include "story/investigation/investigation.h"

namespace calverin {

class IUIActionTimerCompleteWindow;
class IUINotEnoughStarsWindow;
class IUITwoWeeksBeforeWindow;

/// An action with what it belongs to. It keeps them alive, as a task may outlast its chapter.
struct MissionStep {
    /// All three are required, and the action must be one of the mission's.
    MissionStep(Ref<IInvestigation> investigation, Ref<IMission> mission, Ref<IMissionAction> action);

    Ref<IMission> mission;
    Ref<IMissionAction> action;
    Ref<IInvestigation> investigation;
    std::uint16_t missionNum;
    std::uint16_t actionIndex;
};

/// Sets the first location of a new investigation up. The chapters bind their class to it, per resolve.
class IPrepareLocationTask : public virtual ITask {
public:
    virtual void Setup(Ref<IInvestigation> investigation) = 0;
};

class IInvestigationTaskFactory : public virtual IDisposable {
public:
    // The investigation as a whole.

    virtual Ref<ITask> CreateInvestigationScriptsLoad(SeasonChapter chapter) = 0;
    virtual Ref<ITask> CreatePrepareLocation(Ref<IInvestigation> investigation) = 0;
    virtual Ref<ITask> CreateRunInvestigation() = 0;
    virtual Ref<ITask> CreateStartInvestigation(Ref<IInvestigation> investigation) = 0;
    virtual Ref<ITask> CreateInvestigationRestore(Ref<IInvestigation> investigation) = 0;
    virtual Ref<ITask> CreateInvestigationCompleted(Ref<IInvestigation> investigation) = 0;

    // The steps of an action. The data of each task but the last two is the action.

    virtual Ref<ITask> CreateSimpleAction(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateStartActionWithTimer(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionWithTimerTimeUp(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionWithTimerComplete(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateNextChapterActionTask(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateCompleteAction(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionWithTimerStartTimer(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionCompleted(Ref<IMissionAction> action) = 0;

    // These run a script function now, and return what it asked for: the first bare, the others as a cut scene. A
    // function that is missing or fails throws `ArgumentException`.

    virtual Ref<ITask> CreatePlayPrepareLocation(const Ref<IInvestigation>& investigation) = 0;
    virtual Ref<ITask> CreatePlayInvestigationStart(const Ref<IInvestigation>& investigation) = 0;
    virtual Ref<ITask> CreateSimpleActionApply(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionWithTimerStartApply(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionWithTimerTimeUpApply(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionWithTimerCompletedApply(const MissionStep& step) = 0;
    virtual Ref<ITask> CreateActionBeforeChangeChapterApply(const MissionStep& step) = 0;

    // The location and the HUD.

    virtual Ref<ITask> CreateChangeLocationInInvestigation(Ref<IChapter> chapter, Ref<IInvestigation> investigation,
                                                           Ref<ILocation> location, Ref<ITask> setupTask) = 0;
    virtual Ref<ITask> CreateAddActionWithTimerMarkersOnLocation(Ref<IInvestigation> investigation) = 0;
    virtual Ref<ITask> CreateSetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                                 std::optional<bool> isBottomVisible,
                                                                 std::string reason) = 0;

    // Windows and the speed-up.

    virtual Ref<ITask> CreateShowNotEnoughStarsWindow(Ref<IUINotEnoughStarsWindow> window) = 0;
    virtual Ref<ITask> CreateShowTwoWeeksBefore(Ref<IUITwoWeeksBeforeWindow> window, bool showImmediately) = 0;
    virtual Ref<ITask> CreateShowActionWithTimerCompleteWindow(Ref<IMission> mission, Ref<IChapter> chapter,
                                                               Ref<IUIActionTimerCompleteWindow> window) = 0;
    virtual Ref<ITask> CreateSpeedUpActionTimerProductCheckout(Ref<ISpeedUpActionTimerProduct> product,
                                                               std::string transactionUid) = 0;
};

}  // namespace calverin
