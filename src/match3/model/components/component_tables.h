// One table of components a context. Its ids, matchers, accessors and storage all derive from it (see accessors.h).
//
//   FLAG(Name[, markers])                     no fields; says by its presence that something holds
//   DATA(Name, name[, markers])               carries a NameComponent record
//   UNIQUE_FLAG(Name, name[, markers])        on at most one entity, and also reached through the context
//   UNIQUE_DATA(Name, name, scope[, markers]) likewise; `scope` qualifies the record's name in errors
//
// A name ending in Intent is a request that the system serving it removes; one ending in Lock is a source of locks; one
// ending in Locked is written by the lock rules alone. The order is that in which a destroyed entity loses its
// components, which the rules can observe. A record marked `ecs::kWrittenInPlace` may change with no event, and
// so can have no index.
#pragma once

// clang-format off
#define CALVERIN_GAME_COMPONENTS(FLAG, DATA, UNIQUE_FLAG, UNIQUE_DATA) \
    DATA(Generated, generated) \
    DATA(Color, color) \
    FLAG(DisableAppearAnimation) \
    FLAG(FieldFallLock, IFieldFallLock) \
    UNIQUE_DATA(Field, field, "") \
    FLAG(FieldElement) \
    UNIQUE_FLAG(GameData, gameData) \
    FLAG(BonusMoveActivationIntent) \
    FLAG(BonusMoveComboCreationLocked) \
    FLAG(Replaced, IAffectFieldComponent) \
    FLAG(SpendBonusMoveLocked) \
    DATA(AnimationIntent, animationIntent) \
    DATA(AnimationLink, animationLink) \
    FLAG(AnimationLocked, IAffectFieldComponent) \
    FLAG(HasWeakAnimation) \
    FLAG(ExplosiveWaveBlock) \
    FLAG(ApplyBoosterExplosive, IApplyBoosterComponent) \
    FLAG(ApplyBoosterHammer, IApplyBoosterComponent) \
    FLAG(ApplyBoosterLocked) \
    FLAG(SpendBooster) \
    FLAG(Fallen) \
    DATA(ChangePositionIntent, changePositionIntent) \
    FLAG(Collected, IAffectFieldComponent) \
    FLAG(ReachBottomCollect) \
    FLAG(BombCombo, IComboComponent) \
    DATA(ComboActivateColor, comboActivateColor) \
    FLAG(ComboActivate) \
    DATA(ComboMatch, comboMatch) \
    FLAG(ComboSwapActivatable) \
    FLAG(ComboSwapWithColorActivatable) \
    FLAG(ComboTouchActivatable) \
    FLAG(DynamiteCombo, IComboComponent) \
    DATA(LineCombo, lineCombo, IComboComponent) \
    FLAG(RainbowCombo, IComboComponent) \
    FLAG(SameSwapActivatable) \
    FLAG(Destroyed, IAffectFieldComponent) \
    FLAG(DestroyLocked) \
    FLAG(GeneratedDestroyed, IAffectFieldComponent) \
    DATA(Barrier, barrier) \
    FLAG(Button) \
    DATA(Casket, casket) \
    FLAG(Chain) \
    DATA(ConveyorCell, conveyorCell) \
    DATA(Conveyor, conveyor) \
    DATA(ConveyorNextPosition, conveyorNextPosition) \
    FLAG(ConveyorPlate) \
    FLAG(Crate) \
    FLAG(Crystal) \
    FLAG(Glass, IGlassComponent) \
    FLAG(Ice) \
    FLAG(Key) \
    DATA(Portal, portal) \
    FLAG(Rock) \
    FLAG(SpiderWeb) \
    DATA(Statuette, statuette) \
    DATA(StatuetteHead, statuetteHead) \
    FLAG(CellFallBlock) \
    FLAG(Fallable) \
    FLAG(FallableLocked) \
    DATA(FallFadeAnimateIntent, fallFadeAnimateIntent) \
    FLAG(Falling) \
    DATA(FallingPath, fallingPath, IAffectFieldComponent | ecs::kWrittenInPlace) \
    UNIQUE_FLAG(FallLocked, fallLocked) \
    FLAG(Space) \
    FLAG(Follower) \
    DATA(FollowLink, followLink) \
    UNIQUE_FLAG(FieldIdle, fieldIdle) \
    UNIQUE_FLAG(TurnComplete, turnComplete) \
    UNIQUE_DATA(TurnCounter, turnCounter, "GameFeature.GameState.") \
    DATA(EntryLine, entryLine) \
    FLAG(RandomElement) \
    DATA(GoalElementCollectAnimationIntent, goalElementCollectAnimationIntent) \
    DATA(HealthLoss, healthLoss) \
    DATA(Hit, hit) \
    FLAG(HitByMatchAdjacency) \
    DATA(TopDownHit, topDownHit) \
    DATA(CoverLayer, coverLayer) \
    FLAG(FieldStructureLayer) \
    FLAG(MainLayer) \
    DATA(StructureLowerPosition, structureLowerPosition) \
    DATA(StructureUpperPosition, structureUpperPosition) \
    DATA(SubstrateLayer, substrateLayer) \
    DATA(LightningGenerate, lightningGenerate) \
    FLAG(AuxMatchDemand) \
    FLAG(HitMatchedGridLocked, IAffectFieldComponent) \
    FLAG(Matchable) \
    FLAG(MatchDemand) \
    DATA(MatchedCombo, matchedCombo) \
    DATA(Matched, matched) \
    DATA(MatchId, matchId, ecs::kWrittenInPlace) \
    FLAG(MatchLockBlock) \
    FLAG(MatchLocked) \
    FLAG(RestoreMatchDemand) \
    DATA(Target, target) \
    FLAG(TargetLocked, IElementLockedComponent) \
    FLAG(PermitSelection) \
    FLAG(Selectable) \
    UNIQUE_FLAG(Selected, selected) \
    FLAG(PotentialMatchDemand) \
    FLAG(ShuffleIgnore) \
    DATA(Size, size) \
    DATA(Health, health) \
    FLAG(SuperComboActivate) \
    DATA(SuperCombo, superCombo) \
    FLAG(SwapCanceled) \
    FLAG(SwapComboMarker) \
    DATA(SwapIntent, swapIntent) \
    FLAG(SwapIntentLocked) \
    FLAG(Swappable) \
    FLAG(SwapSucceed) \
    DATA(ViewElement, viewElement) \
    FLAG(ViewLess) \
    DATA(Id, id) \
    DATA(Position, position) \
    DATA(GoalElement, goalElement) \
    FLAG(UpdateViewPosition) \
    FLAG(CollectAnimationIntent) \
    FLAG(ComboActivationAffected) \
    FLAG(DestroyAnimationLock) \
    FLAG(DestroyAnimationLocked) \
    DATA(LoseHealthAnimationIntent, loseHealthAnimationIntent) \
    FLAG(RenderPositionLocked) \
    DATA(ShuffleAnimationIntent, shuffleAnimationIntent) \
    FLAG(ViewCreationLocked)

