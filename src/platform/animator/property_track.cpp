/*
 * Turns one JSON track of a clip into functions that write a property for a given time. The
 * constructor splits the property's name into behaviour, field and part, then puts the keys into
 * _curves if their values can glide or into _steps if they switch. BindTo finds the target below a
 * root and returns a writer for it, or refuses keys that do not suit it. Writers hold a plain
 * pointer to the track, so the track has to outlive them.
 */
#include "platform/animator/property_track.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "platform/host/engine.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/tween/clip_json.h"

namespace platform {
namespace {

bool IsObjectProperty(std::string_view name) {
    return name == "position" || name == "rotation" || name == "scale" || name == "active";
}

/// Removes and returns what precedes the first dot.
std::string_view TakeStep(std::string_view& property) {
    const size_t dot = property.find('.');
    const std::string_view step = property.substr(0, dot);
    // "position.x" returns "position" and leaves "x"; a name without a dot is returned whole and
    // leaves nothing.
    property = dot == std::string_view::npos ? std::string_view() : property.substr(dot + 1);
    return step;
}

/// Empty for a value that cannot glide.
std::vector<float> PartsOf(const Json& value) {
    if (value.isNumber()) {
        return {value.AsFloat()};
    }
    if (value.isString()) {
        const std::optional<Color> color = Color::Parse(value.AsString());
        return color ? std::vector{color->r, color->g, color->b, color->a} : std::vector<float>();
    }
    std::vector<float> parts;
    for (size_t index = 0; value.isArray() && value[index].isNumber(); ++index) {
        parts.push_back(value[index].AsFloat());
    }
    return parts;
}

/// The numbers of a field that can glide; none for any other.
std::vector<float*> PartsOf(const Field& field, Behaviour& behaviour) {
    if (float* number = field.In<float>(behaviour)) {
        return {number};
    }
    if (Vec2* vector = field.In<Vec2>(behaviour)) {
        return {&vector->x, &vector->y};
    }
    if (Vec3* vector = field.In<Vec3>(behaviour)) {
        return {&vector->x, &vector->y, &vector->z};
    }
    if (Color* color = field.In<Color>(behaviour)) {
        return {&color->r, &color->g, &color->b, &color->a};
    }
    // Fields of type int end up here too, since they cannot be written through a float pointer;
    // BindToField rounds for them instead.
    return {};
}

/// Keys hold plain values and the paths of assets.
class KeyValueReader final : public FieldReader {
public:
    AssetLibrary& assets() const override { return Assets(); }
    Ref<SceneObject> FindObject(std::string_view) const override { Refuse(); }
    Ref<Object> FindBehaviour(std::string_view, const std::type_info&, bool (*)(const Ref<Behaviour>&)) const override {
        Refuse();
    }
    void ReadRecord(const Json&, const FieldList&, void*) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw FormatException("References and records cannot be animated."); }
};

}  // namespace

PropertyTrack::PropertyTrack(const Json& json)
    : _path(json["path"].StringOr("")), _property(json["property"].AsString()) {
    // Comes first, since ReadKeys looks at the field, the behaviour and the part.
    ReadProperty();
    ReadKeys(json["keys"]);
}

void PropertyTrack::ReadProperty() {
    std::string_view rest = _property;
    _field = TakeStep(rest);
    if (!IsObjectProperty(_field)) {
        // A first step that is no object property names a behaviour: "Light.color.a" gives the
        // behaviour "Light" and the field "color", and leaves "a".
        _behaviour = std::exchange(_field, TakeStep(rest));
    }
    if (!rest.empty()) {
        const size_t letter = std::string_view("xyzwrgba").find(rest);
        if (rest.size() != 1 || letter == std::string_view::npos) {
            Refuse("there is no such part");
        }
        // Vector and colour letters share four indices: "y" and "g" both give 1, "w" and "a" both
        // give 3.
        _part = letter % 4;
    }
    if (_field.empty()) {
        Refuse("there is no such property");
    }
}

void PropertyTrack::ReadKeys(const Json& keys) {
    const bool isKeyed = IsKeyList(keys);
    const size_t partCount = PartsOf(isKeyed ? keys[0][1] : keys).size();
    for (size_t part = 0; part < partCount; ++part) {
        // The same keys are parsed once for each part, keeping one number of each value, so keys
        // of three numbers give three curves. The first value sets the count that the others must
        // match.
        _curves.push_back(Curve::Parse(keys, [&](const Json& value) {
            const std::vector<float> parts = PartsOf(value);
            if (parts.size() != partCount) {
                Refuse("its keys are not all of one kind");
            }
            return parts[part];
        }));
    }
    if (partCount == 1 && !_part && _behaviour.empty()) {
        // A single number turns an object about z, and scales it alike on all three axes.
        if (_field == "rotation") {
            _part = 2;
        } else if (_field == "scale") {
            _curves.resize(3, Curve(_curves.front()));
        }
    }
    if (partCount == 0 && isKeyed) {
        for (const Json& key : keys.items()) {
            _steps.push_back({key[0].AsFloat(), key[1]});
        }
        // BindSteps does a binary search in the steps and endTime takes the last one, so both need
        // them in order.
        SortByTime(_steps);
    } else if (partCount == 0) {
        _steps.push_back({0, keys});
    }
}

