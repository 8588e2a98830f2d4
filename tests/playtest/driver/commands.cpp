/*
 * Registers C++ functions as script globals: an action answers nil, and a query's JSON is turned
 * into script values on its way back.
 */
#include "playtest/driver/commands.h"

namespace calverin::playtest {

namespace {

// Recurses through arrays and records, so a nested answer becomes nested tables. A number passes
// as a double, which holds each integer exactly only up to 2^53.
ScriptValue ToScriptValue(const Json& json) {
    if (json.isNull()) {
        return {};
    }
    if (json.isBool()) {
        return ScriptValue(json.AsBool());
    }
    if (json.isNumber()) {
        return ScriptValue(json.AsDouble());
    }
    if (json.isString()) {
        return ScriptValue(json.AsString());
    }
    const auto table = std::make_shared<ScriptTable>();
    if (json.isArray()) {
        for (const Json& item : json.items()) {
            table->items.push_back(ToScriptValue(item));
        }
    } else {
        for (const auto& [key, member] : json.members()) {
            table->fields[key] = ToScriptValue(member);
        }
    }
    return ScriptValue(std::shared_ptr<const ScriptTable>(table));
}

}  // namespace

// The interpreter keeps `action`, so whatever that captures by reference must live as long as a
// script can call it.
void Commands::AddAction(const std::string& name, std::function<void(Arguments)> action) {
    _interpreter.SetGlobal(name, [action = std::move(action)](Arguments arguments) {
        action(arguments);
        return ScriptValue();
    });
}

void Commands::AddQuery(const std::string& name, std::function<Json(Arguments)> query) {
    _interpreter.SetGlobal(name,
                           [query = std::move(query)](Arguments arguments) { return ToScriptValue(query(arguments)); });
}

Json PointToJson(Vec2 point) {
    return Json::Record({{"x", double{point.x}}, {"y", double{point.y}}});
}

// Takes the table that a script gets when a query answers with PointToJson.
Vec2 ReadPoint(const ScriptValue& value) {
    return {value.AsTable()["x"].AsFloat(), value.AsTable()["y"].AsFloat()};
}

}  // namespace calverin::playtest
