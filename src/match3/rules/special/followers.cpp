/*
 * Keeps a follower in the cell of the main-layer element it was attached to, through a pair of
 * FollowLink components that hold each other's id.
 */
#include "match3/rules/special/followers.h"

#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"

namespace calverin {

FollowerAttachSystem::FollowerAttachSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::Follower, GameMatcher::Position).NoneOf(GameMatcher::FollowLink)),
      _game(level.game) {}

void FollowerAttachSystem::React(GameEntity& follower) {
    if (GameEntity* element = GetMainLayerElementAtPos(_game, follower.position().value)) {
        // The element may already carry a link, which is replaced. The follower cannot, because
        // the matcher lets in only followers without one.
        element->ReplaceFollowLink(GetId(follower));
        follower.AddFollowLink(GetId(*element));
    }
}

FollowerPositionUpdateSystem::FollowerPositionUpdateSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::FollowLink, GameMatcher::Position).NoneOf(GameMatcher::Follower)),
      _game(level.game) {}

void FollowerPositionUpdateSystem::React(GameEntity& element) {
    const Position cell = element.position().value;
    GameEntity* follower = _game.GetEntityWithId(element.followLink().elementId);
    // Nothing is written when the id finds no follower, or when the follower is already in the
    // element's cell.
    if (follower && (!follower->hasPosition() || follower->position().value != cell)) {
        follower->ReplacePosition(cell);
    }
}

}  // namespace calverin
