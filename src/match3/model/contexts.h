// The five contexts that hold the whole state of a running level, with their keyed lookups.
#pragma once

#include <array>

#include "match3/model/entities.h"
#include "platform/ecs/context.h"
#include "platform/ecs/entity_index.h"

namespace calverin {

/// A context whose entities are referred to by id.
template <class E>
class IdContext : public ecs::Context<E> {
public:
    /// Null when no entity has the id.
    E* GetEntityWithId(int id) const { return static_cast<E*>(_ids.GetEntity(id)); }

protected:
    IdContext(std::string_view name, ecs::ComponentTable componentTypes);

private:
    const ecs::EntityIndex& _ids;
};

extern template class IdContext<GameEntity>;
extern template class IdContext<StateEntity>;
extern template class IdContext<ViewEntity>;
extern template class IdContext<AnimationEntity>;

/// The board: its elements and structure, and the bookkeeping of turns.
class GameContext final : public IdContext<GameEntity> {
public:
    GameContext();

    CALVERIN_CONTEXT_ACCESSORS(CALVERIN_GAME_COMPONENTS)

    /// Snapshots, in creation order.
    GameEntities GetEntitiesWithPosition(Position position) const;
    GameEntities GetEntitiesWithStatuette(int headEntityId) const;

private:
    const ecs::EntityIndex& _positions;
    const ecs::EntityIndex& _statuettes;
};

/// The state machine with its intents and locks, moves, boosters, goals and pending actions.
class StateContext final : public IdContext<StateEntity> {
public:
    StateContext();

    CALVERIN_CONTEXT_ACCESSORS(CALVERIN_STATE_COMPONENTS)
};

/// The scene objects and sounds that show the board.
class ViewContext final : public IdContext<ViewEntity> {
public:
    ViewContext();

    CALVERIN_CONTEXT_ACCESSORS(CALVERIN_VIEW_COMPONENTS)
};

/// The running animations and what they lock.
class AnimationContext final : public IdContext<AnimationEntity> {
public:
    AnimationContext();

    CALVERIN_CONTEXT_ACCESSORS(CALVERIN_ANIMATION_COMPONENTS)

    AnimationEntity* GetEntityWithRadialExplosionAnimationParam(int sourceId) const;

private:
    const ecs::EntityIndex& _radialExplosions;
};

/// Touches, drags and swap gestures.
class InputContext final : public ecs::Context<InputEntity> {
public:
    InputContext();

    CALVERIN_CONTEXT_ACCESSORS(CALVERIN_INPUT_COMPONENTS)
};

class Contexts {
public:
    /// The set that the game plays its levels in. Tests may make sets of their own.
    static Contexts& sharedInstance();

    std::array<ecs::ContextCore*, 5> allContexts() { return {&animation, &game, &input, &state, &view}; }

    /// Empties every context; ids start from 0 again. The reactive systems must have been deactivated.
    void Reset();

    AnimationContext animation;
    GameContext game;
    InputContext input;
    StateContext state;
    ViewContext view;
};

/// For a game that was cut off in a level: the next `sharedInstance` is a new one.
void DropSharedContexts();

}  // namespace calverin
