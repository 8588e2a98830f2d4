/*
 * Reads curves from JSON and evaluates them. Parse turns a constant or a key list into keys, the
 * constructor refuses keys out of order, and Evaluate relies on that order for its binary search.
 */
#include "platform/tween/curve.h"

#include <algorithm>
#include <utility>

#include "base/exceptions.h"
#include "base/json.h"
#include "base/math.h"

namespace platform {
namespace {

Ease ParseKeyEase(const Json& json) {
    const std::string name = json.StringOr("Linear");
    const std::optional<Ease> ease = FindEase(name);
    if (!ease) {
        throw FormatException("There is no ease \"" + name + "\".");
    }
    return *ease;
}

}  // namespace

bool IsKeyList(const Json& json) {
    return json.isArray() && json[0].isArray();
}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Equal times pass, and make the value jump.
    if (!std::is_sorted(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
        throw FormatException("Keys must be in time order.");
    }
}

Curve Curve::Parse(const Json& json) {
    return Parse(json, &Json::AsFloat);
}

Curve Curve::Parse(const Json& json, const std::function<float(const Json& value)>& read) {
    if (json.isNull()) {
        return {};
    }
    if (!IsKeyList(json)) {
        // A single key holds its value at all times.
        return Curve({{0, read(json)}});
    }
    std::vector<Key> keys;
    for (const Json& key : json.items()) {
        keys.push_back({key[0].AsFloat(), read(key[1]), ParseKeyEase(key[2])});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // Finds the first key strictly after `time`, so among keys of equal time the last one counts.
    const auto next =
        std::partition_point(_keys.begin(), _keys.end(), [time](const Key& key) { return key.time <= time; });
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& last = next[-1];
    if (next == _keys.end()) {
        return last.value;
    }
    // Here `last.time <= time < next->time`, so the span is never zero. Between 1 at 0 s and 1.3
    // at 0.2 s, a linear ease gives 1.15 at 0.1 s.
    return LerpUnclamped(last.value, next->value, EvaluateEase(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace platform
