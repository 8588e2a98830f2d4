// The social networks that a player can log in with.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(SocialNetwork, None, Facebook);

}  // namespace calverin