// Order fixes more than destruction: CALVERIN_COMPONENT_IDS expands to a plain comma list of
// names. Counting from zero, Destroyed stands at 13 here, at 35 in the game table and at 3 in the
// view table, so an id belongs to its own context. Markers are joined with | because the in-place
// accessor puts them into one braced initializer. ConveyorActive and Shuffle carry lock markers
// without the Lock suffix, so search the markers as well as the names. ActiveBooster is the one
// row here with an in-place accessor; a unique row gets none, whatever its markers.
#define CALVERIN_STATE_COMPONENTS(FLAG, DATA, UNIQUE_FLAG, UNIQUE_DATA) \
    DATA(AnyBonusCoinsListener, anyBonusCoinsListener) \
    DATA(Color, color) \
    FLAG(DisableAppearAnimation) \
    DATA(AnimationLink, animationLink) \
    FLAG(AnimationLocked, IAffectFieldComponent) \
    FLAG(HasWeakAnimation) \
    FLAG(ExplosiveWaveBlock) \
    DATA(BonusCoins, bonusCoins) \
    UNIQUE_DATA(CollectedCoins, collectedCoins, "GameFeature.Coin.") \
    FLAG(BombCombo, IComboComponent) \
    FLAG(DynamiteCombo, IComboComponent) \
    DATA(LineCombo, lineCombo, IComboComponent) \
    FLAG(RainbowCombo, IComboComponent) \
    FLAG(Destroyed, IAffectFieldComponent) \
    FLAG(DestroyLocked) \
    UNIQUE_FLAG(ConveyorActive, conveyorActive, IAffectFieldComponent | IFieldInputLock | IFieldFallLock) \
    DATA(RadialHit, radialHit) \
    FLAG(LigtningBuild) \
    DATA(SelectTarget, selectTarget) \
    FLAG(SelectTargetLocked, IElementLockedComponent) \
    DATA(Source, source) \
    DATA(Target, target) \
    UNIQUE_FLAG(GameplayPause, gameplayPause) \
    UNIQUE_FLAG(StateProcessed, stateProcessed) \
    DATA(Id, id) \
    UNIQUE_FLAG(AccumulateActivation, accumulateActivation) \
    DATA(Action, action) \
    UNIQUE_DATA(AvailablePlayerAction, availablePlayerAction, "StateFeature.") \
    DATA(Bonus, bonus) \
    DATA(ActiveBooster, activeBooster, IGameStateDataComponent | ecs::kWrittenInPlace) \
    UNIQUE_DATA(ActiveBoosterCounter, activeBoosterCounter, "StateFeature.Booster.") \
    UNIQUE_DATA(PassiveBoosterBombs, passiveBoosterBombs, "StateFeature.Booster.", IPassiveBoosterComponent) \
    UNIQUE_DATA(PassiveBoosterMoves, passiveBoosterMoves, "StateFeature.Booster.", IPassiveBoosterComponent) \
    UNIQUE_FLAG(PassiveBoosterRainbow, passiveBoosterRainbow, IPassiveBoosterComponent) \
    DATA(BuildElement, buildElement) \
    FLAG(BuildLocked) \
    DATA(Explode, explode) \
    UNIQUE_FLAG(FieldStructureChanged, fieldStructureChanged) \
    FLAG(ShowFieldIntent) \
    FLAG(ShowFieldLocked) \
    FLAG(WaitShowFieldLock) \
    UNIQUE_DATA(FinishGame, finishGame, "StateFeature.Finish.") \
    DATA(FinishGameReason, finishGameReason, IGameStateDataComponent) \
    UNIQUE_FLAG(BonusActivationGameStateIntent, bonusActivationGameStateIntent) \
    FLAG(BonusActivationGameStateLocked, IGameStateLockedComponent) \
    FLAG(BoosterActivatingGameStateIntent) \
    FLAG(BoosterActivatingGameStateLocked, IGameStateLockedComponent) \
    FLAG(FailedGameStateIntent) \
    FLAG(FailedGameStateLocked, IGameStateLockedComponent) \
    FLAG(FieldIdleAffect, IAffectFieldComponent) \
    UNIQUE_FLAG(FieldIdleIntent, fieldIdleIntent) \
    FLAG(FinishedGameStateIntent) \
    FLAG(FinishedGameStateLocked, IGameStateLockedComponent) \
    UNIQUE_DATA(GameState, gameState, "StateFeature.Game.") \
    FLAG(GoalsCompletedGameStateIntent) \
    FLAG(GoalsCompletedGameStateLocked, IGameStateLockedComponent) \
    FLAG(LeaveGameStateIntent) \
    FLAG(LeaveGameStateIntentLocked, IGameStateLockedComponent) \
    UNIQUE_DATA(LevelGoalsWindowOpened, levelGoalsWindowOpened, "StateFeature.Game.") \
    FLAG(OutOfMovesGameStateIntent) \
    FLAG(OutOfMovesGameStateLocked, IGameStateLockedComponent) \
    FLAG(PassiveBoostersGameStateIntent) \
    FLAG(PassiveBoostersGameStateLocked, IGameStateLockedComponent) \
    FLAG(PlayingGameStateIntent) \
    FLAG(PlayingGameStateLocked, IGameStateLockedComponent) \
    UNIQUE_FLAG(ReadyGameStateIntent, readyGameStateIntent) \
    FLAG(ReadyGameStateLocked, IGameStateLockedComponent) \
    UNIQUE_FLAG(StartedGameStateIntent, startedGameStateIntent) \
    FLAG(StartedGameStateLocked, IGameStateLockedComponent) \
    UNIQUE_FLAG(FieldGenerationIntent, fieldGenerationIntent) \
    UNIQUE_DATA(Goals, goals, "StateFeature.Goals.") \
    UNIQUE_FLAG(GoalsCompleted, goalsCompleted) \
    FLAG(HintAnimationIntent) \
    FLAG(HintDisplayLocked) \
    DATA(HitApplied, hitApplied) \
    DATA(HitIntent, hitIntent) \
    FLAG(RadialExplosionWave) \
    FLAG(IntentProcessed) \
    UNIQUE_DATA(Level, level, "StateFeature.") \
    UNIQUE_FLAG(LightningFly, lightningFly) \
    UNIQUE_FLAG(AnimationFieldFallLock, animationFieldFallLock, IFieldFallLock) \
    UNIQUE_FLAG(BonusActivationLocked, bonusActivationLocked) \
    FLAG(ConveyorStartLocked) \
    FLAG(FieldViewActiveLock) \
    FLAG(UILevelCompletionLock, IGameStateLockedComponent) \
    UNIQUE_FLAG(ActivateMovesBonus, activateMovesBonus) \
    DATA(AdditionalMoves, additionalMoves) \
    DATA(AddMoves, addMoves) \
    UNIQUE_DATA(MovesState, movesState, "StateFeature.Moves.") \
    UNIQUE_DATA(OutOfMoves, outOfMoves, "StateFeature.Moves.") \
    FLAG(OutOfMovesLocked) \
    UNIQUE_FLAG(SkipBonusEnabled, skipBonusEnabled) \
    UNIQUE_DATA(PlayerActionFilter, playerActionFilter, "StateFeature.PlayerAction.") \
    DATA(ColorProbability, colorProbability) \
    FLAG(ElementReplaced) \
    FLAG(ReplaceElement) \
    FLAG(ReplaceElementLocked) \
    UNIQUE_FLAG(FindAvailablePlayerActionsIntent, findAvailablePlayerActionsIntent) \
    UNIQUE_FLAG(PositionChangesTemporary, positionChangesTemporary) \
    UNIQUE_FLAG(Shuffle, shuffle, IAffectFieldComponent | IFieldInputLock | IFieldFallLock) \
    UNIQUE_DATA(Tutorial, tutorial, "StateFeature.Tutorial.") \
    FLAG(TutorialLock)

