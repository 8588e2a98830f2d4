/*
 * Builds the investigation's tasks and joins them to its embedded scripts. Most methods pass their
 * arguments to a task created through the container. The ones that play a script go through
 * CreatePlayCall, which calls the named function on the investigation's runner, and mostly through
 * CreatePlayCutScene, which wraps the resulting task in a cut scene. The script function is called
 * while the task is being created, so a failed call throws from the factory method and not from
 * the running task.
 */
#include "story/investigation/tasks/investigation_task_factory_impl.h"

#include "economy/player/player_controller.h"
#include "story/investigation/investigation_factory.h"
#include "story/investigation/script_function_names.h"
#include "story/investigation/speed_up/speed_up_tasks.h"
#include "story/investigation/tasks/action_tasks.h"
#include "story/investigation/tasks/life_cycle_tasks.h"
#include "story/investigation/tasks/location_tasks.h"
#include "story/investigation/tasks/popup_tasks.h"
#include "story/investigation/tasks/start_action_tasks.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin {

namespace FuncName = InvestigationESFuncNameGenerator;

// The parameters share the members' names and have been moved from, so this-> is needed to reach
// the stored values. Members are initialised in the order of their declaration, so mission and
// action must be declared ahead of the two numbers computed from them.
MissionStep::MissionStep(Ref<IInvestigation> investigation, Ref<IMission> mission, Ref<IMissionAction> action)
    : mission(Require(std::move(mission), "mission")),
      action(Require(std::move(action), "action")),
      investigation(Require(std::move(investigation), "investigation")),
      missionNum(this->mission->num()),
      actionIndex(this->mission->GetActionIndex(this->action)) {}

Ref<ITask> InvestigationTaskFactory::CreateInvestigationScriptsLoad(SeasonChapter chapter) {
    return Create<InvestigationScriptsLoadTask>(chapter);
}

// The task is requested by its interface, so the container decides which implementation is used.
Ref<ITask> InvestigationTaskFactory::CreatePrepareLocation(Ref<IInvestigation> investigation) {
    return Create<IPrepareLocationTask>(std::move(investigation));
}

// This task takes no arguments, so it is only resolved.
Ref<ITask> InvestigationTaskFactory::CreateRunInvestigation() {
    return Resolve<RunInvestigationTask>();
}

Ref<ITask> InvestigationTaskFactory::CreateStartInvestigation(Ref<IInvestigation> investigation) {
    return Create<StartInvestigationTask>(std::move(investigation));
}

Ref<ITask> InvestigationTaskFactory::CreateInvestigationRestore(Ref<IInvestigation> investigation) {
    return Create<InvestigationRestoreTask>(std::move(investigation));
}

Ref<ITask> InvestigationTaskFactory::CreateInvestigationCompleted(Ref<IInvestigation> investigation) {
    return Create<InvestigationCompletedTask>(std::move(investigation));
}

Ref<ITask> InvestigationTaskFactory::CreateSimpleAction(const MissionStep& step) {
    return Create<StartSimpleActionTask>(step);
}

Ref<ITask> InvestigationTaskFactory::CreateStartActionWithTimer(const MissionStep& step) {
    return Create<StartActionWithTimerTask>(step);
}

// Gives the whole step, with its camera moves and model changes. CreateActionWithTimerTimeUpApply
// gives only the script's cut scene, which this task requests for itself once it runs.
Ref<ITask> InvestigationTaskFactory::CreateActionWithTimerTimeUp(const MissionStep& step) {
    return Create<ActionWithTimerTimeUpTask>(step);
}

Ref<ITask> InvestigationTaskFactory::CreateActionWithTimerComplete(const MissionStep& step) {
    return Create<ActionWithTimerCompleteTask>(step);
}

Ref<ITask> InvestigationTaskFactory::CreateNextChapterActionTask(const MissionStep& step) {
    return Create<StartNextChapterActionTask>(step);
}

// Saves the completion and reports it to analytics. CreateActionCompleted, by contrast, only
// changes the model, so the two aren't interchangeable.
Ref<ITask> InvestigationTaskFactory::CreateCompleteAction(const MissionStep& step) {
    return Create<CompleteActionTask>(step);
}

Ref<ITask> InvestigationTaskFactory::CreateActionWithTimerStartTimer(const MissionStep& step) {
    return Create<ActionWithTimerStartTimerTask>(step);
}

Ref<ITask> InvestigationTaskFactory::CreateActionCompleted(Ref<IMissionAction> action) {
    return Create<ActionCompletedTask>(std::move(action));
}

// Plays the script's task directly, without a cut scene around it and without a starting action.
Ref<ITask> InvestigationTaskFactory::CreatePlayPrepareLocation(const Ref<IInvestigation>& investigation) {
    return CreatePlayCall(investigation, FuncName::GetPrepareLocation());
}

Ref<ITask> InvestigationTaskFactory::CreatePlayInvestigationStart(const Ref<IInvestigation>& investigation) {
    return CreatePlayCutScene(investigation, FuncName::GetStartInvestigation());
}

// The function that makes the name is passed on uncalled, and CreateActionApply calls it with the
// step's numbers. The other apply methods for simple and timed actions differ only in that
// function.
Ref<ITask> InvestigationTaskFactory::CreateSimpleActionApply(const MissionStep& step) {
    return CreateActionApply(step, FuncName::GetApplySimpleAction);
}

Ref<ITask> InvestigationTaskFactory::CreateActionWithTimerStartApply(const MissionStep& step) {
    return CreateActionApply(step, FuncName::GetApplyActionWithTimerStart);
}

