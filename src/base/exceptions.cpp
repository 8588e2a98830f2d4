#include "base/exceptions.h"

#include <fmt/format.h>

#include "base/type_name.h"

namespace platform {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {}

ArgumentException::ArgumentException(std::string message, std::string_view paramName)
    : Exception(std::move(message)), _paramName(paramName) {}

ArgumentNullException::ArgumentNullException(std::string_view paramName, std::string message)
    : ArgumentException(std::move(message), paramName) {}

ArgumentNullOrEmptyException::ArgumentNullOrEmptyException(std::string_view paramName, std::string message)
    : ArgumentException(std::move(message), paramName) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string_view paramName, std::string message)
    : ArgumentException(std::move(message), paramName) {}

InvalidEnumArgumentException::InvalidEnumArgumentException(std::string_view paramName, long long value,
                                                           std::string_view enumName)
    : ArgumentException(fmt::format("{} is not a valid {} here.", value, enumName), paramName) {}

NotImplementedException::NotImplementedException(std::string message) : Exception(std::move(message)) {}

std::string Describe(const std::exception& exception) {
    std::string text = fmt::format("{}: {}", ShortName(typeid(exception)), exception.what());
    const auto* argument = dynamic_cast<const ArgumentException*>(&exception);
    if (argument && !argument->paramName().empty()) {
        text += fmt::format(" (parameter {})", argument->paramName());
    }
    const auto* ours = dynamic_cast<const Exception*>(&exception);
    if (ours && ours->inner()) {
        text += " ---> " + Describe(ours->inner());
    }
    return text;
}

std::string Describe(const std::exception_ptr& exception) {
    if (!exception) {
        return "null";
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return Describe(caught);
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace platform
