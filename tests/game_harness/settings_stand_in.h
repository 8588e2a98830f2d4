// Takes the place of the settings controller in window tests: it keeps the sound and music switches in local settings,
// records the notification switches and the store reviews asked for, and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "app/options/options.h"
#include "app/settings/settings_controller.h"

namespace calverin {

// One object serves both as the controller and as the community options, so a test can hand it to
// a window under either interface. What a window asks for can be read back from `localSettings()`,
// `stored` and `reviews`; the remaining calls leave no trace.
class SettingsStandIn final : public Controller, public ISettingsController, public ICommunityOptions {
public:
    void OnCreated() override { SetupComplete(); }

    const Ref<ILocalSettings>& localSettings() const override { return _localSettings; }
    // The task makers give null and not a finished task, so code under test that executes the
    // result has to allow for null.
    Ref<ITask> CreateShowSettingsPanelTask(Ref<IUISettingsPanel>) override { return nullptr; }
    Ref<ITask> CreateHideSettingsPanelTask(Ref<IUISettingsPanel>) override { return nullptr; }
    Ref<ITask> CreateShowSettingsWindowTask() override { return nullptr; }
    Ref<ITask> CreateShowEnableNotifyWindowTask() override { return nullptr; }
    Ref<ITask> CreateLoadCommunityIcons() override { return nullptr; }
    bool IsEnableNotifyWindowOpened() const override { return false; }
    // This writes to the same object that `localSettings()` hands out, so a window reads its
    // change back at once.
    void SetSoundEnabled(bool value) override { _localSettings->setSoundEnabled(value); }
    void SetMusicEnabled(bool value) override { _localSettings->setMusicEnabled(value); }
    void SetShowedKeyPoints(const KeyPointNumbers&) override {}
    void AddShowedKeyPoints(const KeyPointNumbers&) override {}
    // Each call adds an entry, even when the value repeats: off, then on, leaves {false, true}.
    // Local settings are not touched.
    void SetNotifyEnabled(bool value) override { stored.push_back(value); }
    void OpenSupport() override {}
    void OpenMark() override {}
    void RequestStoreReview() override { ++reviews; }
    void OpenCommunity(const ICommunity&) override {}

    // Both addresses are the same text, so a test cannot tell by it which one was used.
    const std::string& supportUrl() const override { return _url; }
    const std::string& applicationUrl() const override { return _url; }
    const std::vector<Ref<ICommunity>>& communities() const override { return _communities; }

    /// The notification switches, in order.
    std::vector<bool> stored;
    int reviews = 0;

private:
    LogSection defaultLogSection() const override { return LogSection::Settings; }

    Ref<ILocalSettings> _localSettings = Make<LocalSettings>();
    std::string _url = "https://example.org/calverin/support";
    std::vector<Ref<ICommunity>> _communities;
};

}  // namespace calverin
