// What follows when an element is used up, and the two elements that are collected without a hit.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Collects a key that has come to rest on the exit of its column.
class CollectReachedBottomSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit CollectReachedBottomSystem(const LevelScope& level);

private:
    void DoExecute(GameEntity& key) override;

    GameContext& _game;
};

/// A collected element hits the glass beneath it.
class HitSubstrateSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit HitSubstrateSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    GameContext& _game;
};

/// Collects a statuette with the last glass that covered it.
class CollectStatuetteSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit CollectStatuetteSystem(const LevelScope& level);

private:
    void React(GameEntity& glass) override;
    bool IsUnderGlass(const GameEntity& part) const;

    GameContext& _game;
};

/// Runs after every rule that reacts to `Collected`.
class DestroyCollectedSystem final : public GroupReactiveSystem<GameEntity> {
public:
    explicit DestroyCollectedSystem(const LevelScope& level);

private:
    void DoExecute(const GameEntities& elements) override;
};

}  // namespace calverin
