/*
 * Plays a state machine on a scene object. In each frame's animation phase Update takes at most
 * one transition, moves the playhead, writes the keyed properties, and then reports root motion
 * and events. _state is an index into the machine's states and _values runs parallel to its
 * parameters, so Restart resets both when the machine is replaced. States are entered through
 * Enter, which resets the playhead, the writers and the end flag together.
 */
#include "platform/animator/animator.h"

#include <algorithm>
#include <utility>

#include "base/console.h"
#include "base/format.h"
#include "platform/host/engine.h"
#include "platform/host/frame_steps.h"
#include "platform/host/guard.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {

void Animator::DescribeFields(FieldList& fields) {
    fields.Add("stateMachine", &Animator::_machine);
}

void Animator::setStateMachine(Ref<StateMachine> machine) {
    _machine = std::move(machine);
    Restart();
}

// A machine that was filled in through the described field has not passed setStateMachine, so its
// first state is entered here.
void Animator::OnAttached() {
    Restart();
}

void Animator::OnEnable() {
    engine().Get<FrameSteps>().Add(FramePhase::Animation, Bind<&Animator::AdvanceFrame>(this));
}

void Animator::OnDisable() {
    engine().Get<FrameSteps>().Remove(FramePhase::Animation, Bind<&Animator::AdvanceFrame>(this));
}

void Animator::AdvanceFrame() {
    Update(engine().time().deltaTime());
}

bool Animator::HasParameter(std::string_view name, ParameterType type) const {
    return FindParameter(name, type).has_value();
}

std::optional<size_t> Animator::FindParameter(std::string_view name, ParameterType type) const {
    // Counts by _values, which is empty without a machine, so _machine is not read then.
    for (size_t index = 0; index < _values.size(); ++index) {
        const AnimatorParameter& parameter = _machine->parameters()[index];
        if (parameter.name == name && parameter.type == type) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<size_t> Animator::FindParameterOrWarn(std::string_view name, ParameterType type) const {
    const std::optional<size_t> index = FindParameter(name, type);
    if (!index) {
        Console::Log(LogLevel::Warning, Concat("The animator of ", object().path(), " has no such parameter: ", name));
    }
    return index;
}

float Animator::GetValue(std::string_view name, ParameterType type) const {
    const std::optional<size_t> index = FindParameterOrWarn(name, type);
    return index ? _values[*index] : 0;
}

void Animator::SetValue(std::string_view name, ParameterType type, float value) {
    if (const std::optional<size_t> index = FindParameterOrWarn(name, type)) {
        _values[*index] = value;
    }
}

const AnimatorState* Animator::currentState() const {
    return _machine ? &_machine->states()[_state] : nullptr;
}

const AnimationClip* Animator::currentClip() const {
    const AnimatorState* state = currentState();
    return state && state->clip ? &_machine->clips()[*state->clip] : nullptr;
}

float Animator::currentSpeed() const {
    const AnimatorState& state = *currentState();
    // A state with speed 2 and a parameter at 0.5 plays at 1. Callers first make sure that there
    // is a state.
    return state.speed * (state.speedParameter ? _values[*state.speedParameter] : 1);
}

float Animator::currentStateLength() const {
    const AnimationClip* clip = currentClip();
    if (!clip) {
        return 0;
    }
    return currentSpeed() > 0 ? clip->length / currentSpeed() : clip->length;
}

void Animator::Restart() {
    _values.clear();
    if (_machine) {
        for (const AnimatorParameter& parameter : _machine->parameters()) {
            _values.push_back(parameter.initialValue);
        }
    }
    Enter(0);
}

void Animator::Enter(size_t state) {
    _state = state;
    const AnimationClip* clip = currentClip();
    _playhead = clip ? Playhead(clip->length, clip->isLooping) : Playhead();
    _writers.reset();
    // A state without a clip counts as ended at once, so a transition that waits for the end can
    // leave it in the next step.
    _isAtEnd = !clip;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    for (size_t index = 0; _machine && index < _machine->states().size(); ++index) {
        if (_machine->states()[index].name == stateName) {
            Enter(index);
            // A share of 0.25 in a clip of 4 seconds starts at second 1. Parameters and triggers
            // keep their values.
            _playhead.SkipTo(currentClip() ? currentClip()->length * normalizedTime : 0);
            return;
        }
    }
    Console::Log(LogLevel::Warning, Concat("The animator of ", object().path(), " has no such state: ", stateName));
}

bool Animator::IsTrigger(const AnimatorTransition::Condition& condition) const {
    return _machine->parameters()[condition.parameter].type == ParameterType::Trigger;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.from.value_or(_state) != _state || (transition.waitsForEnd && !_isAtEnd)) {
        return false;
    }
    // A transition without a from applies in every state, but leads back into the current one only
    // through a trigger. Under other conditions, which can stay true, it would enter again in each
    // step and keep the clip at its start.
    bool mayEnter = transition.from || transition.to != _state;
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        const float value = _values[condition.parameter];
        // Both bounds are exclusive: with above at 0 and below at 2, a set trigger, stored as 1,
        // passes and a cleared one, stored as 0, does not.
        if (value <= condition.above || value >= condition.below) {
            return false;
        }
        mayEnter = mayEnter || IsTrigger(condition);
    }
    return mayEnter;
}

