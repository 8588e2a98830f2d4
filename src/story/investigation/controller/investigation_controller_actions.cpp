// The actions that the player asks the controller for, and their timers.
#include "app/input/gestures.h"
#include "app/time/timer.h"
#include "core/log.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics_controller.h"
#include "story/investigation/action_timer_notifications.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/investigation/investigation_error_code.h"
#include "story/investigation/investigation_views.h"
#include "story/investigation/notebook/notebook_controller.h"
#include "support/collections/lists.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

// Text for the trace lines: missionNum 3 with actionIndex 1 gives "mission 3 action 1".
std::string DescribeStep(const MissionStep& step) {
    return Concat("mission ", step.missionNum, " action ", step.actionIndex);
}

/// The failure of the case's closing, which the last task's script asks for; null when the failure lies elsewhere.
Ref<Error> FindCompletionFailure(const Ref<Error>& error) {
    // The walk goes from the outermost error through its parents and returns the first match
    // itself, not the error that wraps it. If a task error has SHOW_INVESTIGATION_PRIZE_FAILED as
    // its parent, the parent is returned, and the alert then speaks of the prize.
    for (Ref<Error> cause = error; cause; cause = cause->parentError()) {
        if (cause->domain() == InvestigationErrorCode::kDomain &&
            (cause->code() == InvestigationErrorCode::INVESTIGATION_COMPLETED_REQUEST_FAILED ||
             cause->code() == InvestigationErrorCode::SHOW_INVESTIGATION_PRIZE_FAILED)) {
            return cause;
        }
    }
    return nullptr;
}

}  // namespace

// The question without an exception, for callers such as OnMouseClick that have another way to go;
// CheckAction throws in the same cases. The action must be the very object that an available
// mission has as its current one, so a later action of the same mission does not count.
bool InvestigationController::IsAvailable(const IMissionAction& action) const {
    if (!_investigation || _investigation->state() != InvestigationState::InProgress) {
        return false;
    }
    const Missions& missions = _investigation->GetAvailableMissions();
    return std::any_of(missions.begin(), missions.end(),
                       [&](const Ref<IMission>& mission) { return mission->currentAction().get() == &action; });
}

// The gate for starting, completing and speeding up an action. It throws unless the investigation
// is in progress and the action is current in an available mission, and it returns the three
// together as the step that the tasks work on.
MissionStep InvestigationController::CheckAction(const Ref<IMissionAction>& action) const {
    Require(action, "action");
    RequireState(RequireInvestigation("There is no current investigation")->state() == InvestigationState::InProgress,
                 InvestigationState::InProgress);
    for (const Ref<IMission>& mission : _investigation->GetAvailableMissions()) {
        if (mission->currentAction() == action) {
            return {_investigation, mission, action};
        }
    }
    throw InvalidOperationException("Unavailable action");
}

void InvestigationController::StartAction(Ref<IMissionAction> action) {
    const MissionStep step = CheckAction(action);
    if (action->isStarted()) {
        throw InvalidOperationException("Action already started");
    }
    Trace("StartAction ", DescribeStep(step));
    // Stars equal to the cost are enough: with a cost of 2, a player with 2 goes on, and one with
    // 1 gets the window while the action stays unstarted.
    if (app().player.current()->stars() < step.mission->actionCost()) {
        ExecuteTask(CreateShowNotEnoughStarsWindow());
        return;
    }
    switch (action->type()) {
        // A simple action is done when its task ends, so the handler looks at once for the end of
        // the case.
        case MissionActionType::Simple:
            ExecuteTask(tasks().CreateSimpleAction(step),
                        Bind<&InvestigationController::OnMissionActionDidComplete>(this));
            return;
        case MissionActionType::WithTimer:
            // This task only starts the action. Its handler hooks up the timer, and the action is
            // completed later through CompleteAction.
            ExecuteTask(tasks().CreateStartActionWithTimer(step),
                        Bind<&InvestigationController::OnMissionActionWithTimerDidStart>(this));
            return;
        case MissionActionType::NextChapter:
            // This handler only reports failures: it raises no InvestigationProgressSaved and does
            // not look for the end of the case.
            ExecuteTask(tasks().CreateNextChapterActionTask(step),
                        Bind<&InvestigationController::OnNextChapterActionDidComplete>(this));
            return;
    }
    // Reached only by a type without a case above, since each case returns.
    throw ArgumentException(Concat("Unhandled value: ", action->type()), "action");
}

