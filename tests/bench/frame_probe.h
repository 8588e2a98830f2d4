// What the whole-frame benchmarks measure: the work of each frame apart from the wait for its turn, the part of it
// that GL took, and the figures of the process around it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/engine.h"

namespace platform {

/// The mean and the 99th percentile of a series, in milliseconds.
struct Spread {
    double mean = 0;
    double p99 = 0;
};
Spread SpreadOf(std::vector<double> seconds);

/// Times the frames of an engine with a window, from its first hook to the end of the buffer swap. GL's part is the
/// device's drawing and the swap; the rest is "outside GL".
class FrameProbe {
public:
    /// Hooks into the engine, which must outlive the probe's use.
    explicit FrameProbe(Engine& engine);

    /// Runs one frame, and returns the seconds of its work.
    double Step();
    /// Forgets the frames so far.
    void Clear();

    const std::vector<double>& work() const { return _work; }
    const std::vector<double>& outsideGl() const { return _outsideGl; }

    /// Writes "<prefix>frame_ms", "<prefix>outside_gl_ms" and "<prefix>outside_gl_p99_ms".
    void Report(benchmark::State& state, const std::string& prefix = "") const;

private:
    using Time = std::chrono::steady_clock;
    struct Marks {
        Time::time_point begin;
        Time::time_point end;
    };

    Engine& _engine;
    std::shared_ptr<Marks> _marks = std::make_shared<Marks>();
    std::vector<double> _work;
    std::vector<double> _outsideGl;
};

/// Whether a window can be opened; otherwise the case is skipped with the reason.
bool RequireDisplay(benchmark::State& state);

/// Forgets the peak resident size so far, so that the next reading is that of what follows.
void ResetPeakResident();
/// The peak resident size since the last reset, in megabytes.
double PeakResidentMegabytes();
/// The CPU time of the whole process, all threads, in seconds.
double ProcessCpuSeconds();

/// The reference: a bare loop that fills a 1280x720 window three times over with blended full-screen sprites, on a
/// fresh engine. Returns the mean seconds of its frames' work.
double MeasureBareFill(int frames);

}  // namespace platform
