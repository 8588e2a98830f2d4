/*
 * Sells products of the generated catalogue, either for coins or against a store transaction. Both
 * ways look the product up, load the player, check the currency and then pass through
 * ConsumeProduct, where ChooseGrant turns the kind of product into the action that grants it. A
 * coin purchase lowers the cash and saves it after the grant. A store purchase first looks for its
 * transaction in the save, and records it after the grant so that a repeated delivery grants
 * nothing.
 */
#include "service/rules/shop_rules.h"

#include <fmt/format.h>

#include <random>

#include "app/engine/attribution.h"
#include "core/log.h"
#include "service/catalogue/catalogue.h"
#include "service/rules/consumption.h"
#include "service/rules/player_rules.h"

namespace calverin::rules {
namespace {

// Searches the table in order and returns a copy of the first match. The callers keep that copy
// alive while the grant refers to it.
ProductData GetProductData(const std::string& uid) {
    return LoadStage([&] {
        for (const ProductData& product : SQLiteProductsGeneratedData::products()) {
            if (product.purchaseItem.uid == uid) {
                return product;
            }
        }
        throw Refusal(ServiceErrorCode::PRODUCT_NOT_FOUND, Concat("Product with uid <", uid, "> not found"),
                      Lang::serviceErrorProductNotFoundMsg);
    });
}

// Checks which kind of data the product holds before reading it, so a catalogue entry whose type
// and data differ is refused instead of raising std::bad_variant_access. The result refers into
// the product and must not outlive it.
template <class Data>
const Data& KindDataOf(const ProductData& product) {
    if (!std::holds_alternative<Data>(product.data)) {
        throw Refusal(ServiceErrorCode::INVALID_PRODUCT_DATA,
                      Concat("Should by ProductData, but product data is ", product),
                      Lang::serviceErrorInvalidProductDataMsg);
    }
    return std::get<Data>(product.data);
}

Refusal NotSupported(PurchaseItemType type) {
    return {ServiceErrorCode::NOT_SUPPORTED_PURCHASE_ITEM_TYPE,
            Concat("Consume task fot purchase item type '", type, "' is not defined"),
            Lang::serviceErrorNotSupportedPurchaseItemTypeMsg};
}

/// What puts the product into the save. Extra moves and a speed-up take effect elsewhere.
std::function<void()> ChooseGrant(Request& request, PlayerData& player, const ProductData& product) {
    // The actions capture the request, player and product by reference, so they must run while
    // those live. The data of the kind is read as the action is built, so wrong data is refused
    // before anything is granted.
    switch (product.purchaseItem.type) {
        case PurchaseItemType::CoinPack:
            // The pack's amount is multiplied by the count: 3 packs of 500 give 1500 coins.
            return [&, amount = static_cast<int>(KindDataOf<CoinPackData>(product).amountCoins)] {
                ConsumeCoins(request, player, product.count * amount);
            };
        case PurchaseItemType::UnlimitedLives:
            // For this kind the data is a bare number, the length in seconds.
            return [&, seconds = KindDataOf<std::uint32_t>(product)] {
                ConsumeUnlimitedLives(request, player, TimeSpan::FromSeconds(seconds));
            };
        case PurchaseItemType::RestoreLives:
            return [&] { ConsumeRestoreLives(request, player); };
        case PurchaseItemType::Booster:
            return [&, type = KindDataOf<BoosterData>(product).type] { ConsumeBooster(request, type, product.count); };
        case PurchaseItemType::KitOfMovesExtended:
            // One booster for each entry of the list, so a type listed twice is granted twice.
            return [&, boosters = KindDataOf<KitOfMovesExtendedData>(product).listBoosterTypes] {
                for (const BoosterType type : boosters) {
                    ConsumeBooster(request, type, 1);
                }
            };
        case PurchaseItemType::SpeedUpAction:
            // An empty action, not a refusal, lets the purchase go on to charge its price.
            return [] {};
        default:
            throw NotSupported(product.purchaseItem.type);
    }
}

void ConsumeProduct(Request& request, PlayerData& player, const ProductData& product) {
    // ChooseGrant runs as an argument, before Attempt is entered, so its refusals keep their own
    // codes; only a failure of the grant itself falls under CANT_CONSUME_PRODUCT.
    Attempt(ServiceErrorCode::CANT_CONSUME_PRODUCT, "Can't consume product", Lang::serviceErrorCantConsumeProductMsg,
            ChooseGrant(request, player, product));
}

void RequireCurrency(const PriceData& price, CurrencyType currency, int code, const ILocalizedString& message) {
    if (price.currency.type != currency) {
        throw Refusal(code, Concat("Can't purchase item with price: ", price), message);
    }
}

/// A random UUID, version 4. It decides nothing in the game, so it need not follow the seed.
std::string NewTransactionUid() {
    std::random_device device;
    const std::uint32_t bits[] = {device(), device(), device(), device()};
    // The 4 is the version. The fourth group takes 14 random bits below the fixed top bits 10, so
    // it runs from 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits[0], bits[1] >> 16, bits[1] & 0xfff,
                       0x8000 | bits[2] >> 18, bits[2] & 0xffff, bits[3]);
}

}  // namespace

