/*
 * Draws a mission in the notebook with its title, icon, steps, timer and one button whose meaning
 * depends on the current action. A change of the mission moves the subscription to its current
 * action, and changes of either lead to UpdateView, which derives one entry state and passes it to
 * the timer, the state behaviour and the button. A tap reads that state back and hands the action
 * to the context, which does the work. The two smaller classes show the count of completed steps
 * and the mark on a completed one.
 */
#include "ui/windows/notebook/mission_entry.h"

#include "app/engine/reference_fields.h"
#include "app/time/timer.h"
#include "core/log.h"
#include "core/models/subscription.h"
#include "localization/lang.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_count_down_timer.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {
namespace {

using EntryState = MissionNotebookRendererState;

// The end of the timer is tested before its presence, so an action that still has its timer after
// the time is up gives TimerComplete, not TimerProceed.
EntryState EntryStateOf(const IMissionAction& action) {
    if (action.type() != MissionActionType::WithTimer) {
        return EntryState::Simple;
    }
    if (action.isTimerCompleted() || action.isTimeUpProceed()) {
        return EntryState::TimerComplete;
    }
    return action.timer() ? EntryState::TimerProceed : EntryState::TimerStart;
}

// Needs an action with a timer when there is a product, which holds in TimerProceed, the state it
// is called for. Without a product, or once the timer has stopped, the price is null.
Ref<IPrice> SpeedUpPriceOf(const IMissionAction& action) {
    const Ref<ISpeedUpActionTimerProduct> product = action.speedUpProduct();
    return product && action.timer()->isRunning() ? product->purchaseItem()->price() : nullptr;
}

}  // namespace

void MissionActionProgressRenderer::DescribeFields(FieldList& fields) {
    fields.Add("completeImage", &MissionActionProgressRenderer::_completeImage).Required();
}

void MissionActionProgressRenderer::OnDataChanged(const PropertyChangedEventArgs& /*change*/) {
    // Any change is answered the same way, and an entry without data hides the image.
    _completeImage->SetActive(data() && data()->isCompleted());
}

void MissionActionProgressRenderer::DoManagedDispose() {
    DisposeField(_completeImage);
}

void UIMissionProgressBar::DescribeFields(FieldList& fields) {
    fields.Add("label", &UIMissionProgressBar::_label).Required();
    fields.Add("dataGroup", &UIMissionProgressBar::_dataGroup).Required();
}

// With 2 of 5 actions completed the label reads "2/5". The count is taken at the call, so a later
// completion shows only after another Setup.
void UIMissionProgressBar::Setup(const IMission& mission) {
    const std::vector<Ref<IMissionAction>>& actions = mission.actions();
    const auto completeCount =
        std::count_if(actions.begin(), actions.end(), [](const auto& action) { return action->isCompleted(); });
    _label->setText(Concat(completeCount, "/", actions.size()));
    _dataGroup->SetDataProvider(actions);
}

void UIMissionProgressBar::DoManagedDispose() {
    DisposeFields(_label, _dataGroup);
}

void MissionNotebookDataRenderer::DescribeFields(FieldList& fields) {
    using Entry = MissionNotebookDataRenderer;
    fields.Add("label", &Entry::_label).Required();
    fields.Add("missionImage", &Entry::_missionImage).Required();
    fields.Add("progressBar", &Entry::_progressBar).Required();
    fields.Add("actionButton", &Entry::_actionButton).Required();
    fields.Add("buttonTransformComponent", &Entry::_buttonTransformComponent).Required();
    fields.Add("stateBehaviour", &Entry::_stateBehaviour).Required();
    fields.Add("timer", &Entry::_timer).Required();
    fields.Add("starDisplay", &Entry::_starDisplay).Required();
}

// Lets others fade the button; UpdateButton sets the alpha back to 1 at the next update.
Ref<IAlphaObject> MissionNotebookDataRenderer::actionButtonAlphaObject() const {
    return _buttonTransformComponent;
}

void MissionNotebookDataRenderer::OnStart() {
    _actionButton->AddTriggerCallback(Bind<&MissionNotebookDataRenderer::OnActionButtonClicked>(this));
}

void MissionNotebookDataRenderer::OnDataChanged(const PropertyChangedEventArgs& change) {
    if (change.Has("currentAction", "localizedTitle")) {
        ListenTo(data() ? data()->currentAction() : nullptr);
        UpdateView();
    }
}

