// Roles that several components share; the component tables say which carry them.
#pragma once

#include "base/exceptions.h"
#include "platform/ecs/component.h"

namespace calverin {

/// While a game or state entity carries one, the board is not at rest.
inline constexpr ecs::Markers IAffectFieldComponent = 1U << 0;
/// While a state entity carries one, touches and drags are ignored.
inline constexpr ecs::Markers IFieldInputLock = 1U << 1;
/// While an entity carries one, nothing falls.
inline constexpr ecs::Markers IFieldFallLock = 1U << 2;
inline constexpr ecs::Markers IGlassComponent = 1U << 3;
inline constexpr ecs::Markers IComboComponent = 1U << 4;
inline constexpr ecs::Markers IElementLockedComponent = 1U << 5;
inline constexpr ecs::Markers IApplyBoosterComponent = 1U << 6;
/// Holds back the game-state intent on the same entity.
inline constexpr ecs::Markers IGameStateLockedComponent = 1U << 7;
/// Travels with a game-state intent and moves to the game-state entity when the intent is accepted.
inline constexpr ecs::Markers IGameStateDataComponent = 1U << 8;
inline constexpr ecs::Markers IPassiveBoosterComponent = 1U << 9;

}  // namespace calverin
