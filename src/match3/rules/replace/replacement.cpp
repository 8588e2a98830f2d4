/*
 * Carries a request through three stages that communicate only through its components. Selection
 * swaps `SelectTarget` for `Target`, building adds `Source`, and the replacement waits until both
 * are there, so the first two may finish in either order. Beside them, a lock system keeps
 * `TargetLocked` up to date, which takes chosen crystals out of the group that selection draws
 * from. A request ends destroyed, whether or not its element got the cell.
 */
#include "match3/rules/replace/replacement.h"

#include <vector>

#include "base/format.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/rules/entity_factory.h"
#include "support/random/random_generator.h"

namespace calverin {

SelectTargetLockSystem::SelectTargetLockSystem(const LevelScope& level)
    : _game(level.game),
      _chosen(_game.GetGroup(GameMatcher::Target)),
      _requests(level.state.GetGroup(TargetIdMatcher(StateMatcher::Target))) {}

void SelectTargetLockSystem::Initialize() {
    // The same handler serves both callbacks, because `UpdateLock` works the state out anew and
    // need not know what changed.
    _subscriptions.Add(_chosen, Bind<&SelectTargetLockSystem::OnElementChanged>(this),
                       Bind<&SelectTargetLockSystem::OnElementChanged>(this));
    _subscriptions.Add(_requests, Bind<&SelectTargetLockSystem::OnRequestChanged>(this),
                       Bind<&SelectTargetLockSystem::OnRequestChanged>(this));
}

void SelectTargetLockSystem::OnElementChanged(GameEntity& element, const ecs::Component&) {
    UpdateLock(element);
}

void SelectTargetLockSystem::OnRequestChanged(StateEntity&, const ecs::Component& component) {
    // The id comes from the component passed in, since the request itself may no longer hold its
    // `Target`. If the element is gone there is nothing to lock or unlock.
    if (GameEntity* element = _game.GetEntityWithId(component.If<TargetComponent>(StateMatcher::Target)->entityId)) {
        UpdateLock(*element);
    }
}

void SelectTargetLockSystem::UpdateLock(GameEntity& element) {
    const auto targetsIt = [&](const StateEntity& request) { return request.target().entityId == GetId(element); };
    if (element.isEnabled()) {
        // Either link is enough to hold the lock. If the element loses its own `Target` while a
        // request still names it, it stays locked until that request lets go too.
        element.setTargetLocked(element.hasTarget() || _requests.entities().Any(targetsIt));
    }
}

DefaultSelectTargetSystem::DefaultSelectTargetSystem(const LevelScope& level)
    : _game(level.game),
      _random(level.random),
      _requests(level.state.GetGroup(SelectTargetMatcher(
          AllOf(StateMatcher::SelectTarget)
              .NoneOf(StateMatcher::SelectTargetLocked, StateMatcher::Target, StateMatcher::Destroyed),
          SelectTargetType::Default))),
      _crystals(_game.GetGroup(
          AllOf(GameMatcher::Crystal, GameMatcher::FieldElement, GameMatcher::Position, GameMatcher::Color)
              .NoneOf(GameMatcher::GoalElement, GameMatcher::TargetLocked, GameMatcher::AnimationLocked,
                      GameMatcher::Collected, GameMatcher::Destroyed))) {}

void DefaultSelectTargetSystem::Execute() {
    if (_requests.empty()) {
        return;
    }
    // A snapshot for the whole run: locks set in the loop below do not change it, so `TakeTarget`
    // has to remove each chosen crystal itself.
    std::vector<GameEntity*> candidates = _crystals.entities().ToVector();
    FilterCoveredElements(_game, candidates);
    // Each request spends a turn, even one that finds no fitting crystal. As a turn removes at
    // most one candidate, the list cannot be empty while turns remain. With two candidates and
    // three requests, the third gets null without a draw.
    auto turnsLeft = std::ssize(candidates);
    for (StateEntity& request : _requests) {
        if (GameEntity* target = turnsLeft-- > 0 ? TakeTarget(request, candidates) : nullptr) {
            // Both sides store the other's id, and `UpdateLock` looks at both links.
            request.AddTarget(GetId(*target));
            target->AddTarget(GetId(request));
            request.RemoveSelectTarget();
        } else if (request.hasAction() && request.action().type == ActionType::AccumulativeBonusActivate) {
            // Nobody cancels this request, and a crystal for it may only come with the player's next move.
            request.setFieldIdleAffect(false);
        }
    }
}

GameEntity* DefaultSelectTargetSystem::TakeTarget(const StateEntity& request, std::vector<GameEntity*>& candidates) {
    if (!request.hasColor() || request.color().value == ElementColor::None) {
        return _random.RemoveRandom(candidates);
    }
    // Filters a copy, so crystals of the request's colour stay available to later requests. From
    // red, red, blue, a red request can only take blue; both reds remain, and a blue request may
    // then take one.
    std::vector<GameEntity*> pool = candidates;
    std::erase_if(pool, [&](const GameEntity* crystal) { return crystal->color().value == request.color().value; });
    GameEntity* target = pool.empty() ? nullptr : _random.GetRandom(pool);
    // With a null target this removes nothing.
    std::erase(candidates, target);
    return target;
}

BuildElementSystem::BuildElementSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::BuildElement).NoneOf(StateMatcher::BuildLocked)),
      _entityFactory(level.entityFactory),
      _random(level.random) {}

