#include "platform/animator/state_machine.h"

#include <algorithm>
#include <limits>

#include "base/json.h"
#include "platform/tween/clip_json.h"

namespace platform {
namespace {

ParameterType ParseParameterType(const std::string& name) {
    if (name == "trigger") {
        return ParameterType::Trigger;
    }
    if (name == "bool") {
        return ParameterType::Bool;
    }
    if (name == "float") {
        return ParameterType::Float;
    }
    throw FormatException(Concat("There is no parameter type \"", name, "\"."));
}

void ReadClipContents(const Json& json, AnimationClip& clip) {
    float lastMoment = 0;
    for (const Json& track : json["tracks"].items()) {
        lastMoment = std::max(lastMoment, clip.tracks.emplace_back(track).endTime());
    }
    for (const Json& event : json["events"].items()) {
        clip.events.push_back({event[0].AsFloat(), event[1].AsString(), event[2].StringOr("")});
        lastMoment = std::max(lastMoment, clip.events.back().time);
    }
    if (const Json& motion = json["rootMotion"]; !motion.isNull()) {
        const auto read = [&](std::string_view axis) {
            Curve curve = Curve::Parse(motion[axis]);
            lastMoment = std::max(lastMoment, curve.endTime());
            return curve;
        };
        clip.rootMotion = {read("x"), read("y"), read("z"), read("yaw")};
    }
    clip.isLooping = json["loop"].BoolOr(false);
    clip.length = json["length"].FloatOr(lastMoment);
    SortByTime(clip.events);
    RequireWithin(clip.length, clip.events);
}

std::optional<size_t> IndexIfNamed(const NameIndex& names, const Json& name) {
    return name.isNull() ? std::nullopt : std::optional(names[name.AsString()]);
}

}  // namespace

class StateMachineReader {
public:
    explicit StateMachineReader(StateMachine& machine) : _machine(machine) {}

    void Read(const Json& json) {
        for (const Json& parameter : json["parameters"].items()) {
            ReadParameter(parameter);
        }
        for (const Json& clip : json["clips"].items()) {
            ReadClip(clip);
        }
        for (const Json& state : json["states"].items()) {
            ReadState(state);
        }
        if (_machine._states.empty()) {
            throw FormatException("A state machine needs a state.");
        }
        for (const Json& transition : json["transitions"].items()) {
            ReadTransition(transition);
        }
    }

private:
    void ReadParameter(const Json& json) {
        const ParameterType type = ParseParameterType(json["type"].AsString());
        const Json& value = json["value"];
        _parameters.Declare(json["name"].AsString(), _machine._parameters.size());
        _machine._parameters.push_back({json["name"].AsString(), type,
                                        type == ParameterType::Float ? value.FloatOr(0) : float(value.BoolOr(false))});
    }

    void ReadClip(const Json& json) {
        _clips.Declare(json["name"].AsString(), _machine._clips.size());
        AnimationClip& clip = _machine._clips.emplace_back();
        clip.name = json["name"].AsString();
        ReadClipNamed(clip.name, [&] { ReadClipContents(json, clip); });
    }

    void ReadState(const Json& json) {
        _states.Declare(json["name"].AsString(), _machine._states.size());
        _machine._states.push_back({json["name"].AsString(), IndexIfNamed(_clips, json["clip"]),
                                    json["speed"].FloatOr(1), IndexIfNamed(_parameters, json["speedParameter"])});
        const AnimatorState& state = _machine._states.back();
        // Time never runs backwards, so a clip played at a negative speed would stand still for ever.
        if (state.speed < 0) {
            throw FormatException(Concat("The state \"", state.name, "\" has a negative speed."));
        }
        if (state.speedParameter && _machine._parameters[*state.speedParameter].type != ParameterType::Float) {
            throw FormatException(Concat("The speed of \"", state.name, "\" follows \"",
                                         _machine._parameters[*state.speedParameter].name, "\", which is no float."));
        }
    }

    void ReadTransition(const Json& json) {
        AnimatorTransition& transition = _machine._transitions.emplace_back();
        transition.from = IndexIfNamed(_states, json["from"]);
        transition.to = _states[json["to"].AsString()];
        transition.waitsForEnd = json["atEnd"].BoolOr(false);
        for (const auto& [name, test] : json["when"].members()) {
            transition.conditions.push_back(ReadCondition(_parameters[name], test));
        }
    }

    AnimatorTransition::Condition ReadCondition(size_t parameter, const Json& test) const {
        constexpr float kAny = std::numeric_limits<float>::infinity();
        if (_machine._parameters[parameter].type == ParameterType::Float) {
            if (!test.Has("above") && !test.Has("below")) {
                throw FormatException("A condition on a float needs \"above\" or \"below\".");
            }
            return {parameter, test["above"].FloatOr(-kAny), test["below"].FloatOr(kAny)};
        }
        return {parameter, test.AsBool() ? 0 : -kAny, test.AsBool() ? kAny : 1};
    }

    StateMachine& _machine;
    NameIndex _parameters{"parameter"};
    NameIndex _clips{"clip"};
    NameIndex _states{"state"};
};

Ref<StateMachine> StateMachine::Parse(const Json& json) {
    Ref<StateMachine> machine = Make<StateMachine>();
    StateMachineReader(*machine).Read(json);
    return machine;
}

Ref<StateMachine> StateMachine::Decode(const AssetFile& file) {
    return Parse(Json::Parse(file.Read()));
}

void StateMachine::AddEvent(size_t clip, AnimationEvent event) {
    std::vector<AnimationEvent>& events = _clips.at(clip).events;
    if (std::find(events.begin(), events.end(), event) == events.end()) {
        events.push_back(std::move(event));
        SortByTime(events);
    }
}

}  // namespace platform
