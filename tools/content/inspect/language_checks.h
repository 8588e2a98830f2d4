// The game never falls back from one language to another, so whatever exists in one must exist in all.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

void CheckTranslations(Inspection& inspection);
/// The keys that the game's own code shows.
void CheckTextsOfCode(Inspection& inspection);
/// Sheets of sprites and other assets whose name ends in a language.
void CheckLocalizedAssets(Inspection& inspection);

}  // namespace calverin::content
