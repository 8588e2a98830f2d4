/*
 * Turns a 64-bit state into bounded integers, on which the index helpers of the base class build.
 * Those helpers refuse an empty list first and then end in Next, which uses up one step of the
 * state per call. The shared generator and the replaced seed belong to the whole process, so
 * ReplaceClockSeeds changes both together.
 */
#include "support/random/random_generator.h"

#include <chrono>

#include "support/random/probability_set.h"

namespace calverin {
namespace {

// Unsigned, so that counting past the largest int wraps instead of overflowing.
std::optional<std::uint32_t> nextReplacedSeed;
Ref<RandomGenerator> sharedGenerator;

int TakeClockSeed() {
    if (nextReplacedSeed) {
        return static_cast<int>((*nextReplacedSeed)++);
    }
    // The cast to int keeps only the low 32 bits, and two generators made within the same
    // millisecond get the same seed.
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

}  // namespace

int IRandomGenerator::NextIndex(std::size_t count) {
    if (count == 0) {
        throw ArgumentNullOrEmptyException("elements");
    }
    return Next(static_cast<int>(count));
}

int IRandomGenerator::NextEventIndex(std::size_t count, const IProbabilitySet* probabilities) {
    if (count == 0) {
        throw ArgumentNullOrEmptyException("events");
    }
    const int index = probabilities ? probabilities->GetEventIndex(*this) : -1;
    // An index of -1 or past the list leads to a uniform draw on top of the set's own, so a set
    // with more events than the list still gives a valid element.
    return index >= 0 && std::cmp_less(index, count) ? index : NextIndex(count);
}

void IRandomGenerator::CheckPickCount(std::size_t available, int count) {
    if (available == 0) {
        throw ArgumentNullOrEmptyException("elements");
    }
    // Compared by value, so a negative count is not taken for a huge one: it passes, and
    // GetRandomList then picks nothing.
    if (std::cmp_greater(count, available)) {
        throw ArgumentOutOfRangeException("count");
    }
}

RandomGenerator::RandomGenerator() : RandomGenerator(TakeClockSeed()) {}

// The cast keeps the sign from spreading into the upper half: seed -1 starts the state at
// 4294967295.
RandomGenerator::RandomGenerator(int seed) : _seed(seed), _state(static_cast<std::uint32_t>(seed)) {}

IRandomGenerator& RandomGenerator::Shared() {
    if (!sharedGenerator) {
        sharedGenerator = Make<RandomGenerator>();
    }
    return *sharedGenerator;
}

void RandomGenerator::ReplaceClockSeeds(std::optional<int> first) {
    nextReplacedSeed = first;
    // Dropped so that the next call of Shared makes a generator from the new seeds.
    sharedGenerator = nullptr;
}

int RandomGenerator::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw ArgumentOutOfRangeException("minValue");
    }
    // 64 bits reduced to at most 32 leave a bias below one part in four billion.
    const std::uint64_t bits = NextBits();
    // Taken in 64 bits because the widest span, 4294967295, does not fit an int. For Next(3, 8) it
    // is 5, the remainder is 0 to 4 and the result 3 to 7. Equal bounds have used up a draw by
    // now, which keeps the sequence in step.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxValue} - minValue);
    return span == 0 ? minValue : static_cast<int>(minValue + static_cast<std::int64_t>(bits % span));
}

// A counter in odd steps, scrambled so thoroughly that neighbouring seeds give unrelated sequences (SplitMix64).
std::uint64_t RandomGenerator::NextBits() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace calverin
