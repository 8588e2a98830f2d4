// What a product costs.
#pragma once

#include <cstdint>
#include <string>

#include "core/models/model.h"
#include "economy/products/product_data.h"

namespace calverin {

/// Announces "value" when that changes, and "multiplier" and "shiftStep" whenever they are set.
class IPrice : public virtual IBindableModel {
public:
    /// Coins, or real money in hundredths, after the multiplier and the shift.
    virtual std::uint32_t value() const = 0;
    virtual const CurrencyData& currency() const = 0;

    virtual double multiplier() const = 0;
    virtual void setMultiplier(double value) = 0;
    virtual std::uint32_t shiftStep() const = 0;
    virtual void setShiftStep(std::uint32_t value) = 0;

    /// As the player reads it.
    virtual std::string Format() const = 0;
};

}  // namespace calverin
