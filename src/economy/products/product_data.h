// The catalogue records in which the game service delivers what is on sale. An empty text is an absent one.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "economy/products/purchase_types.h"
#include "match3/model/board_types.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

NAMED_ENUM(ProductBadge, None, Bestseller, BestDeal);

struct CurrencyData {
    std::string uid;
    std::string code;
    CurrencyType type = CurrencyType::None;

    static CurrencyData coins() { return {"", "", CurrencyType::Coins}; }
    /// The currency of real-money products until the store has given their prices.
    static CurrencyData rub() { return {"RUB", "RUB", CurrencyType::Real}; }

    std::string ToString() const;
    bool operator==(const CurrencyData&) const = default;
};

struct PriceData {
    /// Coins, or hundredths of a real currency's unit.
    std::uint32_t value = 0;
    /// The rounding step of a discounted price; 0 for one that is never discounted.
    std::uint32_t shiftStep = 0;
    CurrencyData currency;
    /// The store's own text for the price.
    std::string priceString;

    std::string ToString() const;
};

struct PurchaseItemData {
    /// "calverin.{type}.{item_id}"; also the store's identifier of a real-money product.
    std::string uid;
    PurchaseItemType type = PurchaseItemType::None;
    PriceData price;

    std::string ToString() const;
};

struct CoinPackData {
    ProductBadge badge = ProductBadge::None;
    std::uint32_t amountCoins = 0;
};

struct KitOfMovesExtendedData {
    std::vector<BoosterType> listBoosterTypes;
    std::vector<ComboType> listBonusTypes;
    std::string localizedDescKey;
};

struct ProductData {
    /// The number is the seconds of unlimited lives. A refill of lives and a speed-up have no data.
    using KindData = std::variant<std::monostate, CoinPackData, std::uint32_t, BoosterData, KitOfMovesExtendedData>;

    /// The boosters in a pack or the moves in a kit; otherwise 1.
    int count = 1;
    PurchaseItemData purchaseItem;
    KindData data;

    std::string ToString() const;
};

}  // namespace calverin
