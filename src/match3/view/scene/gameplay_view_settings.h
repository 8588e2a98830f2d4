// The measures and sorting layers that all views and animations of the board share.
#pragma once

#include <string_view>

#include "match3/level/gameplay_settings.h"

namespace calverin::GameplayViewSettings {

/// The side of a cell, in world units.
inline constexpr float CELL_SIZE = GameplaySettings::CELL_SIZE;
inline constexpr float HALF_CELL_SIZE = CELL_SIZE / 2;

inline constexpr std::string_view kBackgroundLayer = "Gameplay - GameBg";
inline constexpr std::string_view kStructureLowerLayer = "Gameplay - Structure - Lower - Elements";
inline constexpr std::string_view kSubstrateLayer = "Gameplay - Substrate - Elements";
inline constexpr std::string_view kMainLayer = "Gameplay - MainLayer - Elements";
inline constexpr std::string_view kStructureUpperLayer = "Gameplay - Structure - Upper - Elements";
inline constexpr std::string_view kCoverLayer = "Gameplay - Cover - Elements";
/// For what flies to or from the panels.
inline constexpr std::string_view kUIAnimationLayer = "UI - Elements - Animations";

}  // namespace calverin::GameplayViewSettings
