// The states of a level attempt, of its ending, and of the requests that wait in its state context.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(GameState, None, Starting, Started, Ready, PassiveBoosters, Playing, BoosterActivating, OutOfMoves,
           GoalsCompleted, BonusActivation, Finished, Failed, Leave);

/// Why an attempt ended. The save file stores the values.
NAMED_ENUM(FinishGameReason, None, Complete, Fail, Interrupt, NotPlayed, CloseApp, OutOfMoves, OutOfMovesFailed);

/// How far the finish has gone: reported, answered, ready for the finish screen, waiting for the window to close.
NAMED_ENUM(GameFinishState, None, PendingRequest, RequestComplete, Ready, PendingLeave);

NAMED_ENUM(OutOfMovesState, None, Default, Processing, Ready2Leave, Leaving);
NAMED_ENUM(AddMovesSource, None, KitOfMoves, PassiveBooster, AccumulativeBonus);
NAMED_ENUM(SelectTargetType, None, Default);
NAMED_ENUM(ActionType, None, Bonus, CasketCrystalGenerate, AccumulativeBonusActivate, ConveyorActivate, Explode,
           SuperComboRainbowReplace, EarlyUnlockAnimation, PassiveBoosterApply, BonusMovesActivation);

/// The swaps that the move search accepts for now: of no combo, of two combos, of at least one.
NAMED_ENUM(PlayerActionFilter, None, ElementSwap, SuperComboActivate, ComboSwapActivate);

}  // namespace calverin
