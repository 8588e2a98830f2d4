// Numbers and durations as the player reads them, with unit words in the current language.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

namespace calverin {

class ILocalizedString;

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMillisecondsPerSecond = 1000;
inline constexpr int kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
inline constexpr int kSecondsPerHalfHour = kSecondsPerHour / 2;
inline constexpr int kSecondsPerDay = kSecondsPerHour * kHoursPerDay;
inline constexpr int kSecondsPerWeek = kSecondsPerDay * kDaysPerWeek;

/// The form of a word that agrees with the number, out of its forms for one, two and five. The last two digits decide,
/// as in Russian: 11 to 14, and so 111 to 114, take the form for five.
template <class Word>
Word Decline(int value, Word case1, Word case2, Word case5, std::optional<std::type_identity_t<Word>> case0 = {}) {
    const long long count = std::llabs(value);
    if (count == 0) {
        return case0.value_or(case5);
    }
    const long long lastTwoDigits = count % 100;
    const long long lastDigit = count % 10;
    if ((lastTwoDigits >= 11 && lastTwoDigits <= 14) || lastDigit == 0 || lastDigit >= 5) {
        return case5;
    }
    return lastDigit == 1 ? case1 : case2;
}

/// A count-down: minutes and seconds up to half an hour, then hours and minutes, then days, then weeks. With
/// `discardZero`, a part that is 0 is left out and the other is not padded. A number and its unit are joined by a
/// no-break space, so that a line never ends between them.
std::string FormatSeconds(int seconds, bool discardZero = false);

/// Fills {0} with the number of hours and {1} with the word for them.
std::string FormatHours(const ILocalizedString& pattern, int hours);

/// "x3"; empty below 2.
std::string Multiplier(int value);

}  // namespace calverin
