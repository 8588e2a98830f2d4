// Checks that pass a value on or throw.
#pragma once

#include <string>
#include <string_view>

#include "base/enum.h"

namespace calverin {

/// For a reference that a view's template must have set.
template <class T>
const T& NotNull(const T& value, std::string_view fieldName) {
    if (!value) {
        throw InvalidOperationException("Field <" + std::string(fieldName) + "> has null value");
    }
    return value;
}

/// For a member of an enumeration other than the one numbered 0.
template <NamedEnum E>
E CheckIsDefinedAndNotDefault(E value) {
    if (value == E{} || !IsDefined(value)) {
        ThrowInvalidEnum("value", value);
    }
    return value;
}

}  // namespace calverin
