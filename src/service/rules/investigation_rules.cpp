/*
 * Moves the player's story through a chapter: the chapter is set going, its missions advance
 * action by action, its prizes are granted, and the next chapter replaces it. No state is held
 * here between calls. A step loads the investigation from the save, compares it with what the
 * caller believes to be current, throws a Refusal where the two disagree, and writes only after
 * that. The chapter's own state runs from NotStarted through Starting to InProgress, while each
 * active mission has a row with its current action and timer. Stars are the price of actions and
 * of later chapters.
 */
#include "service/rules/investigation_rules.h"

#include <algorithm>

#include "base/timed_wait.h"
#include "core/log.h"
#include "service/catalogue/catalogue.h"
#include "service/rules/consumption.h"
#include "service/rules/player_rules.h"
#include "service/rules/story_rows.h"

namespace calverin::rules {
namespace {

// A season entered from the one before begins at this chapter. Chapter 0 can also be stored; it
// comes before this one, and NextChapter takes no stars for leaving it.
constexpr int kInitialChapterNum = 1;
constexpr std::string_view kSaveStateFailed = "Save investigation state failed";

// A task's timer whose start lies ahead of the game's clock, as only a save changed by hand holds, is begun anew from
// the present clock, as the task's model reads it.
void StoreTimersAnew(Request& request, CurrentInvestigationData& investigation) {
    // Taken by reference, so the caller's investigation holds the same corrected start as the
    // save.
    for (ActiveMissionData& mission : investigation.activeMissions) {
        const DateTime start = TimedWait::StartNoLaterThan(mission.timerStarted, request.now);
        // An unset timer is left alone, since StartTimer and SpeedUpActionTimer take a set one for
        // a timer that is running. A row whose start is not ahead of the clock is not written, so
        // an ordinary load saves nothing here.
        if (mission.timerStarted.isSet() && start != mission.timerStarted) {
            mission.timerStarted = start;
            AttemptSave("Save active mission on timer start failed.", [&] { request.save.SaveActiveMission(mission); });
        }
    }
}

// A save that a later version of the game wrote may name a chapter that this one lacks, which no reinstall brings: the
// start, which loads the saved game before the chapter, tells the player so, and the file is left as it is. The other
// requests answer such a chapter by their own rules. Without the seasons of the options nothing is known to be lacking.
void RequireChapterOfThisVersion(const Request& request, const CurrentInvestigationData& investigation) {
    const std::vector<int>& lastChapters = request.options.lastSeasonChapterNum;
    const int season = investigation.season, chapter = investigation.chapter;
    // The season is compared with the table's size before it is used as an index, so one past the
    // end is not looked up. With last chapters {5, 8} and two seasons, season 2 chapter 8 passes,
    // while season 2 chapter 9 and season 3 are both told as a later version's.
    if (lastChapters.empty() || (season <= request.options.seasonsCount && season <= std::ssize(lastChapters) &&
                                 chapter <= lastChapters[season - 1])) {
        return;
    }
    // The kind carried by the fault sets this case apart from the Damaged one that RefuseSavedGame
    // throws.
    throw DatabaseException(Concat("The save names chapter ", chapter, " of season ", season,
                                   ", which this version of the game does not have"),
                            {LocalFault::Kind::LaterVersion, request.save.database().path()});
}

// Loading can also write: timers ahead of the clock are stored before the investigation is
// returned, so the steps check and save missions whose starts are already corrected.
CurrentInvestigationData LoadInvestigation(Request& request, bool withLog) {
    return LoadStage([&] {
        CurrentInvestigationData investigation = request.save.LoadInvestigationData(withLog);
        StoreTimersAnew(request, investigation);
        return investigation;
    });
}

// The steps decide by state and missions alone, so the log is not asked for. The result is the
// caller's own copy, and a change to it lasts only if it is saved.
CurrentInvestigationData GetInvestigation(Request& request) {
    return LoadInvestigation(request, false);
}

// Does not wrap its own save: callers run it inside their Attempt or AttemptSave, so that a
// failure bears the message of their step. The zeros are for entries about the chapter as a whole.
// Both numbers are narrowed to 16 bits and must lie within 0 to 65535; 65536 would be logged as 0.
InvestigationLogEntryData SaveLogEntry(Request& request, InvestigationLogEntryType type, int missionNum = 0,
                                       int actionIndex = 0) {
    InvestigationLogEntryData entry{0, type, static_cast<std::uint16_t>(missionNum),
                                    static_cast<std::uint16_t>(actionIndex), request.now};
    request.save.SaveInvestigationLogData(entry);
    return entry;
}

// Allows one exact transition, so repeating a call that succeeded is refused, as the state has
// already left `from`. The text serves only the refusal's message.
void MoveState(Request& request, InvestigationState from, std::string_view fromText, InvestigationState to) {
    CurrentInvestigationData investigation = GetInvestigation(request);
    if (investigation.currentState != from) {
        throw Refusal(ServiceErrorCode::INCORRECT_INVESTIGATION_STATE,
                      Concat("The current state should be ", fromText, ", but it is ", investigation.currentState),
                      Lang::serviceErrorIncorrectInvestigationStateMsg);
    }
    investigation.currentState = to;
    AttemptSave(kSaveStateFailed, [&] { request.save.SaveInvestigationEntries(investigation, {"currentState"}); });
}

// Gives a copy, not a view into the investigation: a change to it must go through
// SaveActiveMission to count. No match gives an empty optional, and callers choose which refusal
// that deserves.
std::optional<ActiveMissionData> FindMission(const CurrentInvestigationData& investigation, int missionNum) {
    const std::vector<ActiveMissionData>& missions = investigation.activeMissions;
    const auto found = std::find_if(missions.begin(), missions.end(),
                                    [&](const ActiveMissionData& mission) { return mission.num == missionNum; });
    return found == missions.end() ? std::nullopt : std::optional(*found);
}

// Like the two helpers below, it only builds the refusal; the caller has to throw it.
Refusal NoActiveMission(std::string description) {
    return {ServiceErrorCode::ACTIVE_MISSION_NOT_FOUND, std::move(description),
            Lang::serviceErrorActiveMissionIsEmptyMsg};
}

Refusal WrongAction(std::string description) {
    return {ServiceErrorCode::ACTION_DOES_NOT_MATCH, std::move(description), Lang::serviceErrorActionDoesNotMatchMsg};
}

Refusal NotEnoughStars(std::string_view details) {
    return {ServiceErrorCode::NOT_ENOUGH_STARS, Concat("The user does not have any stars to write-off. ", details),
            Lang::serviceErrorNotEnoughStarsMsg};
}

// The caller names the action that it takes for current, so a request made from an outdated view
// is refused instead of touching a later action. Gives a copy of the mission for the caller to
// change and save.
ActiveMissionData RequireMissionAt(const CurrentInvestigationData& investigation, int missionNum, int actionIndex) {
    const std::optional<ActiveMissionData> mission = FindMission(investigation, missionNum);
    if (!mission) {
        throw Refusal(ServiceErrorCode::CURRENT_MISSION_NOT_FOUND_IN_ACTIVE,
                      "The current mission not found in active missions.", Lang::serviceErrorCurrentMissionIsEmptyMsg);
    }
    if (mission->currentAction != actionIndex) {
        throw WrongAction("The current action doesn't match in active mission.");
    }
    return *mission;
}

// Seasons count from 1 but chapters index from 0, as chapter 0 has a place of its own: season 2,
// chapter 3 reads seasons[1][3]. A gap in the table is logged and gives an empty list instead of a
// refusal, and an empty list passes the type check in InvestigationCompleted.
std::vector<PrizeData> ChapterPrizes(int season, int chapter) {
    const auto seasons = SQLitePrizesGeneratedData::investigationCompleted();
    if (season < 1 || season > std::ssize(seasons)) {
        ULog::Error(Concat("Prizes for season <", season, "> is not defined."));
        return {};
    }
    const auto& chapters = seasons[season - 1];
    if (chapter < 0 || chapter >= std::ssize(chapters)) {
        ULog::Error(Concat("Prizes for chapter <", chapter, "> in season <", season, "> is not defined."));
        return {};
    }
    return chapters[chapter];
}

/// A chapter grants goods, never a period of unlimited lives.
bool IsChapterPrize(const PrizeData& prize) {
    switch (prize.type) {
        case PrizeType::Coins:
        case PrizeType::Lives:
        case PrizeType::Booster:
        case PrizeType::Stars:
            return true;
        // A prize type not listed above makes InvestigationCompleted refuse the whole chapter's
        // prizes, so a new kind must be added here before a chapter may grant it.
        default:
            return false;
    }
}

// Only computes and writes nothing. With last chapters {5, 8} and two seasons, season 1 chapter 4
// leads to chapter 5, and chapter 5 to season 2 chapter 1. Season 1 chapter 6 is refused as beyond
// the last, and season 2 chapter 8 because no season follows.
NextChapterResponseData ChapterAfter(const ServiceOptions& options, int season, int chapter) {
    if (season < 1 || season > std::ssize(options.lastSeasonChapterNum)) {
        throw Refusal(ServiceErrorCode::CHAPTERS_COUNT_IS_UNKNOWN,
                      "The number of chapters in the current season is unknown.",
                      Lang::serviceErrorChaptersCountIsUnknownMsg);
    }
    const int last = options.lastSeasonChapterNum[season - 1];
    if (chapter < last) {
        return {season, chapter + 1};
    }
    if (chapter > last) {
        throw Refusal(ServiceErrorCode::CHAPTER_INDEX_MORE_THAN_POSSIBLE,
                      "The current chapter more than max chapter index.",
                      Lang::serviceErrorChapterMoreThenChaptersCountMsg);
    }
    if (season >= options.seasonsCount) {
        throw Refusal(ServiceErrorCode::NEXT_SEASON_IS_NOT_EXIST, "The next season is not exist.",
                      Lang::serviceErrorNextSeasonIsNotExistMsg);
    }
    return {season + 1, kInitialChapterNum};
}

}  // namespace

// The whole story is read here, and told as a later version's or as damaged before anything is written: the player
// mends such a save by a sound copy or by an update, and the file is left as it is until then.
LoadSavedGameResponseData LoadSavedGame(Request& request) {
    CurrentInvestigationData investigation = LoadStage([&] {
        CurrentInvestigationData read = request.save.LoadInvestigationData(true);
        // Comes before the check of the rows, so that a chapter this version lacks is reported as
        // such first. Storing the timers must stay last, being the first write to the file.
        RequireChapterOfThisVersion(request, read);
        RequireStoryRowsAgree(request, read);
        StoreTimersAnew(request, read);
        return read;
    });
    return {std::move(investigation)};
}

// Always ends in the exception and writes nothing; the request serves only to name the file.
void RefuseSavedGame(Request& request, const std::string& cause) {
    throw DatabaseException(Concat("The story could not be set up from the save: ", cause),
                            {LocalFault::Kind::Damaged, request.save.database().path()});
}

// Stores the reading that the caller passes, not the request's own time.
void StoreGameClock(Request& request, GameClockReading reading) {
    AttemptSave("Save the game clock failed", [&] { request.save.SaveGameClock(reading); });
}

// Writes no log entry; the chapter's first one comes with InvestigationStarted, which accepts only
// the state set here.
void InvestigationStarting(Request& request) {
    MoveState(request, InvestigationState::NotStarted, "not started", InvestigationState::Starting);
}

InvestigationLogEntryData InvestigationStarted(Request& request) {
    // Moved before the entry is written, so a call out of order is refused without leaving a line
    // in the log.
    MoveState(request, InvestigationState::Starting, "starting", InvestigationState::InProgress);
    return AttemptSave(kSaveStateFailed,
                       [&] { return SaveLogEntry(request, InvestigationLogEntryType::InvestigationStarted); });
}

// The cost comes from the caller and is compared with the stored stars before anything about the
// mission is saved.
InvestigationLogEntryData DoAction(Request& request, int missionNum, int actionIndex, int actionCost) {
    PlayerData player = GetPlayer(request);
    const CurrentInvestigationData investigation = GetInvestigation(request);
    if (player.stars < actionCost) {
        throw NotEnoughStars(Concat("Mission ", missionNum, ", action ", actionIndex, ", cost: ", actionCost,
                                    ". Current stars: ", player.stars));
    }

    ActiveMissionData mission;
    // A mission without a row is opened at its first action, or at any action when no mission is
    // active. While only mission 3 is active, mission 4 can open at action 0 but not at action 2;
    // with none active, action 2 is accepted too. A mission that has a row must be at the action
    // named.
    if (!FindMission(investigation, missionNum) && (actionIndex == 0 || investigation.activeMissions.empty())) {
        mission.num = static_cast<std::uint16_t>(missionNum);
        mission.currentAction = static_cast<std::uint16_t>(actionIndex);
    } else {
        mission = RequireMissionAt(investigation, missionNum, actionIndex);
    }
    // For a mission that already had a row only this moment is renewed; its timer and speed-up
    // stay as stored.
    mission.actionStarted = request.now;
    AttemptSave("Save investigation data failed", [&] { request.save.SaveActiveMission(mission); });

    // The check at the top keeps this from going below zero: 5 stars and a cost of 3 leave 2. Only
    // the stars are named for saving, as nothing else about the player changes in this step.
    player.stars -= actionCost;
    return AttemptSave("Save in DoAction failed", [&] {
        request.save.SavePlayerParams(player, {"stars"});
        return SaveLogEntry(request, InvestigationLogEntryType::ActionStarted, missionNum, actionIndex);
    });
}

InvestigationLogEntryData StartTimer(Request& request, int missionNum, int actionIndex) {
    const CurrentInvestigationData investigation = GetInvestigation(request);
    // No active mission at all has its own error code; RequireMissionAt gives another when
    // missions are active but this one is not among them.
    if (investigation.activeMissions.empty()) {
        throw NoActiveMission("The active mission not found");
    }
    ActiveMissionData mission = RequireMissionAt(investigation, missionNum, actionIndex);
    // A second start would move the beginning of the wait forward and lengthen it, so it is
    // refused.
    if (mission.timerStarted.isSet()) {
        throw Refusal(ServiceErrorCode::ACTIVE_MISSION_TIMER_ALREADY_STARTED,
                      "The current action timer already started.",
                      Lang::serviceErrorActiveMissionTimerAlreadyStartedMsg);
    }
    mission.timerStarted = request.now;
    AttemptSave("Save active mission on timer start failed.", [&] { request.save.SaveActiveMission(mission); });
    return AttemptSave("Save data after start timer failed", [&] {
        return SaveLogEntry(request, InvestigationLogEntryType::TimerStarted, missionNum, actionIndex);
    });
}

InvestigationLogEntryData SpeedUpActionTimer(Request& request, int missionNum, int actionIndex) {
    // The investigation is a temporary here, which is sound only because FindMission hands back a
    // copy.
    std::optional<ActiveMissionData> mission = FindMission(GetInvestigation(request), missionNum);
    if (!mission) {
        throw NoActiveMission(
            Concat("SQLiteSpeedUpActionTimerTask: Active mission with num <", missionNum, "> is not found."));
    }
    if (mission->currentAction != actionIndex) {
        throw WrongAction(Concat("Can't speed up action timer, because index <", actionIndex,
                                 "> is not match current index <", mission->currentAction, ">."));
    }
    if (!mission->timerStarted.isSet()) {
        throw Refusal(ServiceErrorCode::MISSION_TIMER_NOT_STARTED,
                      "Can't speed up action timer, because timer is not started",
                      Lang::serviceErrorMissionTimerNotStartedMsg);
    }
    // Only the flag changes: the timer keeps its start, and no price is taken in this step.
    mission->speedUp = true;
    return AttemptSave("Save speed up action timer failed", [&] {
        request.save.SaveActiveMission(*mission);
        return SaveLogEntry(request, InvestigationLogEntryType::ActionTimerUp, missionNum, actionIndex);
    });
}

InvestigationLogEntryData ActionCompleted(Request& request, int missionNum, int actionIndex, bool missionCompleted) {
    CurrentInvestigationData investigation = GetInvestigation(request);
    const std::optional<ActiveMissionData> mission = FindMission(investigation, missionNum);
    if (!mission) {
        throw NoActiveMission("The action can not be completed because the active mission not found.");
    }
    // When the whole mission is done, the index is not compared with the current action and serves
    // only the log entry.
    if (!missionCompleted && mission->currentAction != actionIndex) {
        throw WrongAction("The action can not be completed because it's not current.");
    }
    AttemptSave("Save active mission and investigation on action complete failed.", [&] {
        // Finishing action 1 of mission 4 leaves its row at action 2; finishing the mission
        // removes the row and adds 4 to the completed ones.
        if (missionCompleted) {
            investigation.completedMissions.push_back(missionNum);
            request.save.RemoveActiveMission(*mission);
            request.save.SaveInvestigationEntries(investigation, {"completedMissions"});
        } else {
            // Built anew instead of changed from the old row, so that the finished action's start,
            // timer and speed-up do not pass to the next. A timer left set would make StartTimer
            // refuse the next action.
            ActiveMissionData atNextAction;
            atNextAction.num = mission->num;
            atNextAction.currentAction = mission->currentAction + 1;
            request.save.SaveActiveMission(atNextAction);
        }
    });
    // The log has an error code of its own, which tells its failure from a failure to save the
    // progress above.
    return Attempt(
        ServiceErrorCode::SAVE_ACTION_LOG_FAILED, "Save action log data failed",
        Lang::serviceErrorSaveActionLogFailedMsg,
        [&] { return SaveLogEntry(request, InvestigationLogEntryType::ActionCompleted, missionNum, actionIndex); });
}

InvestigationCompletedResponseData InvestigationCompleted(Request& request) {
    CurrentInvestigationData investigation = GetInvestigation(request);
    PlayerData player = GetPlayer(request);
    if (investigation.isGotPrize) {
        throw Refusal(ServiceErrorCode::PRIZE_ALREADY_IS_GOT, "Investigation prize already is got.",
                      Lang::serviceErrorPrizeAlreadyIsGotMsg);
    }
    // Set only in the local copy for now; the refusal below therefore leaves the stored mark
    // unset.
    investigation.isGotPrize = true;
    const std::vector<PrizeData> prizes = ChapterPrizes(investigation.season, investigation.chapter);
    // The whole list is checked before the first prize is granted, so an unsuitable one cannot
    // leave the chapter's prizes half given.
    if (!std::all_of(prizes.begin(), prizes.end(), IsChapterPrize)) {
        throw Refusal(ServiceErrorCode::CANT_CONSUME_PRODUCT,
                      "Consume task failedbecause consume not implemented or prize data has invalid type.",
                      Lang::serviceErrorCantConsumeProductMsg);
    }
    return AttemptSave("Save investigation isGotPrize failed.", [&]() -> InvestigationCompletedResponseData {
        // Granted before the mark is saved: if granting throws, the prizes are not recorded as
        // taken.
        ConsumePrizes(request, player, prizes);
        request.save.SaveInvestigationEntries(investigation, {"isGotPrize"});
        return {prizes, SaveLogEntry(request, InvestigationLogEntryType::InvestigationCompleted)};
    });
}

NextChapterResponseData NextChapter(Request& request) {
    PlayerData player = GetPlayer(request);
    const CurrentInvestigationData current = GetInvestigation(request);
    // Leaving chapter 0 is free, so a player without stars can still enter the first chapter.
    const int cost = current.chapter == 0 ? 0 : request.options.nextChapterStars;
    if (cost != 0 && player.stars < cost) {
        throw NotEnoughStars(Concat("Next chapter mission. Cost: ", cost, ", current stars: ", player.stars));
    }
    // Worked out before any write, so at the end of the last season the refusal takes no stars and
    // keeps the old chapter's rows.
    const NextChapterResponseData next = ChapterAfter(request.options, current.season, current.chapter);

    // Starts from default values with only season and chapter filled in, so the old chapter's
    // state, completed missions and prize mark are not carried over.
    CurrentInvestigationData investigation;
    investigation.season = next.season;
    investigation.chapter = next.chapter;
    player.stars -= cost;
    AttemptSave("Save investigation data failed.", [&] {
        // Missions and log are cleared along with the chapter, since mission numbers left from the
        // old one would be found by FindMission in the new.
        request.save.RemoveActiveMissions();
        request.save.RemoveInvestigationLog();
        request.save.SaveInvestigationData(investigation);
        if (cost != 0) {
            request.save.SavePlayerParams(player, {"stars"});
        }
    });
    return next;
}

}  // namespace calverin::rules
