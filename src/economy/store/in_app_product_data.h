// What the store says of a product, and how a request to the store can fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/store.h"

namespace calverin {

struct InAppErrorCode {
    /// The prefix stands twice, which keeps the domain apart from the purchase controller's.
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Tolvo.Calverin.Purchase";
    enum {
        UNKNOWN,
        INITIALIZE_FAILED,
        PURCHASE_FAILED,
        PRODUCT_NOT_FOUND,
        FETCH_FAILED,
        INITIALIZATION_IS_REQUIRED,
        PRODUCT_NOT_AVAILABLE,
    };
};

struct InAppProductData {
    /// The product's uid.
    std::string storeId;
    StoreProductType productType = StoreProductType::Consumable;
    /// Exact, in hundredths of the currency's unit.
    std::int64_t price = 0;
    std::string currencyCode{};
    std::string localizedPriceString{};
};

}  // namespace calverin
