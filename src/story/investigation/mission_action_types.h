// The kinds of mission actions, and the states that they pass through.
#pragma once

#include <cstdint>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM_OF(MissionActionType, std::uint8_t, Simple = 1, WithTimer, NextChapter);

/// In the order of their passing; only a timed action has the three timer states. In the two that end in "Proceed" a
/// script is playing, and they are never saved.
NAMED_ENUM_OF(MissionActionState, std::uint8_t, None, Started, TimerStarted, TimerTimeUpProceed, TimerCompleted,
              CompleteProceed, Completed);

}  // namespace calverin
