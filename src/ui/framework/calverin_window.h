// The identifiers of the game's windows.
#pragma once

#include "base/enum.h"

namespace calverin {

// Gives windows a common set of names to be told apart by: a window class answers with its own
// from window(), as UIAlertWindow does with Alert.
NAMED_ENUM(CalverinWindow, Alert, Bank, Lives, InputMouseName, InviteFriends, StartLevel, LevelGoalsPopup,
           EndLevelPopup, ExitLevel, ActionTimerComplete, AddMoves, Newspaper, Notebook, InvestigationReward, Prize,
           BoosterPurchase, EnableNotify, Settings, NotEnoughStars, StarsPopup, BugReporting, RateApp, BoosterUnlocked,
           PurchaseComplete, EnigmaQuestion, EnigmaPrize, EnigmaUnavailable, DailyBonus, Customization, TwoWeeksBefore);

}  // namespace calverin
