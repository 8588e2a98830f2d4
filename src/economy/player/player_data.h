// The player as the save keeps it. The game service owns these records; the client's models are filled from copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/models/save_record.h"
#include "story/location/enigma/player_enigma_data.h"

namespace calverin {

struct LivesData {
    int lives = 0;
    /// When the next life comes due.
    DateTime livesRestore;
    /// Until when lives are unlimited.
    DateTime infLives;
    /// The seconds from when they were given, or last extended, to `infLives`; 0 where the save kept none.
    std::int64_t infLivesPeriod = 0;

    std::string ToString() const;
    bool operator==(const LivesData&) const = default;
};

/// The names of the fields are the keys of the table `player_param`.
struct PlayerData : SaveRecordData {
    int lives = 0;
    DateTime livesRestore;
    DateTime infLives;
    /// As in `LivesData`: what bounds the wait for `infLives` by the clock that reads it. Absent in older saves.
    std::int64_t infLivesPeriod = 0;
    int cash = 0;
    /// Empty until the player has named the assistant.
    std::string mouseName;
    /// Unset while there is no profile.
    DateTime created;
    bool notifyEnabled = false;
    /// The highest level completed.
    int level = 0;
    int stars = 0;
    bool introShowed = false;
    int appRate = 0;
    DateTime appRateShowed;
    DateTime lastVisit;
    /// `BoosterType` values, in the order of unlocking.
    std::vector<int> unlockedBoosters;
    bool isEnigmaActivated = false;
    /// Empty when no riddle is current.
    std::string enigmaCurrentId;
    std::optional<std::vector<std::string>> enigmaCompleted;
    DateTime enigmaLastTry;
    DateTime dailyBonusReceived;
    /// The place, from 1, of the last daily bonus in its series.
    int dailyBonusReceivedDay = 0;
    bool isNewPrologue = false;
    bool hasRealTransaction = false;

    LivesData CreateLivesData() const { return {lives, livesRestore, infLives, infLivesPeriod}; }
    PlayerEnigmaData CreateEnigmaData() const;

    std::span<const SaveProperty> properties() const override;
    bool operator==(const PlayerData&) const = default;
};

struct TutorialCompleteData {
    std::string tutorialId;
    DateTime finished;

    std::string ToString() const;
    bool operator==(const TutorialCompleteData&) const = default;
};

/// The variant chosen for one customizable object of a location.
struct CustomizableItemData {
    std::string locationUid;
    std::string objectUid;
    int state = 0;

    bool operator==(const CustomizableItemData&) const = default;
};

}  // namespace calverin
