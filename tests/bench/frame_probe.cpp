/*
 * Times whole frames and reads the process's memory and CPU figures for the benchmarks. Two engine
 * hooks mark a frame's beginning and the end of its engine phases; `Step` combines those marks
 * with the render system's own time and stores two series, which `Report` turns into counters. The
 * bare fill runs the same probe on an engine of its own, which gives a reference measured alike.
 */
#include "bench/frame_probe.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numeric>

#include "harness/test_files.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace platform {

// Takes a copy, so sorting leaves the caller's series in frame order. The percentile is the
// nearest rank: 50 values give ceil(49.5) - 1 = 49, the largest. An empty series gives zeros.
Spread SpreadOf(std::vector<double> seconds) {
    if (seconds.empty()) {
        return {};
    }
    std::sort(seconds.begin(), seconds.end());
    const double sum = std::accumulate(seconds.begin(), seconds.end(), 0.0);
    const std::size_t last = seconds.size() - 1;
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(seconds.size()))) - 1;
    return {1000 * sum / static_cast<double>(seconds.size()), 1000 * seconds[std::min(rank, last)]};
}

// The hooks share ownership of the marks and do not capture the probe, so they stay valid in
// frames that run after it is gone.
FrameProbe::FrameProbe(Engine& engine) : _engine(engine) {
    // The engine's own input work comes before; it is a few events at most.
    engine.AddHook(FramePhase::Input, [marks = _marks] { marks->begin = Time::now(); });
    engine.AddHook(FramePhase::Destruction, [marks = _marks] { marks->end = Time::now(); });
}

double FrameProbe::Step() {
    _engine.Step();
    const Time::time_point after = Time::now();
    const double work = std::chrono::duration<double>(after - _marks->begin).count();
    double gl = 0;
    if (_engine.host().isVisible()) {
        // What follows the last mark counts as GL too: 10 ms of work with 3 ms presenting and a 4
        // ms tail leaves 3 ms outside.
        gl = _engine.Get<RenderSystem>().presentSeconds() + std::chrono::duration<double>(after - _marks->end).count();
    }
    _work.push_back(work);
    _outsideGl.push_back(std::max(work - gl, 0.0));
    return work;
}

void FrameProbe::Clear() {
    _work.clear();
    _outsideGl.clear();
}

void FrameProbe::Report(benchmark::State& state, const std::string& prefix) const {
    const Spread outside = SpreadOf(_outsideGl);
    state.counters[prefix + "frame_ms"] = SpreadOf(_work).mean;
    state.counters[prefix + "outside_gl_ms"] = outside.mean;
    state.counters[prefix + "outside_gl_p99_ms"] = outside.p99;
}

bool RequireDisplay(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: this case needs a window (make bench starts Xvfb when xvfb-run is present)");
        return false;
    }
    return true;
}

void ResetPeakResident() {
    // On Linux this sets the peak back to the current resident size, not to zero.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The kernel gives the figure in kB after the six characters of the label, so 256000
            // becomes 250.
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
        }
    }
    return 0;
}

double ProcessCpuSeconds() {
    timespec spent{};
    // Threads add up, so two busy ones can spend more seconds than the wall clock shows.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

double MeasureBareFill(int frames) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    const TempFolder data;
    EngineOptions options;
    options.headless = false;
    options.title = "Bare fill";
    options.width = kWidth;
    options.height = kHeight;
    options.dataFolder = data.path();
    Engine engine(options);
    Scene& scene = engine.scene();
    // 720 / 200 is 3.6, half the view's height, which fits a 720-pixel sprite at 100 pixels to the
    // unit.
    scene.Create()->AddComponent<Camera>()->setOrthographicSize(kHeight / 200.0f);
    for (int layer = 0; layer < 3; ++layer) {
        const auto shade = static_cast<std::uint8_t>(60 + 60 * layer);
        const Ref<SpriteRenderer> fill = scene.Create()->AddComponent<SpriteRenderer>();
        // The alpha of 160 keeps each layer translucent, so all three have to be blended.
        fill->setSprite(Make<Sprite>(Make<Texture>(Bitmap({kWidth, kHeight}, {shade, 90, 140, 160}))));
        fill->setSortingOrder(layer);
    }
    FrameProbe probe(engine);
    // The first frames upload the textures.
    for (int i = 0; i < 10; ++i) {
        probe.Step();
    }
    probe.Clear();
    for (int i = 0; i < frames; ++i) {
        probe.Step();
    }
    // Back from milliseconds to seconds.
    return SpreadOf(probe.work()).mean / 1000;
}

}  // namespace platform