// Leaves the action listened to so far and turns to the new one; null just ends the subscription.
void MissionNotebookDataRenderer::ListenTo(Ref<IMissionAction> action) {
    MoveSubscription(_listenedAction, std::move(action), Bind<&MissionNotebookDataRenderer::OnActionChanged>(this));
}

void MissionNotebookDataRenderer::OnActionChanged(IBindableModel& /*action*/, const PropertyChangedEventArgs& change) {
    // These are the properties that the entry state and the speed-up price are read from. If
    // UpdateView comes to depend on another one, its name belongs here too.
    if (change.Has("isTimerCompleted", "timer", "isTimeUpProceed", "speedUpProduct")) {
        UpdateView();
    }
}

void MissionNotebookDataRenderer::UpdateView() {
    const Ref<IMission> mission = data();
    const Ref<IMissionAction> action = mission ? mission->currentAction() : nullptr;
    if (!action) {
        _missionImage->SetSprite(nullptr);
        return;
    }

    // A mission of a single action has no steps to count, so the bar is hidden instead of reading
    // "0/1".
    const bool hasSteps = mission->actions().size() > 1;
    if (hasSteps) {
        _progressBar->Setup(*mission);
    }
    _progressBar->SetActive(hasSteps);
    _label->setText(mission->localizedTitle());
    if (IsResourceLoaded(mission->iconRes())) {
        _missionImage->SetSprite(mission->iconRes()->data());
    }

    const EntryState state = EntryStateOf(*action);
    UpdateTimer(state, *action);
    _stateBehaviour->SetState(state);
    UpdateButton(state, *action);
}

void MissionNotebookDataRenderer::UpdateTimer(EntryState state, const IMissionAction& action) {
    if (state == EntryState::TimerStart) {
        // The timer has not started, so a fixed value shows how long the action will take; once it
        // runs, the live timer takes its place.
        _timer->setSource(Make<TimerValue>(action.totalTimerSeconds()));
    } else if (state == EntryState::TimerProceed) {
        _timer->setSource(action.timer());
    }
}

void MissionNotebookDataRenderer::UpdateButton(EntryState state, const IMissionAction& action) {
    UIButtonWithCost& button = *_actionButton;
    _buttonTransformComponent->setAlpha(1);
    // Clears the price of an earlier TimerProceed, which would otherwise stay on the button in the
    // other states.
    button.setPrice(nullptr);
    if (state == EntryState::TimerProceed) {
        button.setLabel(Lang::missionActionSpeedUpBtnName.ToString());
        button.setPrice(SpeedUpPriceOf(action));
        // Without a price there is nothing to speed up, and the button takes no taps.
        button.setInteractable(button.price() != nullptr);
    } else if (state == EntryState::TimerComplete) {
        button.setLabel(Lang::missionActionCompleteBtnName.ToString());
        button.setCost({});
        // While the time-up step is still under way and the timer is not yet reported as
        // completed, the button already has its final label but cannot be pressed.
        button.setInteractable(action.isTimerCompleted());
    } else {
        button.setLabel(action.localizedDoLabel());
        button.setCost(ToText(data()->actionCost()));
        button.setInteractable(true);
    }
}

void MissionNotebookDataRenderer::OnActionButtonClicked() {
    const Ref<IMissionActionContext> handler = context();
    const Ref<IMissionAction> action = data() ? data()->currentAction() : nullptr;
    if (!handler || !action) {
        // Names the first thing that is lacking, in the order context, mission, current action.
        ULog::Warn(Concat("Trigger action with null ", !handler ? "context" : !data() ? "mission" : "currentAction"));
        return;
    }
    // Goes by the state last shown and does not work it out anew, so a tap does what the button
    // offered.
    switch (const EntryState state = _stateBehaviour->currentState()) {
        case EntryState::Simple:
        case EntryState::TimerStart:
            return handler->StartAction(action);
        case EntryState::TimerProceed:
            // The tap spends nothing here, though the button shows a price; it only asks for the
            // timer window.
            return handler->OpenActionTimerWindow(action);
        case EntryState::TimerComplete:
            return handler->CompleteAction(action);
        case EntryState::None:
            return ULog::Error(Concat("Can't proceed action button trigger: unknown type <", state, ">"));
    }
}

void MissionNotebookDataRenderer::DoManagedDispose() {
    // Comes first, so that no change of the action can reach UpdateView once the fields are
    // disposed of.
    ListenTo(nullptr);
    DisposeFields(_label, _missionImage, _progressBar, _actionButton, _buttonTransformComponent, _stateBehaviour,
                  _timer, _starDisplay);
}

}  // namespace calverin
