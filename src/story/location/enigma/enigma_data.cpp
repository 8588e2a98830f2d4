/*
 * Builds the table of riddles and finds the current one in it. A row gives only an id and two
 * prize lists; the constructor derives the text keys from the id and checks the prizes. The
 * lookups return pointers into the list they are given, so that list has to outlive them. The
 * order of the rows is what decides which riddle follows which.
 */
#include "story/location/enigma/enigma_data.h"

#include <algorithm>

#include "base/timed_wait.h"
#include "support/collections/lists.h"

namespace calverin {
namespace {

// The id "hat" with the part "qu" gives the key "enigma_hat_qu".
LocalizedString EnigmaText(std::string_view id, std::string_view part) {
    return LocalizedString(Concat("enigma_", id, "_", part));
}

// One to three prizes pass through unchanged; an empty list or one of four throws.
std::vector<PrizeData> CheckPrizes(std::vector<PrizeData> prizes, std::string_view paramName) {
    if (prizes.empty() || prizes.size() > 3) {
        throw ArgumentOutOfRangeException(paramName);
    }
    return prizes;
}

}  // namespace

// The texts are built from the member `id`, as the parameter `enigmaId` has been moved from by
// then. Members are initialised in the order of their declaration, so `id` has to stay the first
// of them.
EnigmaData::EnigmaData(std::string enigmaId, std::vector<PrizeData> win, std::vector<PrizeData> lose)
    : id(RequireNotEmpty(std::move(enigmaId), "id")),
      question(EnigmaText(id, "qu")),
      answers{EnigmaText(id, "an_1"), EnigmaText(id, "an_2"), EnigmaText(id, "an_3"), EnigmaText(id, "an_4")},
      winSpeech(EnigmaText(id, "ra_speech")),
      loseSpeech(EnigmaText(id, "wa_speech")),
      winPrizes(CheckPrizes(std::move(win), "winPrizes")),
      losePrizes(CheckPrizes(std::move(lose), "losePrizes")) {}

std::string EnigmaData::ToString() const {
    return Concat("EnigmaData{question=", question, ", answers=", GetStringRepresentation(answers),
                  ", winSpeech=", winSpeech, ", loseSpeech=", loseSpeech,
                  ", winPrizes=", GetStringRepresentation(winPrizes),
                  ", losePrizes=", GetStringRepresentation(losePrizes), "}");
}

std::string PlayerEnigmaData::ToString() const {
    return Concat("PlayerEnigmaData{current=", current, ", lastTry=", lastTry, ", isActivated=", isActivated, "}");
}

std::span<const EnigmaData> EnigmaDataProvider::data() {
    using enum BoosterType;
    constexpr auto Coins = PrizeData::Coins;
    constexpr auto UnlimitedLives = PrizeData::UnlimitedLives;
    constexpr auto Booster = PrizeData::Booster;
    // Built at the first call and kept until the program ends, which keeps pointers to its rows
    // valid. A new row belongs at the end: one put before a row that a player has completed is
    // never offered to that player by `GetNextEnigma`.
    static const EnigmaData table[] = {
        {"capital", {Coins(1000), UnlimitedLives(30)}, {Coins(100)}},
        {"english_drink", {Coins(1000), UnlimitedLives(30), Booster(Hammer, 2)}, {Coins(200)}},
        {"road_snack", {Coins(1000), Booster(Hammer, 1), Booster(Bombs, 2)}, {Booster(Hammer, 1)}},
        {"home_address", {Coins(1000), Booster(Rainbow, 2), Booster(Bombs, 2)}, {Booster(Bombs, 1)}},
        {"qween", {Booster(Hammer, 2), Booster(Bombs, 2), Booster(Rainbow, 2)}, {Coins(500)}},
        {"hat", {Booster(Moves, 5), Booster(Rainbow, 5)}, {Booster(Rainbow, 1)}},
        {"orwen_job", {Coins(2000), Booster(Bombs, 3)}, {Coins(500)}},
        {"dangerous_street", {UnlimitedLives(30), Coins(1500), Booster(Hammer, 5)}, {Booster(Bombs, 2)}},
        {"her_majesty_subjects", {Booster(Moves, 3), Booster(Rainbow, 3), Booster(Bombs, 3)}, {Booster(Moves, 1)}},
        {"foot_soldiers", {UnlimitedLives(60), Coins(2000), Booster(Explosive, 1)}, {Coins(500)}},
        {"patron_saint",
         {Coins(2000), Booster(Rainbow, 3), Booster(Hammer, 3)},
         {Booster(Moves, 1), Booster(Rainbow, 1)}},
    };
    return table;
}

bool EnigmaUtil::IsDue(DateTime lastTry, TimeSpan playPeriod, DateTime now) {
    return TimedWait::From(lastTry, playPeriod).IsOverBy(now);
}

const EnigmaData* EnigmaUtil::GetEnigmaById(std::span<const EnigmaData> list, std::string_view id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const EnigmaData& row) { return row.id == id; });
    return found == list.end() ? nullptr : &*found;
}

const EnigmaData* EnigmaUtil::GetNextEnigma(std::span<const EnigmaData> list,
                                            const std::vector<std::string>& completed) {
    // Searches from the back for the last completed row; `base()` of a reverse iterator is the row
    // after it. With "capital" and "road_snack" completed it gives "home_address", and the skipped
    // "english_drink" is not made up for. With nothing completed it gives the first row, and after
    // the last row it gives the end.
    const auto last =
        std::find_if(list.rbegin(), list.rend(), [&](const EnigmaData& row) { return Contains(completed, row.id); });
    // Completed ids that match no row would otherwise look like nothing completed and start the
    // riddles over.
    const bool onlyUnknownIds = last == list.rend() && !completed.empty();
    return onlyUnknownIds || last.base() == list.end() ? nullptr : &*last.base();
}

const EnigmaData* EnigmaUtil::FindCurrentEnigma(std::span<const EnigmaData> list,
                                                const std::vector<std::string>& completed, std::string_view id) {
    // An id that is set but not in the list gives null and does not fall back to the next riddle.
    return id.empty() ? GetNextEnigma(list, completed) : GetEnigmaById(list, id);
}

}  // namespace calverin
