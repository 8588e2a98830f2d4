// The current investigation as the save keeps it: its state, the missions under way and the log of what has happened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/models/save_record.h"

namespace calverin {

NAMED_ENUM(InvestigationState, NotStarted, Starting, InProgress);
NAMED_ENUM_OF(InvestigationLogEntryType, std::uint8_t, InvestigationStarted = 1, InvestigationCompleted, ActionStarted,
              ActionCompleted, ActionTimerUp, TimerStarted);

struct ActiveMissionData {
    std::uint16_t num = 0;
    /// Every action before this one is completed.
    std::uint16_t currentAction = 0;
    /// Unset until the current action, or its timer, has been started.
    DateTime actionStarted;
    DateTime timerStarted;
    bool speedUp = false;

    bool operator==(const ActiveMissionData&) const = default;
};

struct InvestigationLogEntryData {
    /// From 1 for a stored entry, and below 1 for one that exists only in memory.
    int id = 0;
    InvestigationLogEntryType logEntryType{};
    /// Both 0 for the start and the completion of the investigation itself.
    std::uint16_t mission = 0;
    std::uint16_t actionIndex = 0;
    DateTime entryDate;

    std::string ToString() const;
    bool operator==(const InvestigationLogEntryData&) const = default;
};

struct CurrentInvestigationData : SaveRecordData {
    int season = 1;
    int chapter = 0;
    std::vector<int> completedMissions;
    InvestigationState currentState = InvestigationState::NotStarted;
    bool isGotPrize = false;

    // These two lie in tables of their own. The log is oldest first.
    std::vector<ActiveMissionData> activeMissions;
    std::vector<InvestigationLogEntryData> logDataList;

    std::span<const SaveProperty> properties() const override;
    std::string ToString() const;
};

}  // namespace calverin
