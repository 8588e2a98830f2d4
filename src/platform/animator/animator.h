// Runs a state machine on its object: plays the current state's clip, and follows parameters into other states.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animator/state_machine.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/playhead.h"

namespace platform {

/// For behaviours on an animator's object. Each hears every event, and acts on the function names that it knows.
class IAnimationEventReceiver : public virtual Object {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event, const AnimationClip& clip) = 0;
};

/// A behaviour on an animator's object that applies root motion in the animator's stead.
class IRootMotionReceiver : public virtual Object {
public:
    /// The motion of one step: a displacement in world space, and a turn to multiply into the object's rotation.
    virtual void OnRootMotion(const Vec3& deltaPosition, const Quat& deltaRotation) = 0;
};

/// Steps by itself while enabled, and keeps its state and parameters while it is not. A property stays as the last clip
/// that keyed it left it. Field: "stateMachine".
class Animator final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    /// May be empty, and then nothing plays.
    const Ref<StateMachine>& stateMachine() const { return _machine; }
    /// Starts afresh in its first state.
    void setStateMachine(Ref<StateMachine> machine);

    /// A parameter that the machine lacks gives a warning, reads as false or 0, and takes no value.
    bool HasParameter(std::string_view name, ParameterType type) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 1); }
    void ResetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 0); }
    bool GetBool(std::string_view name) const { return GetValue(name, ParameterType::Bool) != 0; }
    void SetBool(std::string_view name, bool value) { SetValue(name, ParameterType::Bool, value ? 1 : 0); }
    float GetFloat(std::string_view name) const { return GetValue(name, ParameterType::Float); }
    void SetFloat(std::string_view name, float value) { SetValue(name, ParameterType::Float, value); }

    /// Enters a state at a share of its length, to be shown by the next step. An unknown state gives a warning.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// One step: takes a transition if one holds (also in a step of 0), advances, writes the properties, and then
    /// reports root motion and events. Their receivers may call back into the animator.
    void Update(float seconds);

    /// Null without a machine; the clip is also null in a state that has none.
    const AnimatorState* currentState() const;
    const AnimationClip* currentClip() const;
    /// Seconds that one round of the current state takes at its speed; its clip's length while it stands still.
    float currentStateLength() const;
    /// Seconds into the current round of the clip.
    float clipTime() const { return _playhead.time(); }

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceFrame();

    std::optional<size_t> FindParameter(std::string_view name, ParameterType type) const;
    std::optional<size_t> FindParameterOrWarn(std::string_view name, ParameterType type) const;
    float GetValue(std::string_view name, ParameterType type) const;
    void SetValue(std::string_view name, ParameterType type, float value);

    void Restart();
    void Enter(size_t state);
    bool IsTrigger(const AnimatorTransition::Condition& condition) const;
    bool Holds(const AnimatorTransition& transition) const;
    void TakeTransition();
    float currentSpeed() const;
    void WriteProperties(const AnimationClip& clip);
    void MoveRoot(const RootMotion& motion, const Playhead::Sweep& sweep);
    void DeliverEvents(const AnimationClip& clip, const Playhead::Sweep& sweep);

    Ref<StateMachine> _machine;
    /// By parameter.
    std::vector<float> _values;
    size_t _state = 0;
    Playhead _playhead;
    /// Of the current clip, bound at its first step.
    std::optional<std::vector<PropertyTrack::Writer>> _writers;
    bool _isAtEnd = false;
};

void InstallAnimators(Engine& engine);

}  // namespace platform
