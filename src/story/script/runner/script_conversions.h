// Reads the values of a script as the game's own types. A value of another type throws `ScriptRuntimeException`.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/enum.h"
#include "base/format.h"
#include "platform/script/script_value.h"

namespace calverin {

/// A record in a script's hands, which it can only pass on.
template <class Data>
class HostData final : public virtual Object {
public:
    explicit HostData(Data data) : _data(std::move(data)) {}

    const Data& data() const { return _data; }

private:
    Data _data;
};

template <class Data>
ScriptValue ToScript(Data data) {
    return Make<HostData<Data>>(std::move(data));
}

template <class T>
struct ScriptConversion {
    static T From(const ScriptValue& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.AsBool();
        } else if constexpr (std::is_same_v<T, float>) {
            // Seconds, speeds, zooms and strengths: one that is infinite or no number would stall what waits on it.
            const float number = value.AsFloat();
            if (!std::isfinite(number)) {
                // The sign of a NaN depends on how it was made, and tells nothing.
                throw ScriptRuntimeException(
                    Concat("a finite number expected, got ", std::isnan(number) ? "nan" : Concat(number)));
            }
            return number;
        } else if constexpr (std::is_integral_v<T>) {
            const int number = value.AsInt();
            if (!std::in_range<T>(number)) {
                throw ScriptRuntimeException(Concat("a number from ", +std::numeric_limits<T>::min(), " to ",
                                                    +std::numeric_limits<T>::max(), " expected, got ", number));
            }
            return static_cast<T>(number);
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = ScriptConversion<std::underlying_type_t<T>>::From(value);
            // A script from a bundle that no check has read may give any number; the game only knows the members.
            if constexpr (NamedEnum<T>) {
                if (!EnumTableOf(T()).Find(static_cast<std::int64_t>(number))) {
                    throw ScriptRuntimeException(Concat(EnumTableOf(T()).name(), " expected, got ", +number));
                }
            }
            return static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.AsText();
        } else if constexpr (std::is_same_v<T, ScriptTable>) {
            return value.AsTable();
        } else if constexpr (std::is_same_v<T, Action>) {
            const Ref<ScriptFunction> function = value.AsFunction();
            return function ? Action([function] { function->Call(); }) : nullptr;
        } else {
            const auto* object = std::get_if<Ref<Object>>(&value.variant());
            const Ref<HostData<T>> record = object ? TryAs<HostData<T>>(*object) : nullptr;
            if (!record) {
                throw ScriptRuntimeException(ShortName<T>() + (value.isNil() ? " expected, got nil" : " expected"));
            }
            return record->data();
        }
    }
};

template <class T>
T FromScript(const ScriptValue& value) {
    return ScriptConversion<T>::From(value);
}

template <class T>
struct ScriptConversion<std::optional<T>> {
    static std::optional<T> From(const ScriptValue& value) {
        return value.isNil() ? std::nullopt : std::optional(FromScript<T>(value));
    }
};

/// Nil is the empty list.
template <class T>
struct ScriptConversion<std::vector<T>> {
    static std::vector<T> From(const ScriptValue& value) {
        std::vector<T> list;
        for (const ScriptValue& item : value.AsTable().items) {
            list.push_back(FromScript<T>(item));
        }
        return list;
    }
};

/// Reads the first arguments into the variables, in order. One that was left out is read as nil.
template <class... Targets>
void ReadArguments(const ScriptArguments& arguments, Targets&... targets) {
    std::size_t index = 0;
    ((targets = FromScript<Targets>(arguments[index++])), ...);
}

}  // namespace calverin
