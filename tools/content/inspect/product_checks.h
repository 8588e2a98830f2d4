// What a player reads about a thing for sale or a prize must agree with what it gives.
#pragma once

#include "content/inspect/check.h"

namespace calverin::content {

/// A booster's name, or a kit's description, that states a count states what every product and prize of it grants.
void CheckCountsInNames(Inspection& inspection);

}  // namespace calverin::content
