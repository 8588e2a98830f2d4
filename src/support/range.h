// An interval of integers that includes both its ends.
#pragma once

#include <string>

#include "base/format.h"

namespace calverin {

// Holds two bounds that the constructor keeps in order, so a range has at least one value:
// Range(5) runs from 0 to 5, and Range(3, 3) holds just 3.
class Range {
public:
    constexpr Range(int min, int max) : _min(min), _max(max) {
        if (max < min) {
            throw ArgumentOutOfRangeException("maxValue");
        }
    }
    // A negative max throws, since it falls below the minimum of 0.
    constexpr explicit Range(int max) : Range(0, max) {}

    constexpr int min() const { return _min; }
    constexpr int max() const { return _max; }
    constexpr bool Contains(int value) const { return _min <= value && value <= _max; }

    std::string ToString() const { return Concat("[", _min, "..", _max, "]"); }

private:
    int _min;
    int _max;
};

}  // namespace calverin
