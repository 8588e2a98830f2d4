/*
 * Keeps the two switches and the list of shown key points as plain values in the preferences, and
 * builds a model from them. The switches are stored as 1 or 0, the list as numbers joined by
 * commas. Adding points reads the list, merges it and writes it back whole.
 */
#include "app/settings/local_settings_manager.h"

#include <charconv>

#include "app/settings/player_prefs.h"
#include "base/text.h"
#include "core/log.h"
#include "support/collections/lists.h"

namespace calverin {

Ref<ILocalSettings> ILocalSettingsManager::CreateLocalSettings() const {
    Ref<ILocalSettings> settings = Make<LocalSettings>();
    settings->setMusicEnabled(IsMusicEnabled());
    settings->setSoundEnabled(IsSoundEnabled());
    settings->setShowedKeyPoints(ShowedKeyPoints());
    return settings;
}

bool LocalSettingsManager::ReadSwitch(std::string_view key) const {
    // A missing key means on. HasKey has to be asked, because GetInt gives 0 for a missing key,
    // the same as for off.
    return !_playerPrefs.HasKey(key) || _playerPrefs.GetInt(key) == 1;
}

void LocalSettingsManager::WriteSwitch(std::string_view key, bool value) {
    _playerPrefs.SetInt(key, value ? 1 : 0);
}

KeyPointNumbers LocalSettingsManager::ShowedKeyPoints() const {
    const std::string text = _playerPrefs.GetString(kPointsKey);
    if (text.empty()) {
        return {};
    }
    KeyPointNumbers points;
    for (const auto& piece : Split(text, ',')) {
        const char* const end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, points.emplace_back());
        // The second test catches a number with a tail: "3,12a" gives an empty list, not 3 alone.
        // The first catches 70000, which does not fit 16 bits.
        if (error != std::errc() || stop != end) {
            ULog::Error(Concat("The shown key points are damaged: \"", piece, "\" is not a page number"));
            return {};
        }
    }
    return points;
}

void LocalSettingsManager::SetShowedKeyPoints(const KeyPointNumbers& numPoints) {
    if (numPoints.empty()) {
        _playerPrefs.DeleteKey(kPointsKey);
    } else {
        _playerPrefs.SetString(kPointsKey, Join(numPoints, ","));
    }
}

void LocalSettingsManager::AddShowedKeyPoints(const KeyPointNumbers& numPoints) {
    KeyPointNumbers points = ShowedKeyPoints();
    for (const std::uint16_t point : RequireNotEmpty(numPoints, "numPoints")) {
        // Looks in the growing list, so 3,5 with 5,7,7 added gives 3,5,7.
        if (!Contains(points, point)) {
            points.push_back(point);
        }
    }
    SetShowedKeyPoints(points);
}

}  // namespace calverin