void BuildElementSystem::React(StateEntity& request) {
    const auto [elementType, activate] = request.buildElement();
    // A source id of zero or more means the element is already built, so reacting again makes no
    // second one. A negative id counts as not built.
    if (elementType == ElementType::None || (request.hasSource() && request.source().entityId >= 0)) {
        return;
    }
    if (elementType != ElementType::Crystal && elementType != ElementType::Combo) {
        LogWarn("Unexpected element type", "Execute");
        return;
    }
    const bool isCombo = elementType == ElementType::Combo;
    const ElementColor color = request.hasColor() ? request.color().value : ElementColor::None;
    // The element gets no position here; it receives one in `ReplaceElementSystem::Replace`.
    GameEntity& element =
        isCombo ? _entityFactory.CreateRandomCombo(_random, GetComboType(request), request.isLigtningBuild())
                : _entityFactory.CreateRandomCrystal(_random, color);
    // `activate` has no effect on a crystal.
    element.setComboActivate(isCombo && activate);
    element.setDisableAppearAnimation(request.isDisableAppearAnimation());
    // Replaces instead of adding, because a `Source` with a negative id may already be present.
    request.ReplaceSource(GetId(element));
}

ReplaceElementSystem::ReplaceElementSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::ReplaceElement, StateMatcher::Source, StateMatcher::Target)
                                            .NoneOf(StateMatcher::ReplaceElementLocked, StateMatcher::AnimationLocked,
                                                    StateMatcher::ElementReplaced, StateMatcher::Destroyed)),
      _game(level.game) {}

void ReplaceElementSystem::React(StateEntity& request) {
    const int targetId = request.target().entityId;
    const int sourceId = request.source().entityId;
    // Negative ids stand for a side that is not ready, so this is no cause for a warning.
    if (targetId < 0 || sourceId < 0) {
        return;
    }
    GameEntity* target = _game.GetEntityWithId(targetId);
    GameEntity* source = _game.GetEntityWithId(sourceId);
    // The two sides are checked separately, so that one bad request reports the trouble with both.
    if (!target) {
        LogWarn(Concat("Target entity with id ", targetId, " not found"), "Execute");
    } else if (!target->hasPosition()) {
        LogWarn(Concat("Target entity hasn't position: ", *target), "Execute");
    }
    if (!source) {
        LogWarn(Concat("Source entity with id ", sourceId, " not found"), "Execute");
    } else if (target && target->hasPosition()) {
        Replace(request, *target, *source);
    }
}

void ReplaceElementSystem::Replace(StateEntity& request, GameEntity& target, GameEntity& source) {
    const Position cell = target.position().value;
    // Marked before the lookup below, which is meant to find another occupant and not the target
    // itself.
    target.setDestroyed(true);
    // A target that was matched earlier in this pass may have left a combo on its cell.
    if (GetMainLayerElementAtPos(_game, cell)) {
        source.setDestroyed(true);
    } else {
        source.AddPosition(cell);
        source.setUpdateViewPosition(true);
        // Needs the position set above, as `MatchByColorSystem` serves only demands of elements
        // that have one.
        MatchDemand(source);
        request.setElementReplaced(true);
    }
    // Reached on both paths; `ElementReplaced` is what tells a completed swap from a dropped one.
    request.setDestroyed(true);
}

}  // namespace calverin
