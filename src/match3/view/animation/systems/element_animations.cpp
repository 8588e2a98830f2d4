/*
 * Turns intents and flags on game and view entities into animation entities, and consumes the
 * intents of appearance, health loss and shuffle as it goes. The systems share one pattern: find
 * the view, ask the factory for an animation, and register it with the ids of the elements it
 * concerns. Where an element should be held for only part of a longer animation, that animation is
 * registered without ids, and a second one that waits for an event carries them. Health loss
 * relies on the animation lock to space out its steps, and on covers being handled before the
 * rest.
 */
#include "match3/view/animation/systems/element_animations.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {
namespace {

// Locked elements are left out, so an element with several steps to show does not start the next
// one while it is locked.
ecs::Matcher<GameEntity> WoundedElements() {
    return AllOf(GameMatcher::ViewElement, GameMatcher::LoseHealthAnimationIntent).NoneOf(GameMatcher::AnimationLocked);
}

class CoverLoseHealthAnimationSystemBase final : public LoseHealthAnimationSystemBase {
public:
    explicit CoverLoseHealthAnimationSystemBase(const LevelScope& level)
        : LoseHealthAnimationSystemBase(level, WoundedElements().AllOf(GameMatcher::CoverLayer)) {}

private:
    // Names the main layer element in the cover's cell, so that its id goes into the cover's
    // animation too. A cover without a position has nothing to connect.
    GameEntity* GetConnected(const GameEntity& cover) const override {
        return cover.hasPosition() ? GetAnyMainLayerElementAtPos(_level.game, cover.position().value) : nullptr;
    }
};

// The matcher does not exclude covers. A cover that still has its intent and no lock when this
// system runs would be animated here, without the element under it.
class DefaultLoseHealthAnimationSystemBase final : public LoseHealthAnimationSystemBase {
public:
    explicit DefaultLoseHealthAnimationSystemBase(const LevelScope& level)
        : LoseHealthAnimationSystemBase(level, WoundedElements()) {}
};

ecs::Matcher<GameEntity> BoosterTargets(GameMatcher booster) {
    return AllOf(booster, GameMatcher::Position).NoneOf(GameMatcher::Destroyed);
}

}  // namespace

SwapAnimationSystem::SwapAnimationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, AllOf(GameMatcher::SwapIntent).NoneOf(GameMatcher::Destroyed)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _superComboGroup(level.game.GetGroup(GameMatcher::SuperCombo)) {}

// The intent is handled from the source's side only, so that a pair gets one swap animation and
// not two.
void SwapAnimationSystem::React(GameEntity& source) {
    if (!source.swapIntent().isSource || !source.hasPosition()) {
        return;
    }
    const int sourceId = GetId(source);
    const int targetId = source.swapIntent().linkedId;
    // The target is looked up by id and may be gone or off the board by now. The swap is then
    // skipped with a warning, because GetSide reads the position without checking it.
    const GameEntity* target = _level.game.GetEntityWithId(targetId);
    if (!target || !target->hasPosition()) {
        LogWarn(Concat("Swap target element not found or has no position: ", targetId, ", ", target));
        return;
    }
    const SwapSide from = GetSide(source);
    const SwapSide to = GetSide(*target);
    // Only the main views are required here; the slave views are passed on as they are.
    if (!from.element || !to.element) {
        LogWarn(Concat("Required swap views not found: ", from.element, ", ", to.element));
        return;
    }

    const bool areCombos =
        GetElementType(source) == ElementType::Combo && GetElementType(*target) == ElementType::Combo;
    // Two combos whose swap was canceled do not merge. They take the other branch and are shown
    // like any refused swap.
    if (areCombos && !source.isSwapCanceled()) {
        // The rainbow flags are passed target first, the reverse of the order used for views and
        // positions.
        const Ref<IEventAnimation> merge = _animationFactory.CreateSuperComboSwap(
            from.element, to.element, from.position, to.position, target->isRainbowCombo(), source.isRainbowCombo());
        // The merge itself is registered without ids. The waiting animation beside it carries them
        // and lasts until kReady, so the merge can play on after the elements are no longer held
        // by it.
        CreateGameAnimation(_level.animation, AnimationId::SwapElements, merge);
        CreateGameAnimation(_level.animation, AnimationId::SwapElements,
                            _animationFactory.CreateWaitForEvent(merge, AnimationEvent::kReady),
                            GetSuperComboLockIds(sourceId, targetId));
    } else {
        CreateGameAnimation(_level.animation, AnimationId::SwapElements,
                            _animationFactory.CreateSwap(from, to, source.isSwapCanceled()), {sourceId, targetId});
    }
}

