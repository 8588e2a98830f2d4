// A text for the player that is looked up in the current language each time it is read.
#pragma once

#include <string>

#include "base/format.h"

namespace calverin {

/// Not an `Object`: it has no identity and travels as `const ILocalizedString&`. The entries of `Lang` live as long as
/// the process, so a pointer to one may be kept.
class ILocalizedString {
public:
    virtual ~ILocalizedString() = default;

    virtual std::string ToString() const = 0;

    /// The text with its numbered placeholders filled.
    template <class... Values>
    std::string Format(const Values&... values) const {
        return platform::Format(ToString(), values...);
    }
};

}  // namespace calverin