float PropertyTrack::endTime() const {
    // The curves all come from the same keys, so the end of the first stands for the rest.
    return _curves.empty() ? _steps.back().time : _curves.front().endTime();
}

PropertyTrack::Writer PropertyTrack::BindTo(SceneObject& root) const {
    const Ref<SceneObject> object = _path.empty() ? Self(&root) : root.Find(_path);
    if (!object) {
        Refuse("there is no such object below " + root.path());
    }
    if (_behaviour.empty()) {
        return BindToObject(*object);
    }
    // The first behaviour of the named type that has the field is used. "enabled" is taken before
    // the declared fields are searched.
    for (const Ref<Behaviour>& behaviour : object->behaviours()) {
        const BehaviourType* type = Engine::Current().behaviours().TypeOf(*behaviour);
        if (!type || type->name != _behaviour) {
            continue;
        }
        if (_field == "enabled") {
            return BindSteps(*behaviour, [&target = *behaviour](const Json& on) { target.setEnabled(on.AsBool()); });
        }
        if (const Field* field = type->fields.Find(_field)) {
            return BindToField(*behaviour, *field);
        }
    }
    Refuse(object->path() + " has no such property");
}

PropertyTrack::Writer PropertyTrack::BindToObject(SceneObject& object) const {
    if (_field == "active") {
        return BindSteps(object, [&object](const Json& active) { object.SetActive(active.AsBool()); });
    }
    RequireParts(3);
    const auto glide = [this, &object](auto read, auto write) -> Writer {
        return Bind(&object, [this, &object, read, write](float time) {
            // Reads the whole vector first, so that a track for "position.x" leaves y and z as
            // they are.
            Vec3 value = (object.*read)();
            Glide(time, {{&value.x, &value.y, &value.z}});
            (object.*write)(value);
        });
    };
    if (_field == "position") {
        return glide(&SceneObject::localPosition, &SceneObject::setLocalPosition);
    }
    if (_field == "rotation") {
        return glide(&SceneObject::localEulerAngles, &SceneObject::setLocalEulerAngles);
    }
    return glide(&SceneObject::localScale, &SceneObject::setLocalScale);
}

PropertyTrack::Writer PropertyTrack::BindToField(Behaviour& behaviour, const Field& field) const {
    const auto write = [&behaviour, &field](const Json& value) {
        KeyValueReader reader;
        field.Read(value, &behaviour, reader);
        behaviour.OnFieldAnimated();
    };
    if (_curves.empty()) {
        return BindSteps(behaviour, write);
    }
    if (field.In<int>(behaviour)) {
        RequireParts(1);
        return Bind(&behaviour, [this, write](float time) { write(RoundToInt(_curves.front().Evaluate(time))); });
    }
    std::vector<float*> parts = PartsOf(field, behaviour);
    // A field that cannot glide has no parts, so curves for it are refused here.
    RequireParts(parts.size());
    return Bind(&behaviour, [this, &behaviour, parts = std::move(parts)](float time) {
        Glide(time, parts);
        behaviour.OnFieldAnimated();
    });
}

PropertyTrack::Writer PropertyTrack::BindSteps(const Object& target, Delegate<void(const Json&)> write) const {
    if (_steps.empty() || _part) {
        Refuse("its keys do not suit it");
    }
    // shown starts at the end, which no due step equals, so the first call writes. Later calls
    // write only when another step becomes due, which spares the target a repeated value in each
    // frame.
    return Bind(&target, [this, write = std::move(write), shown = _steps.end()](float time) mutable {
        // Finds the last step whose time has come: with steps at 0, 1 and 2, a time of 1.5 gives
        // the one at 1. The search begins behind the first step, so that one also serves for
        // earlier times.
        const auto due = std::partition_point(_steps.begin() + 1, _steps.end(),
                                              [time](const Step& step) { return step.time <= time; }) -
                         1;
        if (std::exchange(shown, due) != due) {
            write(due->value);
        }
    });
}

void PropertyTrack::RequireParts(size_t count) const {
    // Fewer numbers than the target has will do: two for a position set x and y. "color.a" needs 3
    // + 1 = 4 of 4 parts and passes, while "position.w" needs 4 of 3 and is refused.
    if (_curves.empty() || _part.value_or(0) + _curves.size() > count) {
        Refuse("its keys do not suit it");
    }
}

// Checks no bounds itself; its callers have passed RequireParts with the size of parts when they
// were bound.
void PropertyTrack::Glide(float time, std::span<float* const> parts) const {
    for (size_t index = 0; index < _curves.size(); ++index) {
        *parts[_part.value_or(0) + index] = _curves[index].Evaluate(time);
    }
}

void PropertyTrack::Refuse(const std::string& reason) const {
    throw FormatException(Concat("Cannot animate \"", _property, "\" of \"", _path, "\": ", reason, "."));
}

}  // namespace platform
