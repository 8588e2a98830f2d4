#include <benchmark/benchmark.h>

#include "core/tasks/composite_task.h"

namespace calverin {
namespace {

/// A step that reports half way and ends within its start, as most steps of a story do.
class HalfWayStep final : public ProgressTask {
private:
    void DoExecute() override {
        SetProgress(0.5f);
        Succeed();
    }
};

/// Adds and runs a sequence of that many steps: the cost of one step must not grow with their number.
void SequenceOfSteps(benchmark::State& state) {
    for (auto _ : state) {
        const auto sequence = Make<TaskSequence>();
        for (int step = 0; step < state.range(0); ++step) {
            sequence->Add(Make<HalfWayStep>());
        }
        sequence->Execute();
        benchmark::DoNotOptimize(sequence->progress());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SequenceOfSteps)->RangeMultiplier(4)->Range(1250, 20000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calverin
