// What every renderer of a list shares: the lists' own marker for the contexts handed to their renderers.
#pragma once

#include "base/object.h"

namespace calverin {

class IDataContext : public virtual Object {};

}  // namespace calverin
