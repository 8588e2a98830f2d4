// The functions that the driver gives to scripts; docs/testing.md lists them.
#pragma once

#include <functional>
#include <map>

#include "base/json.h"
#include "base/math.h"
#include "platform/script/script_interpreter.h"
#include "playtest/driver/session.h"

namespace calverin::playtest {

using Arguments = const ScriptArguments&;

class Commands {
public:
    explicit Commands(ScriptInterpreter& interpreter) : _interpreter(interpreter) {}

    /// That of the script which the commands serve.
    ScriptInterpreter& interpreter() const { return _interpreter; }

    void AddAction(const std::string& name, std::function<void(Arguments)> action);
    /// The script gets the answer as Lua values.
    void AddQuery(const std::string& name, std::function<Json(Arguments)> query);

private:
    ScriptInterpreter& _interpreter;
};

/// A point is the table `{x =, y =}`.
Json PointToJson(Vec2 point);
Vec2 ReadPoint(const ScriptValue& value);

/// One of a fixed set of names, such as a key; any other is an error that lists them.
template <class Value>
Value ReadNamed(const std::map<std::string, Value>& named, std::string_view what, const ScriptValue& name) {
    const std::string text = name.AsText();
    if (const auto found = named.find(text); found != named.end()) {
        return found->second;
    }
    std::vector<std::string> names;
    for (const auto& [known, value] : named) {
        names.push_back(known);
    }
    throw ArgumentException(fmt::format("There is no {} \"{}\": use one of {}.", what, text, fmt::join(names, ", ")));
}

template <class Items>
Json ListToJson(const Items& items) {
    return Json::Array({items.begin(), items.end()});
}

/// The save and the content before a start, and what the phone does: starts, ends, time and the network.
void AddDeviceCommands(Commands& commands, Session& session);
/// The finger, the keyboard and the eye.
void AddPlayerCommands(Commands& commands, Session& session);
/// The game's state and its board.
void AddGameCommands(Commands& commands, Session& session);

}  // namespace calverin::playtest