SwapSide SwapAnimationSystem::GetSide(const GameEntity& element) const {
    return {GetView(element, _level.view), GetSlaveView(element, _level.game, _level.view), element.position().value};
}

// The super combo entity is added to the two swapped elements. For source 7, target 9 and a super
// combo entity 12 that names them in this order, the result is {7, 9, 12}. If none matches, the
// two elements alone are returned, so the swap still plays.
std::vector<int> SwapAnimationSystem::GetSuperComboLockIds(int sourceId, int targetId) const {
    if (_superComboGroup.count() > 1) {
        LogWarn(Concat("Too many supercombo at the same time. Count: ", _superComboGroup.count()));
    }
    for (GameEntity& superCombo : _superComboGroup) {
        if (superCombo.superCombo().sourceId == sourceId && superCombo.superCombo().targetId == targetId) {
            return {sourceId, targetId, GetId(superCombo)};
        }
    }
    LogWarn(Concat("Super combo not found for swap elements sourceId ", sourceId, ", targetId ", targetId));
    return {sourceId, targetId};
}

DefaultAnimationAppearSystem::DefaultAnimationAppearSystem(const LevelScope& level)
    : EntityReactiveSystem(level.view, AllOf(ViewMatcher::AnimationIntent, ViewMatcher::View, ViewMatcher::AnimatedView)
                                           .NoneOf(ViewMatcher::Destroyed)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

void DefaultAnimationAppearSystem::React(ViewEntity& view) {
    // Intents with another animation id stay on the view untouched.
    if (view.animationIntent().animationId != AnimationId::Appear) {
        return;
    }
    // Taken off before the checks below, so a view without its animated part is reported once and
    // the intent does not linger.
    view.RemoveAnimationIntent();
    if (!view.animatedView().value) {
        LogError(Concat("Animation view for entity {", view, "} not found."));
        return;
    }
    // A view need not belong to a game element, and the element may no longer exist. Either way
    // the appearance still plays, on the common effect layer and with no game entity id.
    GameEntity* element =
        view.hasGameElement() ? _level.game.GetEntityWithId(view.gameElement().gameElementId) : nullptr;
    const std::string_view layer =
        element ? GetAnimationRenderLayerByLayerType(GetLayerType(GetElementType(*element))) : EffectLayer::kAnimations;
    _level.animation.CreateEntity().AddAnimation(
        {.id = AnimationId::Appear,
         .value = _animationFactory.CreateAppearAnimation(GetView(view), view.animatedView().value, layer),
         .gameEntityIds = element ? std::vector{GetId(*element)} : std::vector<int>(),
         .useStandardLock = true,
         .viewEntityIds = {GetId(view)}});
}

LoseHealthAnimationSystemBase::LoseHealthAnimationSystemBase(const LevelScope& level,
                                                             const ecs::Matcher<GameEntity>& loseHealthMatcher)
    : GroupExecuteSystemBase(level.game, loseHealthMatcher),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

// Each run shows at most one step. With an intent of 3 and a health of 1, the first run plays 3
// and leaves 2, the next plays 2 and leaves 1, and the last plays 1 and removes the intent.
void LoseHealthAnimationSystemBase::DoExecute(GameEntity& element) {
    const Ref<SceneObject> view = element.viewElement().isCreated ? GetView(element, _level.view) : nullptr;
    // The intent is kept here, so the loss can still be shown once the view exists.
    if (!view) {
        return;
    }
    const int healthLeft = element.loseHealthAnimationIntent().healthLeft;
    const Ref<IAnimation> animation = _animationFactory.CreateLoseHealth(view, GetElementType(element), healthLeft);
    // The factory may have no animation for this type and health. Then nothing is registered, and
    // the intent is dropped below without going through the remaining steps.
    if (animation) {
        std::vector<int> ids{GetId(element)};
        if (GameEntity* connected = GetConnected(element)) {
            ids.push_back(GetId(*connected));
        }
        CreateGameAnimation(_level.animation, AnimationId::LoseHealth, animation, std::move(ids));
    }
    // Stepping down stops at the actual health and does not go below 1. With a health of 0 and an
    // intent of 2, the steps shown are 2 and 1.
    if (animation && healthLeft > 1 && element.hasHealth() && element.health().value < healthLeft) {
        element.ReplaceLoseHealthAnimationIntent(healthLeft - 1);
    } else {
        element.RemoveLoseHealthAnimationIntent();
    }
}

// The order matters: a cover has to be met first by the system that knows about the element
// beneath it.
LoseHealthAnimationFeature::LoseHealthAnimationFeature(const SystemSource& systems) {
    Add(systems.Create<CoverLoseHealthAnimationSystemBase>());
    Add(systems.Create<DefaultLoseHealthAnimationSystemBase>());
}

ShuffleAnimationSystem::ShuffleAnimationSystem(const LevelScope& level)
    : _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _intents(level.game.GetGroup(
          AllOf(GameMatcher::ShuffleAnimationIntent, GameMatcher::Position, GameMatcher::ViewElement))) {}

void ShuffleAnimationSystem::Execute() {
    // One label serves all the elements of a run. It is made for the first one that has a view, so
    // a run without views shows no label.
    Ref<IEventAnimation> label;
    for (GameEntity& element : _intents) {
        if (!element.viewElement().isCreated) {
            // The intent stays, so the element is taken up by a later run, which makes a label of
            // its own.
            continue;
        }
        const Ref<SceneObject> view = GetView(element, _level.view);
        if (view && !label) {
            label = _animationFactory.CreateLabelShuffle();
            CreateGameAnimation(_level.animation, AnimationId::ShowLabel, label);
        }
        const Position from = element.shuffleAnimationIntent().initialPos;
        // An element that the shuffle left in its cell gets no movement, yet its intent is still
        // consumed below.
        if (const Position to = element.position().value; view && from != to) {
            CreateGameAnimation(_level.animation, AnimationId::Shuffle,
                                _animationFactory.CreateShuffle(view, label, from, to), {GetId(element)});
        }
        element.RemoveShuffleAnimationIntent();
    }
}

ApplyBoosterAnimationSystem::ApplyBoosterAnimationSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, {BoosterTargets(GameMatcher::ApplyBoosterHammer),
                                      BoosterTargets(GameMatcher::ApplyBoosterExplosive)}),
      _animations(level.animation),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

