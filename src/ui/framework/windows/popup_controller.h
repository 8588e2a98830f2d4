// The role of a controller that owns popups, apart from the base class that does the work, so that interfaces can
// name it without taking in the popups' canvases.
#pragma once

#include "core/feature/controller.h"

namespace calverin {

/// A controller that owns popups: the windows' and the hints'.
class IPopupBaseController : public virtual IController {};

}  // namespace calverin
