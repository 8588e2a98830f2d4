// Selling the catalogue: for coins, and on the word of the store.
#pragma once

#include <cstdint>

#include "economy/products/product_data.h"
#include "service/rules/request.h"

namespace calverin::rules {

/// All products for `None`.
ListResponseData<ProductData> LoadProducts(PurchaseItemType type);

/// Only a speed-up, whose price falls with its timer, is charged `shownPrice`.
PurchaseProductResponseData PurchaseProduct(Request& request, const std::string& productUid, std::uint32_t shownPrice);

/// The store delivers a purchase again until it is confirmed, so each transaction is remembered with its grant.
CheckoutPurchasedProductResponseData CheckoutPurchasedProduct(Request& request, const std::string& productUid,
                                                              const std::string& transactionUid);

}  // namespace calverin::rules
