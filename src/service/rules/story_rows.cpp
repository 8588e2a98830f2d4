/*
 * Compares the state of the story, its completed and active missions and its log, and throws if
 * two of them cannot both be true. Contradiction looks for the first conflict and words it, or
 * returns nothing when the rows agree; RequireStoryRowsAgree turns that text into an exception.
 * The rows are only read, not mended.
 */
#include "service/rules/story_rows.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace calverin::rules {
namespace {

bool IsCompleted(const CurrentInvestigationData& investigation, int num) {
    const std::vector<int>& completed = investigation.completedMissions;
    return std::find(completed.begin(), completed.end(), num) != completed.end();
}

// The two kinds excluded here tell of the story as a whole, so their entries are not matched
// against any mission.
bool IsOfAMission(InvestigationLogEntryType type) {
    return type != InvestigationLogEntryType::InvestigationStarted &&
           type != InvestigationLogEntryType::InvestigationCompleted;
}

// Returns a pointer into the active missions, valid while that list is unchanged, or null if the
// mission is not under way.
const ActiveMissionData* FindActive(const CurrentInvestigationData& investigation, int num) {
    const auto found = std::find_if(investigation.activeMissions.begin(), investigation.activeMissions.end(),
                                    [&](const ActiveMissionData& mission) { return mission.num == num; });
    return found == investigation.activeMissions.end() ? nullptr : &*found;
}

// Past its current action a mission has done nothing yet, and its current action is not completed. The moments of the
// row are its own: a start or a timer that it lacks restores the action as not begun, whatever the log holds.
bool IsDeniedBy(const ActiveMissionData& mission, const InvestigationLogEntryData& entry) {
    // For a mission at action 2, any entry at action 3 is denied, and so is ActionCompleted at 2;
    // other kinds at 2 and all entries at 0 or 1 are accepted.
    return entry.actionIndex > mission.currentAction ||
           (entry.actionIndex == mission.currentAction &&
            entry.logEntryType == InvestigationLogEntryType::ActionCompleted);
}

std::optional<std::string> Contradiction(const CurrentInvestigationData& investigation) {
    // Any one of these counts as progress, and only a story in progress may have it. In every
    // other state they must all be empty and the prize flag unset, which leaves nothing more to
    // compare.
    const bool hasProgress = !investigation.completedMissions.empty() || !investigation.activeMissions.empty() ||
                             !investigation.logDataList.empty() || investigation.isGotPrize;
    if (investigation.currentState != InvestigationState::InProgress) {
        if (hasProgress) {
            return Concat("the story is ", investigation.currentState, ", yet its progress is kept");
        }
        return std::nullopt;
    }
    // Must precede the log: there a completed mission is accepted at once, which would hide that
    // it is also under way.
    for (const ActiveMissionData& mission : investigation.activeMissions) {
        if (IsCompleted(investigation, mission.num)) {
            return Concat("mission ", mission.num, " is both completed and under way");
        }
    }
    std::set<std::tuple<InvestigationLogEntryType, int, int>> logged;
    for (const InvestigationLogEntryData& entry : investigation.logDataList) {
        // Each entry replaces the one of the same kind, mission and action, and a restore would replay both.
        if (!logged.emplace(entry.logEntryType, entry.mission, entry.actionIndex).second) {
            return Concat("the log holds ", entry.logEntryType, " of mission ", entry.mission, " at action ",
                          entry.actionIndex, " twice");
        }
        if (!IsOfAMission(entry.logEntryType)) {
            // Checked in one direction only: a prize taken without its log entry passes, since the
            // log may lack entries.
            if (entry.logEntryType == InvestigationLogEntryType::InvestigationCompleted && !investigation.isGotPrize) {
                return std::string("the log holds the prize of the story, which is not taken");
            }
            continue;
        }
        // A completed mission has all its actions behind it, so its entries are accepted at any
        // action.
        if (IsCompleted(investigation, entry.mission)) {
            continue;
        }
        const ActiveMissionData* active = FindActive(investigation, entry.mission);
        if (!active) {
            return Concat("the log holds mission ", entry.mission, ", which is neither completed nor under way");
        }
        if (IsDeniedBy(*active, entry)) {
            return Concat("the log holds ", entry.logEntryType, " of mission ", entry.mission, " at action ",
                          entry.actionIndex, ", which the mission at action ", active->currentAction, " denies");
        }
    }
    return std::nullopt;
}

}  // namespace

void RequireStoryRowsAgree(const Request& request, const CurrentInvestigationData& investigation) {
    if (const std::optional<std::string> contradiction = Contradiction(investigation)) {
        // Marks the save as damaged and names its file, so that whoever catches this can tell
        // which one is meant.
        throw DatabaseException(Concat("The rows of the story disagree: ", *contradiction),
                                {LocalFault::Kind::Damaged, request.save.database().path()});
    }
}

}  // namespace calverin::rules
