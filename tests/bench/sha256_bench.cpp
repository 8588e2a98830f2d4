#include <benchmark/benchmark.h>

#include "base/sha256.h"

namespace platform {
namespace {

/// The digest of a downloaded bundle is taken before it is opened, on the main thread: the common bundle is some
/// 15 MB.
void BundleDigest(benchmark::State& state) {
    std::string bytes(static_cast<std::size_t>(state.range(0)) << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 2654435761U >> 13);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sha256::HexOf(bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BundleDigest)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
