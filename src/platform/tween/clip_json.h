// What the readers of skeletons and of state machines share. Bad data throws `FormatException`.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"

namespace platform {

/// Numbers the names of one kind of thing.
class NameIndex {
public:
    explicit NameIndex(std::string_view kind) : _kind(kind) {}

    void Declare(std::string_view name, size_t index);
    size_t operator[](std::string_view name) const;

private:
    std::string_view _kind;
    std::map<std::string, size_t, std::less<>> _indices;
};

template <class Timed>
void SortByTime(std::vector<Timed>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
}

/// An event outside its clip would never come, and whatever waits for it would wait for ever.
template <class TimedEvent>
void RequireWithin(float length, const std::vector<TimedEvent>& events) {
    if (length < 0) {
        throw FormatException("The length is negative.");
    }
    for (const TimedEvent& event : events) {
        if (event.time < 0 || event.time > length) {
            throw FormatException(Concat("The event at ", event.time, " s lies outside the length of ", length, " s."));
        }
    }
}

/// Runs `read`, naming the clip in whatever it refuses.
template <class Read>
void ReadClipNamed(std::string_view name, const Read& read) {
    try {
        read();
    } catch (const FormatException& error) {
        throw FormatException(Concat("In \"", name, "\": ", error.message()));
    }
}

}  // namespace platform
