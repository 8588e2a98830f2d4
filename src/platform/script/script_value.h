// What passes between a script and the game. Values are copied out of the interpreter, so host code never touches it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/delegate.h"

namespace platform {

class ScriptValue;
struct ScriptTable;

/// Where a function of a script is written: the name of its chunk, as the messages of errors give it, and the lines of
/// that chunk on which it begins and ends.
struct ScriptSource {
    std::string chunk;
    int firstLine = 0;
    int lastLine = 0;
};

/// A function of a script. It does not keep its interpreter alive, and throws when called after it.
class ScriptFunction : public virtual Object {
public:
    /// Its first result. Throws `ScriptRunError`; a host function may call it, and catch that.
    virtual ScriptValue Call(const std::vector<ScriptValue>& arguments) const = 0;
    void Call() const;
    virtual const ScriptSource& source() const = 0;
    /// The functions that the names stand for within this one, as a run of it would find them now: the first is
    /// what it holds from the functions around it under that name, or else a global, and each further one a field of
    /// the table before; none stands for an index that only a run knows, which may be any of the table's. A table
    /// stands for every function that it holds, and that the tables which it holds hold in turn. Empty where the last
    /// is neither; none where one before it is no table. Nothing of the script runs.
    virtual std::optional<std::vector<Ref<ScriptFunction>>> Reach(
        const std::vector<std::optional<std::string>>& names) const = 0;
    /// The names of what it holds from the functions around it; "_ENV" stands for the globals.
    virtual std::vector<std::string> HeldNames() const = 0;
    /// Whether both stand for the same function of the script, and not only for two made from the same text.
    virtual bool Is(const ScriptFunction& other) const = 0;
    /// The same for two functions that `Is` holds the same, and for no two others while both are kept.
    virtual const void* identity() const = 0;
};

/// Reading a value as what it is not throws `ScriptRuntimeException`. Nil reads as an empty text, table, function or
/// object, but as no number and no Boolean.
class ScriptValue {
public:
    using Variant = std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const ScriptTable>,
                                 Ref<ScriptFunction>, Ref<Object>>;

    ScriptValue() = default;
    explicit ScriptValue(Variant value) : _value(std::move(value)) {}

    /// A host object, which a script can only pass on.
    template <class T>
    ScriptValue(const Ref<T>& object) : _value(Ref<Object>(object)) {}

    const Variant& variant() const { return _value; }
    bool isNil() const { return _value.index() == 0; }

    bool AsBool() const;
    float AsFloat() const;
    /// Towards zero.
    int AsInt() const;
    /// A number is spelt out.
    std::string AsText() const;
    const ScriptTable& AsTable() const;
    Ref<ScriptFunction> AsFunction() const;

    template <class T>
    Ref<T> AsObject() const {
        const auto* object = std::get_if<Ref<Object>>(&_value);
        Ref<T> typed = object ? TryAs<T>(*object) : nullptr;
        if (!typed && !isNil()) {
            ThrowExpected(ShortName<T>());
        }
        return typed;
    }

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    Variant _value;
};

struct ScriptTable {
    /// Nil for a missing field.
    const ScriptValue& operator[](std::string_view key) const;

    /// The values under the keys from 1 to the greatest, with nil in the holes.
    std::vector<ScriptValue> items;
    std::map<std::string, ScriptValue, std::less<>> fields;
};

/// The arguments of a call of a host function.
class ScriptArguments {
public:
    explicit ScriptArguments(std::vector<ScriptValue> values) : _values(std::move(values)) {}

    /// Counts the nils that were written out.
    std::size_t size() const { return _values.size(); }

    /// Nil for one that was left out.
    const ScriptValue& operator[](std::size_t index) const;

    /// The default stands for an argument that was left out, and not for nil.
    bool BoolOr(std::size_t index, bool fallback) const { return index < size() ? _values[index].AsBool() : fallback; }
    int IntOr(std::size_t index, int fallback) const { return index < size() ? _values[index].AsInt() : fallback; }
    float FloatOr(std::size_t index, float fallback) const {
        return index < size() ? _values[index].AsFloat() : fallback;
    }

private:
    std::vector<ScriptValue> _values;
};

/// What it throws becomes an error of the script, at the line of the call.
using HostFunction = Delegate<ScriptValue(const ScriptArguments&)>;

/// An error of a running script. Its message starts with the file and line.
class ScriptRunError : public ScriptRuntimeException {
public:
    struct Frame {
        std::string function;
        std::string location;
    };

    ScriptRunError(std::string message, std::vector<Frame> callStack)
        : ScriptRuntimeException(std::move(message)), _callStack(std::move(callStack)) {}

    /// From the innermost call outwards.
    const std::vector<Frame>& callStack() const { return _callStack; }

private:
    std::vector<Frame> _callStack;
};

}  // namespace platform
