/*
 * Moves elements down the board one step at a time. `EntryFallSystem` brings a waiting element in
 * and marks it `Fallen`, `NewFallSystem` reads that mark and moves the others, and
 * `FallCompleteSystem` demands a match when a fall is over. The mark lasts only until
 * `EntryFallSystem::Cleanup`, so the entry has to run before the fall in a pass and the cleanup
 * after both.
 */
#include "match3/rules/gravity/gravity.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "match3/model/queries/entity_queries.h"
#include "match3/rules/gravity/fall_paths.h"

namespace calverin {
namespace {

// Leaves the element with one path, that of its latest step: a path still there is overwritten.
// Only main layer elements are flagged `Falling`, which `FallCompleteSystem` waits on.
void RecordFall(GameEntity& element, FallingPathComponent path) {
    if (element.hasFallingPath()) {
        element.fallingPathInPlace() = path;
    } else {
        element.AddFallingPath(path);
    }
    if (element.isMainLayer()) {
        element.setFalling(true);
    }
}

}  // namespace

EntryFallSystem::EntryFallSystem(const LevelScope& level)
    : _game(level.game),
      _waiting(_game.GetGroup(AllOf(GameMatcher::EntryLine).NoneOf(GameMatcher::Destroyed))),
      _entered(_game.GetGroup(GameMatcher::Fallen)) {}

void EntryFallSystem::Execute() {
    if (_game.isFallLocked()) {
        return;
    }
    for (GameEntity& element : _waiting) {
        if (const std::optional<Position> cell = FindFreeEntryCell(_game, element.entryLine().x)) {
            element.AddPosition(*cell);
            element.RemoveEntryLine();
            element.setFallen(true);
        }
    }
}

void EntryFallSystem::Cleanup() {
    for (GameEntity& element : _entered) {
        element.setFallen(false);
    }
}

NewFallSystem::NewFallSystem(const LevelScope& level)
    : ObservingSystem(level.game, {Added(GameMatcher::Position), Removed(GameMatcher::FallLocked),
                                   Removed(GameMatcher::FieldElement), Removed(GameMatcher::FallableLocked),
                                   Removed(GameMatcher::CellFallBlock)}),
      _game(level.game),
      _fallable(_game.GetGroup(AllOf(GameMatcher::Fallable, GameMatcher::Position)
                                   .NoneOf(GameMatcher::FallableLocked, GameMatcher::Destroyed))) {}

void NewFallSystem::DoExecute() {
    if (_game.isFallLocked()) {
        return;
    }
    // Works on a copy, because `Step` changes the positions that the order is built from.
    std::vector<GameEntity*> elements = _fallable.entities().ToVector();
    std::stable_sort(elements.begin(), elements.end(), [](const GameEntity* first, const GameEntity* second) {
        const Position a = first->position().value;
        const Position b = second->position().value;
        // A larger y is lower on the board: (0,5) goes before (3,4), and within a row (1,4) goes
        // before (3,4). An element thus leaves its cell before the one above it looks for a step.
        return a.y != b.y ? a.y > b.y : a.x < b.x;
    });
    for (GameEntity* element : elements) {
        Step(*element);
    }
}

void NewFallSystem::Step(GameEntity& element) {
    const Position cell = element.position().value;
    if (IsFallBlocked(_game, cell)) {
        return;
    }
    // An element that has just entered gets a path that starts and ends in its own cell, marked as
    // added. It does not move on until `Fallen` has been cleared.
    if (element.isFallen()) {
        RecordFall(element, {.isAdded = true, .startPosition = cell, .targetPosition = cell});
    } else if (const std::optional<FallingPathComponent> path = FindFallStep(_game, cell)) {
        element.ReplacePosition(path->targetPosition);
        RecordFall(element, *path);
    }
}

FallCompleteSystem::FallCompleteSystem(const LevelScope& level)
    : _falling(level.game.GetGroup(AllOf(GameMatcher::Falling, GameMatcher::AnimationLocked))) {}

void FallCompleteSystem::Initialize() {
    _subscriptions.Add(_falling, nullptr, Bind<&FallCompleteSystem::OnLanded>(this));
}

// Called when the element leaves the group, that is when `AnimationLocked` or `Falling` goes. An
// element can also leave by being destroyed, hence the test for an enabled one.
void FallCompleteSystem::OnLanded(GameEntity& element, const ecs::Component&) {
    if (element.isEnabled()) {
        element.setFalling(false);
        MatchDemand(element);
    }
}

}  // namespace calverin
