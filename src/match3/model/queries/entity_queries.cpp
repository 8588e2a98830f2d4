/*
 * Answers questions about one entity from the components it carries, and asks for work by adding
 * components or entities rather than doing it on the spot. Classification comes first: the element
 * type is read from an ordered table, and the combo, swap and booster tests build on it. Match
 * demands, hits and generated links are then written as data on the entity or, for a hit from
 * above, on a new one. The view lookups go from an element through an id to its view entity and on
 * to the scene object, giving null when a step is missing.
 */
#include "match3/model/queries/entity_queries.h"

#include <algorithm>

#include "base/format.h"
#include "core/log.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

// Shared by both kinds of hit, so a direct hit and one from above weigh the same.
constexpr int kDefaultHitDamage = 1;

/// The first of these that an element has decides its type.
constexpr std::pair<GameMatcher, ElementType> kElementKinds[] = {
    {GameMatcher::Crystal, ElementType::Crystal},
    {GameMatcher::Crate, ElementType::Crate},
    {GameMatcher::Rock, ElementType::Rock},
    {GameMatcher::Button, ElementType::Button},
    {GameMatcher::Chain, ElementType::Chain},
    {GameMatcher::Glass, ElementType::Glass},
    {GameMatcher::Statuette, ElementType::Statuette},
    {GameMatcher::BombCombo, ElementType::Combo},
    {GameMatcher::DynamiteCombo, ElementType::Combo},
    {GameMatcher::RainbowCombo, ElementType::Combo},
    {GameMatcher::LineCombo, ElementType::Combo},
    {GameMatcher::Space, ElementType::Space},
    {GameMatcher::Barrier, ElementType::Barrier},
    {GameMatcher::RandomElement, ElementType::Random},
    {GameMatcher::Key, ElementType::Key},
    {GameMatcher::Ice, ElementType::Ice},
    {GameMatcher::Conveyor, ElementType::Conveyor},
    {GameMatcher::ConveyorCell, ElementType::Conveyor},
    {GameMatcher::ConveyorPlate, ElementType::ConveyorPlate},
    {GameMatcher::Casket, ElementType::Casket},
    {GameMatcher::Portal, ElementType::Portal},
    {GameMatcher::SpiderWeb, ElementType::SpiderWeb},
    {GameMatcher::Color, ElementType::Crystal},
};

// `caller` is passed down from the public lookups, whose default argument is the name of the
// function that called them, so the warning points at the place that asked.
void WarnViewNotFound(std::string_view subject, std::string_view caller) {
    LogUtil::Warn(Concat("View entity ", subject, " not found."),
                  "Tolvo.Calverin.Game.Controller.Gameplay.Support.Extension.GameEntityExtension", caller);
}

}  // namespace

// Walks the table from the top, so the row order settles elements with several listed components.
// A casket that also has a colour is a Casket, because Color stands in the last row; a coloured
// element with none of the earlier components counts as a Crystal.
ElementType GetElementType(const GameEntity& entity) {
    if (entity.hasPosition() && entity.isFieldElement()) {
        for (const auto& [component, type] : kElementKinds) {
            if (entity.Has(component)) {
                return type;
            }
        }
    }
    // Also reached by a field element in a cell that has none of the listed components.
    return ElementType::None;
}

// A missing side gives None before either pointer is read.
SuperComboType GetSuperComboType(OptionalElement left, OptionalElement right) {
    return left && right ? GetSuperComboType(GetComboType(*left), GetComboType(*right)) : SuperComboType::None;
}

// Both must carry the same-swap flag, and then agree in type.
bool IsSameElementTo(OptionalElement first, OptionalElement second) {
    if (!first || !second || !first->isSameSwapActivatable() || !second->isSameSwapActivatable()) {
        return false;
    }
    // Every combo shares one element type, so the combo types are compared as well: two bombs are
    // the same, a bomb and a line are not. Two elements of type None never count as the same.
    const ElementType type = GetElementType(*first);
    return type != ElementType::None && type == GetElementType(*second) &&
           (type != ElementType::Combo || GetComboType(*first) == GetComboType(*second));
}

// A rainbow is a combo by type but is excluded here, so without health it is no target for a
// booster either.
bool IsHittableCombo(OptionalElement entity) {
    return entity && GetElementType(*entity) == ElementType::Combo && GetComboType(*entity) != ComboType::Rainbow;
}

// The lock test must come first: it is true for a missing entity, which keeps the right-hand side
// from reading through null.
bool IsActiveBoosterValidTarget(OptionalElement entity) {
    return !IsInputLocked(entity) && (entity->hasHealth() || IsHittableCombo(entity));
}

bool IsValidForMatch(OptionalElement entity) {
    return entity && entity->isMatchable() && !entity->isMatchLocked();
}

// One pending demand, swap, activation or target is enough to lock the element, as is a running
// animation lock.
bool IsInputLocked(OptionalElement entity) {
    return !entity || entity->isAnimationLocked() || entity->isMatchDemand() || entity->hasSwapIntent() ||
           entity->isComboActivate() || entity->hasTarget();
}

