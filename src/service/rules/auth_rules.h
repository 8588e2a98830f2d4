// The first request of a run: it makes the profile or settles what the last run left, and hands over all that is
// stored.
#pragma once

#include "service/rules/request.h"

namespace calverin::rules {

AuthResponseData Auth(Request& request);

}  // namespace calverin::rules