// Flags, position and existence are tested again on the entity itself, since the code below reads
// the position directly.
bool ApplyBoosterAnimationSystem::Filter(const GameEntity& target) const {
    return (target.isApplyBoosterHammer() || target.isApplyBoosterExplosive()) && target.hasPosition() &&
           !target.isDestroyed();
}

void ApplyBoosterAnimationSystem::DoExecute(const GameEntities& targets) {
    for (GameEntity& target : targets) {
        const Position cell = target.position().value;
        // The hammer wins if both flags are set on one target.
        if (target.isApplyBoosterHammer()) {
            CreateBoosterAnimations(AnimationId::BoosterHammerApply, _animationFactory.CreateApplyBoosterHammer(cell),
                                    AnimationId::HammerApplyEffect,
                                    _animationFactory.CreateApplyBoosterHammerEffect(cell), target);
        } else {
            CreateBoosterAnimations(AnimationId::BoosterExplosiveApply,
                                    _animationFactory.CreateApplyBoosterExplosive(cell), AnimationId::BoosterExplosive,
                                    _animationFactory.CreateRadialDetonationEffect(cell), target);
        }
    }
}

// Registers three animations around one hit. The apply animation runs without ids, the effect is
// tied to its kHit event, and the third carries the target's id and waits for the same event. The
// target is thus held until the hit and not until the tool has finished moving. The first and
// third share an animation id, so a search by that id can find both.
void ApplyBoosterAnimationSystem::CreateBoosterAnimations(AnimationId applyAnimationId,
                                                          const Ref<IEventAnimation>& applyAnimation,
                                                          AnimationId effectId, Ref<IAnimation> effectAnimation,
                                                          GameEntity& target) {
    CreateGameAnimation(_animations, applyAnimationId, applyAnimation);
    CreateGameAnimation(
        _animations, effectId,
        _animationFactory.CreateAnimationForEvent(applyAnimation, AnimationEvent::kHit, std::move(effectAnimation)));
    CreateGameAnimation(_animations, applyAnimationId,
                        _animationFactory.CreateWaitForEvent(applyAnimation, AnimationEvent::kHit), {GetId(target)});
}

}  // namespace calverin
