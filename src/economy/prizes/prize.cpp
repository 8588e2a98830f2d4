/*
 * Wraps prize records in models for the windows, singly or as a list.
 */
#include "economy/prizes/prize.h"

namespace calverin {

// A refused type throws out of the constructor, so no `Prize` of type `None` comes into being.
Prize::Prize(const PrizeData& prizeData) : _data(prizeData) {
    if (_data.type == PrizeType::None) {
        ThrowInvalidEnum("type", _data.type);
    }
}

std::string Prize::ToString() const {
    return Concat("Prize{type=", type(), ", count=", count(), ", itemId=", itemId(), ", iconRes=", _iconRes, "}");
}

// Keeps the order of the records. One record of type `None` makes the whole call throw, with no
// partial list; the icons are set later.
std::vector<Ref<IPrize>> CreatePrizeList(const std::vector<PrizeData>& prizeDatas) {
    std::vector<Ref<IPrize>> prizes;
    for (const PrizeData& data : prizeDatas) {
        prizes.push_back(Make<Prize>(data));
    }
    return prizes;
}

std::string DailyBonusItem::ToString() const {
    return Concat("DailyBonusItem{prize=", _prize, "}");
}

}  // namespace calverin
