// Runs each chapter script as the game would at a start, with every call of the game written down, and refuses what
// would stall play, lock a tutorial or make a save unloadable: a missing function, a name that the scene lacks, a call
// in a place where a replay cannot restore it.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

void CheckStories(Inspection& inspection);

}  // namespace calverin::content
