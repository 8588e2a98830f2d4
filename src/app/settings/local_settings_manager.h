// The local settings in the preferences. Every write is saved at once.
#pragma once

#include "app/settings/local_settings.h"
#include "core/injection/container.h"

namespace calverin {

class IPlayerPrefs;

class ILocalSettingsManager : public virtual Object {
public:
    /// Both are on until they are switched off.
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool value) = 0;

    /// In the order of adding. A damaged list is logged and reads as empty.
    virtual KeyPointNumbers ShowedKeyPoints() const = 0;
    virtual void SetShowedKeyPoints(const KeyPointNumbers& numPoints) = 0;
    /// Adds those that are new. Refuses an empty list.
    virtual void AddShowedKeyPoints(const KeyPointNumbers& numPoints) = 0;

    /// A model that holds what is stored now.
    Ref<ILocalSettings> CreateLocalSettings() const;
};

class LocalSettingsManager final : public ILocalSettingsManager {
public:
    using Inject = Deps<IPlayerPrefs>;
    explicit LocalSettingsManager(IPlayerPrefs& playerPrefs) : _playerPrefs(playerPrefs) {}

    bool IsSoundEnabled() const override { return ReadSwitch(kSoundKey); }
    void SetSoundEnabled(bool value) override { WriteSwitch(kSoundKey, value); }
    bool IsMusicEnabled() const override { return ReadSwitch(kMusicKey); }
    void SetMusicEnabled(bool value) override { WriteSwitch(kMusicKey, value); }

    KeyPointNumbers ShowedKeyPoints() const override;
    void SetShowedKeyPoints(const KeyPointNumbers& numPoints) override;
    void AddShowedKeyPoints(const KeyPointNumbers& numPoints) override;

private:
    static constexpr std::string_view kSoundKey = "sound";
    static constexpr std::string_view kMusicKey = "music";
    static constexpr std::string_view kPointsKey = "points";

    bool ReadSwitch(std::string_view key) const;
    void WriteSwitch(std::string_view key, bool value);

    IPlayerPrefs& _playerPrefs;
};

}  // namespace calverin
