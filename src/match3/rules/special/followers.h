// Ice rides on the element beneath it.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

// One system links a follower and the main-layer element in its cell by id; the other copies the
// element's cell to the follower.
class FollowerAttachSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit FollowerAttachSystem(const LevelScope& level);

private:
    void React(GameEntity& follower) override;

    GameContext& _game;
};

// Driven by the element's side of the link, so a follower never moves its element.
class FollowerPositionUpdateSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit FollowerPositionUpdateSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    GameContext& _game;
};

}  // namespace calverin
