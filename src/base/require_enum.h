// The check of an argument whose enumeration has a `None` that the callee cannot use.
#pragma once

#include "base/enum.h"

namespace platform {

template <NamedEnum E>
E RequireNotNone(E value, std::string_view paramName) {
    if (value == E::None) {
        ThrowInvalidEnum(paramName, value);
    }
    return value;
}

}  // namespace platform
