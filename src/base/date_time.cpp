/*
 * Turns tick counts into calendar fields and text, and back. TicksOf is the check that both the
 * field constructor and Parse go through, and CalendarDayOf is the way back for year(), month()
 * and day(). The ToString forms stop at whole seconds, while the stream operators add the seven
 * digits below the second.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>
#include <ostream>

#include "base/exceptions.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

// Day 0 is 0001-01-01, so 719,162 whole days give 1970-01-01. Expects ticks from 0 up, as the
// division truncates toward zero.
std::chrono::year_month_day CalendarDayOf(std::int64_t ticks) {
    return kFirstDay + std::chrono::days(ticks / TimeSpan::kTicksPerDay);
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The plain ints are checked as well as the date, because std::chrono keeps a month or day in
    // a narrow type that need not preserve a value like 257. date.ok() then catches days that a
    // month lacks, such as 2023-02-29. A second of 60 is refused.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    // Example: 0001-01-02 01:00:00 is one day and one hour, 864,000,000,000 + 36,000,000,000
    // ticks.
    return (std::chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

}  // namespace

std::string TimeSpan::ToString() const {
    // The sign is written once and the rest formatted from the positive span, so that no field
    // carries its own minus: -90 s gives "-00:01:30". Days appear only from one full day up: 26
    // hours give "1.02:00:00".
    if (_ticks < 0) {
        return "-" + (-*this).ToString();
    }
    return fmt::format("{}{:02}:{:02}:{:02}", days() > 0 ? fmt::format("{}.", days()) : "", hours(), minutes(),
                       seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw ArgumentOutOfRangeException("date", "The calendar has no such date.");
    }
    _ticks = *ticks;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // With both ends given, std::equal also compares the lengths. Only digits in fixed places get
    // past this, which is why the fields below are dereferenced without a test.
    if (!std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t start, std::size_t size) { return *ParseNumber<int>(text.substr(start, size)); };
    // Text of the right shape may still name no real date: "2023-02-29 00:00:00" ends here as an
    // empty result.
    const auto ticks = TicksOf(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(CalendarDayOf(_ticks).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(_ticks).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(_ticks).day()));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
    // The one span that cannot be turned round to be shown as a positive one.
    if (span.ticks() == std::numeric_limits<std::int64_t>::min()) {
        return out << "TimeSpan(" << span.ticks() << " ticks)";
    }
    // The remainder takes the sign of the span, but ToString has already written the minus. So
    // -15,000,001 ticks show as "-00:00:01.5000001".
    const std::int64_t fraction = span.ticks() % TimeSpan::kTicksPerSecond;
    return out << span.ToString() << fmt::format(".{:07}", fraction < 0 ? -fraction : fraction);
}

std::ostream& operator<<(std::ostream& out, DateTime moment) {
    if (!DateTime::IsInCalendar(moment.ticks())) {
        return out << "DateTime(" << moment.ticks() << " ticks)";
    }
    return out << fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", moment.year(), moment.month(), moment.day(),
                              moment.hour(), moment.minute(), moment.second(),
                              moment.timeOfDay().ticks() % TimeSpan::kTicksPerSecond);
}

}  // namespace platform
