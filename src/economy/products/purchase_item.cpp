/*
 * Works out and formats prices, and checks the data of purchase items. A price keeps its initial
 * value and derives the current one from it on every change, so setting a multiplier twice does
 * not add up.
 */
#include "economy/products/purchase_item.h"

#include <cmath>
#include <limits>

#include "base/text.h"
#include "localization/lang.h"

namespace calverin {
namespace {

constexpr std::string_view COST_FORMAT_INTEGER = "{0}";

/// The decimal mark is the language's: "1.99" in English, "1,99" in Russian, whatever the device's own locale.
std::string FormatHundredths(std::uint32_t value) {
    // 199 is split into 1 and 99, while 200 is shown as a plain 2.
    return value % 100 == 0 ? Format(COST_FORMAT_INTEGER, value / 100)
                            : Lang::costFormatDecimal.Format(value / 100, value % 100);
}

}  // namespace

Price::Price(PriceData data) : _initial(std::move(data)), _shiftStep(_initial.shiftStep), _value(_initial.value) {
    if (_initial.currency.type == CurrencyType::None) {
        throw ArgumentException("Invalid currency type", "type");
    }
    // Format returns this string for real currencies other than USD and RUB.
    if (_initial.priceString.empty()) {
        _initial.priceString = ToText(_initial.value);
    }
}

void Price::setMultiplier(double value) {
    _multiplier = value;
    SetProperty(_value, CalculateValue(), "value");
    RaisePropertyChanged("multiplier");
}

void Price::setShiftStep(std::uint32_t value) {
    _shiftStep = value;
    SetProperty(_value, CalculateValue(), "value");
    RaisePropertyChanged("shiftStep");
}

std::uint32_t Price::CalculateValue() const {
    // A multiplier of 0, the starting state, means no change, and the negated test catches NaN
    // too. A step of 0 would divide by zero below.
    if (_shiftStep == 0 || !(_multiplier > 0)) {
        return _initial.value;
    }
    const double scaled = std::fmin(std::nearbyint(_initial.value * _multiplier), std::numeric_limits<int>::max());
    // For 1000 with a step of 100, a multiplier of 0.75 gives a discount of 250, cut to 200, so
    // 800. With 1.25 it is -250, cut to -200, so 1200; hence the signed type.
    const std::int64_t discount = std::int64_t{_initial.value} - static_cast<std::int64_t>(scaled);
    return static_cast<std::uint32_t>(_initial.value - discount / _shiftStep * _shiftStep);
}

std::string Price::Format() const {
    if (currency().type != CurrencyType::Real) {
        return ToText(_value);
    }
    const std::string isoCurrencyCode = ToUpper(currency().uid);
    if (isoCurrencyCode == "USD") {
        return Lang::currencyUsd.Format(FormatHundredths(_value));
    }
    if (isoCurrencyCode == "RUB") {
        return Lang::currencyRub.Format(FormatHundredths(_value));
    }
    return _initial.priceString;
}

std::string Price::ToString() const {
    return Concat("Price{value=", _value, ", multiplier=", _multiplier, ", shiftStep=", _shiftStep, ", }");
}

PurchaseItem::PurchaseItem(const PurchaseItemData& data)
    : _uid(RequireNotEmpty(data.uid, "uid")), _type(data.type), _price(Make<Price>(data.price)) {
    if (_type == PurchaseItemType::None) {
        throw ArgumentException("Invalid purchase item type", "itemType");
    }
}

std::string PurchaseItem::ToString() const {
    return Concat("PurchaseItem{uid:", _uid, ", type: ", _type, "}");
}

}  // namespace calverin
