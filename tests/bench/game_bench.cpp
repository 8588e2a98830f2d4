// Targets, for the whole game in a 1280x720 window on software GL: a first picture within 0.5 s and the start-up
// sequence done within 2 s, at most 250 MB resident, and next to no CPU while minimised.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <optional>

#include "app/composition/game_host.h"
#include "app/startup/application_controller.h"
#include "base/files.h"
#include "bench/frame_probe.h"
#include "harness/test_files.h"
#include "platform/assets/bundle_format.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "playtest/driver/scripting.h"

namespace calverin {
namespace {

using GameClock = std::chrono::steady_clock;

double SecondsSince(GameClock::time_point begin) {
    return std::chrono::duration<double>(GameClock::now() - begin).count();
}

bool IsStartedUp(GameHost& game) {
    const ApplicationControllerState now = game.container().Shared<IApplicationController>().state();
    return now == ApplicationControllerState::Ready || now == ApplicationControllerState::Working;
}

/// The share of one core that the process takes over `seconds` of frames, with every thread counted.
double CpuShareWhile(Engine& engine, double seconds) {
    const double cpuBefore = ProcessCpuSeconds();
    const GameClock::time_point begin = GameClock::now();
    while (SecondsSince(begin) < seconds) {
        engine.Step();
    }
    return (ProcessCpuSeconds() - cpuBefore) / SecondsSince(begin);
}

/// A fresh save, from the making of the window to the end of start-up; then a few seconds on the screen that start-up
/// leads to, and a few minimised. Each iteration is one whole start.
void GameStartup(benchmark::State& state) {
    constexpr double kStartupLimitSeconds = 30;
    constexpr int kFramesAfterStartup = 300;
    constexpr double kMinimisedSeconds = 3;
    if (!RequireDisplay(state)) {
        return;
    }
    for (auto _ : state) {
        const TempFolder data;
        EngineOptions options;
        options.headless = false;
        options.title = "Calverin";
        options.width = 1280;
        options.height = 720;
        options.dataFolder = data.path();
        options.contentFolder = DefaultPackFolder();
        std::optional<double> firstPicture;
        std::unique_ptr<FrameProbe> probe;
        ResetPeakResident();
        const GameClock::time_point begin = GameClock::now();
        try {
            GameHost game(options, LaunchOptions{}, [&](Engine& engine) {
                probe = std::make_unique<FrameProbe>(engine);
                engine.AddHook(FramePhase::EndOfFrame, [&engine, &firstPicture, begin] {
                    if (!firstPicture && engine.host().isVisible() &&
                        engine.Get<RenderSystem>().device().drawCallCount() > 0) {
                        firstPicture = SecondsSince(begin);
                    }
                });
            });
            while (!IsStartedUp(game) && SecondsSince(begin) < kStartupLimitSeconds) {
                probe->Step();
            }
            if (!IsStartedUp(game)) {
                state.SkipWithError("start-up did not end within 30 s");
                return;
            }
            state.counters["startup_s"] = SecondsSince(begin);
            state.counters["first_picture_s"] = firstPicture.value_or(-1);

            probe->Clear();
            for (int i = 0; i < kFramesAfterStartup; ++i) {
                probe->Step();
            }
            probe->Report(state, "after_startup_");
            state.counters["resident_peak_mb"] = PeakResidentMegabytes();

            // Without a window manager a window cannot be minimised; hidden, it is paused the same way.
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            SDL_MinimizeWindow(window);
            game.engine().Step();
            SDL_Delay(100);
            game.engine().Step();
            const bool minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
            if (!minimised) {
                SDL_HideWindow(window);
                game.engine().Step();
            }
            state.counters["minimised_by_hiding"] = minimised ? 0 : 1;
            state.counters["cpu_minimised_percent"] = 100 * CpuShareWhile(game.engine(), kMinimisedSeconds);
        } catch (const HostError& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
}
BENCHMARK(GameStartup)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

constexpr const char* kLocations[] = {"0000_CalverinApartment", "0001_TockWorkshop", "0002_LanternSquare"};

int CountActiveObjects(const SceneObject& object) {
    int count = object.isActiveInHierarchy() ? 1 : 0;
    for (const Ref<SceneObject>& child : object.children()) {
        count += CountActiveObjects(*child);
    }
    return count;
}

/// A player in a quiet chapter, brought into the location by the play-test script tests/bench/location.lua, in a
/// 1280x720 window; then the frames there, after the bare fill of the same run. The argument picks the location.
void LocationFrameInWindow(benchmark::State& state) {
    constexpr int kReferenceFrames = 120;
    if (!RequireDisplay(state)) {
        return;
    }
    const std::string location = kLocations[state.range(0)];
    state.SetLabel(location);
    try {
        const double reference = MeasureBareFill(kReferenceFrames);
        playtest::Session session({.width = 1280, .height = 720, .windowed = true});
        playtest::RunScript(
            session, Concat("BenchLocation = \"", location, "\"\n", ReadFile(SourcePath("tests/bench/location.lua"))),
            "location.lua");
        FrameProbe probe(session.engine());
        for (auto _ : state) {
            state.SetIterationTime(probe.Step());
        }
        session.CheckErrors();
        int objects = 0;
        for (const Ref<SceneObject>& root : session.engine().scene().roots()) {
            objects += CountActiveObjects(*root);
        }
        probe.Report(state);
        state.counters["bare_fill_ms"] = 1000 * reference;
        state.counters["ratio"] = SpreadOf(probe.work()).mean / (1000 * reference);
        state.counters["draw_calls"] =
            static_cast<double>(session.engine().Get<RenderSystem>().device().drawCallCount());
        state.counters["objects"] = objects;
    } catch (const HostError& error) {
        state.SkipWithError(error.what());
    } catch (const std::exception& error) {
        state.SkipWithError(Concat("the game could not be brought into the location: ", error.what()).c_str());
    }
}
BENCHMARK(LocationFrameInWindow)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calverin
