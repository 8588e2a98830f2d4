/*
 * Starts up to one thread per core, and these take indices from a shared counter until none are
 * left.
 */
#include "content/sources/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace calverin::content {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, hence the minimum of one.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, drain);
    }
    for (auto& worker : workers) {
        // Rethrows what the worker threw. The futures of std::async wait for their threads when
        // destroyed, so none outlives `next`.
        worker.get();
    }
}

}  // namespace calverin::content
