// An investigation as a chapter script describes it. The values are checked when the models are built from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/investigation/mission_action_types.h"
#include "story/script/dialog/speech.h"

namespace calverin {

struct MissionActionData {
    MissionActionType type = MissionActionType::Simple;
    /// Above 0 for `WithTimer`, and 0 for every other type.
    int timerSeconds = 0;
    /// May be empty.
    std::string localizedMotivationTextKey{};

    std::string ToString() const;
};

struct MissionData {
    std::uint16_t num = 0;
    std::string localizedTitleKey;
    /// The missions to be completed first. At least one number, of which 0 stands for none.
    std::vector<std::uint16_t> dependencies;
    std::vector<MissionActionData> actions;
    /// Stars for each action.
    std::uint16_t actionCost = 0;
    /// What characters say while the mission is available.
    std::vector<SpeechData> speeches{};

    std::string ToString() const;
};

struct InvestigationData {
    std::uint8_t maxMissionsAtOnce = 0;
    std::vector<MissionData> missions;

    std::string ToString() const;
};

}  // namespace calverin
