// What a board animation is, for the locks and systems that single some of them out.
#pragma once

#include "base/enum.h"

namespace calverin {

// One value for each kind of animation that has to be told apart. An animation and its effect are
// often separate values, as with `Destroy` and `DestroyEffect` or `LoseHealth` and
// `LoseHealthEffect`, so code that singles out one of them does not cover the other.
// `BuildBoardTypeTables` includes this enum, which spares the first lookup of a name from building
// the table in the middle of a move.
NAMED_ENUM(AnimationId, None, RadialExplosion, RadialExplosionEffect, ComboDestroy, BonusMoveSpendDelay,
           BonusMoveActivation, PassiveBoosterElementReplace, AccumulativeBonusAccumulateLightning,
           AccumulativeBonusElementReplace, AccumulativeBonusMoves, BoosterHammerApply, BoosterExplosiveApply,
           BoosterExplosive, SwapElements, Swap, TurningBonus, FadeOut, BonusMoveActivationCounter, AddMoves, AddBonus,
           ChangePosition, CasketCrystalReplace, LoseHealth, Destroy, Idle, ExplosiveWave, WholeFieldExplosion,
           SuperComboRainbowReplace, Shuffle, LoseHealthEffect, LineComboAnimation, HintDelay, MoveHint, Appear,
           HammerApplyEffect, RainbowActivationCharge, AccumulativeBonus, LightningFlyToPanel, LightningFade,
           AccumulativeBonusLightning, SuperComboAppear, SuperComboAppearEffect, BombBomb, BombDynamite,
           DynamiteDynamite, MatchDestroyEffect, MatchDestroy, DestroyEffect, BoosterBombsApply, BoosterMovesApply,
           BoosterRainbowApply, ComboGrid, ShowField, CasketReplace, CasketReplaceEffect, WaitForGoalsWindowReady,
           Activate, SuperComboHint, SuperComboEffect, Falling, FallingFade, LockFallable, FieldAppear, ElementAppear,
           ElementIn, ElementOut, InActiveEffect, OutActiveEffect, InActive, InIdle, OutActive, OutIdle, PortalEffect,
           ShowLabel);

}  // namespace calverin