void Animator::TakeTransition() {
    // The first one that holds, in the machine's order, wins. Only the triggers that it names are
    // used up; others stay set for later steps.
    for (const AnimatorTransition& transition : _machine->transitions()) {
        if (Holds(transition)) {
            for (const AnimatorTransition::Condition& condition : transition.conditions) {
                if (IsTrigger(condition)) {
                    _values[condition.parameter] = 0;
                }
            }
            Enter(transition.to);
            return;
        }
    }
}

void Animator::Update(float seconds) {
    if (!_machine) {
        return;
    }
    TakeTransition();
    const AnimationClip* clip = currentClip();
    // A finished clip writes nothing more, but _isAtEnd stays true, so transitions that wait for
    // the end are still tried above.
    if (!clip || _playhead.isFinished()) {
        return;
    }
    // The step is settled before anyone hears of it, since a receiver may change the state or the machine.
    const Ref<Animator> self = Self(this);
    // The clip points into the machine, so this reference keeps it alive if a receiver replaces
    // the machine.
    const Ref<StateMachine> machine = _machine;
    std::vector<Playhead::Sweep> sweeps;
    _playhead.Advance(seconds * currentSpeed());
    while (const auto sweep = _playhead.NextSweep()) {
        sweeps.push_back(*sweep);
    }
    // The first sweep tells whether the end was reached, since in a looping clip the later ones
    // belong to new rounds and may stop short of it. The transitions of the next step read this
    // flag.
    _isAtEnd = sweeps.front().reachesEnd;

    WriteProperties(*clip);
    // Going sweep by sweep counts a round's end in full: 0.8 to 1 and then 0 to 0.3 make 0.5
    // seconds of motion, where a plain difference between 0.8 and 0.3 would run backwards.
    for (const Playhead::Sweep& sweep : sweeps) {
        if (clip->rootMotion) {
            MoveRoot(*clip->rootMotion, sweep);
        }
        DeliverEvents(*clip, sweep);
    }
}

void Animator::WriteProperties(const AnimationClip& clip) {
    if (!_writers) {
        _writers.emplace();
        for (const PropertyTrack& track : clip.tracks) {
            // A track whose BindTo throws adds no writer, and is not tried again until a state is
            // entered.
            Guarded([&] { _writers->push_back(track.BindTo(object())); });
        }
    }
    // Switching an object on runs its behaviours, which may enter another state.
    for (size_t index = 0; _writers && index < _writers->size(); ++index) {
        Guarded([&] { (*_writers)[index](_playhead.time()); });
    }
}

void Animator::MoveRoot(const RootMotion& motion, const Playhead::Sweep& sweep) {
    const auto change = [&](const Curve& curve) { return curve.Evaluate(sweep.to) - curve.Evaluate(sweep.from); };
    // The change is measured in the object's own space, and brought into world space with its
    // rotation from before this sweep's turn.
    const Vec3 deltaPosition = object().rotation() * Vec3(change(motion.x), change(motion.y), change(motion.z));
    const Quat deltaRotation = glm::angleAxis(change(motion.yaw) * kDegreesToRadians, Vec3(0, 1, 0));
    if (const Ref<IRootMotionReceiver> receiver = GetComponent<IRootMotionReceiver>()) {
        Guarded([&] { receiver->OnRootMotion(deltaPosition, deltaRotation); });
    } else {
        object().setPosition(object().position() + deltaPosition);
        object().setRotation(object().rotation() * deltaRotation);
    }
}

void Animator::DeliverEvents(const AnimationClip& clip, const Playhead::Sweep& sweep) {
    std::vector<AnimationEvent> due;
    std::copy_if(clip.events.begin(), clip.events.end(), std::back_inserter(due),
                 [&](const AnimationEvent& event) { return sweep.Contains(event.time); });
    for (const AnimationEvent& event : due) {
        // Receivers are looked up anew for each event, so one that an earlier event added can hear
        // the next.
        for (const Ref<IAnimationEventReceiver>& receiver : object().GetComponents<IAnimationEventReceiver>()) {
            Guarded([&] { receiver->OnAnimationEvent(event, clip); });
        }
    }
}

void InstallAnimators(Engine& engine) {
    engine.behaviours().Add<Animator>("Animator");
}

}  // namespace platform
