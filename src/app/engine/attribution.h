// The four events that the game reports to the attribution service. They are dropped until that has been started.
#pragma once

#include <cstdint>
#include <string>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(AttributionLevelStatus, Start, Win, Lose);

namespace EngineAttribution {

/// A completed store purchase: the item's uid, and its price in hundredths of the currency.
void TrackRevenue(std::string transactionUid, std::string itemUid, std::uint32_t priceValue, std::string currencyCode);
/// A player's first purchase for real money.
void TrackUniquePu();
void TrackFacebookLogin();
void TrackProgress(int level, AttributionLevelStatus status);

}  // namespace EngineAttribution
}  // namespace calverin
