// Remote settings on the desktop. The server is the optional file "remote_settings.json" in the data folder: one JSON
// object of keys and values. Refusing, or a damaged file, answers 500 and leaves the values as they were.
#pragma once

#include "platform/services/local/local_service.h"
#include "platform/services/remote_settings.h"

namespace platform {

/// Journals "fetched".
class LocalRemoteSettings final : public IRemoteSettings, public LocalService {
public:
    /// Holds the values of the last run until its first fetch ends.
    explicit LocalRemoteSettings(Engine& engine);

    Path serverFile() const { return folder().parent_path() / "remote_settings.json"; }

    void ForceUpdate() override;
    bool WasLastUpdatedFromServer() const override { return _wasUpdatedFromServer; }
    float GetFloat(std::string_view key, float fallback) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    bool HasKey(std::string_view key) const override { return _values.Has(key); }
    std::vector<std::string> GetKeys() const override;

private:
    void Fetch();

    Json _values = Json::Record();
    bool _wasUpdatedFromServer = false;
};

}  // namespace platform
