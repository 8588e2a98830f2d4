// Dates and durations as 64-bit counts of 100-nanosecond ticks. A date counts from the start of year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// Fractions are rounded to whole milliseconds.
    static constexpr TimeSpan FromMilliseconds(double value) {
        return TimeSpan(static_cast<std::int64_t>(value + (value < 0 ? -0.5 : 0.5)) * kTicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double value) { return FromMilliseconds(value * 1000); }
    static constexpr TimeSpan FromMinutes(double value) { return FromSeconds(value * 60); }
    static constexpr TimeSpan FromHours(double value) { return FromMinutes(value * 60); }
    static constexpr TimeSpan FromDays(double value) { return FromHours(value * 24); }

    constexpr std::int64_t ticks() const { return _ticks; }

    constexpr int days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr double totalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator*(std::int64_t factor) const { return TimeSpan(_ticks * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]HH:mm:ss"
    std::string ToString() const;

private:
    std::int64_t _ticks = 0;
};

/// A moment without a time zone: UTC, unless its name says that it is local. The default, 0 ticks, means unset.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    /// Throws `ArgumentOutOfRangeException` for a date that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Held within the calendar, from 0001-01-01 to the end of the year 9999: a clock may read any number.
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        constexpr std::int64_t kFirst = -kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
        constexpr std::int64_t kLast = (kEndTicks - 1 - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
        const std::int64_t held = milliseconds < kFirst ? kFirst : milliseconds > kLast ? kLast : milliseconds;
        return DateTime(kUnixEpochTicks + held * TimeSpan::kTicksPerMillisecond);
    }

    /// Reads "yyyy-MM-dd HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);
    /// The last second that the four digits of the year in that text hold, 9999-12-31 23:59:59.
    static constexpr DateTime LastWritable() { return DateTime(kLastWritableTicks); }
    /// Whether the ticks lie between the first moment of the year 1 and the last of the year 9999.
    static constexpr bool IsInCalendar(std::int64_t ticks) {
        return ticks >= 0 && ticks <= kLastWritableTicks + TimeSpan::kTicksPerSecond - 1;
    }

    constexpr std::int64_t ticks() const { return _ticks; }
    constexpr bool isSet() const { return _ticks != 0; }
    constexpr std::int64_t unixMilliseconds() const {
        return (_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
    }

    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }

    constexpr TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
    constexpr DateTime date() const { return *this - timeOfDay(); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

    /// "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

private:
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
    /// 10000-01-01.
    static constexpr std::int64_t kEndTicks = 3'652'059 * TimeSpan::kTicksPerDay;
    static constexpr std::int64_t kLastWritableTicks = kEndTicks - TimeSpan::kTicksPerSecond;

    std::int64_t _ticks = 0;
};

/// The span as a failed check shows it, to the tick: "-1.02:03:04.0000005".
std::ostream& operator<<(std::ostream& out, TimeSpan span);

/// The moment as a failed check shows it, to the tick and without a zone: "2024-03-05T10:20:30.1234567". Ticks
/// outside the calendar are shown as their count.
std::ostream& operator<<(std::ostream& out, DateTime moment);

}  // namespace platform
