/*
 * Carries an action from the start of its timer to its completion, one task for each step. The
 * tasks that save through the game service change the model or add the returned log entry only
 * after a successful reply. The time-up and complete tasks play a script obtained from the task
 * factory and do their own work around it. Completion can come from the script through
 * ActionCompletedTask or from CompleteActionTask, so the latter checks the action's state before
 * it completes it.
 */
#include "story/investigation/tasks/action_tasks.h"

#include "app/time/time_manager.h"
#include "core/feature/common_task_factory.h"
#include "economy/products/product_storage_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "presentation/scene/location/scene_view.h"
#include "service/game_service.h"
#include "story/camera/camera_controller.h"
#include "story/investigation/investigation_views.h"
#include "story/investigation/notebook/notebook_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {
namespace {

constexpr float CAMERA_MOVE_SCREEN_MULTIPLY = 1.5f;
// The float literal matters: 1 / 6 in integers would be 0.
constexpr float VIEW_IN_SCREEN_HORIZONTAL_RATIO = 1.0f / 6;
constexpr float VIEW_IN_SCREEN_VERTICAL_RATIO = 0.2f;

constexpr const char* kTimeUpApplyFailed = "Apply on action time up failed";
constexpr const char* kTimedCompletionFailed = "Apply (or complete request) action with timer failed";

}  // namespace

void ActionWithTimerStartTimerTask::Setup(MissionStep step) {
    // Checked before the move below, which empties step, so an action of the wrong type leaves the
    // task without a step.
    RequireActionType(*step.action, MissionActionType::WithTimer);
    _step = std::move(step);
    SetupComplete();
}

void ActionWithTimerStartTimerTask::DoExecuteIfSetup() {
    _gameService.StartTimer(_step->missionNum, _step->actionIndex,
                            Bind<&ActionWithTimerStartTimerTask::OnTimerSaved>(this));
}

void ActionWithTimerStartTimerTask::OnTimerSaved(const ResultOf<InvestigationLogEntryData>& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::START_ACTION_TIMER_REQUEST_FAILED, "StartTimer failed.",
                          Lang::investigationErrorStartActionTimerRequestFailedMsg)) {
        // The model's timer starts only once the service has saved the start, so a failed request
        // leaves the action without a timer started here. The log entry is the one the service
        // returned.
        _step->action->StartTimer();
        _step->investigation->AddLogEntry(result.value());
        Succeed();
    }
}

ActionWithTimerTimeUpTask::ActionWithTimerTimeUpTask(IInvestigationController& controller,
                                                     IInvestigationTaskFactory& factory,
                                                     IProductStorageController& products, INotebookController& notebook,
                                                     ISceneViewController& scene, ICameraController& camera,
                                                     ICharacterController& characters, ITimeManager& timeManager,
                                                     ICommonTaskFactory& commonTaskFactory)
    : MissionActionBaseTask(controller, factory),
      _products(products),
      _notebook(notebook),
      _scene(scene),
      _camera(camera),
      _characters(characters),
      _timeManager(timeManager),
      _commonTaskFactory(commonTaskFactory) {}

// Asking the factory for the script can throw, for example when the script function can't be
// called, and that is turned into a failure of the task. After a speed-up the notebook is closed
// and the camera moves to the marker while the script plays. When the timer ran out by itself, the
// script plays alone.
void ActionWithTimerTimeUpTask::OnPrepareCompleted() {
    Ref<ITask> apply;
    try {
        action().StartTimeUpProceed();
        apply = factory().CreateActionWithTimerTimeUpApply(step());
    } catch (const std::exception&) {
        FailWithException(InvestigationErrorCode::ACTION_APPLY_FAILED, kTimeUpApplyFailed,
                          Lang::investigationErrorActionApplyFailedMsg);
        return;
    }
    if (action().isSpeedUp()) {
        _notebook.CloseWindowIfOpened();
        apply = _commonTaskFactory.Parallelly(std::move(apply), CreateMoveToMarker());
    }
    ExecuteChildTask(std::move(apply), Bind<&ActionWithTimerTimeUpTask::OnApplied>(this));
}

