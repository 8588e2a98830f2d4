// The catalogue of sound effects. A member's name is the name of its audio asset; `None` has no asset.
#pragma once

#include "base/enum.h"

namespace calverin {

// Since the names lead to the assets, renaming a member means renaming its audio asset as well.
// The members are numbered in the order written, so one inserted in the middle shifts the numbers
// of all that follow, while their names stay as they are. The numbered ElementFall members are
// separate effects, each with an asset of its own. Check for `None` before looking up an asset.
NAMED_ENUM(SoundEffect, None, PurchaseByCoins, LiveRestored, ShowChapterTitle, ShowNewMissionHint,
           ShowInvestigationPrize, OutOfMoves, LevelFailed, LineComboApply, BombComboApply, DynamiteComboApply,
           RainbowComboApply, HammerBoosterApply, ButtonClick, CrateLoseHealth, CrateDestroy, ButtonDestroy,
           ChainLoseHealth, ChainDestroy, Swap, SwapBack, ElementFall1, ElementFall2, ElementFall3, UnavailableAction,
           BonusMoveActivationFly, BonusMoveActivationReplace, BoosterExplosiveApply, BoosterBombsApply,
           BoosterRainbowApply, SuperComboLineDynamiteApply, SuperComboDynamiteDynamiteApply, CrystalMatchDestroy,
           SuperComboRainbowPlusApply, SuperComboLineLineApply, SuperComboLineBombApply, BoosterMovesApply,
           IceLoseHealth, IceDestroy, CreateLineCombo, CreateBombCombo, CreateRainbowCombo, CreateDynamiteCombo,
           ShowLevelGoals, ShowLevelComplete, HideLevelComplete, CoinToWallet, ShowLevelCompleteReward,
           LevelCompleteRewardCalverinEmotions, LevelCompleteRewardConsume, KeyDestroy, HideLevelGoals,
           AccumulativeBonusAddLightnings, AccumulativeBonusProgress, AccumulativeBonusActivation,
           AccumulativeBonusApply, AccumulativeBonusMovesApply, SuperComboRainbowRainbowApply, MissionApply);

}  // namespace calverin
