// The outcome of an operation: a success unless it has an error. Either kind may carry data.
#pragma once

#include <any>

#include "base/delegate.h"
#include "base/format.h"
#include "core/error.h"

namespace calverin {

/// A value of any type, or none. Objects are kept as `Ref<Object>`, so that they can be read as any of their
/// interfaces.
class ResultData {
public:
    ResultData() = default;
    ResultData(std::nullptr_t) {}
    ResultData(const char* text) : ResultData(std::string(text)) {}

    template <class T>
    ResultData(Ref<T> object) {
        if (object) {
            *this = ResultData(std::in_place, Ref<Object>(object.owner().get(), object.owner()));
        }
    }

    template <class T>
    requires(!std::is_same_v<T, ResultData> && !kIsRef<T>) ResultData(T value)
        : ResultData(std::in_place, std::move(value)) {}

    explicit operator bool() const { return _value.has_value(); }

    /// Whether there is data, and `As` would give it.
    template <class T>
    bool Is() const {
        if constexpr (kIsRef<T>) {
            const auto* object = std::any_cast<Ref<Object>>(&_value);
            return object && IsA<std::remove_pointer_t<decltype(T().get())>>(*object);
        } else {
            return _value.type() == typeid(T);
        }
    }

    /// No data reads as the type's empty value; data of another type throws `InvalidCastException`.
    template <class T>
    T As() const {
        if (!_value.has_value()) {
            return T{};
        }
        if constexpr (kIsRef<T>) {
            return platform::As<std::remove_pointer_t<decltype(T().get())>>(Stored<Ref<Object>>());
        } else {
            return Stored<T>();
        }
    }

    std::string ToString() const { return _describe ? _describe(_value) : "null"; }

private:
    template <class T>
    ResultData(std::in_place_t, T value) : _value(std::move(value)), _describe(&DescribeAs<T>) {}

    template <class T>
    const T& Stored() const {
        const T* value = std::any_cast<T>(&_value);
        if (!value) {
            detail::ThrowBadCast(_value.type(), typeid(T));
        }
        return *value;
    }

    template <class T>
    static std::string DescribeAs(const std::any& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || kIsRef<T> ||
                      requires(const T& t) { t.ToString(); }) {
            return ToText(*std::any_cast<T>(&value));
        } else {
            return ShortName<T>();
        }
    }

    std::any _value;
    std::string (*_describe)(const std::any&) = nullptr;
};

class Result {
public:
    Result() = default;
    explicit Result(Ref<Error> error, ResultData data = {}) : _error(std::move(error)), _data(std::move(data)) {}

    static Result Success(ResultData data = {}) { return Result(nullptr, std::move(data)); }

    const Ref<Error>& error() const { return _error; }
    const ResultData& data() const { return _data; }

    std::string ToString() const;

protected:
    std::string FieldsText() const;

private:
    Ref<Error> _error;
    ResultData _data;
};

/// A result whose data is known to be a `T`, for operations that say so in their signature.
template <class T>
class ResultOf : public Result {
public:
    ResultOf() = default;
    explicit ResultOf(Result result) : Result(std::move(result)) {}
    explicit ResultOf(Ref<Error> error) : Result(std::move(error)) {}

    static ResultOf Success(T value) { return ResultOf(Result::Success(std::move(value))); }

    T value() const { return data().template As<T>(); }
};

using DidComplete = Delegate<void(const Result&)>;

template <class T>
using DidCompleteWith = Delegate<void(const ResultOf<T>&)>;

}  // namespace calverin
