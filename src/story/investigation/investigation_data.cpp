/*
 * Renders the script's records as text, each level building on the one below: an investigation
 * lists its missions, and a mission its actions.
 */
#include "story/investigation/investigation_data.h"

#include "support/collections/lists.h"

namespace calverin {

// Leaves out localizedMotivationTextKey, so two actions that differ only there print alike.
std::string MissionActionData::ToString() const {
    return Concat("MissionActionData{type=", type, ", timerSeconds=", timerSeconds, "}");
}

// The speeches are not printed.
std::string MissionData::ToString() const {
    return Concat("MissionData{num=", num, ", localizedTitleKey=", localizedTitleKey,
                  ", dependencies=", GetStringRepresentation(dependencies),
                  ", actions=", GetStringRepresentation(actions), ", actionCost=", actionCost, "}");
}

std::string InvestigationData::ToString() const {
    return Concat("InvestigationData{maxMissionsAtOnce=", maxMissionsAtOnce,
                  ", missions=", GetStringRepresentation(missions), "}");
}

}  // namespace calverin
