/*
 * Draws an index at random by weights in percent. The constructor turns them into fractions, and
 * GetEventIndex finds where a draw falls in their running sum.
 */
#include "support/random/probability_set.h"

#include <limits>

#include "support/random/random_generator.h"

namespace calverin {

ProbabilitySet::ProbabilitySet(const std::vector<int>& weights) {
    RequireNotEmpty(std::span(weights), "probabilities");
    int explicitSum = 0;
    int automaticCount = 0;
    for (const int weight : weights) {
        // A negative weight asks for an equal share of the rest: {50, -1, -1} gives 0.5, 0.25 and
        // 0.25.
        explicitSum += std::clamp(weight, 0, 100);
        automaticCount += weight < 0 ? 1 : 0;
    }
    if (explicitSum == 0 && automaticCount == 0) {
        throw ArgumentOutOfRangeException("probabilities");
    }
    for (const int weight : weights) {
        const float percent = weight < 0 ? static_cast<float>(100 - explicitSum) / static_cast<float>(automaticCount)
                                         : static_cast<float>(std::min(weight, 100));
        _probabilities.push_back(percent / 100);
    }
}

int ProbabilitySet::GetEventIndex(IRandomGenerator& randomGenerator) const {
    // The factor is 2 to the power of -31, which brings the draw into the range from 0 to 1.
    const float draw = static_cast<float>(randomGenerator.Next(std::numeric_limits<int>::max())) * 0x1p-31f;
    float sum = 0;
    for (int index = 0; index < std::ssize(_probabilities); ++index) {
        if (_probabilities[index] > 0) {
            sum += _probabilities[index];
            if (draw <= sum) {
                return index;
            }
        }
    }
    // Reached when the fractions sum to less than the draw: with {30, 20}, a draw of 0.7 selects
    // nothing.
    return -1;
}

}  // namespace calverin
