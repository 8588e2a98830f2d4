// Writes on a request what element is to be built for it.
#pragma once

#include "match3/model/board_types.h"
#include "match3/model/entities_fwd.h"

namespace calverin {

/// `None` leaves the kind to chance. With `activate` the combo goes off as soon as it stands on the board.
void AddBuildCombo(StateEntity& request, ComboType comboType, bool activate, bool generateLighting);
/// `None` leaves the colour to chance.
void AddBuildCrystal(StateEntity& request, ElementColor elementColor);

}  // namespace calverin
