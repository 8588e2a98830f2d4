// Makes the view of a follower, such as a web, ride on the view of the element that it belongs to.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "app/engine/object_arg.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Copies its master's world position, and nothing else, after the updates of each frame.
class ElementFollow final : public EntityBehaviour {
public:
    Ref<SceneObject> masterElement() const { return _masterElement.Lock(); }
    /// Moves to a new master at once.
    void setMasterElement(const Ref<SceneObject>& master);

private:
    void OnLateUpdate() override { MoveToMaster(); }
    void MoveToMaster();

    Weak<SceneObject> _masterElement;
};

void Follow(ObjectArg masterElementView, ObjectArg slaveElementView);
/// Does nothing for a view that follows none.
void Unfollow(ObjectArg slaveElementView);

class FollowerViewAttachSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit FollowerViewAttachSystem(const LevelScope& level);

private:
    void React(GameEntity& follower) override;

    GameContext& _game;
    ViewContext& _views;
};

class FollowerViewDetachSystem final : public RemoveSystemBase<ViewEntity> {
public:
    explicit FollowerViewDetachSystem(const LevelScope& level);

private:
    void RemoveByList(const ViewEntities& viewEntities, bool isTearDownRemove) override;

    ViewContext& _views;
};

}  // namespace calverin
