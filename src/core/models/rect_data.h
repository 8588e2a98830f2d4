// A rectangle as content files describe it, such as a frame of a comics page.
#pragma once

#include <cmath>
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
};

}  // namespace calverin
