/*
 * Keeps the one dispatcher that the static accessors hand out to the whole process, and thins out
 * the events for the offers of a store window.
 */
#include "outward/analytics/analytics.h"

#include <map>

#include "core/log.h"

namespace calverin {
namespace {

Ref<IAnalyticsEventDispatcher> publishedDispatcher;

}  // namespace

void SAnalytics::SetEventDispatcher(Ref<IAnalyticsEventDispatcher> dispatcher) {
    Require(dispatcher, "dispatcher");
    if (publishedDispatcher) {
        ULog::Error("SAnalytics._dispatcher already set");
    }
    publishedDispatcher = std::move(dispatcher);
}

void SAnalytics::ResetEventDispatcher() {
    publishedDispatcher = nullptr;
}

IAnalyticsEventDispatcher& SAnalytics::dispatcher() {
    if (!publishedDispatcher) {
        throw InvalidOperationException("Dispatcher is not set");
    }
    return *publishedDispatcher;
}

void ReportStoreOpen(IAnalyticsEconomyEventDispatcher& dispatcher, std::span<const StoreOffer> products) {
    std::map<PurchaseItemType, CurrencyType> reported;
    for (const auto [itemType, currencyType] : products) {
        // Only the currency last reported for this kind of goods is compared. Offers of one kind
        // in currencies A, A, B, A give three events: A, B and A again.
        if (const auto last = reported.find(itemType); last == reported.end() || last->second != currencyType) {
            dispatcher.StoreOpen(itemType, currencyType);
            reported[itemType] = currencyType;
        }
    }
}

}  // namespace calverin