// No row here is marked as written in place, so ViewPosition, ViewOffset and ViewRotation change
// through Replace, where groups and collectors can see it. There is AnimationIntent and
// AnimationLocked but no AnimationLink: the tie between a view entity and its animation is held on
// the other side, in the viewEntityIds of the Animation record. NonVisual is unique here and again
// in the animation table; each context looks up its own entity, so setting one does not show in
// the other. GameElementView stands before GameElementViewState, so a destroyed entity loses the
// view while its state record can still be read.
#define CALVERIN_VIEW_COMPONENTS(FLAG, DATA, UNIQUE_FLAG, UNIQUE_DATA) \
    DATA(AnimationIntent, animationIntent) \
    FLAG(AnimationLocked, IAffectFieldComponent) \
    FLAG(HasWeakAnimation) \
    FLAG(Destroyed, IAffectFieldComponent) \
    FLAG(Follower) \
    FLAG(RemoveViewLocked) \
    DATA(Id, id) \
    DATA(View, view) \
    DATA(AnimatedView, animatedView) \
    FLAG(HideFieldView) \
    UNIQUE_DATA(LevelCompleteView, levelCompleteView, "ViewFeature.Finish.") \
    DATA(GameElement, gameElement) \
    FLAG(ComboElementCollectAnimationLock) \
    DATA(GameElementView, gameElementView) \
    FLAG(GameElementViewCreationLocked) \
    DATA(GameElementViewState, gameElementViewState) \
    FLAG(GameElementViewStateGenerateIntent) \
    FLAG(UpdateGameElementViewStateIntent) \
    UNIQUE_FLAG(FieldViewActive, fieldViewActive) \
    UNIQUE_FLAG(NonVisual, nonVisual) \
    DATA(ViewOffset, viewOffset) \
    DATA(ViewPosition, viewPosition) \
    DATA(ViewRotation, viewRotation) \
    DATA(GameplaySoundEffect, gameplaySoundEffect) \
    DATA(PlaySoundEffect, playSoundEffect) \
    DATA(ViewSortingGroup, viewSortingGroup)

