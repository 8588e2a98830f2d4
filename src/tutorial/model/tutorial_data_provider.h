// The game's tutorials.
#pragma once

#include "tutorial/model/tutorial_data.h"

namespace calverin {

/// In the order of their priority, with their texts in the language that is current at the call.
std::vector<TutorialData> CreateTutorialTable();

}  // namespace calverin