// The second half of a timed action, allowed only once its timer is marked as completed. It ends
// in the same handler as a simple action, so both kinds can finish the case.
void InvestigationController::CompleteAction(Ref<IMissionAction> action) {
    const MissionStep step = CheckAction(action);
    if (!action->isTimerCompleted()) {
        throw ArgumentException("Action should be in timer completed state", "action");
    }
    // Input stays on while the HUD leaves, so a second tap can come before the scene has started.
    if (_completeAction.isExecuting()) {
        return;
    }
    Trace("CompleteAction ", DescribeStep(step));
    const Ref<ITask> task = tasks().CreateActionWithTimerComplete(step);
    // Stored before it is executed, so that the check above already sees it if another tap comes
    // during the start.
    _completeAction = task;
    ExecuteTask(task, Bind<&InvestigationController::OnMissionActionDidComplete>(this));
}

// A fault of the story's own is only logged, and the task stays to be done. One on this device, such as a disk that
// takes no more, the player can mend, and is told of with its place. A case whose last task is done but which could
// not be closed leaves nothing to do until the next start closes it: the player hears why.
bool InvestigationController::ReportSavedOrLogFailure(const TaskResult& result) {
    if (result.error()) {
        ULog::Error(Concat("Mission action failed: ", result.error()));
        if (ErrorExtension::FindDeviceError(result.error())) {
            app().windows.ShowErrorAlert(result.error());
        } else if (const Ref<Error> completion = FindCompletionFailure(result.error())) {
            app().windows.ShowErrorAlert(completion);
        }
        return false;
    }
    InvestigationProgressSaved.Raise();
    return true;
}

void InvestigationController::OnMissionActionDidComplete(const TaskResult& result) {
    TraceIn(LogSection::InvestigationExt, "OnMissionActionDidComplete: ", result);
    // The order matters, because AddNextChapterActionIfHasNextChapter acts as well as answers: it
    // may run only after a saved step that left no available mission. When it returns false there
    // is no next chapter, and the closing message is shown.
    if (ReportSavedOrLogFailure(result) && isInvestigationCompleted() && !AddNextChapterActionIfHasNextChapter()) {
        app().windows.ShowAlert(Lang::endChapterMessage, &Lang::endChapterTitle, nullptr, true);
    }
}

// The casebook has closed for the next chapter, and the stars have come back: the player hears why nothing follows.
void InvestigationController::OnNextChapterActionDidComplete(const TaskResult& result) {
    // An interrupted task is neither logged nor shown.
    if (result.error() && !result.isInterrupted()) {
        ULog::Error(Concat("Mission action failed: ", result.error()));
        app().windows.ShowErrorAlert(result.error());
    }
}

void InvestigationController::OnMissionActionWithTimerDidStart(const TaskResult& result) {
    if (ReportSavedOrLogFailure(result)) {
        // The task's data is the started action, which must have its timer by now, as it is
        // dereferenced.
        AddActionTimer(*result.data().As<Ref<IMissionAction>>()->timer());
    }
}

// Picks up a mission's current action when the mission becomes available. A running timer gets its
// handler. One that has stopped without being marked as completed ran out while nobody listened,
// so its end is handled now. One already marked needs nothing, as it waits for the player's tap.
void InvestigationController::ResumeTimer(const IMissionAction& action) {
    const Ref<ITimer> timer = action.timer();
    if (timer && timer->isRunning()) {
        AddActionTimer(*timer);
    } else if (timer && !action.isTimerCompleted()) {
        OnMissionActionTimeUp(*timer);
    } else if (action.isStarted() && action.type() == MissionActionType::NextChapter) {
        ULog::Error(Concat("InvestigationRestored: unhandler type <", action.type(), "> for started action"));
    }
}

