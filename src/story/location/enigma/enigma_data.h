// The built-in riddles, and which of them comes next. Riddles travel as pointers into the table, which never changes.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "economy/prizes/prize_data.h"
#include "localization/localized_string.h"
#include "story/location/enigma/player_enigma_data.h"

namespace calverin {

struct EnigmaData {
    /// The texts are those of the keys "enigma_{id}_...". Each prize list has one to three entries.
    EnigmaData(std::string id, std::vector<PrizeData> winPrizes, std::vector<PrizeData> losePrizes);

    /// Stored in the save.
    std::string id;
    LocalizedString question;
    /// The first is the right one.
    std::array<LocalizedString, 4> answers;
    LocalizedString winSpeech;
    LocalizedString loseSpeech;
    std::vector<PrizeData> winPrizes;
    std::vector<PrizeData> losePrizes;

    std::string ToString() const;
};

namespace EnigmaDataProvider {

/// In the order in which they are offered.
std::span<const EnigmaData> data();

}  // namespace EnigmaDataProvider

namespace EnigmaUtil {

/// Whether the riddle may be answered: from the very instant at which the play period after the last answer ends. The
/// game service takes an answer by it and the game offers the riddle by it, whichever way the clock has moved.
bool IsDue(DateTime lastTry, TimeSpan playPeriod, DateTime now);

// Each of the three below gives null when there is no such riddle.

const EnigmaData* GetEnigmaById(std::span<const EnigmaData> list, std::string_view id);

/// The row after the last completed row; the first row when nothing is completed.
const EnigmaData* GetNextEnigma(std::span<const EnigmaData> list, const std::vector<std::string>& completed);

/// The riddle with the id, or the next one when the id is empty.
const EnigmaData* FindCurrentEnigma(std::span<const EnigmaData> list, const std::vector<std::string>& completed,
                                    std::string_view id);

}  // namespace EnigmaUtil
}  // namespace calverin
