// What the player has set on this device, as views observe it. The settings controller changes it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/format.h"
#include "core/models/model.h"

namespace calverin {

/// The numbers of key-point comics.
using KeyPointNumbers = std::vector<std::uint16_t>;

/// Each change is announced under the name of its getter.
class ILocalSettings : public virtual IBindableModel {
public:
    virtual bool isSoundEnabled() const = 0;
    virtual void setSoundEnabled(bool value) = 0;
    virtual bool isMusicEnabled() const = 0;
    virtual void setMusicEnabled(bool value) = 0;
    virtual const KeyPointNumbers& showedKeyPoints() const = 0;
    virtual void setShowedKeyPoints(KeyPointNumbers value) = 0;
};

class LocalSettings final : public Model, public ILocalSettings {
public:
    bool isSoundEnabled() const override { return _soundEnabled; }
    void setSoundEnabled(bool value) override { SetProperty(_soundEnabled, value, "isSoundEnabled"); }
    bool isMusicEnabled() const override { return _musicEnabled; }
    void setMusicEnabled(bool value) override { SetProperty(_musicEnabled, value, "isMusicEnabled"); }
    const KeyPointNumbers& showedKeyPoints() const override { return _showedKeyPoints; }
    void setShowedKeyPoints(KeyPointNumbers value) override {
        SetProperty(_showedKeyPoints, std::move(value), "showedKeyPoints");
    }

    std::string ToString() const override {
        return Concat("LocalSettings{isSoundEnabled=", _soundEnabled, ",isMusicEnabled=", _musicEnabled,
                      ",showedKeyPoints=", _showedKeyPoints.size(), "}");
    }

private:
    bool _soundEnabled = false;
    bool _musicEnabled = false;
    KeyPointNumbers _showedKeyPoints;
};

}  // namespace calverin
