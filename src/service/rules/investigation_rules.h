// The steps of the current investigation, each checked against the stored state. Most answer with the log entry
// written.
#pragma once

#include "service/rules/request.h"

namespace calverin::rules {

LoadSavedGameResponseData LoadSavedGame(Request& request);
/// Takes the save for damaged, since the story that it holds could not be set up.
void RefuseSavedGame(Request& request, const std::string& cause);
/// Keeps the game clock's reading, from which the next start goes on.
void StoreGameClock(Request& request, GameClockReading reading);

void InvestigationStarting(Request& request);
InvestigationLogEntryData InvestigationStarted(Request& request);

/// Pays for an action and starts it. Repeating it pays again.
InvestigationLogEntryData DoAction(Request& request, int missionNum, int actionIndex, int actionCost);
InvestigationLogEntryData StartTimer(Request& request, int missionNum, int actionIndex);
InvestigationLogEntryData SpeedUpActionTimer(Request& request, int missionNum, int actionIndex);
InvestigationLogEntryData ActionCompleted(Request& request, int missionNum, int actionIndex, bool missionCompleted);

/// Grants the chapter's prizes, once.
InvestigationCompletedResponseData InvestigationCompleted(Request& request);
NextChapterResponseData NextChapter(Request& request);

}  // namespace calverin::rules
