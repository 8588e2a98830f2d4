/*
 * Turns a list of actions into one sequence, in which the first uncompleted action is the current
 * one and a mission with none left is completed. Progress is not stored but read from the actions,
 * so live play and a restore need only change those. In live play the mission listens to each
 * uncompleted action and passes its completion on as its own change. A restore goes through
 * Update, which gives each action its state by its position relative to the saved index.
 */
#include "story/investigation/model/mission_model.h"

#include "support/collections/lists.h"

namespace calverin {
namespace {

// Returns the value so that the check can stand in the initializer list.
std::uint16_t RequireNotZero(std::uint16_t value, std::string_view paramName) {
    if (value == 0) {
        throw ArgumentOutOfRangeException(paramName);
    }
    return value;
}

void RestoreCurrentAction(IMissionAction& action, const ActiveMissionData& data) {
    using enum MissionActionState;
    // A speed-up counts as a completed timer, however much time is left. A running timer is passed
    // as Started together with its start, and the action works out from the time left whether it
    // is TimerStarted or TimerCompleted.
    const MissionActionState state = data.speedUp ? TimerCompleted : data.actionStarted.isSet() ? Started : None;
    action.Update(state, data.timerStarted, data.speedUp);
}

}  // namespace

Mission::Mission(std::uint16_t num, std::string localizedTitle, std::vector<std::uint16_t> dependencies,
                 std::vector<Ref<IMissionAction>> actions, std::uint16_t actionCost, std::vector<Ref<ISpeech>> speeches)
    : _num(RequireNotZero(num, "num")),
      _localizedTitle(RequireNotEmpty(std::move(localizedTitle), "localizedTitle")),
      _dependencies(RequireNotEmpty(std::move(dependencies), "dependencies")),
      _actions(RequireNotEmpty(std::move(actions), "actions")),
      _actionCost(RequireNotZero(actionCost, "actionCost")),
      _speeches(std::move(speeches)) {}

void Mission::OnCreated() {
    for (const Ref<IMissionAction>& action : _actions) {
        action->setParent(Self(this));
        // An action that is already completed has nothing more to report, so it gets a parent but
        // no handler.
        if (!action->isCompleted()) {
            action->propertyChanged().Add(Bind<&Mission::OnActionPropertyChanged>(this));
        }
    }
}

Ref<IMissionAction> Mission::currentAction() const {
    for (const Ref<IMissionAction>& action : _actions) {
        if (!action->isCompleted()) {
            return action;
        }
    }
    return nullptr;
}

std::uint16_t Mission::GetActionIndex(const Ref<IMissionAction>& action) const {
    // Null is refused, and a position counts from 0.
    const auto found = std::find(_actions.begin(), _actions.end(), Require(action, "action"));
    if (found == _actions.end()) {
        throw ArgumentException(Concat("Action ", action, " not in the list"), "action");
    }
    return static_cast<std::uint16_t>(found - _actions.begin());
}

// With three actions and currentAction 1, action 0 becomes Completed, action 1 is restored from
// the data and action 2 becomes None. The completed flag outweighs the data, which may then be
// null. With neither, the actions stay as they are.
void Mission::Update(const ActiveMissionData* data, bool isCompleted) {
    for (std::size_t index = 0; index < _actions.size(); ++index) {
        IMissionAction& action = *_actions[index];
        if (isCompleted) {
            action.Update(MissionActionState::Completed, {}, data && data->speedUp);
        } else if (data && index == data->currentAction) {
            RestoreCurrentAction(action, *data);
        } else if (data) {
            action.Update(index < data->currentAction ? MissionActionState::Completed : MissionActionState::None);
        }
    }
}

void Mission::OnActionPropertyChanged(IBindableModel& action, const PropertyChangedEventArgs& change) {
    // The cast holds because this handler is added to actions alone.
    if (!change.Has("isCompleted") || !dynamic_cast<IMissionAction&>(action).isCompleted()) {
        return;
    }
    RaisePropertyChanged("currentAction");
    // True just for the last action to complete, so listeners hear of a new current action each
    // time but of the mission's end once.
    if (isCompleted()) {
        RaisePropertyChanged("isCompleted");
    }
    // Completion is the one change the mission waits for, so it stops listening to this action.
    action.propertyChanged().Remove(Bind<&Mission::OnActionPropertyChanged>(this));
}

std::string Mission::ToString() const {
    return Concat("Mission{num=", _num, ", localizedTitle=", _localizedTitle,
                  ", dependencies=", GetStringRepresentation(_dependencies),
                  ", actions=", GetShortStringRepresentation(_actions), ", isCompleted=", isCompleted(), "}");
}

void Mission::DoManagedDispose() {
    // The list is emptied first, and the handler is then taken off every action, since actions may
    // outlive the mission and must not call it.
    for (const Ref<IMissionAction>& action : std::exchange(_actions, {})) {
        action->propertyChanged().Remove(Bind<&Mission::OnActionPropertyChanged>(this));
    }
}

}  // namespace calverin
