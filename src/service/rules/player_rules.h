// The player's record: loading it with its lives up to date, and the requests that store one setting of the profile.
#pragma once

#include "service/rules/request.h"

namespace calverin::rules {

/// A load of the load stage. Lives that have come due are added, and each wait further off than its period, as only a
/// save changed by hand holds, is begun anew a period from now; both are stored.
PlayerData GetPlayer(Request& request);

/// Whether unlimited lives are on by the present clock, by the rule that the lives model reads them with.
bool AreLivesUnlimited(const Request& request, const PlayerData& player);
/// At a start: unlimited lives that are over are forgotten, and those of a save that kept no period keep the one that
/// they now have.
void SettleUnlimitedLives(Request& request, PlayerData& player);

void SavePlayerParams(Request& request, const PlayerData& player, SaveDatabase::Keys keys);

/// `livesRestore`; the present, with a warning, if that was never set.
DateTime LivesRestoreOrNow(const Request& request, const PlayerData& player);

void SetMouseName(Request& request, const std::string& mouseName);
BoolResponseData SetNotifyEnabled(Request& request, bool enabled);
void SetIntroShowed(Request& request);
void AppRate(Request& request, int rate);
void AppRateShowed(Request& request);
TutorialCompleteData CompleteTutorial(Request& request, const std::string& tutorialId);
void SetCustomizableObjectState(Request& request, const CustomizableItemData& item);

}  // namespace calverin::rules
