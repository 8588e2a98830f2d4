// Exceptions signal programming errors and bad data; failures that a player can meet travel as results.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& message() const { return _message; }
    const std::exception_ptr& inner() const { return _inner; }

private:
    std::string _message;
    std::exception_ptr _inner;
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string_view paramName = {});

    const std::string& paramName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string_view paramName, std::string message = "Value cannot be null.");
};

class ArgumentNullOrEmptyException : public ArgumentException {
public:
    explicit ArgumentNullOrEmptyException(std::string_view paramName, std::string message = "Value cannot be empty.");
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string_view paramName, std::string message = "Value is out of range.");
};

class InvalidEnumArgumentException : public ArgumentException {
public:
    InvalidEnumArgumentException(std::string_view paramName, long long value, std::string_view enumName);
};

class InvalidOperationException : public Exception {
    using Exception::Exception;
};

class NotImplementedException : public Exception {
public:
    explicit NotImplementedException(std::string message = "The operation is not implemented.");
};

/// An empty reference was followed.
class NullReferenceException : public Exception {
    using Exception::Exception;
};

class InvalidCastException : public Exception {
    using Exception::Exception;
};

/// A text or file does not have the form that its reader expects.
class FormatException : public Exception {
    using Exception::Exception;
};

class IoException : public Exception {
    using Exception::Exception;
};

class ScriptSyntaxException : public Exception {
    using Exception::Exception;
};

class ScriptRuntimeException : public Exception {
    using Exception::Exception;
};

/// The kind, message, parameter and causes of an exception, for the log; "null" when there is none.
std::string Describe(const std::exception& exception);
std::string Describe(const std::exception_ptr& exception);

/// Passes on a reference, pointer or delegate that must not be empty.
template <class T>
T Require(T value, std::string_view paramName) {
    if (!value) {
        throw ArgumentNullException(paramName);
    }
    return value;
}

/// Passes on a text or collection that must not be empty.
template <class T>
T RequireNotEmpty(T value, std::string_view paramName) {
    if (value.empty()) {
        throw ArgumentNullOrEmptyException(paramName);
    }
    return value;
}

}  // namespace platform

// The game sees the engine's names without a prefix.
namespace calverin {
using namespace platform;
}
