// The game never falls back from one language to another, so whatever exists in one must exist in all.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

void CheckTranslations(Inspection& inspection);
/// The keys that the game's own code shows.
void CheckTextsOfCode(Inspection& inspection);
/// A Russian dash between words or before a spoken line never starts a line: a no-break space holds it to the word
/// before it.
void CheckDashes(Inspection& inspection);
/// Sheets of sprites and other assets whose name ends in a language.
void CheckLocalizedAssets(Inspection& inspection);

}  // namespace calverin::content
