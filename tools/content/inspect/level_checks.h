// Builds the board of each level, and refuses one that could not be played.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

void CheckLevels(Inspection& inspection);

/// A level from anywhere: a binary file, or a source if its name ends in ".level". Throws `ContentError` for its
/// faults.
void CheckLevelFile(const Path& file);

}  // namespace calverin::content
