/*
 * Carries out a requested move in one reaction: the model position changes at once, while the view
 * catches up through an animation. Main layer elements also ask for a new match check at their new
 * cell.
 */
#include "match3/rules/special/change_position.h"

#include "core/animation.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"

namespace calverin {

ChangePositionSystem::ChangePositionSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.game, AllOf(GameMatcher::ChangePositionIntent, GameMatcher::Position).NoneOf(GameMatcher::Destroyed)),
      _game(level.game),
      _views(level.view),
      _animations(level.animation),
      _level(level) {}

void ChangePositionSystem::React(GameEntity& element) {
    // Start and intent are copied first, because the position is overwritten and the intent
    // removed before the method ends.
    const Position from = element.position().value;
    const ChangePositionIntentComponent move = element.changePositionIntent();
    element.ReplacePosition(move.targetPosition);
    if (element.isMainLayer()) {
        MatchDemand(element);
    }
    // Without a view the element still moves, only with no animation.
    if (const Ref<SceneObject> view = element.hasViewElement() ? GetView(element, _views, "Execute") : nullptr) {
        CreateGameAnimation(_animations, AnimationId::ChangePosition, Animate(view, from, move), {GetId(element)});
    }
    // Uses up the intent, so one request gives one move.
    element.RemoveChangePositionIntent();
}

Ref<IAnimation> ChangePositionSystem::Animate(const Ref<SceneObject>& view, Position from,
                                              ChangePositionIntentComponent move) const {
    const auto& field = FieldViewOf(_level);
    auto& factory = _level.Shared<IChangePositionAnimationFactory>();
    const Vec3 source = field.FieldPointToView(from);
    const Vec3 target = field.FieldPointToView(move.targetPosition);
    if (!move.throughTheEdge) {
        return factory.CreateDefaultChangePosition(view, source, target);
    }
    return factory.CreateDefaultChangePositionByEdge(
        view, source, target, field.FieldPointToView(GetFakeNeighbor(from, _game)),
        field.FieldPointToView(GetFakeNeighbor(move.targetPosition, _game)));
}

}  // namespace calverin
