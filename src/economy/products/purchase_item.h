// What identifies a product and says its price.
#pragma once

#include "economy/products/product.h"

namespace calverin {

/// A multiplier above 0 changes the price by whole steps only, rounding towards the initial value.
class Price final : public Model, public IPrice {
public:
    /// Refuses a currency of the type `None`.
    explicit Price(PriceData data);

    std::uint32_t value() const override { return _value; }
    const CurrencyData& currency() const override { return _initial.currency; }
    double multiplier() const override { return _multiplier; }
    void setMultiplier(double value) override;
    std::uint32_t shiftStep() const override { return _shiftStep; }
    void setShiftStep(std::uint32_t value) override;

    std::string Format() const override;
    std::string ToString() const override;

private:
    std::uint32_t CalculateValue() const;

    PriceData _initial;
    double _multiplier = 0;
    std::uint32_t _shiftStep;
    std::uint32_t _value;
};

class PurchaseItem final : public Model, public IPurchaseItem {
public:
    explicit PurchaseItem(const PurchaseItemData& data);

    const std::string& uid() const override { return _uid; }
    PurchaseItemType type() const override { return _type; }
    Ref<IPrice> price() const override { return _price; }

    std::string ToString() const override;

private:
    std::string _uid;
    PurchaseItemType _type;
    Ref<IPrice> _price;
};

}  // namespace calverin
