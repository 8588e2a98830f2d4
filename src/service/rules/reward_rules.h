// What changes the player's goods outside levels and purchases: the daily bonus, boosters and riddles.
#pragma once

#include "service/rules/request.h"

namespace calverin::rules {

/// Once a UTC day. A missed day, or the end of the table, starts the series again.
void TakeDailyBonus(Request& request);

BoolResponseData UseBooster(Request& request, BoosterType boosterType);
/// Also grants a first stock of the booster.
void SetUnlockedBooster(Request& request, BoosterType unlockedBooster);

ActivateEnigmaResponseData ActivateEnigma(Request& request);
/// A wrong answer moves on just as a right one does; only the prizes differ.
AnswerEnigmaResponseData AnswerEnigma(Request& request, int answer);

}  // namespace calverin::rules
