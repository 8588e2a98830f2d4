// States, the clips that they play and the transitions between them, shared by every animator that runs them.
// It loads from JSON:
//
//   {"parameters": [{"name": "Open", "type": "trigger"}, {"name": "Walk", "type": "bool"},
//                   {"name": "Pace", "type": "float", "value": 1}],
//    "clips": [{"name": "Open", "loop": false,
//               "length": 0.5,                               default: the time of the last key or event
//               "tracks": [TRACK],                           see property_track.h
//               "events": [[0.2, "HandleCustomEvent", "Creak"]],             time, function and text
//               "rootMotion": {"x": KEYS, "y": KEYS, "z": KEYS, "yaw": KEYS}}],    world units and degrees, as totals
//    "states": [{"name": "Rest"},                            the first is where an animator starts
//               {"name": "Open", "clip": "Open", "speed": 1, "speedParameter": "Pace"}],
//    "transitions": [{"from": "Rest",                        default: any state
//                     "to": "Open",
//                     "when": {"Open": true, "Walk": false, "Pace": {"above": 0.5, "below": 2}},
//                     "atEnd": false}]}                      only once the clip, or a round of it, has ended
//
// The first transition that holds is taken at once, using up the triggers that it names. One from any state re-enters
// the current state only for a trigger. KEYS are those of tween/curve.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator/property_track.h"
#include "platform/assets/asset.h"

namespace platform {

enum class ParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    /// 0 or 1 for a trigger or a bool.
    float initialValue = 0;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;

    bool operator==(const AnimationEvent&) const = default;
};

/// The way that a clip travels, along the axes of the animated object.
struct RootMotion {
    Curve x;
    Curve y;
    Curve z;
    Curve yaw;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool isLooping = false;
    std::vector<PropertyTrack> tracks;
    /// In time order.
    std::vector<AnimationEvent> events;
    std::optional<RootMotion> rootMotion;
};

struct AnimatorState {
    std::string name;
    /// A state without a clip has no length.
    std::optional<size_t> clip;
    float speed = 1;
    std::optional<size_t> speedParameter;
};

struct AnimatorTransition {
    /// Holds while the parameter lies strictly between the bounds.
    struct Condition {
        size_t parameter;
        float above;
        float below;
    };

    std::optional<size_t> from;
    size_t to = 0;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
};

class StateMachine final : public Asset {
public:
    static Ref<StateMachine> Decode(const AssetFile& file);
    /// Throws, naming what is unknown or malformed.
    static Ref<StateMachine> Parse(const Json& json);

    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimationClip>& clips() const { return _clips; }
    /// Never empty.
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }

    /// Adds an event to one of `clips()`, after those of the same time, unless it has that very event.
    void AddEvent(size_t clip, AnimationEvent event);

private:
    friend class StateMachineReader;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
};

}  // namespace platform
