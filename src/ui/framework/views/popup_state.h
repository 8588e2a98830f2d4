// The life cycle of a window or a panel that opens and closes.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(PopupState, None, Opening, Opened, Closing, Closed);

}  // namespace calverin
