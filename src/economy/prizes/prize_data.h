// A prize as the game service grants it and the tables list it.
#pragma once

#include <string>

#include "base/format.h"
#include "economy/prizes/prize_type.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

struct PrizeData {
    PrizeType type = PrizeType::None;
    /// Minutes, for unlimited lives.
    int count = 0;
    /// The `BoosterType` of a booster prize; otherwise 0.
    int itemId = 0;

    static constexpr PrizeData Coins(int count) { return {PrizeType::Coins, count}; }
    static constexpr PrizeData Lives(int count) { return {PrizeType::Lives, count}; }
    static constexpr PrizeData Stars(int count) { return {PrizeType::Stars, count}; }
    static constexpr PrizeData UnlimitedLives(int minutes) { return {PrizeType::UnlimitedLives, minutes}; }
    static constexpr PrizeData Booster(BoosterType type, int count) {
        return {PrizeType::Booster, count, ToNumber(type)};
    }

    std::string ToString() const {
        return Concat("PrizeData{type=", type, ", count=", count, ", itemId=", itemId, "}");
    }
    bool operator==(const PrizeData&) const = default;
};

}  // namespace calverin
