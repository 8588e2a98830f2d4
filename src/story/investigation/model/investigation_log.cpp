/*
 * Keeps the list of steps taken in an investigation and fills its gaps after a load. Rebuild
 * starts from the saved entries in id order, then walks the missions and their actions and makes
 * an entry for each step that their state implies but the list lacks. Place finds the spot for
 * every made entry through Compare, so the list is ordered by insertion and never sorted as a
 * whole afterwards. Steps taken later are simply appended by Add.
 */
#include "story/investigation/model/investigation_log.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace calverin {
namespace {

using LogType = InvestigationLogEntryType;

// Made entries count up from the lowest id: the first gets -2147483647, the third -2147483645.
// They stay below the saved ids, which start at 1, and among themselves keep the order in which
// they were made.
constexpr int kFirstMadeEntryId = -std::numeric_limits<int>::max();
// The index in this table is the rank of a step within its action, so the order of the elements is
// what Compare and Place rely on.
constexpr LogType kLogTypeOrderForAction[] = {LogType::ActionStarted, LogType::TimerStarted, LogType::ActionTimerUp,
                                              LogType::ActionCompleted};

bool IsSavedEntry(const InvestigationLogEntryData& entry) {
    return entry.id >= 1;
}

// Gives the rank from 0 to 3, or nothing for the entries that belong to the investigation as a
// whole.
std::optional<int> PlaceInAction(LogType type) {
    const auto* found = std::find(std::begin(kLogTypeOrderForAction), std::end(kLogTypeOrderForAction), type);
    if (found == std::end(kLogTypeOrderForAction)) {
        return std::nullopt;
    }
    return static_cast<int>(found - kLogTypeOrderForAction);
}

}  // namespace

int InvestigationLog::Compare(const Entry& x, const Entry& y) {
    const bool isSameAction = x.mission == y.mission && x.actionIndex == y.actionIndex;
    // The rank counts as soon as one of the two is made, whatever their dates say.
    if (isSameAction && x.logEntryType != y.logEntryType && !(IsSavedEntry(x) && IsSavedEntry(y))) {
        const std::optional<int> xPlace = PlaceInAction(x.logEntryType);
        const std::optional<int> yPlace = PlaceInAction(y.logEntryType);
        if (xPlace && yPlace) {
            // A start against a completion gives 0 - 3 = -3, so the start comes first.
            return *xPlace - *yPlace;
        }
    }
    if (x.entryDate != y.entryDate && !(IsSavedEntry(x) && IsSavedEntry(y))) {
        return x.entryDate > y.entryDate ? 1 : -1;
    }
    // Subtracting the ids could overflow, as made ones lie near the lowest int; the difference of
    // two comparisons gives -1, 0 or 1.
    return (x.id > y.id) - (x.id < y.id);
}

void InvestigationLog::Add(const Entry& entry) {
    _entries.push_back(entry);
}

void InvestigationLog::Rebuild(const std::vector<Entry>& saved, const IInvestigation& investigation, DateTime now) {
    _entries = saved;
    // Sorted by id directly, which is how Compare treats two saved entries.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& x, const Entry& y) { return x.id < y.id; });
    _generatedLogEntriesCount = 0;
    // Made entries dated at the base date come before every saved one, wherever the clock stood when each was saved.
    DateTime baseDate = now;
    if (!_entries.empty()) {
        baseDate = std::min_element(_entries.begin(), _entries.end(), [](const Entry& x, const Entry& y) {
                       return x.entryDate < y.entryDate;
                   })->entryDate;
    }

    if (investigation.state() != InvestigationState::Starting) {
        // Made before the entries of the missions, so it has the lowest id and stands first among
        // entries of the same date.
        FindOrMake(LogType::InvestigationStarted, 0, 0, baseDate);
    }
    for (const Ref<IMission>& mission : investigation.missions()) {
        std::uint16_t index = 0;
        for (const Ref<IMissionAction>& action : mission->actions()) {
            CompleteEntriesOf(*action, mission->num(), index++, baseDate, now);
        }
    }
    if (investigation.isGotPrize()) {
        FindOrMake(LogType::InvestigationCompleted, 0, 0, baseDate);
    }
}

void InvestigationLog::CompleteEntriesOf(const IMissionAction& action, std::uint16_t mission, std::uint16_t index,
                                         DateTime baseDate, DateTime now) {
    // An action that was never begun implies no steps.
    if (!action.isStarted() && !action.isCompleted()) {
        return;
    }
    // A copy, since later insertions into the vector would invalidate a pointer to the entry.
    const Entry start = FindOrMake(LogType::ActionStarted, mission, index, baseDate);

    DateTime timerEnd;
    if (action.isTimerCompleted() || action.timer()) {
        timerEnd = FindOrMake(LogType::TimerStarted, mission, index, start.entryDate).entryDate +
                   TimeSpan::FromSeconds(action.totalTimerSeconds());
    }
    // When the start itself had to be made, the end of the timer is dated at the base date as
    // well, so that it too stays before the saved entries.
    if (action.isTimerCompleted() && !IsSavedEntry(start)) {
        FindOrMake(LogType::ActionTimerUp, mission, index, baseDate);
    }
    // The timer cannot have ended after the action was completed, or after now if it is still
    // open. Started at 10:00 with 600 seconds and completed at 10:07, it is logged as up at 10:07
    // and not at 10:10.
    const DateTime latest =
        action.isCompleted() ? FindOrMake(LogType::ActionCompleted, mission, index, start.entryDate).entryDate : now;

    // A timer that runs out by itself leaves nothing in the save.
    if (action.isTimerCompleted() && !Find(LogType::ActionTimerUp, mission, index)) {
        // The id 0 marks it as not saved, and at equal dates puts it after the made entries and
        // before the saved ones.
        Place({0, LogType::ActionTimerUp, mission, index, std::min(timerEnd, latest)});
    }
}

const InvestigationLog::Entry* InvestigationLog::Find(LogType type, std::uint16_t mission, std::uint16_t index) const {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.logEntryType == type && entry.mission == mission && entry.actionIndex == index;
    });
    return found == _entries.end() ? nullptr : &*found;
}

InvestigationLog::Entry InvestigationLog::FindOrMake(LogType type, std::uint16_t mission, std::uint16_t index,
                                                     DateTime date) {
    if (const Entry* found = Find(type, mission, index)) {
        return *found;
    }
    const Entry made{kFirstMadeEntryId + _generatedLogEntriesCount++, type, mission, index, date};
    Place(made);
    return made;
}

// An entry made in memory goes before the first later step of its own action, and from there back past the entries
// that are later by date. Starting at the end instead, it could stop at a step saved after the clock was put back,
// and land after its own action's completion.
void InvestigationLog::Place(const Entry& entry) {
    const std::optional<int> placeInAction = PlaceInAction(entry.logEntryType);
    // Without a later step of the same action this is the end of the list, and the walk back
    // starts there.
    auto place = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& other) {
        const std::optional<int> otherPlace = PlaceInAction(other.logEntryType);
        return other.mission == entry.mission && other.actionIndex == entry.actionIndex && placeInAction &&
               otherPlace && *otherPlace > *placeInAction;
    });
    while (place != _entries.begin() && Compare(*std::prev(place), entry) > 0) {
        --place;
    }
    _entries.insert(place, entry);
}

}  // namespace calverin
