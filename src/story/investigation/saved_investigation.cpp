/*
 * Describes the saved records: which fields of the current investigation are stored under which
 * names, and how records read as text.
 */
#include "story/investigation/saved_investigation.h"

#include "support/collections/lists.h"

namespace calverin {

std::string InvestigationLogEntryData::ToString() const {
    return Concat("InvestigationLogEntryData{id=", id, ", logEntryType=", logEntryType, ", mission=", mission,
                  ", actionIndex=", actionIndex, ", entryDate=", entryDate, "}");
}

std::span<const SaveProperty> CurrentInvestigationData::properties() const {
    // Static, because the returned span only points at the table and would dangle if it were local
    // to the call. The lower bounds are 1 for the season and 0 for the chapter.
    static constexpr SaveProperty table[] = {
        SaveProperty::Of<&CurrentInvestigationData::season>("season").AtLeast(1),
        SaveProperty::Of<&CurrentInvestigationData::chapter>("chapter").AtLeast(0),
        SaveProperty::Of<&CurrentInvestigationData::completedMissions>("completedMissions"),
        SaveProperty::Of<&CurrentInvestigationData::currentState>("currentState"),
        SaveProperty::Of<&CurrentInvestigationData::isGotPrize>("isGotPrize"),
    };
    return table;
}

// Leaves out the active missions and the log, so two records with equal text may still differ.
std::string CurrentInvestigationData::ToString() const {
    return Concat("CurrentInvestigationData{season=", season, ",chapter=", chapter,
                  ",completedMissions=", GetStringRepresentation(completedMissions), ",currentState=", currentState,
                  ",isGotPrize=", isGotPrize, "}");
}

}  // namespace calverin
