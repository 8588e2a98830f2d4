/*
 * Hides the location screen elements, runs the subclass's work, and shows the elements again at
 * the end. MissionActionBaseTask adds the mission step that its subclasses work on.
 */
#include "story/investigation/tasks/investigation_task_base.h"

#include "story/investigation/investigation_controller.h"

namespace calverin {

void InvestigationTaskBase::DoExecuteIfSetup() {
    // Set before the hiding starts, so a task that ends meanwhile still restores the elements.
    _isLocationScreenHidden = true;
    ExecuteChildTask(
        _investigationController.CreateSetLocationScreenElementsVisibility(false, false, GetReason({}, "DoExecute")),
        Bind<&InvestigationTaskBase::OnLocationScreenHidden>(this));
}

void InvestigationTaskBase::OnLocationScreenHidden() {
    if (isWorkingPhase()) {
        OnPrepareCompleted();
    }
}

void InvestigationTaskBase::ShowLocationScreenIfHidden() {
    // The exchange clears the flag, so after an early call by a subclass the one from OnComplete
    // does nothing.
    if (std::exchange(_isLocationScreenHidden, false) && _investigationController.investigation()) {
        _investigationController.SetLocationScreenElementsVisibility(true, true, GetReason());
    }
}

void InvestigationTaskBase::OnComplete() {
    InvestigationTask::OnComplete();
    ShowLocationScreenIfHidden();
}

void MissionActionBaseTask::Setup(MissionStep step) {
    if (const std::optional<MissionActionType> type = requiredType()) {
        RequireActionType(*step.action, *type);
    }
    // Must come before the move below, which empties step.
    setPredefinedResult(step.action);
    _step = std::move(step);
    SetupComplete();
}

std::string MissionActionBaseTask::GetErrorDesc(std::string_view message) const {
    return Concat(message, " [action: ", step().action, "]");
}

void RequireActionType(const IMissionAction& action, MissionActionType type) {
    if (action.type() != type) {
        throw ArgumentException(Concat("Must have type ", type), "action");
    }
}

}  // namespace calverin
