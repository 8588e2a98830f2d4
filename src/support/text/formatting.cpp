/*
 * Turns seconds and hours into text with unit words from Lang. FormatSeconds chooses the units by
 * length; pairs of units go through FormatDurationParts, while days and weeks stand alone with a
 * declined word.
 */
#include "support/text/formatting.h"

#include "localization/lang.h"

namespace calverin {
namespace {

/// U+00A0.
constexpr std::string_view kNoBreakSpace = "\u00A0";

struct DurationPart {
    int count;
    // Held by reference, so a part must not outlive its unit.
    const ILocalizedString& unit;

    std::string ToString() const { return Concat(count, kNoBreakSpace, unit); }
};

std::string FormatDurationParts(DurationPart larger, DurationPart smaller, bool discardZero) {
    // Tested before the smaller part, so when both are 0 the smaller one still shows and the text
    // is not empty.
    if (discardZero && larger.count == 0) {
        return smaller.ToString();
    }
    if (discardZero && smaller.count == 0) {
        return larger.ToString();
    }
    return Format("{0:D2}\u00A0{1} {2:D2}\u00A0{3}", larger.count, larger.unit, smaller.count, smaller.unit);
}

}  // namespace

std::string FormatSeconds(int seconds, bool discardZero) {
    // A count-down that has run out shows as zero.
    seconds = std::max(seconds, 0);
    const int minutes = seconds / kSecondsPerMinute;
    // Half an hour itself still belongs here: 1800 seconds give 30 minutes and 0 seconds, while
    // 1801 give 0 hours and 30 minutes.
    if (seconds <= kSecondsPerHalfHour) {
        return FormatDurationParts({minutes, Lang::mm}, {seconds % kSecondsPerMinute, Lang::ss}, discardZero);
    }
    if (seconds < kSecondsPerDay) {
        return FormatDurationParts({seconds / kSecondsPerHour, Lang::hh}, {minutes % kMinutesPerHour, Lang::mm},
                                   discardZero);
    }
    if (seconds < kSecondsPerWeek) {
        // Whole days only; the rest is dropped, so 6 days and 23 hours read as 6 days.
        const int days = seconds / kSecondsPerDay;
        return Concat(days, kNoBreakSpace, Decline(days, Lang::day1, Lang::day2, Lang::day5));
    }
    const int weeks = seconds / kSecondsPerWeek;
    return Concat(weeks, kNoBreakSpace, Decline(weeks, Lang::week1, Lang::week2, Lang::week5));
}

std::string FormatHours(const ILocalizedString& pattern, int hours) {
    return pattern.Format(hours, Decline(hours, Lang::hour1, Lang::hour2, Lang::hour5));
}

std::string Multiplier(int value) {
    return value < 2 ? "" : Concat("x", value);
}

}  // namespace calverin
