// The one source of chance: a seeded sequence of integers that is the same on every machine. A run can be repeated from
// its seed only while each operation makes the same draws in the same order, so their numbers are part of the contract.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "base/object.h"

namespace calverin {

class IProbabilitySet;

/// The picks refuse an empty list before they draw.
class IRandomGenerator : public virtual Object {
public:
    virtual int seed() const = 0;

    /// From `minValue` up to but not including `maxValue`; `minValue` when the two are equal.
    virtual int Next(int minValue, int maxValue) = 0;
    int Next(int maxValue) { return Next(0, maxValue); }
    bool NextFlag() { return Next(0, 2) == 0; }

    /// One draw.
    template <class List>
    auto GetRandom(const List& elements) {
        return elements[NextIndex(std::size(elements))];
    }

    /// One draw by the set, and a uniform one if there is no set or it chooses no event of the list.
    template <class List>
    auto GetRandom(const List& events, const IProbabilitySet* probabilities) {
        return events[NextEventIndex(std::size(events), probabilities)];
    }

    /// One draw. The last element fills the gap.
    template <class T>
    T RemoveRandom(std::vector<T>& elements) {
        const int index = NextIndex(elements.size());
        std::swap(elements[index], elements.back());
        T removed = std::move(elements.back());
        elements.pop_back();
        return removed;
    }

    /// `count` elements without repetition, one draw each.
    template <class T>
    std::vector<T> GetRandomList(std::vector<T> elements, int count) {
        CheckPickCount(elements.size(), count);
        std::vector<T> picks;
        while (std::ssize(picks) < count) {
            picks.push_back(GetRandom(elements));
            elements.erase(std::find(elements.begin(), elements.end(), picks.back()));
        }
        return picks;
    }

    /// The same elements in a random order; one draw for each, the first included.
    template <class T>
    [[nodiscard]] std::vector<T> Shuffle(std::vector<T> elements) {
        for (int i = 0; i < std::ssize(elements); ++i) {
            std::swap(elements[i], elements[Next(i + 1)]);
        }
        return elements;
    }

private:
    int NextIndex(std::size_t count);
    int NextEventIndex(std::size_t count, const IProbabilitySet* probabilities);
    static void CheckPickCount(std::size_t available, int count);
};

class RandomGenerator final : public IRandomGenerator {
public:
    /// Seeded from the clock.
    RandomGenerator();
    explicit RandomGenerator(int seed);

    /// The clock-seeded generator of the whole process, for picks that belong to no level: hints, speeches, answers.
    static IRandomGenerator& Shared();

    /// Makes a whole run repeatable: generators that would ask the clock, the shared one included, are seeded with
    /// `first`, `first` + 1 and so on instead. An empty value goes back to the clock.
    static void ReplaceClockSeeds(std::optional<int> first);

    int seed() const override { return _seed; }

    using IRandomGenerator::Next;
    int Next(int minValue, int maxValue) override;

private:
    std::uint64_t NextBits();

    int _seed;
    std::uint64_t _state;
};

}  // namespace calverin
