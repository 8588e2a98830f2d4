// A value that changes along a particle's life or a trail's length.
#pragma once

#include <algorithm>
#include <vector>

#include "base/math.h"

namespace platform {

/// The value at `t` of evenly spaced stops, the first at 0 and the last at 1; `fallback` when there are none.
template <class T>
T SampleRamp(const std::vector<T>& stops, float t, const T& fallback) {
    if (stops.empty()) {
        return fallback;
    }
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

}  // namespace platform
