// The entities and contexts of a running level by name only, for headers that merely pass them on.
#pragma once

#include "base/exceptions.h"

namespace platform::ecs {
template <class E>
class Entities;
template <class E>
class Group;
}  // namespace platform::ecs

namespace calverin {

class Contexts;

class GameContext;
class GameEntity;
using GameEntities = ecs::Entities<GameEntity>;
using GameGroup = ecs::Group<GameEntity>;

class StateContext;
class StateEntity;
using StateEntities = ecs::Entities<StateEntity>;
using StateGroup = ecs::Group<StateEntity>;

class ViewContext;
class ViewEntity;
using ViewEntities = ecs::Entities<ViewEntity>;
using ViewGroup = ecs::Group<ViewEntity>;

class AnimationContext;
class AnimationEntity;
using AnimationEntities = ecs::Entities<AnimationEntity>;
using AnimationGroup = ecs::Group<AnimationEntity>;

class InputContext;
class InputEntity;
using InputEntities = ecs::Entities<InputEntity>;
using InputGroup = ecs::Group<InputEntity>;

/// A parameter that takes an entity, or the result of a lookup that may have found none.
template <class E>
class OptionalEntity {
public:
    OptionalEntity(E* entity) : _entity(entity) {}
    OptionalEntity(E& entity) : _entity(&entity) {}

    explicit operator bool() const { return _entity != nullptr; }
    E& operator*() const { return *Require(_entity, "entity"); }
    E* operator->() const { return &**this; }

private:
    E* _entity;
};

using OptionalElement = OptionalEntity<const GameEntity>;

}  // namespace calverin
