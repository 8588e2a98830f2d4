/*
 * Answers typed lookups from a JSON record held in memory and replaces that record whole when a
 * fetch brings different values. The record starts from the saved state. ForceUpdate only queues
 * Fetch, which reads the server file, compares, stores and saves the result, and raises its events
 * around those steps. Lookups in the meantime see the old values.
 */
#include "platform/services/local/local_remote_settings.h"

#include "base/exceptions.h"
#include "base/text.h"

namespace platform {
namespace {

/// The settings that `json` holds, each key once, with the later of two values of one key: a server's answer that is
/// no object is damaged.
Json SettingsOf(const Json& json) {
    if (!json.isRecord()) {
        throw FormatException("The remote settings are no object");
    }
    Json settings = Json::Record();
    for (const auto& [key, value] : json.members()) {
        settings.Set(key, value);
    }
    return settings;
}

// Parses the number's text as the type asked for. The fallback serves both for a value that is no
// number and for a number that ParseNumber does not accept as that type.
template <class Number>
Number SettingOr(const Json& value, Number fallback) {
    return value.isNumber() ? ParseNumber<Number>(value.ToString()).value_or(fallback) : fallback;
}

}  // namespace

LocalRemoteSettings::LocalRemoteSettings(Engine& engine) : LocalService(engine, "remote_settings") {
    // When SettingsOf throws, LoadState catches it and `_values` stays the empty record it began
    // as.
    LoadState([this](const Json& state) { _values = SettingsOf(state); });
}

void LocalRemoteSettings::ForceUpdate() {
    AnswerLater([this] { Fetch(); });
}

void LocalRemoteSettings::Fetch() {
    constexpr int kOk = 200;
    constexpr int kServerError = 500;

    beforeFetchFromServer.Raise();
    // Filled apart from `_values`, so a failed read leaves the current settings whole.
    Json values = Json::Record();
    // A missing file still counts as answered: the reader is not called, `values` stays empty, and
    // settings held until now are dropped as a change.
    const bool isAnswered =
        !isRefusing() && ReadJsonFile(serverFile(), [&values](const Json& json) { values = SettingsOf(json); });
    const RemoteSettingsFetch fetch{.wasUpdatedFromServer = true,
                                    .settingsChanged = isAnswered && values != _values,
                                    .responseCode = isAnswered ? kOk : kServerError};
    Record("fetched", {{"code", fetch.responseCode}, {"changed", fetch.settingsChanged}});

    // Set before the events below, so a handler that asks WasLastUpdatedFromServer hears about
    // this fetch.
    _wasUpdatedFromServer = isAnswered;
    if (fetch.settingsChanged) {
        // Stored before `updated` is raised, so its handlers already read the new values.
        _values = std::move(values);
        SaveState(_values);
        updated.Raise();
    }
    // Raised last and after every fetch, also a failed one or one that changed nothing.
    completed.Raise(fetch);
}

float LocalRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    return SettingOr(_values[key], fallback);
}

std::int32_t LocalRemoteSettings::GetInt(std::string_view key, std::int32_t fallback) const {
    return SettingOr(_values[key], fallback);
}

std::int64_t LocalRemoteSettings::GetLong(std::string_view key, std::int64_t fallback) const {
    return SettingOr(_values[key], fallback);
}

std::string LocalRemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    return _values[key].isString() ? _values[key].AsString() : std::string(fallback);
}

bool LocalRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return _values[key].isBool() ? _values[key].AsBool() : fallback;
}

std::vector<std::string> LocalRemoteSettings::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values.members()) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace platform
