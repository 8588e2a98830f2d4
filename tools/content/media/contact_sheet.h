// Many pictures side by side under their names, for an author to look at.
#pragma once

#include <string>
#include <vector>

#include "content/media/picture.h"

namespace calverin::content {

struct SheetItem {
    std::string caption;
    std::string png;
    int width = 0;
    int height = 0;
    bool startsRow = false;
};

/// Shows each item `scale` times its size, or smaller where the sheet would not hold it.
Picture DrawContactSheet(const std::vector<SheetItem>& items, float scale, const std::string& background);

}  // namespace calverin::content
