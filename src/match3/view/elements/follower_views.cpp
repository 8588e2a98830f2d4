/*
 * Links a follower's scene object to its master's through an ElementFollow component, which then
 * copies the master's position frame by frame. Attaching starts from the game entity: its follow
 * link names the master, and both views must exist before they are joined. The Follower flag set
 * on the view entity at that point is what later selects it for detaching, when the link is
 * cleared but the component stays on the pooled object.
 */
#include "match3/view/elements/follower_views.h"

#include "match3/model/queries/entity_queries.h"

namespace calverin {

void ElementFollow::setMasterElement(const Ref<SceneObject>& master) {
    // The stored reference is weak, so a master that is gone reads as null here. Setting the
    // current master again does nothing.
    if (master != masterElement()) {
        _masterElement = master;
        MoveToMaster();
    }
}

void ElementFollow::MoveToMaster() {
    // With no live master the view stays where it was last put.
    if (const Ref<SceneObject> master = masterElement(); master && !master->isDestroyed()) {
        object().setPosition(master->position());
    }
}

void Follow(ObjectArg masterElementView, ObjectArg slaveElementView) {
    SceneObject& master = masterElementView.Required("masterElementView");
    slaveElementView.Required("slaveElementView").GetOrAddComponent<ElementFollow>()->setMasterElement(Self(&master));
}

void Unfollow(ObjectArg slaveElementView) {
    // The behaviour stays, idle: the view may be taken from the pool and follow again before the frame is over.
    if (const Ref<ElementFollow> follow = slaveElementView.Required("slaveElementView").GetComponent<ElementFollow>()) {
        follow->setMasterElement(nullptr);
    }
}

FollowerViewAttachSystem::FollowerViewAttachSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, AllOf(GameMatcher::FollowLink, GameMatcher::Follower, GameMatcher::ViewElement)),
      _game(level.game),
      _views(level.view) {}

void FollowerViewAttachSystem::React(GameEntity& follower) {
    if (!follower.viewElement().isCreated) {
        return;
    }
    ViewEntity* slaveEntity = GetViewEntity(follower, _views);
    const Ref<SceneObject> slaveView = GetView(slaveEntity);
    // The link holds an id, not a pointer, so the master may have left the game or may not have a
    // view yet. Both cases end in the warning below.
    const int masterId = follower.followLink().elementId;
    const GameEntity* master = _game.GetEntityWithId(masterId);
    const Ref<SceneObject> masterView = master && master->hasViewElement() ? GetView(master, _views) : nullptr;
    if (masterView && slaveView) {
        // The flag goes on the view entity, not on the game entity, because
        // FollowerViewDetachSystem matches view entities by it.
        slaveEntity->setFollower(true);
        Follow(masterView, slaveView);
    }
    if (!masterView) {
        LogWarn(Concat("Master element view not found: ", masterId));
    }
    if (!slaveView) {
        LogWarn("Slave element view not found");
    }
}

FollowerViewDetachSystem::FollowerViewDetachSystem(const LevelScope& level)
    : RemoveSystemBase(level.view, AllOf(ViewMatcher::Follower, ViewMatcher::View),
                       AllOf(ViewMatcher::Follower, ViewMatcher::View, ViewMatcher::Destroyed)),
      _views(level.view) {}

void FollowerViewDetachSystem::RemoveByList(const ViewEntities& viewEntities, bool isTearDownRemove) {
    // In non-visual mode the links are left alone until teardown, which passes this check.
    if (_views.isNonVisual() && !isTearDownRemove) {
        return;
    }
    for (const ViewEntity& viewEntity : viewEntities) {
        if (const Ref<SceneObject> view = GetView(viewEntity)) {
            Unfollow(view);
        } else {
            LogWarn(Concat("Expected view not found at ", viewEntity));
        }
    }
}

}  // namespace calverin
