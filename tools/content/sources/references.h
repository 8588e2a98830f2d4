// The assets that documents name.
#pragma once

#include "content/sources/catalogue.h"

namespace calverin::content {

/// Reports every asset path that leads nowhere, or to a bundle that need not be loaded, and replaces each
/// {"@size": "<path of a sprite>"} by [width, height].
void LinkReferences(Catalogue& catalogue, Problems& problems);

}  // namespace calverin::content