// The notifications follow the running timers, so they are set up again whenever one is added.
void InvestigationController::AddActionTimer(ITimer& timer) {
    timer.AddOnCompleteCallback(Bind<&InvestigationController::OnMissionActionTimeUp>(this));
    app().notifications.SetupActionTimerNotifications();
}

void InvestigationController::OnMissionActionTimeUp(ITimer& timer) {
    // The timer knows nothing of its mission, so the owner is found by comparing timer objects.
    // StopListening takes this handler off a replaced investigation's timers, which is why the
    // current investigation is the right one to search.
    const Missions& missions = _investigation->GetAvailableMissions();
    const auto owner = std::find_if(missions.begin(), missions.end(), [&](const Ref<IMission>& mission) {
        const Ref<IMissionAction> action = mission->currentAction();
        return action && action->timer().get() == &timer;
    });
    if (owner == missions.end()) {
        ULog::Warn("OnMissionActionTimeUp: Can't find current action for timer " + timer.ToString());
        return;
    }
    // Removed before the task is executed, so that this timer does not bring the handler in twice.
    // ResumeTimer also calls this method directly, without having added it.
    timer.RemoveOnCompleteCallback(Bind<&InvestigationController::OnMissionActionTimeUp>(this));
    ExecuteTask(tasks().CreateActionWithTimerTimeUp({_investigation, *owner, (*owner)->currentAction()}));
    // This timer has ended, so the notifications are fitted to those that still run.
    app().notifications.SetupActionTimerNotifications();
}

void InvestigationController::OpenActionTimerWindow(Ref<IMissionAction> action) {
    const Ref<IMission> mission = Require(action, "action")->mission();
    if (!mission) {
        throw ArgumentException("Action parent should be not null", "action");
    }
    // Only an InvalidOperationException is held back and logged, so that a window that can't open
    // does not break the click that asked for it. Other exceptions go on to the caller.
    try {
        app().windows.ShowWindow(CreateShowActionWithTimerCompleteWindow(mission));
    } catch (const InvalidOperationException& error) {
        ULog::Error("ActionWithTimerComplete window creation/showing failed: " + error.message());
    }
}

void InvestigationController::SpeedUpTimer(const Ref<IMissionAction>& action, ItemAcquireContext context) {
    const MissionStep step = CheckAction(action);
    if (action->type() != MissionActionType::WithTimer) {
        throw ArgumentException(Concat("Invalid type <", action->type(), ">"), "action");
    }
    if (!action->isStarted()) {
        throw ArgumentException("Action is not started", "action");
    }
    if (!action->timer()) {
        throw ArgumentException("Action has not timer", "action");
    }
    Trace("SpeedUpTimer ", DescribeStep(step));
    // Reported before SpeedUp, with the step found while the action was still its mission's
    // current one.
    app().analytics.AcquireMissionActionSpeedUp(step.missionNum, step.actionIndex, context);
    action->SpeedUp();
}

// Turns a click on a timer marker into one of three things: the notebook, the completion of the
// action, or its timer window. Clicks that have no marker under them are ignored.
void InvestigationController::OnMouseClick(const MouseButtonAction& click) {
    const Ref<IUILocationTimerMarker> marker = GetElementOfChildType<IUILocationTimerMarker>(click.viewsUnderMouse);
    if (!marker) {
        return;
    }
    const Ref<IMissionAction> action = marker->missionAction();
    if (!action) {
        ULog::Error("Error handle marker click. Action is null.");
        return;
    }
    // A restart may have put a task that is under way behind the limit of tasks at a time: the casebook shows those
    // that come first.
    if (!action->timer() || !IsAvailable(*action)) {
        ExecuteTask(app().notebook.CreateShowWindow());
        return;
    }
    CheckAction(action);
    // A timer that has stopped but is not yet marked as completed fits neither branch, and the
    // click does nothing.
    if (action->isTimerCompleted()) {
        CompleteAction(action);
    } else if (action->timer()->isRunning()) {
        OpenActionTimerWindow(action);
    }
}

}  // namespace calverin
