/*
 * Turns the flat player record into the riddle state that the model takes, and lists its fields
 * for the save. The property table ties each field to its key and gives some of the numbers a
 * lower bound.
 */
#include "economy/player/player_data.h"

#include "story/location/enigma/enigma_data.h"

namespace calverin {

std::string LivesData::ToString() const {
    return Concat("LivesData{lives=", lives, ", livesRestore=", livesRestore, ", infLives=", infLives, "}");
}

// Until the riddles are activated the other riddle fields are ignored and the result is the
// default state.
PlayerEnigmaData PlayerData::CreateEnigmaData() const {
    if (!isEnigmaActivated) {
        return {};
    }
    // A save without a list of completed riddles counts as one in which none is completed.
    const std::vector<std::string> completed = enigmaCompleted.value_or(std::vector<std::string>());
    return {true, EnigmaUtil::FindCurrentEnigma(EnigmaDataProvider::data(), completed, enigmaCurrentId), enigmaLastTry};
}

// The table holds pointers to members, not values, so one static table serves every record and the
// returned span stays valid. The names are the stored keys: renaming one cuts the field off from
// values saved under the old name.
std::span<const SaveProperty> PlayerData::properties() const {
    // `dailyBonusReceivedDay` has no lower bound here; `DailyBonusDayAt` answers a day below 0
    // with the first day of the series.
    static constexpr SaveProperty table[] = {
        SaveProperty::Of<&PlayerData::lives>("lives").AtLeast(0),
        SaveProperty::Of<&PlayerData::livesRestore>("livesRestore"),
        SaveProperty::Of<&PlayerData::infLives>("infLives"),
        SaveProperty::Of<&PlayerData::infLivesPeriod>("infLivesPeriod"),
        SaveProperty::Of<&PlayerData::cash>("cash").AtLeast(0),
        SaveProperty::Of<&PlayerData::mouseName>("mouseName"),
        SaveProperty::Of<&PlayerData::created>("created"),
        SaveProperty::Of<&PlayerData::notifyEnabled>("notifyEnabled"),
        SaveProperty::Of<&PlayerData::level>("level").AtLeast(0),
        SaveProperty::Of<&PlayerData::stars>("stars").AtLeast(0),
        SaveProperty::Of<&PlayerData::introShowed>("introShowed"),
        SaveProperty::Of<&PlayerData::appRate>("appRate").AtLeast(0),
        SaveProperty::Of<&PlayerData::appRateShowed>("appRateShowed"),
        SaveProperty::Of<&PlayerData::lastVisit>("lastVisit"),
        SaveProperty::Of<&PlayerData::unlockedBoosters>("unlockedBoosters"),
        SaveProperty::Of<&PlayerData::isEnigmaActivated>("isEnigmaActivated"),
        SaveProperty::Of<&PlayerData::enigmaCurrentId>("enigmaCurrentId"),
        SaveProperty::Of<&PlayerData::enigmaCompleted>("enigmaCompleted"),
        SaveProperty::Of<&PlayerData::enigmaLastTry>("enigmaLastTry"),
        SaveProperty::Of<&PlayerData::dailyBonusReceived>("dailyBonusReceived"),
        SaveProperty::Of<&PlayerData::dailyBonusReceivedDay>("dailyBonusReceivedDay"),
        SaveProperty::Of<&PlayerData::isNewPrologue>("isNewPrologue"),
        SaveProperty::Of<&PlayerData::hasRealTransaction>("hasRealTransaction"),
    };
    return table;
}

std::string TutorialCompleteData::ToString() const {
    return Concat("TutorialCompleteData{tutorialId=", tutorialId, ", finished=", finished, "}");
}

}  // namespace calverin
