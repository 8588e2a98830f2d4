// The log of an investigation. A location is rebuilt by replaying it, so every step that was taken must be in it.
#pragma once

#include <vector>

#include "story/investigation/investigation.h"

namespace calverin {

class InvestigationLog {
public:
    using Entry = InvestigationLogEntryData;

    /// Negative when `x` comes first. Entries go by date and id, except that one made in memory keeps its place among
    /// the steps of its own action. That is no strict weak order, and unfit for the standard sorts.
    static int Compare(const Entry& x, const Entry& y);

    const std::vector<Entry>& entries() const { return _entries; }
    void Add(const Entry& entry);

    /// Starts from the saved entries, and makes up those that the investigation's state implies and they lack.
    void Rebuild(const std::vector<Entry>& saved, const IInvestigation& investigation, DateTime now);

private:
    void CompleteEntriesOf(const IMissionAction& action, std::uint16_t mission, std::uint16_t index, DateTime baseDate,
                           DateTime now);
    const Entry* Find(InvestigationLogEntryType type, std::uint16_t mission, std::uint16_t index) const;
    Entry FindOrMake(InvestigationLogEntryType type, std::uint16_t mission, std::uint16_t index, DateTime date);

    std::vector<Entry> _entries;
    int _generatedLogEntriesCount = 0;
};

}  // namespace calverin
