// The colour of a new crystal.
#pragma once

#include <array>

#include "match3/model/board_types.h"
#include "support/random/random_generator.h"

namespace calverin {

/// The events of a colour probability set are the colours in this order; without a set, all are equally likely.
inline ElementColor GetRandomColor(IRandomGenerator& randomGenerator, const IProbabilitySet* colorProbabilities) {
    static constexpr std::array colors = {ElementColor::Green,  ElementColor::Red,  ElementColor::Yellow,
                                          ElementColor::Violet, ElementColor::Blue, ElementColor::Azure};
    return randomGenerator.GetRandom(colors, colorProbabilities);
}

}  // namespace calverin
