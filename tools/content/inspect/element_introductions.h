// Holds each kind of board element back until the level whose tutorial explains it.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

/// Over all levels of the catalogue, at the sources in scope: no level brings a kind of element before the level of
/// the tutorial that explains it, and a strength of an obstacle comes only where that tutorial's level has shown it.
void CheckElementIntroductions(Inspection& inspection);

}  // namespace calverin::content
