/*
 * Turns the shared component lists into one table per context and sets up the keyed lookups on top
 * of them. Four contexts find entities by id; the game context also looks them up by cell and by
 * statuette head, the animation context by explosion source. An index derives its key from a
 * record field through `IndexKey`, so a lookup has to form its key the same way.
 */
#include "match3/model/contexts.h"

#include "match3/model/components/component_text.h"

namespace calverin {
namespace {

using ecs::ComponentType;
using ecs::EntityIndex;

// The matcher enums expand the same lists, which keeps each component's id in step with its row
// here.
#define FLAG_ROW(Name, ...) ComponentType{#Name, ecs::Markers{__VA_ARGS__}},
#define DATA_ROW(Name, name, ...) ComponentType::Of<Name##Component>(#Name, ecs::Markers{__VA_ARGS__}),
#define UNIQUE_FLAG_ROW(Name, name, ...) FLAG_ROW(Name, __VA_ARGS__)
#define UNIQUE_DATA_ROW(Name, name, scope, ...)                          \
    ComponentType::Of<Name##Component>(#Name, ecs::Markers{__VA_ARGS__}, \
                                       "Tolvo.Calverin.Game.Controller.Gameplay.Component." scope #Name "Component"),
#define ROWS(TABLE) TABLE(FLAG_ROW, DATA_ROW, UNIQUE_FLAG_ROW, UNIQUE_DATA_ROW)

constexpr ComponentType kGameComponents[] = {ROWS(CALVERIN_GAME_COMPONENTS)};
constexpr ComponentType kStateComponents[] = {ROWS(CALVERIN_STATE_COMPONENTS)};
constexpr ComponentType kViewComponents[] = {ROWS(CALVERIN_VIEW_COMPONENTS)};
constexpr ComponentType kAnimationComponents[] = {ROWS(CALVERIN_ANIMATION_COMPONENTS)};
constexpr ComponentType kInputComponents[] = {ROWS(CALVERIN_INPUT_COMPONENTS)};

#undef ROWS
#undef UNIQUE_DATA_ROW
#undef UNIQUE_FLAG_ROW
#undef DATA_ROW
#undef FLAG_ROW

EntityIndex::Key IndexKey(int value) {
    return value;
}

// Packs x into the high half and y into the low: (2, 3) gives 2 * 2^32 + 3. Without the cast, a y
// of -1 would sign-extend over the high half and every x would share one key.
EntityIndex::Key IndexKey(Position cell) {
    return (EntityIndex::Key{cell.x} << 32) | static_cast<std::uint32_t>(cell.y);
}

// With the field as a template argument the lambda captures nothing. `Record` must be the record
// of the component id that the index is registered for, because the cast from `void*` is
// unchecked.
template <class Record, auto Field>
EntityIndex IndexBy(std::string_view name, EntityIndex::Kind kind) {
    return {name, kind, [](const void* record) { return IndexKey(static_cast<const Record*>(record)->*Field); }};
}

}  // namespace

template <class E>
IdContext<E>::IdContext(std::string_view name, ecs::ComponentTable componentTypes)
    : ecs::Context<E>(name, componentTypes),
      _ids(this->AddEntityIndex(ToNumber(E::ComponentId::Id),
                                IndexBy<IdComponent, &IdComponent::value>("Id", EntityIndex::Kind::Primary))) {}

// The constructor is defined only in this file, so another entity class with ids needs a line here
// and its `extern` twin in the header.
template class IdContext<GameEntity>;
template class IdContext<StateEntity>;
template class IdContext<ViewEntity>;
template class IdContext<AnimationEntity>;

// Both are `Multiple`: a cell can hold several entities, and all parts of a statuette name one
// head.
GameContext::GameContext()
    : IdContext("Game", kGameComponents),
      _positions(AddEntityIndex(ToNumber(GameMatcher::Position), IndexBy<PositionComponent, &PositionComponent::value>(
                                                                     "Position", EntityIndex::Kind::Multiple))),
      _statuettes(AddEntityIndex(
          ToNumber(GameMatcher::Statuette),
          IndexBy<StatuetteComponent, &StatuetteComponent::headEntityId>("Statuette", EntityIndex::Kind::Multiple))) {}

GameEntities GameContext::GetEntitiesWithPosition(Position position) const {
    return GameEntities(_positions.GetEntities(IndexKey(position)));
}

GameEntities GameContext::GetEntitiesWithStatuette(int headEntityId) const {
    return GameEntities(_statuettes.GetEntities(headEntityId));
}

StateContext::StateContext() : IdContext("State", kStateComponents) {}

ViewContext::ViewContext() : IdContext("View", kViewComponents) {}

AnimationContext::AnimationContext()
    : IdContext("Animation", kAnimationComponents),
      _radialExplosions(AddEntityIndex(
          ToNumber(AnimationMatcher::RadialExplosionAnimationParam),
          IndexBy<RadialExplosionAnimationParamComponent, &RadialExplosionAnimationParamComponent::sourceId>(
              "RadialExplosionAnimationParam", EntityIndex::Kind::Primary))) {}

AnimationEntity* AnimationContext::GetEntityWithRadialExplosionAnimationParam(int sourceId) const {
    return static_cast<AnimationEntity*>(_radialExplosions.GetEntity(sourceId));
}

InputContext::InputContext() : Context("Input", kInputComponents) {}

namespace {

std::unique_ptr<Contexts> sharedContexts;

}  // namespace

Contexts& Contexts::sharedInstance() {
    if (!sharedContexts) {
        sharedContexts = std::make_unique<Contexts>();
    }
    return *sharedContexts;
}

// References obtained from `sharedInstance` dangle after this, whereas `Reset` keeps the context
// objects in place.
void DropSharedContexts() {
    sharedContexts.reset();
}

void Contexts::Reset() {
    for (ecs::ContextCore* context : allContexts()) {
        context->Reset();
    }
}

}  // namespace calverin
