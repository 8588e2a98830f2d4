// Serves the requests to turn a crystal into something else: choose the target, build the new element, swap it in.
#pragma once

#include <vector>

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Keeps an element from being chosen again while it or a request refers to the other.
class SelectTargetLockSystem final : public GroupEventSystem {
public:
    explicit SelectTargetLockSystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnElementChanged(GameEntity& element, const ecs::Component&);
    void OnRequestChanged(StateEntity&, const ecs::Component& component);
    void UpdateLock(GameEntity& element);

    GameContext& _game;
    GameGroup _chosen;
    StateGroup _requests;
};

/// Gives each request a random free crystal, of another colour than the request's. One that gets none waits.
class DefaultSelectTargetSystem final : public SystemBase {
public:
    explicit DefaultSelectTargetSystem(const LevelScope& level);

    void Execute() override;

private:
    GameEntity* TakeTarget(const StateEntity& request, std::vector<GameEntity*>& candidates);

    GameContext& _game;
    IRandomGenerator& _random;
    StateGroup _requests;
    GameGroup _crystals;
};

/// Builds the element off the board, and names it as the request's `Source`.
class BuildElementSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit BuildElementSystem(const LevelScope& level);

private:
    void React(StateEntity& request) override;

    EntityFactory& _entityFactory;
    IRandomGenerator& _random;
};

/// Puts the built element where the target stands, and destroys the target.
class ReplaceElementSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit ReplaceElementSystem(const LevelScope& level);

private:
    void React(StateEntity& request) override;
    void Replace(StateEntity& request, GameEntity& target, GameEntity& source);

    GameContext& _game;
};

}  // namespace calverin
