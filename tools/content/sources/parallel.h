// Independent pieces of work, spread over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace calverin::content {

/// Calls `work` with every index below `count`. The first exception is thrown again when all have finished.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace calverin::content
