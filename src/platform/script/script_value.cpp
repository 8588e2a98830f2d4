/*
 * Reads a script's values as host types. Each reader looks at which alternative the variant holds
 * and either converts it or throws through `ThrowExpected`. Lookups that find nothing answer with
 * a reference to one shared nil, so they can be chained: a missing field read as a table is empty,
 * and a field of that is nil again.
 */
#include "platform/script/script_value.h"

#include <cmath>

#include "base/format.h"

namespace platform {
namespace {

const ScriptValue kNilValue;
const ScriptTable kEmptyTable;

}  // namespace

void ScriptFunction::Call() const {
    Call({});
}

bool ScriptValue::AsBool() const {
    if (!std::holds_alternative<bool>(_value)) {
        ThrowExpected("boolean");
    }
    return std::get<bool>(_value);
}

float ScriptValue::AsFloat() const {
    if (!std::holds_alternative<double>(_value)) {
        ThrowExpected("number");
    }
    return static_cast<float>(std::get<double>(_value));
}

int ScriptValue::AsInt() const {
    const auto* number = std::get_if<double>(&_value);
    // Negated so that NaN, for which the comparison is false, is refused too. 2147483647.9 passes
    // and becomes 2147483647, while 2147483648 and -2147483648 are both refused.
    if (!number || !(std::abs(*number) < 0x1p31)) {
        ThrowExpected("integer");
    }
    return static_cast<int>(*number);
}

std::string ScriptValue::AsText() const {
    if (const auto* number = std::get_if<double>(&_value)) {
        return NumberText(*number);
    }
    const auto* text = std::get_if<std::string>(&_value);
    if (!text && !isNil()) {
        ThrowExpected("string");
    }
    return text ? *text : "";
}

const ScriptTable& ScriptValue::AsTable() const {
    const auto* table = std::get_if<std::shared_ptr<const ScriptTable>>(&_value);
    if (!table && !isNil()) {
        ThrowExpected("table");
    }
    return table ? **table : kEmptyTable;
}

Ref<ScriptFunction> ScriptValue::AsFunction() const {
    const auto* function = std::get_if<Ref<ScriptFunction>>(&_value);
    if (!function && !isNil()) {
        ThrowExpected("function");
    }
    return function ? *function : nullptr;
}

void ScriptValue::ThrowExpected(std::string_view kind) const {
    // In the order of the variant's alternatives. A host object, the seventh, has no entry, so it
    // is told by its own text and the index is not used for it.
    constexpr std::string_view kKinds[] = {"nil", "boolean", "number", "string", "table", "function"};
    const auto* object = std::get_if<Ref<Object>>(&_value);
    throw ScriptRuntimeException(Concat(kind, " expected, got ", object ? ToText(*object) : kKinds[_value.index()]));
}

const ScriptValue& ScriptTable::operator[](std::string_view key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? kNilValue : found->second;
}

const ScriptValue& ScriptArguments::operator[](std::size_t index) const {
    return index < _values.size() ? _values[index] : kNilValue;
}

}  // namespace platform
