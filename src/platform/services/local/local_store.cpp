/*
 * Sells products without taking money and keeps each purchase pending until it is confirmed.
 * Initialize reloads the pending purchases, builds the product list from the catalogue and the
 * price file, and then tells the listener. Purchase saves a transaction to disk before Deliver
 * hands it over, so one that was never confirmed is delivered again once its product is added in a
 * later run. The listener is held weakly and looked up anew whenever it is to be told something.
 */
#include "platform/services/local/local_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/console.h"
#include "base/exceptions.h"
#include "base/json_texts.h"
#include "base/text.h"
#include "platform/device/device.h"
#include "platform/host/engine.h"

namespace platform {
namespace {

/// The device poses as an Android phone, so this is the store whose identifiers count.
constexpr const char* kStoreName = "GooglePlay";

// Prices are whole hundredths of the currency. Without a price file the defaults stand: dollars,
// and the unlisted price for every product.
struct PriceList {
    static constexpr int kUnlistedPrice = 199;

    /// Takes the whole list, or throws `FormatException` and keeps what it had.
    void Read(const Json& json) {
        if (!json.isRecord()) {
            throw FormatException("The price list is no record");
        }
        RequireDistinctMembers(json, "is a field of the price list");
        // Filled apart and moved over `*this` only at the end, so a throw halfway leaves no
        // mixture of old and new prices.
        PriceList read;
        read.currency = json["currency"].StringOr(currency);
        if (read.currency.size() != 3 ||
            !std::all_of(read.currency.begin(), read.currency.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            throw FormatException(
                fmt::format("\"{}\" is no code of a currency, such as USD", EscapeControls(read.currency)));
        }
        read.symbol = json["symbol"].StringOr(symbol);
        const Json& prices = json["prices"];
        // A list without "prices" is accepted; its products then cost the unlisted price.
        if (!prices.isNull() && !prices.isRecord()) {
            throw FormatException("The prices are no record");
        }
        RequireDistinctMembers(prices, "is given a price");
        for (const auto& [id, price] : prices.members()) {
            // The upper bound is tested before AsInt is reached, so the price fits an int. 250
            // passes; 2.5 and -1 do not.
            const bool isPrice = price.isNumber() && price.AsDouble() >= 0 &&
                                 price.AsDouble() <= std::numeric_limits<int>::max() &&
                                 price.AsDouble() == std::trunc(price.AsDouble());
            if (id.empty() || !isPrice) {
                throw FormatException(
                    fmt::format("The price of \"{}\" is no whole number of hundredths from 0 up", EscapeControls(id)));
            }
            read.prices[id] = price.AsInt();
        }
        *this = std::move(read);
    }

    // The price is looked up by the definition's own id, not the store's. A price of 1205 splits
    // into 12 and 05 and shows as "$12.05"; 5 shows as "$0.05".
    StoreProduct Offer(const ProductDefinition& definition) const {
        const auto listed = prices.find(definition.id);
        // Unlisted and listed at 0 differ: the first costs 199, or "$1.99", while the second
        // cannot be purchased.
        const int price = listed == prices.end() ? kUnlistedPrice : listed->second;
        const auto storeId = definition.storeIds.find(kStoreName);
        return {.definition = definition,
                .storeSpecificId = storeId == definition.storeIds.end() ? definition.id : storeId->second,
                .priceHundredths = price,
                .isoCurrencyCode = currency,
                .localizedPriceString = fmt::format("{}{}.{:02}", symbol, price / 100, price % 100),
                .availableToPurchase = price > 0};
    }

    std::string currency = "USD";
    std::string symbol = "$";
    std::map<std::string, int> prices;
};

}  // namespace

LocalStore::LocalStore(Engine& engine) : LocalService(engine, "store") {}

void LocalStore::Load() {
    // Cleared here because the reader only adds purchases and is not called at all when there is
    // no file.
    _pending.clear();
    _transactionCount = 0;
    LoadState(
        [this](const Json& state) {
            // The count only grows from none, and each purchase takes the one after it.
            _transactionCount = state["transactionCount"].IntOr(0);
            // The largest int is rejected because the next purchase adds one to the count, which
            // would overflow.
            if (_transactionCount < 0 || _transactionCount == std::numeric_limits<int>::max()) {
                throw FormatException(fmt::format("{} is no count of transactions", _transactionCount));
            }
            for (const auto& [id, transaction] : state["pending"].members()) {
                if (transaction.AsString().empty()) {
                    throw FormatException(fmt::format("The purchase of {} has no transaction", id));
                }
                _pending[id] = transaction.AsString();
            }
        },
        Damage::IsLeftAlone);
}

void LocalStore::Initialize(Weak<IStoreListener> listener, std::vector<ProductDefinition> catalog) {
    _listener = std::move(listener);
    AnswerLater([this, catalog = std::move(catalog)] {
        const Ref<IStoreListener> listener = _listener.Lock();
        // Looked up when the answer runs: if the listener is gone by then, nothing is loaded or
        // journalled.
        if (!listener) {
            return;
        }
        // Products and pending purchases are built afresh, so Initialize can be repeated. Load
        // must come before AddProducts, which looks in `_pending` for purchases to deliver again.
        _products.clear();
        Load();
        if (isRefusing() || fault()) {
            Record("initializeFailed", fault() ? Json::Members{{"fault", fault().description()}} : Json::Members{});
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        // Redeliveries are only queued here, so the listener gets OnInitialized before any of
        // them.
        AddProducts(catalog);
        Record("initialized", {{"products", _products.size()}});
        listener->OnInitialized();
    });
}

void LocalStore::FetchAdditionalProducts(std::vector<ProductDefinition> definitions, Action onFetched,
                                         Delegate<void(InitializationFailureReason)> onFailed) {
    AnswerLater([this, added = std::move(definitions), onFetched = onFetched.Pinned(), onFailed = onFailed.Pinned()] {
        if (isRefusing()) {
            onFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        AddProducts(added);
        onFetched();
    });
}

// The pointer leads into `_products` and may dangle once products are added or the store is
// initialised again. Null when the id is unknown.
const StoreProduct* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::find_if(_products.begin(), _products.end(),
                                    [id](const StoreProduct& product) { return product.definition.id == id; });
    return found == _products.end() ? nullptr : &*found;
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
    // Captures a copy, since the caller's product may be gone or moved when the answer runs.
    AnswerLater([this, product] { Purchase(product); });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    // Extracting removes the purchase and keeps its id and transaction for the journal. Confirming
    // what is not pending does nothing, so a repeated call is harmless.
    if (const auto confirmed = _pending.extract(product.definition.id)) {
        Save();
        Record("confirmed", {{"product", confirmed.key()}, {"transaction", confirmed.mapped()}});
    }
}

void LocalStore::AddProducts(const std::vector<ProductDefinition>& definitions) {
    // Read anew on each call: a changed file affects products added from then on, not those
    // already listed. A faulty file leaves the defaults in force.
    PriceList prices;
    ReadJsonFile(engine().Get<Device>().streamingAssetsPath() / "Store/prices.json",
                 [&prices](const Json& json) { prices.Read(json); });
    for (const ProductDefinition& definition : definitions) {
        // The first definition of an id wins, whether the repeat comes from an earlier call or
        // from the same list.
        if (FindProduct(definition.id)) {
            continue;
        }
        _products.push_back(prices.Offer(definition));
        // Queued by id and not by pointer, because `_products` may still grow. Deliver checks
        // again that the purchase is pending.
        if (_pending.contains(definition.id)) {
            AnswerLater([this, id = definition.id] { Deliver(id, "redelivered"); });
        }
    }
}

void LocalStore::Purchase(const StoreProduct& product) {
    const std::string& id = product.definition.id;
    const StoreProduct* offer = FindProduct(id);
    // A refusal comes before the other checks, so `_refusal` is the reason given even for an
    // unknown product.
    if (isRefusing()) {
        return FailPurchase(product, _refusal);
    }
    if (!offer || !offer->availableToPurchase) {
        return FailPurchase(product, PurchaseFailureReason::ProductUnavailable);
    }
    // `_pending` holds one transaction per product, so a second purchase must wait until the first
    // is confirmed.
    if (_pending.contains(id)) {
        return FailPurchase(product, PurchaseFailureReason::ExistingPurchasePending);
    }
    // With a count of 4 at time 9000 this gives "local-9000-5". The count stays raised when the
    // save below fails, so that number is not used again in this run.
    _pending[id] = fmt::format("local-{}-{}", engine().time().unixMilliseconds(), ++_transactionCount);
    // Saved before delivery, so nothing is handed out that a restart would forget. After a failed
    // save the entry is taken back, or the next attempt would be turned down as already pending.
    if (!Save()) {
        _pending.erase(id);
        return FailPurchase(product, PurchaseFailureReason::Unknown);
    }
    Console::Info(fmt::format("The local store takes no money: \"{}\" is handed out free.", id));
    Deliver(id, "purchased");
}

void LocalStore::Deliver(const std::string& productId, std::string_view event) {
    const Ref<IStoreListener> listener = _listener.Lock();
    const StoreProduct* offer = FindProduct(productId);
    // A queued redelivery may find its purchase confirmed meanwhile. With no listener or product,
    // the purchase stays pending.
    if (!listener || !offer || !_pending.contains(productId)) {
        return;
    }
    // FindProduct gives a pointer to const; its offset in the vector yields the element that can
    // be changed.
    StoreProduct& stored = _products[static_cast<std::size_t>(offer - _products.data())];
    stored.transactionId = _pending[productId];
    // A copy, so the product stays valid whatever happens to `_products` while the listener
    // handles it.
    const StoreProduct product = stored;
    Record(event, {{"product", productId}, {"transaction", product.transactionId}, {"charged", false}});
    // With any other result the purchase stays pending until ConfirmPendingPurchase is called for
    // it.
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void LocalStore::FailPurchase(const StoreProduct& product, PurchaseFailureReason reason) {
    // Journalled before the listener is looked up, so the failure is on record even when nobody is
    // left to hear it.
    Record("purchaseFailed", {{"product", product.definition.id}, {"reason", EnumName(reason)}});
    if (const Ref<IStoreListener> listener = _listener.Lock()) {
        listener->OnPurchaseFailed(product, reason);
    }
}

bool LocalStore::Save() const {
    const Json pending = Json::Record({_pending.begin(), _pending.end()});
    // The count and the pending purchases go into one record, so both are replaced together. Disk
    // is asked for in place of the default Process, as purchases must outlast more than this run.
    return SaveState(Json::Record({{"transactionCount", _transactionCount}, {"pending", pending}}), Durability::Disk);
}

}  // namespace platform
