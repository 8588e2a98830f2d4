// The densities in which images and bundles come, from the smallest to the largest.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(ResourceVariant, None, X1, X2, X3);

}  // namespace calverin
