// Whether the rows of the story, read together, tell one story: the list of completed missions, the missions under way
// and the log are written together by each request, so rows that contradict one another come from no play of the game.
#pragma once

#include "service/rules/request.h"

namespace calverin::rules {

/// Throws `DatabaseException` with the save damaged where one row tells of a step that another denies. A log that
/// lacks entries is no contradiction: the story completes what it lacks as it is restored.
void RequireStoryRowsAgree(const Request& request, const CurrentInvestigationData& investigation);

}  // namespace calverin::rules