// Reads the catalogue alone and needs no request. A type without products gives an empty list.
ListResponseData<ProductData> LoadProducts(PurchaseItemType type) {
    ListResponseData<ProductData> response;
    for (const ProductData& product : SQLiteProductsGeneratedData::products()) {
        if (type == PurchaseItemType::None || product.purchaseItem.type == type) {
            response.list.push_back(product);
        }
    }
    return response;
}

PurchaseProductResponseData PurchaseProduct(Request& request, const std::string& productUid, std::uint32_t shownPrice) {
    const ProductData product = GetProductData(productUid);
    PlayerData player = GetPlayer(request);
    ULog::Info(Concat("SQLitePurchaseTask: purchase ", product, " [cash: ", player.cash, "]"));

    const PurchaseItemData& item = product.purchaseItem;
    RequireCurrency(item.price, CurrencyType::Coins, ServiceErrorCode::ONLY_PURCHASE_BY_COINS_SUPPORTED,
                    Lang::serviceErrorOnlyPurchaseByCoinsSupportedMsg);
    // Held in 64 bits, so that a shown price such as 4000000000 is compared with the cash as a
    // positive number.
    const std::int64_t price = item.type == PurchaseItemType::SpeedUpAction ? shownPrice : item.price.value;
    if (player.cash < price) {
        throw Refusal(ServiceErrorCode::NOT_ENOUGH_MONEY, Concat("Not enough money: ", player.cash, ", price: ", price),
                      Lang::serviceErrorNotEnoughMoneyMsg);
    }

    // Coins and unlimited lives are sold for real money only.
    if (item.type == PurchaseItemType::CoinPack || item.type == PurchaseItemType::UnlimitedLives) {
        // Refused before the cash is touched, although ChooseGrant could grant both kinds.
        throw NotSupported(item.type);
    }

    const int withdraw = static_cast<int>(price);
    // With 900 in cash and a price of 250, 650 stays and the response reports 250. The grant works
    // on the player already charged, and if it throws, the new cash is not saved.
    player.cash -= withdraw;
    ConsumeProduct(request, player, product);
    // Names the cash alone, so other fields of the player are not stored by this call.
    AttemptSave("Can't save player cash", [&] { request.save.SavePlayerParams(player, {"cash"}); });
    return {withdraw, NewTransactionUid()};
}

CheckoutPurchasedProductResponseData CheckoutPurchasedProduct(Request& request, const std::string& productUid,
                                                              const std::string& transactionUid) {
    const ProductData product = GetProductData(productUid);
    PlayerData player = GetPlayer(request);
    // Comes before the other checks and the grant: a transaction already recorded is answered with
    // true, and nothing is granted a second time.
    if (LoadStage([&] { return request.save.HasStoreTransaction(transactionUid); })) {
        return {productUid, transactionUid, true};
    }
    RequireCurrency(product.purchaseItem.price, CurrencyType::Real, ServiceErrorCode::ONLY_PURCHASE_BY_REAL_SUPPORTED,
                    Lang::serviceErrorOnlyPruchaseByRealSupportedMsg);
    // The first authentication would overwrite the grant, and the store would never deliver it again.
    if (!player.created.isSet()) {
        throw Refusal(ServiceErrorCode::LOAD_DATA_FAILED, "Player data has not been uploaded.",
                      Lang::serviceErrorLoadDataFailedMsg);
    }

    ConsumeProduct(request, player, product);
    // Recorded only once the grant has succeeded; were it written without one, the next delivery
    // would be taken for a repeat and the player would get nothing.
    request.save.SaveStoreTransaction(transactionUid, productUid);
    // The stored flag lets this happen at the first store purchase alone. Tracking waits for the
    // commit, so a request that fails is not counted.
    if (!player.hasRealTransaction) {
        player.hasRealTransaction = true;
        SavePlayerParams(request, player, {"hasRealTransaction"});
        request.afterCommit.push_back(EngineAttribution::TrackUniquePu);
    }
    return {productUid, transactionUid, false};
}

}  // namespace calverin::rules
