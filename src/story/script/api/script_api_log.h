// How a script API reports. It never passes a failure of the game on to the script: it writes a line and goes on.
#pragma once

#include <string_view>

#include "base/delegate.h"

namespace calverin {

/// A call that makes no sense where the script made it. Only its message is logged.
class ScriptMistake final : public Exception {
public:
    using Exception::Exception;
};

namespace ScriptApiLog {

void Error(std::string_view text, std::string_view method = __builtin_FUNCTION());
void Warn(std::string_view text, std::string_view method = __builtin_FUNCTION());
void Info(std::string_view text, std::string_view method = __builtin_FUNCTION());

/// Tells the failures that a wrong argument explains from those that point at the game.
using IsExpected = bool (*)(const std::exception&);

template <class... Kinds>
bool AnyOf(const std::exception& exception) {
    [[maybe_unused]] const std::exception* caught = &exception;
    return (... || dynamic_cast<const Kinds*>(caught));
}

/// Runs the operation, and logs what it throws.
void Attempt(const Action& operation, IsExpected isExpected = AnyOf<>, std::string_view method = __builtin_FUNCTION());

}  // namespace ScriptApiLog
}  // namespace calverin
