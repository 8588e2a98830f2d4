// Elements fall one step a pass: straight down past holes, through portals, or sideways into the shadow of an obstacle.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Puts each waiting new element on the top cell of its column as soon as that is free.
class EntryFallSystem final : public SystemBase {
public:
    explicit EntryFallSystem(const LevelScope& level);

    void Execute() override;
    void Cleanup() override;

private:
    GameContext& _game;
    GameGroup _waiting;
    GameGroup _entered;
};

/// Moves every free element one step, the lowest first. Each step wakes it again for the next pass.
class NewFallSystem final : public ObservingSystem {
public:
    explicit NewFallSystem(const LevelScope& level);

private:
    void DoExecute() override;
    void Step(GameEntity& element);

    GameContext& _game;
    GameGroup _fallable;
};

/// An element whose fall has been shown to its end demands a match where it landed.
class FallCompleteSystem final : public GroupEventSystem {
public:
    explicit FallCompleteSystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnLanded(GameEntity& element, const ecs::Component&);

    GameGroup _falling;
};

}  // namespace calverin
