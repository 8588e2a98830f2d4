// The order of these tables is behaviour: what a system changes is seen by those below it in the same pass, and by
// those above it only in the next.
#include "match3/level/pipeline/pipeline.h"

#include "match3/level/board_builder.h"
#include "match3/level/pipeline/system_list.h"
#include "match3/model/bonus_coins_event.h"

// The rules of the board.
#include "match3/rules/booster/booster_choice.h"
#include "match3/rules/booster/booster_effects.h"
#include "match3/rules/cleanup/removal.h"
#include "match3/rules/combo/activation.h"
#include "match3/rules/combo/explode.h"
#include "match3/rules/combo/super_combo.h"
#include "match3/rules/gravity/generation.h"
#include "match3/rules/gravity/gravity.h"
#include "match3/rules/hit/collection.h"
#include "match3/rules/hit/hits.h"
#include "match3/rules/input/pointer_input.h"
#include "match3/rules/input/touch_rules.h"
#include "match3/rules/match/match_combo.h"
#include "match3/rules/match/matching.h"
#include "match3/rules/replace/replacement.h"
#include "match3/rules/special/casket.h"
#include "match3/rules/special/change_position.h"
#include "match3/rules/special/conveyor.h"
#include "match3/rules/special/followers.h"
#include "match3/rules/swap/move_search.h"
#include "match3/rules/swap/shuffle.h"
#include "match3/rules/swap/swap.h"

// The course of the level.
#include "match3/rules/bonus/bonus_phase.h"
#include "match3/rules/bonus/coins.h"
#include "match3/rules/bonus/combo_bonuses.h"
#include "match3/rules/course/field_idle.h"
#include "match3/rules/course/finish_game_system.h"
#include "match3/rules/course/game_state_machine.h"
#include "match3/rules/course/goals.h"
#include "match3/rules/course/initialize_game_params_system.h"
#include "match3/rules/course/moves.h"
#include "match3/rules/course/out_of_moves.h"
#include "match3/rules/course/show_level_goals_window_system.h"
#include "match3/rules/locks/feature_lock_system.h"
#include "match3/rules/locks/state_locks.h"

// Views.
#include "match3/view/elements/element_view_systems.h"
#include "match3/view/elements/follower_views.h"
#include "match3/view/elements/placement_systems.h"
#include "match3/view/field/field_layout_systems.h"
#include "match3/view/field/show_field_systems.h"
#include "match3/view/preparation/game_object_pool_prepare_system.h"
#include "match3/view/sound/sound_systems.h"

// Animations.
#include "match3/view/animation/systems/conveyors.h"
#include "match3/view/animation/systems/element_animations.h"
#include "match3/view/animation/systems/falls.h"
#include "match3/view/animation/systems/hints.h"
#include "match3/view/animation/systems/playback.h"
#include "match3/view/animation/systems/replacements.h"

// Effects.
#include "match3/view/effects/systems/bonus_animations.h"
#include "match3/view/effects/systems/collect_animations.h"
#include "match3/view/effects/systems/explosions.h"
#include "match3/view/effects/systems/level_end.h"

