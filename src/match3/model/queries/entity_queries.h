// What a single entity is and may do, the small things that rules do to one, and the way from an element to its view.
#pragma once

#include <string>
#include <string_view>

#include "match3/model/contexts.h"

namespace calverin {

/// An entity's id is its creation index, attached when first asked for.
template <class E>
void AddId(E& entity) {
    entity.AddId(entity.creationIndex());
}

template <class E>
int GetId(E& entity) {
    if (!entity.hasId()) {
        AddId(entity);
    }
    return entity.id().value;
}

/// `None` for what is not a field element standing in a cell.
ElementType GetElementType(const GameEntity& entity);

/// Of a game element, or of the state entity that asks for one to be built.
template <class E>
ComboType GetComboType(const E& entity) {
    if (entity.isBombCombo()) {
        return ComboType::Bomb;
    }
    if (entity.isDynamiteCombo()) {
        return ComboType::Dynamite;
    }
    if (entity.isRainbowCombo()) {
        return ComboType::Rainbow;
    }
    return entity.hasLineCombo() ? ComboType::Line : ComboType::None;
}

template <class E>
bool IsComboElement(const E& entity) {
    return GetComboType(entity) != ComboType::None;
}

SuperComboType GetSuperComboType(OptionalElement left, OptionalElement right);
/// Whether both are of one kind, and of a kind that a swap with its like sets off.
bool IsSameElementTo(OptionalElement first, OptionalElement second);
/// A line, bomb or dynamite, which a hit sets off.
bool IsHittableCombo(OptionalElement entity);
bool IsActiveBoosterValidTarget(OptionalElement entity);
bool IsValidForMatch(OptionalElement entity);
/// A missing entity counts as locked.
bool IsInputLocked(OptionalElement entity);
bool IsPositionRenderLocked(OptionalElement entity);

/// Asks for a match test of a matchable element. An auxiliary one is a trial, which a match lock prevents.
void MatchDemand(GameEntity& entity, bool auxillary = false);
/// Adds one point to the damage pending on the element.
void DirectHit(GameEntity& entity);
/// Aims one point of damage at the entity's cell.
void TopDownHit(const GameEntity& entity, GameContext& game, HitSourceType hitSourceType);
void AddChangePositionIntent(GameEntity& entity, Position position);
/// Links a placeholder and its crystal to each other.
void AddGenerated(GameEntity& entity, GameEntity& linkEntity);

/// Follows the element's link to its view entity. Null for no element; null with a warning when there is no view.
ViewEntity* GetViewEntity(OptionalElement entity, const ViewContext& views,
                          std::string_view caller = __builtin_FUNCTION());
/// Searches the view entities for the one that shows the element; null with a warning when none does.
ViewEntity* FindViewEntity(OptionalEntity<GameEntity> entity, ViewContext& views,
                           std::string_view caller = __builtin_FUNCTION());
Ref<SceneObject> GetView(OptionalEntity<const ViewEntity> viewEntity);
Ref<SceneObject> GetView(OptionalElement entity, const ViewContext& views,
                         std::string_view caller = __builtin_FUNCTION());
/// The scene object of the element that follows this one.
Ref<SceneObject> GetSlaveView(OptionalElement entity, const GameContext& game, const ViewContext& views,
                              std::string_view caller = __builtin_FUNCTION());
/// The state that the element's view shows at rest, such as "IdleRed_1" or "Idle_2x4".
std::string GameElementViewState(const GameEntity& entity);

}  // namespace calverin
