// One property of a scene object or behaviour, keyed over the time of a clip:
//
//   {"path": "Chest/Lid",           from the animator's object; default: that object
//    "property": "rotation",
//    "keys": [[0, 0], [0.4, 70, "OutBack"]]}
//
// The property is "position", "rotation", "scale" (all local), "active", "<Behaviour>.enabled" or
// "<Behaviour>.<field>", as templates name them. A vector or colour may be narrowed to one part, as in "position.y" or
// "Image.color.a"; a single number turns "rotation" about z and scales "scale" evenly.
//
// Keys are those of tween/curve.h. Numbers, vectors and "#" colours glide from key to key; any other value, such as a
// flag, the name of an enumerator or the path of a sprite, is written as a template would write it when its key comes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/json.h"
#include "platform/tween/curve.h"

namespace platform {

class Behaviour;
class Field;
class SceneObject;

class PropertyTrack {
public:
    /// Shows the value at a time of the clip. It must not outlive its track.
    using Writer = Delegate<void(float time)>;

    /// Throws when `json` is malformed.
    explicit PropertyTrack(const Json& json);

    float endTime() const;
    /// Throws when there is no such object or property below `root`, or when the keys do not suit it.
    Writer BindTo(SceneObject& root) const;

private:
    struct Step {
        float time;
        Json value;
    };

    void ReadProperty();
    void ReadKeys(const Json& keys);

    Writer BindToObject(SceneObject& object) const;
    Writer BindToField(Behaviour& behaviour, const Field& field) const;
    Writer BindSteps(const Object& target, Delegate<void(const Json&)> write) const;
    void RequireParts(size_t count) const;
    void Glide(float time, std::span<float* const> parts) const;
    [[noreturn]] void Refuse(const std::string& reason) const;

    std::string _path;
    std::string _property;
    /// Empty for a property of the object itself.
    std::string _behaviour;
    std::string _field;
    /// The part that the first curve writes.
    std::optional<size_t> _part;
    /// A track has either a curve for each part, or steps.
    std::vector<Curve> _curves;
    std::vector<Step> _steps;
};

}  // namespace platform
