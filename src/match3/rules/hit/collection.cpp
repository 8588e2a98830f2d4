/*
 * Carries out what the `Collected` flag sets off. A key on an exit is flagged here; a flagged main
 * layer element hits the substrate below it, and flagged glass may free a statuette, which is
 * flagged in turn. `DestroyCollectedSystem` ends the chain by marking the flagged elements
 * destroyed, so it must come after the others.
 */
#include "match3/rules/hit/collection.h"

#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"

namespace calverin {
namespace {

// `Position` is required because the reactions look up the cell. Destroyed elements are left out,
// so a reaction that ran after `DestroyCollectedSystem` would miss its elements.
ecs::Matcher<GameEntity> JustCollected(GameMatcher kind) {
    return AllOf(kind, GameMatcher::Collected, GameMatcher::Position).NoneOf(GameMatcher::Destroyed);
}

}  // namespace

CollectReachedBottomSystem::CollectReachedBottomSystem(const LevelScope& level)
    : GroupExecuteSystemBase(
          level.game,
          AllOf(GameMatcher::Position, GameMatcher::ReachBottomCollect).NoneOf(GameMatcher::AnimationLocked)),
      _game(level.game) {}

void CollectReachedBottomSystem::DoExecute(GameEntity& key) {
    if (IsExitPosition(_game, key.position().value)) {
        key.setCollected(true);
    }
}

HitSubstrateSystem::HitSubstrateSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, JustCollected(GameMatcher::MainLayer)), _game(level.game) {}

void HitSubstrateSystem::React(GameEntity& element) {
    // Only a substrate element with health is struck; a cell without one is passed over.
    if (GameEntity* substrate = GetSubstrateElementAtPos(_game, element.position().value, &GameEntity::hasHealth)) {
        DirectHit(*substrate);
    }
}

CollectStatuetteSystem::CollectStatuetteSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, JustCollected(GameMatcher::Glass)), _game(level.game) {}

void CollectStatuetteSystem::React(GameEntity& glass) {
    const GameEntity* uncovered = GetSubstrateElementAtPos(_game, glass.position().value, &GameEntity::hasStatuette);
    if (!uncovered) {
        return;
    }
    // Each part names the head's entity id, so the uncovered part is enough to find the whole
    // statuette.
    const int headId = uncovered->statuette().headEntityId;
    const GameEntities parts = _game.GetEntitiesWithStatuette(headId);
    // One covered part holds back all of them: with four parts and glass left on one, nothing is
    // collected until that glass goes and brings this reaction round again.
    if (parts.Any([this](const GameEntity& part) { return IsUnderGlass(part); })) {
        return;
    }
    // The head alone goes on to the goals and the collect animation.
    for (GameEntity& part : parts) {
        part.SetFlag(part.hasStatuetteHead() ? GameMatcher::Collected : GameMatcher::Destroyed, true);
    }
}

// A part without a position counts as uncovered, so it does not keep the rest from being
// collected.
bool CollectStatuetteSystem::IsUnderGlass(const GameEntity& part) const {
    if (!part.hasPosition()) {
        LogError("Statuette part does not have position");
        return false;
    }
    return GetSubstrateElementAtPos(_game, part.position().value, &GameEntity::isGlass);
}

DestroyCollectedSystem::DestroyCollectedSystem(const LevelScope& level)
    : GroupReactiveSystem(level.game, AllOf(GameMatcher::Collected).NoneOf(GameMatcher::Destroyed)) {}

void DestroyCollectedSystem::DoExecute(const GameEntities& elements) {
    MarkDestroyed(elements);
}

}  // namespace calverin