bool IsPositionRenderLocked(OptionalElement entity) {
    return !entity || entity->isRenderPositionLocked();
}

// The match lock holds back just the auxiliary demand; a plain one is set on a locked element too.
// An element that is not matchable is left unchanged in both cases.
void MatchDemand(GameEntity& entity, bool auxillary) {
    if (!entity.isMatchable() || (auxillary && entity.isMatchLocked())) {
        return;
    }
    entity.setMatchDemand(true);
    if (auxillary) {
        entity.setAuxMatchDemand(true);
    }
}

// Sums with the damage already waiting, so two calls before the hit is consumed leave a damage of
// 2 rather than overwriting the first.
void DirectHit(GameEntity& entity) {
    entity.ReplaceHit((entity.hasHit() ? entity.hit().damage : 0) + kDefaultHitDamage);
}

// Leaves the target itself untouched: the hit becomes an entity of its own that carries the cell,
// the damage and the source type. A source type of None or a target without a position is logged
// and creates nothing.
void TopDownHit(const GameEntity& entity, GameContext& game, HitSourceType hitSourceType) {
    if (hitSourceType == HitSourceType::None) {
        ULog::Warn("Invalid top down hit source type: None");
        return;
    }
    if (!entity.hasPosition()) {
        ULog::Warn(Concat("Invalid top down hit target: ", entity, " (no position)"));
        return;
    }
    GameEntity& hit = game.CreateEntity();
    hit.AddTopDownHit(kDefaultHitDamage, hitSourceType);
    hit.AddPosition(entity.position());
}

void AddChangePositionIntent(GameEntity& entity, Position position) {
    entity.AddChangePositionIntent(position, false);
}

// Each side stores the other's id. An entity linked to itself would receive the same component
// twice, hence the exception before anything is changed.
void AddGenerated(GameEntity& entity, GameEntity& linkEntity) {
    if (&entity == &linkEntity) {
        throw ArgumentException("Invalid entity & linkEntity", "linkEntity");
    }
    const int id = GetId(entity);
    entity.AddGenerated(GetId(linkEntity));
    linkEntity.AddGenerated(id);
}

// Uses the view id stored on the element, so no search is needed. A missing link and a link to a
// view that cannot be found are warned about in different words.
ViewEntity* GetViewEntity(OptionalElement entity, const ViewContext& views, std::string_view caller) {
    if (!entity) {
        return nullptr;
    }
    if (!entity->hasViewElement()) {
        WarnViewNotFound(Concat("for entity: ", *entity), caller);
        return nullptr;
    }
    const int id = entity->viewElement().viewElementId;
    ViewEntity* view = views.GetEntityWithId(id);
    if (!view) {
        WarnViewNotFound(Concat("with id: ", id), caller);
    }
    return view;
}

// Compares the element's id with that held by each view entity, so the cost grows with the number
// of views. Asking for the id may attach one to the element. Unlike the lookup by link, a null
// element also ends in the warning.
ViewEntity* FindViewEntity(OptionalEntity<GameEntity> entity, ViewContext& views, std::string_view caller) {
    if (entity) {
        const int id = GetId(*entity);
        for (ViewEntity& view : views.GetGroup(ViewMatcher::GameElement)) {
            if (view.gameElement().gameElementId == id) {
                return &view;
            }
        }
    }
    WarnViewNotFound(Concat("for entity: ", entity), caller);
    return nullptr;
}

Ref<SceneObject> GetView(OptionalEntity<const ViewEntity> viewEntity) {
    return viewEntity && viewEntity->hasView() ? viewEntity->view().gameObject : nullptr;
}

Ref<SceneObject> GetView(OptionalElement entity, const ViewContext& views, std::string_view caller) {
    return GetView(GetViewEntity(entity, views, caller));
}

// Two hops: the follow link gives the id of the other element, whose own view is then fetched.
// Having no link is an ordinary case and gives null without a warning.
Ref<SceneObject> GetSlaveView(OptionalElement entity, const GameContext& game, const ViewContext& views,
                              std::string_view caller) {
    if (!entity || !entity->hasFollowLink()) {
        return nullptr;
    }
    return GetView(game.GetEntityWithId(entity->followLink().elementId), views, caller);
}

// Builds the name in a fixed order: base, colour, size, health. An uncoloured element of size 4 by
// 2 with health 3 gives "Idle_2x4_3". A casket's colour is left out of its name.
std::string GameElementViewState(const GameEntity& entity) {
    const ElementType type = GetElementType(entity);
    std::string state = "Idle";
    if (type == ElementType::Portal) {
        state = entity.portal().type == PortalType::In ? "InIdle" : "OutIdle";
    }
    if (type != ElementType::Casket && entity.hasColor()) {
        state += EnumName(entity.color().value);
    }
    // The smaller side goes first, so 4 by 2 and 2 by 4 share one state.
    if (entity.hasSize()) {
        const auto [width, height] = entity.size();
        state += Concat("_", std::min(width, height), "x", std::max(width, height));
    }
    if (entity.hasHealth()) {
        state += Concat("_", entity.health().value);
    }
    return state;
}

}  // namespace calverin
