// The end of entities that are marked `Destroyed`, and of their views.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/locks/lock_system.h"

namespace calverin {

/// Until it is destroyed here, an element keeps its cell occupied for gravity.
class GameEntityCleanupSystem final : public EntityCleanupSystem<GameEntity> {
public:
    explicit GameEntityCleanupSystem(const LevelScope& level);
};

class StateEntityCleanupSystem final : public EntityCleanupSystem<StateEntity> {
public:
    explicit StateEntityCleanupSystem(const LevelScope& level);
};

class InputEntityCleanupSystem final : public EntityCleanupSystem<InputEntity> {
public:
    explicit InputEntityCleanupSystem(const LevelScope& level);
};

class RemoveElementWithViewSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit RemoveElementWithViewSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    ViewContext& _views;
};

/// Keeps the view of an element for as long as the element itself is kept.
class RemoveViewLockSystem final : public LockSystem<GameEntity> {
public:
    explicit RemoveViewLockSystem(const LevelScope& level);

private:
    void SetLocked(GameEntity& element, const ecs::Component&, bool value) override;

    ViewContext& _views;
};

}  // namespace calverin
