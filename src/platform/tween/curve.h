// A number keyed over time: the stuff of skeleton animations, state-machine clips and hand-made eases.
//
// In JSON it is a constant, or a list of keys in time order: [[0, 1], [0.2, 1.3, "OutQuad"], [0.5, 1, "OutBack"]].
// A key is a time, a value and the name of the ease that leads to it ("Linear" by default; "Step" jumps).
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/ease.h"

namespace platform {

class Json;

/// Whether `json` is a list of keys rather than a constant.
bool IsKeyList(const Json& json);

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    /// Throws when the keys are not in time order.
    explicit Curve(std::vector<Key> keys);

    /// Null gives an empty curve. Throws when `json` is malformed.
    static Curve Parse(const Json& json);
    /// For values that are not plain numbers: `read` takes a number out of each.
    static Curve Parse(const Json& json, const std::function<float(const Json& value)>& read);

    /// Holds the first value before the first key, and the last after the last. 0 without keys.
    float Evaluate(float time) const;

    bool empty() const { return _keys.empty(); }
    float endTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

/// Lets a curve be the field of a behaviour.
inline void ReadValue(const Json& json, Curve& curve) {
    curve = Curve::Parse(json);
}

}  // namespace platform
