/*
 * Writes the catalogue records as text, each including the record nested in it; a price leaves out
 * `priceString`.
 */
#include "economy/products/product_data.h"

#include "base/format.h"

namespace calverin {
namespace {

// Makes an absent text visible as a word instead of a gap.
std::string_view TextOrNull(const std::string& text) {
    return text.empty() ? std::string_view("null") : text;
}

// Visitor for `ProductData::data`: no data adds nothing, and seconds print as a number.
struct KindDataText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::uint32_t seconds) const { return Concat(", data=", seconds); }
    // Takes the remaining kinds and prints the type's name, not its contents.
    template <class Data>
    std::string operator()(const Data&) const {
        return Concat(", data=", ShortName<Data>());
    }
};

}  // namespace

std::string CurrencyData::ToString() const {
    return Concat("CurrencyData{uid=", TextOrNull(uid), ", code=", TextOrNull(code), ", type=", type, "}");
}

std::string PriceData::ToString() const {
    return Concat("PriceData{value=", value, ", shiftStep=", shiftStep, ", currency=", currency, "}");
}

std::string PurchaseItemData::ToString() const {
    return Concat("PurchaseItemData{uid=", TextOrNull(uid), ", type=", type, ", price=", price, "}");
}

std::string ProductData::ToString() const {
    return Concat("ProductData{count=", count, ", purchaseItem=", purchaseItem, std::visit(KindDataText(), data), "}");
}

}  // namespace calverin
