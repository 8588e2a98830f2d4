// Errors whose description names the place that made them, for code that is not a task.
#pragma once

#include <string>
#include <string_view>

#include "core/error.h"

namespace calverin {

class ILocalizedString;

/// The description becomes "[typeName#member] description".
Ref<Error> CreateError(std::string_view domain, int code, std::string localizedMessage, std::string_view description,
                       std::string_view typeName, Ref<Error> parentError = nullptr,
                       std::string_view member = __builtin_FUNCTION());

/// The message is read in the current language at once.
Ref<Error> CreateError(std::string_view domain, int code, const ILocalizedString& localizedMessage,
                       std::string_view description, std::string_view typeName, Ref<Error> parentError = nullptr,
                       std::string_view member = __builtin_FUNCTION());

}  // namespace calverin
