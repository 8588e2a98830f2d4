// The names of the global functions by which the investigation drives a chapter's script, live and in replay.
#pragma once

#include <string>

#include "base/format.h"

namespace calverin::InvestigationESFuncNameGenerator {

inline std::string GetCreateChapter() {
    return "CreateChapter";
}
inline std::string GetCreateInvestigation() {
    return "CreateInvestigation";
}
inline std::string GetCreateInteractiveEnvironment() {
    return "CreateInteractiveEnvironment";
}
inline std::string GetPrepareLocation() {
    return "PrepareLocation";
}
inline std::string GetStartInvestigation() {
    return "StartInvestigation";
}
inline std::string GetApplyActionBeforeNextChapter() {
    return "ApplyMissionActionBeforeNextChapter";
}

/// The index counts from 0: the first action of mission 3 is "ApplyMission3Action0".
inline std::string GetApplySimpleAction(int missionNum, int actionIndex) {
    return Concat("ApplyMission", missionNum, "Action", actionIndex);
}

inline std::string GetApplyActionWithTimerStart(int missionNum, int actionIndex) {
    return GetApplySimpleAction(missionNum, actionIndex) + "Start";
}

inline std::string GetApplyActionWithTimerTimeUp(int missionNum, int actionIndex) {
    return GetApplySimpleAction(missionNum, actionIndex) + "TimeUp";
}

inline std::string GetApplyActionWithTimerCompleted(int missionNum, int actionIndex) {
    return GetApplySimpleAction(missionNum, actionIndex) + "Completed";
}

}  // namespace calverin::InvestigationESFuncNameGenerator
