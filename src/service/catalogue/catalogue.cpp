/*
 * Keeps the product table and the two prize tables as static arrays and hands them out as spans.
 * The small builders fill in the fields that entries of one kind share, so that a row states only
 * what differs. The arrays last until the program ends, so a span stays valid after the call, and
 * callers share the same rows.
 */
#include "service/catalogue/catalogue.h"

namespace calverin {
namespace {

// Only the speed-up product passes a `shiftStep`, 100 beside its price of 1000. Other coin prices
// leave it at 0.
PriceData InCoins(std::uint32_t value, std::uint32_t shiftStep = 0) {
    return {value, shiftStep, CurrencyData::coins(), ""};
}

PriceData InRealMoney() {
    return {0, 0, CurrencyData::rub(), ""};
}

// `amountCoins` goes into the pack's own data and not into its price: pack_1 carries 1000 coins
// and a price value of 0.
ProductData CoinPackEntry(std::string uid, std::uint32_t amountCoins, ProductBadge badge = ProductBadge::None) {
    return {1, {std::move(uid), PurchaseItemType::CoinPack, InRealMoney()}, CoinPackData{badge, amountCoins}};
}

ProductData BoosterEntry(std::string uid, std::uint32_t price, BoosterType type, int availabilityLevel) {
    return {3, {std::move(uid), PurchaseItemType::Booster, InCoins(price)}, BoosterData{type, availabilityLevel}};
}

// A kit lists its boosters, its combos and the key of its description, in that order. The first
// tier leaves both lists empty, and the third has a hammer and a bomb combo.
ProductData KitOfMovesEntry(std::string uid, std::uint32_t price, KitOfMovesExtendedData kit) {
    return {5, {std::move(uid), PurchaseItemType::KitOfMovesExtended, InCoins(price)}, std::move(kit)};
}

}  // namespace

std::span<const ProductData> SQLiteProductsGeneratedData::products() {
    using enum BoosterType;
    // 24 * 60 * 60 = 86400, which the row of unlimited lives carries as its data.
    constexpr std::uint32_t kDaySeconds = 24 * 60 * 60;
    static const ProductData table[] = {
        CoinPackEntry("calverin.coins.pack_1", 1000),
        CoinPackEntry("calverin.coins.pack_2", 5500),
        CoinPackEntry("calverin.coins.pack_3", 12000, ProductBadge::Bestseller),
        CoinPackEntry("calverin.coins.pack_4", 25000, ProductBadge::BestDeal),
        CoinPackEntry("calverin.coins.pack_5", 53000),
        CoinPackEntry("calverin.coins.pack_6", 150000),
        {1, {"calverin.lives.restore", PurchaseItemType::RestoreLives, InCoins(1000)}, {}},
        {1, {"calverin.lives.unlimited", PurchaseItemType::UnlimitedLives, InRealMoney()}, kDaySeconds},
        BoosterEntry("calverin.booster.rainbow", 1200, Rainbow, 18),
        BoosterEntry("calverin.booster.bombs", 900, Bombs, 13),
        BoosterEntry("calverin.booster.explosive", 6000, Explosive, 25),
        BoosterEntry("calverin.booster.hammer", 1500, Hammer, 8),
        BoosterEntry("calverin.booster.moves", 1200, Moves, 20),
        KitOfMovesEntry("calverin.add_moves.pack_1", 900, {{}, {}, "kit_of_moves_extended_tier_1_desc"}),
        KitOfMovesEntry("calverin.add_moves.pack_2", 1200, {{Hammer}, {}, "kit_of_moves_extended_tier_2_desc"}),
        KitOfMovesEntry("calverin.add_moves.pack_3", 1500,
                        {{Hammer}, {ComboType::Bomb}, "kit_of_moves_extended_tier_3_desc"}),
        {1, {"calverin.actions.speed_up", PurchaseItemType::SpeedUpAction, InCoins(1000, 100)}, {}},
    };
    return table;
}

// The outer braces hold one season of five chapters, and a row is the prize list of one chapter.
// So `[0][3]` gives 1500 coins, three `Moves` boosters and one `Explosive`.
std::span<const SQLitePrizesGeneratedData::PrizesByChapter> SQLitePrizesGeneratedData::investigationCompleted() {
    using enum BoosterType;
    static const PrizesByChapter seasons[] = {{
        {PrizeData::Coins(1000)},
        {PrizeData::Coins(1000), PrizeData::Booster(Rainbow, 3), PrizeData::Booster(Bombs, 3)},
        {PrizeData::Coins(1000), PrizeData::Booster(Rainbow, 3), PrizeData::Booster(Hammer, 4)},
        {PrizeData::Coins(1500), PrizeData::Booster(Moves, 3), PrizeData::Booster(Explosive, 1)},
        {PrizeData::Coins(1700), PrizeData::Booster(Hammer, 5), PrizeData::Booster(Bombs, 5)},
    }};
    return seasons;
}

std::span<const PrizeData> SQLitePrizesGeneratedData::dailyBonus() {
    // The length of the span is the length of the series, five here, so a row added or removed
    // changes it for the callers.
    static constexpr PrizeData days[] = {
        PrizeData::Coins(500),
        PrizeData::Coins(2000),
        PrizeData::Booster(BoosterType::Hammer, 2),
        PrizeData::UnlimitedLives(60),
        PrizeData::Booster(BoosterType::Explosive, 1),
    };
    return days;
}

}  // namespace calverin
