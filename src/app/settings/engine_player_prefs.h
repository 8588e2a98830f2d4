// The preferences, kept by the engine in the data folder.
#pragma once

#include "app/settings/player_prefs.h"
#include "platform/device/preferences.h"

namespace calverin {

class EnginePlayerPrefs final : public IPlayerPrefs {
public:
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key) const override { return _store.GetInt(key); }
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key) const override { return _store.GetFloat(key); }
    void SetString(std::string_view key, std::string value) override;
    std::string GetString(std::string_view key) const override { return _store.GetString(key); }

    bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    // Looking at the fault here does not mark it as told; TakeFaultToTell does.
    platform::LocalFault saveFault() const override { return _store.saveFault(); }
    platform::LocalFault TakeFaultToTell() override;
    // Replaces the former callback. A fault already there is not told here but at the next Save;
    // an empty function turns the telling off.
    void TellFaultsWith(std::function<void(const platform::LocalFault&)> tell) override { _tell = std::move(tell); }

private:
    // Fetched once, when this object is made, so the store must outlive it.
    Preferences& _store = CurrentPreferences();
    // What TakeFaultToTell last saw, or none. Kind and path together decide whether a fault is the
    // same.
    platform::LocalFault _toldFault;
    std::function<void(const platform::LocalFault&)> _tell;
};

}  // namespace calverin