namespace calverin {
namespace {

/// Locks and notices, which act inside the changes that other systems make.
Ref<ecs::Systems> CreateEventSystems(SystemList list) {
    // The traits are fixed when the board is constructed, so a system they leave out here stays
    // out for the whole attempt.
    const LevelTraits& has = list.level().traits;

    // Both scene and conveyor matter to the length of this group: it holds 16 systems with both,
    // and 13 on a board without a scene or a conveyor.
    list.Rule<ResetByMoveSelectionSystem>();
    list.Rule<GoalElementMarkSystem>();
    list.Rule<SwapNotifySystem>();
    list.Rule<GameStateNotifySystem>();
    list.Rule<ComboActivateNotifySystem>();
    list.Rule<TutorialLockSystem>();
    list.Rule<ApplyBonusLockSystem>();
    list.Rule<BonusActivationLockSystem>();
    list.Rule<LockLeaveOutOfMovesStateSystem>();
    list.Rule<SelectTargetLockSystem>();
    list.Rule<RemoveViewLockSystem>();
    list.Rule<FeatureLockSystem>();
    // Left out when a scene substitute is given, so the substitute itself must end the locks that
    // the rules wait on.
    list.View<AnimationLockSystem>();
    list.Rule<ApplyBoosterLockSystem>();
    list.View<LevelCompletedChangeStateLockSystem>();
    list.RuleIf<ConveyorStopLockSystem>(has.conveyor);
    return list.systems();
}

}  // namespace

// Only the direct members of the returned group are searched by `RunningBoard::activateBooster`. A
// system that serves as `IActivateBooster` must therefore stand in this table itself, not inside a
// nested group.
Ref<ecs::Systems> CreateSystems(const LevelScope& level, const PipelineVariant& variant) {
    // Gathers the whole table; both arguments are kept by reference, which suffices because the
    // list does not outlive this call.
    SystemList list(level, variant);
    const LevelTraits& has = level.traits;

    // The state of the level, and the input of this pass.
    list.Rule<InitializeGameParamsSystem>();
    list.Rule<GameStateInitializeSystem>();
    // The four view systems of the input block are absent on a board without a scene, while the
    // rules between them stay. Input for such a board has to come from elsewhere.
    list.View<TouchFieldSystem>();
    list.View<EmitDragSystem>();
    list.View<EmitTouchSystem>();
    list.Rule<EmitBoosterInputSystem>();
    list.Rule<ComboTouchActivateSystem>();
    list.Rule<DragSwapInputSystem>();
    // Input stands above the swaps, so what is left here can be verified and acted on by
    // `SwapInputVerifySystem` and `SwapFeature` in the same pass.
    list.Rule<SwapInputSystem>();
    list.View<FieldOutsideEmitSystem>();

    // A second list over the same level and variant, so replacements and the scene rule hold in
    // the group too. The group takes a single place in this table.
    list.Add(CreateEventSystems({level, variant}));

    // Building and refilling the board.
    list.Rule<FieldSystem>();
    list.Rule<FillEntryLinesSystem>();
    list.Rule<FieldGenerationFeature>();
    // The flag goes to the constructor of the standard class. A replacement registered through
    // `PipelineVariant::Replace` is made from the level alone and never receives it.
    list.Rule<GenerationSystem>(/*checkMatch=*/false);

    // What the last pass left to do.
    list.Rule<FollowerAttachSystem>();
    // The casket has three conditional systems in this table: this one, its health loss handler
    // and the cancelling of its target selection. They share one trait, so a board gets all of
    // them or none.
    list.RuleIf<ActivateCasketSystem>(has.casket);
    // Conveyor systems are spread over the table because each needs its own place in the order.
    // All of them hang on `has.conveyor`, and the two that draw need a scene as well.
    list.RuleIf<StopConveyorSystem>(has.conveyor);
    list.RuleIf<ConveyorStartVerifySystem>(has.conveyor);
    list.View<FallFadeAnimationActivationSystem>();
    list.Rule<AddMovesSystem>();
    list.Rule<AdditionalMovesSystem>();
    // Stands far above `AccumulativeBonusAccumulateSystem`, so what is accumulated in one pass can
    // activate the bonus in the next at the earliest.
    list.RuleIf<AccumulativeBonusActivateSystem>(has.accumulativeBonus);
    list.Rule<CollectReachedBottomSystem>();

    // Swaps.
    list.Rule<DemandMatchAfterSwapSystem>();
    list.Rule<SwapInputVerifySystem>();
    // `DemandMatchAfterSwapSystem` stands above this feature, so it sees the outcome of a swap
    // only in the next pass. `SwapInputVerifySystem`, just above, has its say before the swap in
    // this one.
    list.Rule<SwapFeature>();
    list.Rule<FollowerPositionUpdateSystem>();
    list.Rule<SuperComboActivateSystem>();
    list.Rule<ComboSwapActivateSystem>();
    list.Rule<SelectionSystem>();

    // Matches.
    list.Rule<RestoreMatchDemandSystem>();
    // Matching, the two hit systems below, `HitFeature` and `GoalHandlerSystem` stand in this
    // order, so a change can travel down the whole chain in a single pass. Moving one of them
    // above its predecessor would cost a pass.
    list.Rule<MatchByColorSystem>(/*auxillary=*/false);
    list.Rule<HitMatchedSystem>();
    list.Rule<HitMatchAdjacentSystem>();

    // Explosions and boosters.
    list.Rule<DestroyProcessedHitIntentSystem>();
    list.Rule<DeferredHitSystem>();
    list.Rule<SuperComboApplySystem>();
    list.Rule<ColorExplosionActivationSystem>();
    list.Rule<LineComboActivationSystem>();
    list.Rule<ExplodeSystem>();
    list.Rule<RadialExplosionSystem>();
    list.Rule<ExplosiveActivationSystem>();
    list.Rule<RadialHitSystem>();
    list.Rule<ApplyBoosterHammerSystem>();
    // The last of the hit block before `HitFeature`: a hit requested below that feature would wait
    // for the next pass.
    list.Rule<ComboHitSystem>();

    // Damage, and what comes of it.
    list.Rule<HitFeature>();
    list.RuleIf<CasketHealthLossHandleSystem>(has.casket);
    // Placed after the casket's own handler, which therefore gets to a loss of health first on
    // boards that have caskets.
    list.Rule<HealthLossHandleSystem>();
    list.Rule<HitSubstrateSystem>();
    list.RuleIf<CollectStatuetteSystem>(has.statuette);
    list.Rule<MatchComboFeature>();
    list.Rule<SuperComboSetupLightningSystem>();
    list.RuleIf<AccumulativeBonusAccumulateSystem>(has.accumulativeBonus);
    // Stands below the damage and above the systems for running out of moves and for finishing. A
    // goal reached in this pass is thus known before `OutOfMovesSystem` and `FinishGameSystem`
    // run.
    list.Rule<GoalHandlerSystem>();

    // Gravity.
    list.Rule<EntryFallSystem>();
    // The systems that refill the board stand near the top of the table, so they see what falls
    // here change only in the next pass.
    list.Rule<NewFallSystem>();
    list.Rule<FallCompleteSystem>();

    // The end of a move.
    list.Rule<BoosterValidationSystem>();
    list.Rule<CancelBoosterApplySystem>();
    list.Rule<CancelBoosterByStateSystem>();
    list.Rule<SpendBoosterApplySystem>();
    list.Rule<CoinCountingSystem>();
    list.Rule<DestroyCollectedSystem>();
    list.RuleIf<ConveyorStartSystem>(has.conveyor);
    list.Rule<TurnCounterSystem>();
    // Runs after collected elements are destroyed and after the conveyor start and the turn
    // counter, so it judges the field with their changes made. The notice below goes out in the
    // same pass.
    list.Rule<FieldIdleSystem>();
    list.Rule<FieldIdleNotifySystem>();

    // Elements that take the place of others.
    list.Rule<ApplyBonusSystem>();
    list.Rule<DefaultSelectTargetSystem>();
    list.Rule<BuildElementSystem>();
    // Being below `FieldIdleSystem`, a replacement made here enters the judgement of idleness only
    // from the next pass.
    list.Rule<ReplaceElementSystem>();
    list.RuleIf<CancelCasketSelectTargetSystem>(has.casket);

    // Running out of moves.
    list.Rule<LeaveOutOfMovesStateSystem>();
    list.Rule<Ready2LeaveOutOfMovesStateSystem>();
    list.Rule<ApplyOutOfMovesSystem>();
    // The systems that leave this state or apply it stand above, so they react to a change made
    // here one pass later.
    list.Rule<OutOfMovesSystem>();
    list.View<UIMoveCountUpdateSystem>();

    // The state machine, and what each state does.
    list.Rule<GameStateSwitchSystem>();
    list.Rule<LeavePauseSystem>();
    // `GameStateSwitchSystem` stands above, so it sees what this system changes only in the next
    // pass, whereas the bonus and booster systems below see it at once.
    list.Rule<SwitchStateIntentSystem>();
    list.Rule<RequestPlayingGameStateSystem>();
    list.Rule<PassiveBoosterApplySystem>();
    list.Rule<ActivateActiveBoosterSystem>();
    list.Rule<BonusActivationSystem>();
    list.Rule<BonusMoveSpendSystem>();
    // The four systems for bonus moves stand in the reverse of their order of work. If the intent
    // system acts in pass 1, `BonusMovesActivationSystem` sees that in pass 2, and this system
    // sees the result in pass 3.
    list.Rule<ApplyBonusMovesSystem>();
    list.Rule<BonusMovesCancelActivationSystem>();
    list.Rule<BonusMovesActivationSystem>();
    list.Rule<BonusMovesActivationIntentSystem>();
    // Added as a rule in spite of its name, so it also runs on a board without a scene.
    list.Rule<AnimationEarlyUnlockSystem>();
    list.Rule<FinishGameSystem>();
    list.Rule<GoalsCompletedAddCoinsSystem>();

    // The board at rest.
    list.RuleIf<ConveyorMoveSystem>(has.conveyor);
    list.Rule<ChangePositionSystem>();
    list.Rule<FindAvailablePlayerActionsIntentSystem>();
    list.Rule<FindAvailablePlayerActionsFeature>();
    // Follows the search for available actions, so the shuffle can use this pass's findings; the
    // shuffled board is searched in the next pass at the earliest.
    list.Rule<ShuffleFeature>();
    list.View<UnavailableActionSystem>();
    list.Rule<NotifyOutOfMovesSystem>();
    list.Rule<NotifyGoalsCompletedSystem>();

    // Effects and sounds.
    list.View<AnimationUpdateSystem>();
    list.View<ComboDestroyAnimationSystem>();
    list.View<SuperComboDestroyAnimationSystem>();
    list.View<RadialExplosionAnimationSystem>();
    list.View<ExplosionWaveDamageEffectSystem>();
    // Needs both the scene and the trait: a board with a conveyor but no scene still moves it by
    // the rules and skips this.
    list.ViewIf<ConveyorAnimationSystem>(has.conveyor);
    list.ViewIf<AccumulativeBonusAccumulateAnimationSystem>(has.accumulativeBonus);
    list.ViewIf<AccumulativeBonusAnimationInterruptSystem>(has.accumulativeBonus);
    list.View<SoundEffectPlaySystem>();
    list.View<SoundEffectPauseSystem>();

    // The field and the views of its elements.
    list.View<GameObjectPoolPrepareSystem>();
    list.View<BonusActivationFieldViewActiveLockSystem>();
    list.View<ShowLevelCompletePopupSystem>();
    list.View<ShowBonusActivationCompletedSystem>();
    list.View<FieldPositionSystem>();
    list.View<FieldBackgroundViewSystem>();
    list.View<ApplyBoosterAnimationSystem>();
    list.View<AddViewGameEntitySystem>();
    list.View<ComboMatchCollectDeferViewCreationSystem>();
    // Creating the view, working out its state and applying it follow in this order, so a new
    // element can get its proper look within one pass.
    list.View<AddGameElementViewSystem>();
    list.ViewIf<SetupConveyorViewSystem>(has.conveyor);
    list.View<RequestUpdateGameElementViewStateSystem>();
    list.View<GenerateGameElementViewStateSystem>();
    list.View<DefaultAnimationAppearSystem>();
    list.View<UpdateGameElementViewSystem>();
    list.View<SortingElementViewSystem>();
    list.View<FollowerViewAttachSystem>();

    // Animations: first those who ask for them, then the system that plays them.
    list.View<LoseHealthAnimationFeature>();
    list.View<CollectAnimationFeature>();
    list.View<RenderPositionSystem>();
    list.View<RenderViewPositionSystem>();
    list.View<FallAnimationSystem>();
    list.View<ShowLevelGoalsWindowSystem>();
    list.View<ShowFieldAnimationSystem>();
    list.View<ShowFieldIntentSystem>();
    list.View<BonusMovesAnimationSystem>();
    list.View<ReplaceElementAnimationSystem>();
    list.View<BonusMovesAppearAnimationSystem>();
    list.View<AddMovesAnimationSystem>();
    list.View<SwapAnimationSystem>();
    list.View<ShuffleAnimationSystem>();
    list.View<HintFeature>();
    list.View<FallFadeAnimationSystem>();
    list.View<AnimationSystem>();
    // On a board without a scene everything from the effects down to here is left out, so the
    // substitute runs directly after `NotifyGoalsCompletedSystem`. With a scene this line adds
    // nothing.
    list.SceneSubstitute();
    list.View<NonVisualInterruptAnimationSystem>();

    // Views that go.
    list.View<SelectionViewSystem>();
    // A rule among views: elements must still be removed when there is no scene, and standing
    // below the substitute lets it see what the substitute has just finished.
    list.Rule<RemoveElementWithViewSystem>();
    list.View<FollowerViewDetachSystem>();
    list.View<RemoveViewSystem>();
    // Added directly and not through `Rule`, so no replacement is looked up for this group, and it
    // is present with or without a scene.
    list.Add(Make<StateEventSystems>(level.contexts));
    // Carries no trait condition, unlike the other systems of this bonus, so it is also present on
    // levels that have none.
    list.View<HideAccumulativeBonusPanelSystem>();
    list.View<HideFieldViewSystem>();
    list.View<WeakAnimationInterruptSystem>();
    list.View<FieldViewActiveSystem>();

    // Clean-up.
    list.Rule<AnimationFieldFallLockSystem>();
    // Clean-up closes the table so that the systems above have had their turn with this pass's
    // data. These are rules, those for views and animations included, so a board without a scene
    // is cleaned as well.
    list.Rule<HitAppliedCleanupSystem>();
    list.Rule<GameEntityCleanupSystem>();
    list.Rule<StateEntityCleanupSystem>();
    list.Rule<InputEntityCleanupSystem>();
    list.Rule<AnimationEntityCleanupSystem>();
    list.Rule<ViewEntityCleanupSystem>();
    return list.systems();
}

}  // namespace calverin
