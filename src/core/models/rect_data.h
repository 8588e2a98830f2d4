// A rectangle as content files describe it, such as a frame of a comics page.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/format.h"
#include "base/math.h"

namespace calverin {

struct RectData {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Rect ToRect() const { return {x, y, width, height}; }
    std::string ToString() const {
        return Concat("RectData{x=", x, ",y=", y, ",width=", width, ",height=", height, "}");
    }

    /// A component that is not a number equals itself.
    bool operator==(const RectData& other) const {
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        return same(x, other.x) && same(y, other.y) && same(width, other.width) && same(height, other.height);
    }

    /// Equal rectangles hash alike, so 0 and -0 count as one value, and so do all that are not numbers.
    std::int32_t HashCode() const {
        const auto bits = [](float value) {
            return std::bit_cast<std::uint32_t>(std::isnan(value) ? std::numeric_limits<float>::quiet_NaN()
                                                : value == 0      ? 0.0f
                                                                  : value);
        };
        return static_cast<std::int32_t>(((bits(x) * 397 ^ bits(y)) * 397 ^ bits(width)) * 397 ^ bits(height));
    }
};

}  // namespace calverin

template <>
struct std::hash<calverin::RectData> {
    std::size_t operator()(const calverin::RectData& rect) const noexcept {
        return static_cast<std::uint32_t>(rect.HashCode());
    }
};
