// The log of an investigation. A location is rebuilt by replaying it, so every step that was taken must be in it.
#pragma once

#include <vector>

#include "story/investigation/investigation.h"

namespace calverin {

class InvestigationLog {
public:
    using Entry = InvestigationLogEntryData;

    /// Negative when `x` comes first. Two saved entries go by id, the order in which the game service stored them,
    /// since their dates follow the device's clock, which may have been put back between them. One made in memory
    /// keeps its place among the steps of its own action, and goes by date and id among the others. That is no strict
    /// weak order, and unfit for the standard sorts.
    static int Compare(const Entry& x, const Entry& y);

    const std::vector<Entry>& entries() const { return _entries; }
    /// A step that has just been taken, which comes after every step in the log.
    void Add(const Entry& entry);

    /// Starts from the saved entries, and makes up those that the investigation's state implies and they lack.
    void Rebuild(const std::vector<Entry>& saved, const IInvestigation& investigation, DateTime now);

private:
    void CompleteEntriesOf(const IMissionAction& action, std::uint16_t mission, std::uint16_t index, DateTime baseDate,
                           DateTime now);
    const Entry* Find(InvestigationLogEntryType type, std::uint16_t mission, std::uint16_t index) const;
    Entry FindOrMake(InvestigationLogEntryType type, std::uint16_t mission, std::uint16_t index, DateTime date);
    void Place(const Entry& entry);

    std::vector<Entry> _entries;
    int _generatedLogEntriesCount = 0;
};

}  // namespace calverin