void ActionWithTimerTimeUpTask::OnApplied(const TaskResult& result) {
    // The script and the camera move run as one child task, so the error's domain tells them
    // apart. An error from the investigation's own domain is reported as a failed apply, one from
    // another domain as a failed camera move.
    const bool isCameraFailure = result.error() && result.error()->domain() != InvestigationErrorCode::kDomain;
    if (CheckResultOrFail(result,
                          isCameraFailure ? InvestigationErrorCode::MOVE_CAMERA_TO_TIMER_MARKER_FAILED
                                          : InvestigationErrorCode::ACTION_APPLY_FAILED,
                          isCameraFailure ? "Can't move camera to timer marker" : kTimeUpApplyFailed,
                          Lang::investigationErrorActionApplyFailedMsg)) {
        ReturnToPlayerCharacter();
    }
}

// The player character is required even if the camera has no need to move, so its absence fails
// the task in either case. The camera goes back only after a speed-up, and only if the character
// isn't already well in view. Without a scene view the character counts as not in view.
void ActionWithTimerTimeUpTask::ReturnToPlayerCharacter() {
    const Ref<ICharacter> player = _characters.characters()->playerCharacter();
    if (!player) {
        FailWith(InvestigationErrorCode::PLAYER_CHARACTER_REQUIRED, "Can't obtain the name of the player character",
                 Lang::investigationErrorActionApplyFailedMsg);
        return;
    }
    const Ref<ISceneView>& scene = _scene.view();
    if (!action().isSpeedUp() || (scene && IsWellInView(scene->GetView<IIsoCharacterView>(player->uid())))) {
        Succeed();
        return;
    }
    ExecuteChildTaskAndComplete(CreateMoveTo(player->uid()),
                                InvestigationErrorCode::MOVE_CAMERA_TO_PLAYER_CHARACTER_FAILED,
                                "Can't move camera to player character", Lang::investigationErrorActionApplyFailedMsg);
}

// Null means that no move is needed or possible: there is no scene, no marker for this action, or
// the marker is already well in view.
Ref<ITask> ActionWithTimerTimeUpTask::CreateMoveToMarker() {
    if (!_scene.view()) {
        return nullptr;
    }
    for (const Ref<IUILocationTimerMarker>& marker : _scene.view()->GetViews<IUILocationTimerMarker>()) {
        if (marker->missionAction() == step().action && !IsWellInView(marker)) {
            return CreateMoveTo(marker->name());
        }
    }
    return nullptr;
}

Ref<ITask> ActionWithTimerTimeUpTask::CreateMoveTo(std::string viewName) {
    return _camera.CreateCameraMoveToViewBySpeed(std::move(viewName), CAMERA_MOVE_SCREEN_MULTIPLY, 1.0f, true);
}

// A null view is never in view. At a zoom other than the default the answer is also false, so the
// camera moves even if the view is on the screen.
bool ActionWithTimerTimeUpTask::IsWellInView(const Ref<IIsoView>& view) const {
    return view && _camera.isDefaultZoom() &&
           _camera.IsViewInScreenRect(*view, VIEW_IN_SCREEN_HORIZONTAL_RATIO, VIEW_IN_SCREEN_VERTICAL_RATIO);
}

// Runs on failure too. The timer is marked as completed, and the entry logged with the current
// time, only on success, but the speed-up product is disposed in both cases, since there is no
// more timer to sell.
void ActionWithTimerTimeUpTask::OnComplete() {
    MissionActionBaseTask::OnComplete();
    if (!result()->error()) {
        action().TimerCompleted();
        investigation().AddLogEntry({0, InvestigationLogEntryType::ActionTimerUp, step().missionNum, step().actionIndex,
                                     _timeManager.currentTime()});
    }
    if (const Ref<ISpeedUpActionTimerProduct> product = action().speedUpProduct()) {
        _products.DisposeProduct(product);
    }
}

