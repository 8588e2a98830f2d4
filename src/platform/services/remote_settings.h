// Values that the operator sets from afar. The first fetch starts by itself and ends on the next frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"

namespace platform {

struct RemoteSettingsFetch {
    bool wasUpdatedFromServer = false;
    bool settingsChanged = false;
    int responseCode = 0;
};

class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    Event<> beforeFetchFromServer;
    Event<> updated;
    Event<const RemoteSettingsFetch&> completed;

    virtual void ForceUpdate() = 0;
    virtual bool WasLastUpdatedFromServer() const = 0;

    // Each answers `fallback` when the key is missing or holds another type.
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
};

}  // namespace platform
