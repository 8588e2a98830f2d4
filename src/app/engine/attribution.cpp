/*
 * Turns the game's events into attribution events and hands them to the platform's attribution
 * service. Each one starts from `EventWithToken`, and revenue and progress then add their own
 * details before it is sent.
 */
#include "app/engine/attribution.h"

#include "platform/services/attribution.h"
#include "platform/services/services.h"

namespace calverin::EngineAttribution {
namespace {

// The names under which the attribution account knows the events.
constexpr const char* kRevenueToken = "revnue";
constexpr const char* kUniquePuToken = "uniqpu";
constexpr const char* kFacebookLoginToken = "slogin";
constexpr const char* kProgressToken = "progrs";

AttributionEvent EventWithToken(const char* token) {
    AttributionEvent event;
    event.token = token;
    return event;
}

}  // namespace

void TrackRevenue(std::string transactionUid, std::string itemUid, std::uint32_t priceValue, std::string currencyCode) {
    AttributionEvent event = EventWithToken(kRevenueToken);
    event.transactionId = std::move(transactionUid);
    // Dividing by 100.0 and not by 100 keeps the fraction: a `priceValue` of 499 becomes 4.99,
    // where whole-number division would give 4.
    event.revenue = AttributionEvent::Revenue{priceValue / 100.0, std::move(currencyCode)};
    event.callbackParameters = {{"SKU", std::move(itemUid)}};
    Services().attribution().TrackEvent(event);
}

void TrackUniquePu() {
    Services().attribution().TrackEvent(EventWithToken(kUniquePuToken));
}

void TrackFacebookLogin() {
    Services().attribution().TrackEvent(EventWithToken(kFacebookLoginToken));
}

void TrackProgress(int level, AttributionLevelStatus status) {
    // Indexed by the number of the status, so the order must match the enum's Start, Win, Lose:
    // `Win` is 1 and gives "win".
    constexpr const char* kStatusNames[] = {"start", "win", "lose"};
    // Has to come before the lookup, since a number outside the enum would read past the end of
    // the array.
    if (!IsDefined(status)) {
        ThrowInvalidEnum("status", status);
    }
    AttributionEvent event = EventWithToken(kProgressToken);
    event.callbackParameters = {{"Level", std::to_string(level)}, {"Status", kStatusNames[ToNumber(status)]}};
    Services().attribution().TrackEvent(event);
}

}  // namespace calverin::EngineAttribution
