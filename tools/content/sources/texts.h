// The texts of the game. Sources named <topic>.<language>.txt are joined into the localisation files: those in a
// chapter's folder into the chapter's file (origin.<language>.txt into that of its opening comics), the rest into the
// main one. Each file ends with the count of its texts.
#pragma once

#include <vector>

#include "content/sources/source_file.h"

namespace calverin::content {

void JoinTexts(const std::vector<SourceFile>& sources, Catalogue& catalogue, Problems& problems);

}  // namespace calverin::content
