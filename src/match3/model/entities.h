// The entities of the five contexts. `GameMatcher::Position` and its kin are component ids, which serve as matchers,
// as triggers, and to set a flag that is chosen at run time.
#pragma once

#include "match3/model/components/accessors.h"
#include "match3/model/components/component_tables.h"
#include "match3/model/components/game_components.h"
#include "match3/model/components/markers.h"
#include "match3/model/components/presentation_components.h"
#include "match3/model/components/state_components.h"
#include "match3/model/entities_fwd.h"
#include "platform/ecs/group.h"

namespace calverin {

using ecs::Added;
using ecs::AddedOrRemoved;
using ecs::AllOf;
using ecs::AnyOf;
using ecs::Removed;

enum class GameMatcher { CALVERIN_COMPONENT_IDS(CALVERIN_GAME_COMPONENTS) };
enum class StateMatcher { CALVERIN_COMPONENT_IDS(CALVERIN_STATE_COMPONENTS) };
enum class ViewMatcher { CALVERIN_COMPONENT_IDS(CALVERIN_VIEW_COMPONENTS) };
enum class AnimationMatcher { CALVERIN_COMPONENT_IDS(CALVERIN_ANIMATION_COMPONENTS) };
enum class InputMatcher { CALVERIN_COMPONENT_IDS(CALVERIN_INPUT_COMPONENTS) };

/// A board element, the field, or the bookkeeping of turns.
class GameEntity final : public ecs::EntityOf<GameMatcher> {
public:
    CALVERIN_ENTITY_ACCESSORS(CALVERIN_GAME_COMPONENTS)
};

/// A part of the level's state, or a request on its way from one rule to another.
class StateEntity final : public ecs::EntityOf<StateMatcher> {
public:
    CALVERIN_ENTITY_ACCESSORS(CALVERIN_STATE_COMPONENTS)

    /// A listener added twice is called twice. It is not owned, so it must be removed before it goes.
    void AddAnyBonusCoinsListener(IAnyBonusCoinsListener* listener);
    void RemoveAnyBonusCoinsListener(IAnyBonusCoinsListener* listener, bool removeComponentWhenEmpty = true);
};

/// What shows an element, or a sound.
class ViewEntity final : public ecs::EntityOf<ViewMatcher> {
public:
    CALVERIN_ENTITY_ACCESSORS(CALVERIN_VIEW_COMPONENTS)
};

class AnimationEntity final : public ecs::EntityOf<AnimationMatcher> {
public:
    CALVERIN_ENTITY_ACCESSORS(CALVERIN_ANIMATION_COMPONENTS)
};

class InputEntity final : public ecs::EntityOf<InputMatcher> {
public:
    CALVERIN_ENTITY_ACCESSORS(CALVERIN_INPUT_COMPONENTS)
};

// Never defined: they tell the matcher functions whose ids they are given.
GameEntity* EntityClassOf(GameMatcher);
StateEntity* EntityClassOf(StateMatcher);
ViewEntity* EntityClassOf(ViewMatcher);
AnimationEntity* EntityClassOf(AnimationMatcher);
InputEntity* EntityClassOf(InputMatcher);

}  // namespace calverin