// The action is put into its completing state before the base's own preparation, and so before the
// script is created.
void ActionWithTimerCompleteTask::WillExecute() {
    action().StartCompleteProceed();
    MissionActionBaseTask::WillExecute();
}

void ActionWithTimerCompleteTask::OnPrepareCompleted() {
    Ref<ITask> apply;
    try {
        apply = factory().CreateActionWithTimerCompletedApply(step());
    } catch (const std::exception&) {
        FailWithException(InvestigationErrorCode::ACTION_COMPLETED_SEQUENCE_FAILED, kTimedCompletionFailed,
                          Lang::investigationErrorActionCompletedSequenceFailedMsg);
        return;
    }
    // The script goes first, so it can complete the action at a point of its own choosing.
    // CreateCompleteAction then saves the completion and finds the action already completed if the
    // script did so.
    ExecuteChildTaskAndComplete(_commonTaskFactory.Sequence({apply, factory().CreateCompleteAction(step())}),
                                InvestigationErrorCode::ACTION_COMPLETED_SEQUENCE_FAILED, kTimedCompletionFailed,
                                Lang::investigationErrorActionCompletedSequenceFailedMsg);
}

void CompleteActionTask::OnPrepareCompleted() {
    // An action of this type sends no completion request. OnComplete still follows the success, so
    // the model and the analytics are updated as for other types.
    if (action().type() == MissionActionType::NextChapter) {
        Succeed();
        return;
    }
    // The third argument tells whether this is the mission's last action: with three actions it is
    // true for the third and false for the first two.
    _gameService.ActionCompleted(step().missionNum, step().actionIndex, step().action == mission().actions().back(),
                                 Bind<&CompleteActionTask::OnCompletionSaved>(this));
}

void CompleteActionTask::OnCompletionSaved(const ResultOf<InvestigationLogEntryData>& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::ACTION_COMPLETED_REQUEST_FAILED,
                          "ActionCompleted request failed", Lang::investigationErrorActionCompletedRequestFailedMsg)) {
        investigation().AddLogEntry(result.value());
        Succeed();
    }
}

void CompleteActionTask::OnComplete() {
    MissionActionBaseTask::OnComplete();
    if (result()->error()) {
        return;
    }
    // The script may have completed the action through ActionCompletedTask, and it must not be
    // completed twice.
    if (!action().isCompleted()) {
        action().Complete();
    }
    const auto [season, chapter] = investigation().seasonChapter();
    SAnalytics::progression().MissionActionComplete(season, chapter, step().missionNum, step().actionIndex);
    // Asked after Complete(), so that the mission's last action is already counted.
    if (mission().isCompleted()) {
        SAnalytics::progression().MissionComplete(season, chapter, step().missionNum);
    }
}

void ActionCompletedTask::Setup(Ref<IMissionAction> action) {
    _action = Require(std::move(action), "action");
    SetupComplete();
}

// Refuses a second completion, and refuses a timed action whose timer hasn't been completed. For a
// timed action this task can therefore succeed only after ActionWithTimerTimeUpTask has called
// TimerCompleted or the model has otherwise reached that state.
void ActionCompletedTask::DoExecuteIfSetup() {
    if (_action->isCompleted()) {
        FailWith(InvestigationErrorCode::TRYING_COMPLETE_COMPLETED_ACTION, "Action already completed",
                 Lang::investigationErrorTryingCompleteCompletedActionMsg);
    } else if (_action->type() == MissionActionType::WithTimer && !_action->isTimerCompleted()) {
        FailWith(InvestigationErrorCode::INCORRECT_MISSION_ACTION_STATE,
                 "Can't complete action - timer is not completed",
                 Lang::investigationErrorIncorrectMissionActionStateMsg);
    } else {
        _action->Complete();
        Succeed();
    }
}

}  // namespace calverin