// Animation entities refer to other contexts by id: the Animation record has separate lists for
// game, state and view entities, while AnimationLink in the game and state tables points back. The
// tables do not keep the two sides in step, so code that changes one must think of the other. Id
// stands after Animation and GameElementLink, so a rule that sees either of those go from a
// destroyed entity can still read id(). Destroyed is repeated in all five tables with the same
// marker, because a flag exists only in the contexts whose table lists it.
#define CALVERIN_ANIMATION_COMPONENTS(FLAG, DATA, UNIQUE_FLAG, UNIQUE_DATA) \
    DATA(Animation, animation) \
    DATA(DestroyOnAnimationComplete, destroyOnAnimationComplete) \
    FLAG(EarlyUnlock) \
    DATA(RadialExplosionAnimationParam, radialExplosionAnimationParam) \
    FLAG(WeakAnimation) \
    FLAG(WeakAnimationInterruptLock) \
    DATA(GameElementLink, gameElementLink) \
    FLAG(Destroyed, IAffectFieldComponent) \
    DATA(FallSpeed, fallSpeed) \
    DATA(Id, id) \
    UNIQUE_FLAG(NonVisual, nonVisual)

// This is the one table without an Id row, so an input entity has no id() and no record can name
// it that way; Touch, BoosterTouch and SwapInput carry positions instead. Destroyed comes first,
// so a destroyed input entity loses that flag before its Touch or Drag: a rule that sees Touch go
// finds isDestroyed() already false. The game table works the other way round for Color, which
// goes before Destroyed. Drag is unique, so there is at most one at a time and the context can
// reach it, whereas several Touch entities may exist together.
#define CALVERIN_INPUT_COMPONENTS(FLAG, DATA, UNIQUE_FLAG, UNIQUE_DATA) \
    FLAG(Destroyed, IAffectFieldComponent) \
    FLAG(UnavailableAction) \
    DATA(BoosterTouch, boosterTouch) \
    UNIQUE_DATA(Drag, drag, "InputFeature.EmitTouch.") \
    FLAG(InvalidBoosterTargetTouch) \
    FLAG(OutsideTouch) \
    DATA(Touch, touch) \
    DATA(SwapInput, swapInput) \
    DATA(TouchField, touchField)
// clang-format on
