// The sorting layers in which the board's effects are drawn.
#pragma once

#include "app/engine/object_manager.h"

namespace calverin {

namespace EffectLayer {
inline constexpr const char* kAnimations = "Gameplay - Animations";
inline constexpr const char* kSubstrate = "Gameplay - Substrate - Effect";
inline constexpr const char* kMain = "Gameplay - MainLayer - Effect";
inline constexpr const char* kCover = "Gameplay - Cover - Effect";
}  // namespace EffectLayer

/// Empty for a view without a sorting group, which is how `SetSortingLayer` then leaves it.
SortingLayer GetSortingLayer(const SceneObject& view);

}  // namespace calverin