Ref<ITask> InvestigationTaskFactory::CreateActionWithTimerTimeUpApply(const MissionStep& step) {
    return CreateActionApply(step, FuncName::GetApplyActionWithTimerTimeUp);
}

Ref<ITask> InvestigationTaskFactory::CreateActionWithTimerCompletedApply(const MissionStep& step) {
    return CreateActionApply(step, FuncName::GetApplyActionWithTimerCompleted);
}

// The function name doesn't depend on the mission or the action, so this goes straight to
// CreatePlayCutScene. The action is still passed, to be the starting action during the call.
Ref<ITask> InvestigationTaskFactory::CreateActionBeforeChangeChapterApply(const MissionStep& step) {
    return CreatePlayCutScene(step.investigation, FuncName::GetApplyActionBeforeNextChapter(), step.action);
}

Ref<ITask> InvestigationTaskFactory::CreateChangeLocationInInvestigation(Ref<IChapter> chapter,
                                                                         Ref<IInvestigation> investigation,
                                                                         Ref<ILocation> location,
                                                                         Ref<ITask> setupTask) {
    return Create<ChangeLocationInInvestigationTask>(std::move(chapter), std::move(investigation), std::move(location),
                                                     std::move(setupTask));
}

Ref<ITask> InvestigationTaskFactory::CreateAddActionWithTimerMarkersOnLocation(Ref<IInvestigation> investigation) {
    return Create<AddActionWithTimerMarkersOnLocationTask>(std::move(investigation));
}

Ref<ITask> InvestigationTaskFactory::CreateSetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                                               std::optional<bool> isBottomVisible,
                                                                               std::string reason) {
    return Create<SetLocationScreenElementsVisibilityTask>(isTopVisible, isBottomVisible, std::move(reason));
}

Ref<ITask> InvestigationTaskFactory::CreateShowNotEnoughStarsWindow(Ref<IUINotEnoughStarsWindow> window) {
    return Create<ShowNotEnoughStarsWindowTask>(std::move(window));
}

// Whether the intro has been shown is read from the current player now, when the task is created.
// A change before the task runs won't be noticed.
Ref<ITask> InvestigationTaskFactory::CreateShowTwoWeeksBefore(Ref<IUITwoWeeksBeforeWindow> window,
                                                              bool showImmediately) {
    return Create<ShowTwoWeeksBeforeTask>(std::move(window), showImmediately,
                                          Resolve<IPlayerController>()->current()->introShowed());
}

// The window comes last here but first in the task's Setup, so the arguments are reordered.
Ref<ITask> InvestigationTaskFactory::CreateShowActionWithTimerCompleteWindow(Ref<IMission> mission,
                                                                             Ref<IChapter> chapter,
                                                                             Ref<IUIActionTimerCompleteWindow> window) {
    return Create<ShowActionWithTimerCompleteWindowTask>(std::move(window), std::move(mission), std::move(chapter));
}

Ref<ITask> InvestigationTaskFactory::CreateSpeedUpActionTimerProductCheckout(Ref<ISpeedUpActionTimerProduct> product,
                                                                             std::string transactionUid) {
    return Create<SpeedUpActionProductCheckoutTask>(std::move(product), std::move(transactionUid));
}

// Calls the script function and returns the task that it yields. The investigation must not be
// null and must already have a script runner, otherwise an ArgumentException is thrown.
Ref<ITask> InvestigationTaskFactory::CreatePlayCall(const Ref<IInvestigation>& investigation,
                                                    const std::string& funcName,
                                                    const Ref<IMissionAction>& referenceAction) {
    const Ref<IEmbeddedScriptRunner> runner = Require(investigation, "investigation")->scriptRunner();
    if (!runner) {
        throw ArgumentException("Script runner must be not null.", "investigation");
    }
    // Set before the call, so that the action is in place while the function runs. Without a
    // reference action the investigation's current value is left alone.
    if (referenceAction) {
        investigation->setStartingAction(referenceAction);
    }
    // Only errors thrown by the call itself are converted here. An error that arises later, when
    // the returned task runs, doesn't pass through this handler.
    try {
        return runner->Call(funcName);
    } catch (const ScriptRuntimeException& error) {
        throw ArgumentException(Concat("Script execution failed. Function \"", funcName,
                                       "\" is likely missing. Exception: ", error.message()),
                                "investigation");
    }
}

Ref<ITask> InvestigationTaskFactory::CreatePlayCutScene(const Ref<IInvestigation>& investigation,
                                                        const std::string& funcName,
                                                        const Ref<IMissionAction>& referenceAction) {
    Ref<ITask> scene = CreatePlayCall(investigation, funcName, referenceAction);
    // The starting action is meant for the call alone, so it is cleared as soon as the call has
    // returned, before the scene is played. The investigation was checked for null in
    // CreatePlayCall.
    investigation->setStartingAction(nullptr);
    // The same function name identifies both the script function and the cut scene object created
    // for it.
    return Create<PlayCutSceneTask>(std::move(scene), Resolve<IInvestigationFactory>()->CreateCutScene(funcName));
}

// The name is built from the step's stored numbers: a step with missionNum 2 and actionIndex 0
// calls funcName(2, 0). Exceptions from the call pass through to the requesting task, as in
// ActionWithTimerTimeUpTask, which catches them and fails.
Ref<ITask> InvestigationTaskFactory::CreateActionApply(const MissionStep& step,
                                                       std::string (*funcName)(int missionNum, int actionIndex)) {
    return CreatePlayCutScene(step.investigation, funcName(step.missionNum, step.actionIndex), step.action);
}

}  // namespace calverin
