// The kinds of boosters and their catalogue record.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(BoosterType, None, Rainbow, Moves, Bombs, Hammer, Explosive);

/// Chosen before a level and applied when it starts.
constexpr bool IsPassive(BoosterType type) {
    return type == BoosterType::Rainbow || type == BoosterType::Moves || type == BoosterType::Bombs;
}

/// Aimed at a cell during play.
constexpr bool IsActive(BoosterType type) {
    return type == BoosterType::Hammer || type == BoosterType::Explosive;
}

struct BoosterData {
    BoosterType type = BoosterType::None;
    /// The level from which the booster is available.
    int availabilityLevel = 0;
};

}  // namespace calverin
