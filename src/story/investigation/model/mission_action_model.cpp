/*
 * Moves an action forward from its start, by way of a countdown if it is timed, to its completion.
 * Live steps such as Start check that they are allowed, throw InvalidOperationException if not,
 * and then go through SetState, which tells listeners which flags have turned. A saved action
 * takes another path: Update validates the saved values, writes the state directly, rebuilds the
 * timer from its start and announces everything at once. The end of a countdown does not move a
 * live action by itself; the caller reports it with TimerCompleted.
 */
#include "story/investigation/model/mission_action_model.h"

#include <array>

#include "app/time/time_controller.h"
#include "localization/lang.h"

namespace calverin {
namespace {

// Shared by the live and the restored timer, so both carry the same name.
constexpr const char* kActionTimerName = "MissionAction";

// Pairs a property name with the getter that computes it. SetState compares these getters before
// and after a change, so a flag derived from the state but left out of the table would change
// without notice.
struct ActionFlag {
    std::string_view name;
    bool (IMissionAction::*read)() const;
};

/// In the order in which their changes are announced.
constexpr std::array<ActionFlag, 5> kActionFlags = {{
    {"isStarted", &IMissionAction::isStarted},
    {"isTimerCompleted", &IMissionAction::isTimerCompleted},
    {"isTimeUpProceed", &IMissionAction::isTimeUpProceed},
    {"isCompleteProceed", &IMissionAction::isCompleteProceed},
    {"isCompleted", &IMissionAction::isCompleted},
}};

// The message is an argument, so callers build it even when the step is allowed.
void RefuseTransitionIf(bool refused, std::string message) {
    if (refused) {
        throw InvalidOperationException(std::move(message));
    }
}

}  // namespace

MissionAction::MissionAction(ITimerFactory& timerFactory, MissionActionType type, int timerSeconds,
                             std::string localizedDoLabel, std::string localizedMotivationText)
    : _timerFactory(timerFactory),
      _type(type),
      _totalTimerSeconds(timerSeconds),
      _localizedDoLabel(std::move(localizedDoLabel)),
      _localizedMotivationText(std::move(localizedMotivationText)) {
    // A timed action needs at least 1 second and any other type exactly 0, so a mismatch between
    // type and duration fails at construction and not when the timer starts.
    if (isTimed() && timerSeconds < 1) {
        throw ArgumentOutOfRangeException("timerSeconds", "Action with timer should have timer value greater than 0.");
    }
    if (!isTimed() && timerSeconds != 0) {
        throw ArgumentOutOfRangeException("timerSeconds",
                                          Concat("Action with type ", type, " should have zero timer value."));
    }
}

std::string MissionAction::localizedDoLabel() const {
    // The default is looked up on each call, not stored at construction.
    return _localizedDoLabel.empty() ? Lang::missionActionDoBtnDefaultName.ToString() : _localizedDoLabel;
}

void MissionAction::setSpeedUpProduct(const Ref<ISpeedUpActionTimerProduct>& product) {
    SetProperty(_speedUpProduct, product, "speedUpProduct");
}

void MissionAction::Start() {
    RefuseTransitionIf(isStarted(), "Action already started");
    // isStarted() is false for a completed action, so the check above does not catch one; without
    // this line it could be started again.
    RefuseTransitionIf(isCompleted(), "Action already completed");
    SetState(State::Started);
}

Ref<ITimer> MissionAction::StartTimer() {
    CheckTimerStep("start timer", "start timer");
    RefuseTransitionIf(_timer != nullptr, "Can't start timer - timer already exist");
    // The state changes before the timer exists. A listener that needs the timer has to wait for
    // the "timer" notification, which comes once it can be read.
    SetState(State::TimerStarted);
    // The game service keeps its start, by which the timer goes on however the clock moves.
    _timer = _timerFactory.CreateCountDownTimerForWait(_totalTimerSeconds, kActionTimerName);
    RaisePropertyChanged("timer");
    return _timer;
}

void MissionAction::StartTimeUpProceed() {
    CheckTimerStep("start time up proceed", "start time up proceed");
    RefuseTransitionIf(!_timer, "Can't start time up proceed - timer not exist");
    SetState(State::TimerTimeUpProceed);
}

void MissionAction::TimerCompleted() {
    CheckTimerStep("complete timer", "completed timer");
    RefuseTransitionIf(!_timer, "Can't complete timer - timer not exist");
    // The countdown may be cut short here with time left. Pausing stops it, while the timer itself
    // stays readable until Complete drops it.
    if (_timer->isRunning() && !_timer->isPaused()) {
        _timer->Pause();
    }
    SetState(State::TimerCompleted);
}

void MissionAction::StartCompleteProceed() {
    RefuseTransitionIf(isCompleted(), "Can't start proceed completed action.");
    RefuseTransitionIf(!isStarted(), "Action not started yet");
    SetState(State::CompleteProceed);
}

void MissionAction::Complete() {
    RefuseTransitionIf(isCompleted(), "Action already completed");
    RefuseTransitionIf(!isStarted(), "Action not started yet");
    RefuseTransitionIf(isTimed() && !isTimerCompleted(), "Can't complete action - timer is not completed");
    // Listeners are told of the completion while the timer and the speed-up flag are still in
    // place, so they can read both. The timer then goes with its own notification, and the flag is
    // cleared last.
    SetState(State::Completed);
    if (_timer) {
        DropTimer();
        RaisePropertyChanged("timer");
    }
    _isSpeedUp = false;
}

void MissionAction::CheckTimerStep(std::string_view step, std::string_view stepForOtherType) const {
    RefuseTransitionIf(!isTimed(), Concat("Can't ", stepForOtherType, " for action with type: ", _type));
    // Completion is tested before the start because a completed action also reads as not started,
    // and would otherwise get the wrong message.
    RefuseTransitionIf(isCompleted(), Concat("Can't ", step, " for completed action"));
    RefuseTransitionIf(!isStarted(), Concat("Can't ", step, " for not started action"));
}

// Records the flags, changes the state, and announces those that differ, so every listener already
// sees the new state. Going from CompleteProceed to Completed raises "isStarted", then
// "isCompleteProceed", then "isCompleted".
void MissionAction::SetState(State state) {
    std::array<bool, kActionFlags.size()> before{};
    for (std::size_t i = 0; i < kActionFlags.size(); ++i) {
        before[i] = (this->*kActionFlags[i].read)();
    }
    _state = state;
    for (std::size_t i = 0; i < kActionFlags.size(); ++i) {
        if ((this->*kActionFlags[i].read)() != before[i]) {
            RaisePropertyChanged(kActionFlags[i].name);
        }
    }
}

void MissionAction::Update(MissionActionState state, DateTime timerStarted, bool isTimerSpeedUp) {
    // Runs before anything is changed, so refused data leaves the action and its old timer as they
    // were.
    CheckRestorable(state, timerStarted);
    if (isTimed()) {
        _isSpeedUp = isTimerSpeedUp;
    }
    _state = state;
    DropTimer();
    if (timerStarted.isSet()) {
        RestoreTimer(timerStarted);
    }
    // The state was written without SetState, so no flag has been announced yet.
    RaiseAllPropertiesChanged();
}

void MissionAction::CheckRestorable(State state, DateTime timerStarted) const {
    // Relies on the order of the enumerators: the timer states must stay together between
    // TimerStarted and TimerCompleted.
    const bool isTimerState = state >= State::TimerStarted && state <= State::TimerCompleted;
    if (!isTimed() && isTimerState) {
        throw ArgumentException(Concat("Unsupported state <", state, "> for action with type <", _type, ">"), "state");
    }
    if (!isTimed() && timerStarted.isSet()) {
        throw ArgumentException(Concat("Timer value not supported for action with type <", _type, ">"), "timerStarted");
    }
    if (isTimerState && !timerStarted.isSet()) {
        throw ArgumentException(Concat("timerStarted value required for state <", state, ">"), "timerStarted");
    }
    // Started may come with a timer start, since a saved mission does not tell that case apart;
    // RestoreTimer then picks the real state. None, CompleteProceed and Completed may not.
    if (!isTimerState && state != State::Started && timerStarted.isSet()) {
        throw ArgumentException(Concat("Timer value not supported for state <", state, ">"), "timerStarted");
    }
}

void MissionAction::RestoreTimer(DateTime timerStarted) {
    // What is left by the game's clock; a start ahead of it, which only a save changed by hand holds, is read as now,
    // as the game service stores it as it reads the start.
    _timer = _timerFactory.CreateCountDownTimerForWait(
        TimedWait::From(timerStarted, TimeSpan::FromSeconds(_totalTimerSeconds)), kActionTimerName);
    // With a total of 60 seconds, a start 20 seconds ago leaves 40 and gives TimerStarted, while a
    // start 60 seconds ago leaves 0 and gives TimerCompleted. A state saved as TimerCompleted
    // stays so even with time left, as after a speed-up.
    if (_timer->valueSeconds() == 0) {
        _state = State::TimerCompleted;
    }
    if (_state == State::TimerCompleted) {
        _timer->Pause();
    } else {
        _state = State::TimerStarted;
    }
}

void MissionAction::SpeedUp() {
    // Set before the timer completes, so that whoever reacts to its end can already see the
    // reason. The local reference keeps the timer alive if that reaction drops _timer.
    _isSpeedUp = true;
    if (const Ref<ITimer> timer = _timer) {
        timer->Complete();
    }
}

std::string MissionAction::targetUid() const {
    const Ref<IMission> owner = mission();
    if (!owner) {
        // Without a parent mission there is no number to build from, so the result is empty.
        return {};
    }
    return Concat(owner->num(), "_", owner->GetActionIndex(Self(const_cast<MissionAction*>(this))));
}

void MissionAction::SetProduct(const Ref<IProduct>& product) {
    const Ref<ISpeedUpActionTimerProduct> speedUp = TryAs<ISpeedUpActionTimerProduct>(product);
    // A product of another type is refused, but null passes this check.
    if (product && !speedUp) {
        throw ArgumentException("Invalid product of type " + product->typeName(), "product");
    }
    setSpeedUpProduct(speedUp);
}

bool MissionAction::isProductNeeded() const {
    // A paused or elapsed countdown needs no product, nor does an action past TimerStarted.
    return _state == State::TimerStarted && _timer && _timer->isRunning() && _timer->valueSeconds() > 0;
}

std::string MissionAction::ToString() const {
    const std::string timerFields = isTimed() ? Concat("isTimerCompleted=", isTimerCompleted(), ", timer=", _timer,
                                                       ", totalTimerSeconds=", _totalTimerSeconds, ", ")
                                              : "";
    return Concat("MissionAction{type=", _type, ", isStarted=", isStarted(), ", isCompleted=", isCompleted(), ", ",
                  timerFields, "localizedDoLabel=", localizedDoLabel(), ", parent=", parent(), "}");
}

void MissionAction::DropTimer() {
    // The field is emptied before the timer is disposed, so code that runs during the disposal
    // finds no timer here.
    if (const Ref<ITimer> timer = std::exchange(_timer, nullptr)) {
        timer->Dispose();
    }
}

void MissionAction::DoManagedDispose() {
    // Written directly, so that disposal announces no change of flags.
    _state = State::None;
    _isSpeedUp = false;
    _speedUpProduct = nullptr;
    DropTimer();
}

}  // namespace calverin
