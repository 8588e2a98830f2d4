// Work that a frame does for what runs beside the scene: the transfers that the web client moves on, and the picture
// that a playing video puts up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "base/format.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/host/engine.h"
#include "platform/net/download_group.h"
#include "platform/net/web_client.h"
#include "platform/net/web_request.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

EngineOptions HeadlessOptions(const TempFolder& data) {
    EngineOptions options;
    options.width = 1280;
    options.height = 720;
    options.dataFolder = data.path();
    return options;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Bundles of 4 MB from a local server that sends each at 16 kB/s, as a slow connection brings a chapter, and a
/// headless engine whose web client runs as the game in its window runs it, where a frame does not wait for the
/// answers.
struct TricklingBundles {
    static constexpr std::size_t kBundleBytes = 4 << 20;

    explicit TricklingBundles(int bundles) : server(Serve(served, bundles)), engine(HeadlessOptions(data)) {
        server.SetFault("Bundles/", HttpServer::Fault::Trickle);
        server.SetPace("Bundles/", {.shape = HttpServer::Pace::Shape::Sized, .stretches = {{16'000, 0}}});
        client.setWaitsForAnswers(false);
        client.setStallTimeout(10min);
    }

    std::string Url(int i) const { return Concat(server.url(), "Bundles/", i, ".bundle"); }

    /// Each iteration is one frame at 60 frames a second, with `afterUpdate` run after its `Update`; only the `Update`
    /// is timed, and the server is told the time between frames. Sets the counter `update_ms`.
    void RunFrames(benchmark::State& state, const std::function<void()>& afterUpdate = {}) {
        const Clock::time_point start = Clock::now();
        Clock::time_point nextFrame = start;
        double updateMilliseconds = 0;
        for (auto _ : state) {
            nextFrame += std::chrono::microseconds(16'667);
            std::this_thread::sleep_until(nextFrame);
            server.SetClock(Milliseconds(Clock::now() - start) / 1000);
            const Clock::time_point before = Clock::now();
            client.Update();
            const Clock::duration spent = Clock::now() - before;
            state.SetIterationTime(std::chrono::duration<double>(spent).count());
            updateMilliseconds += Milliseconds(spent);
            if (afterUpdate) {
                afterUpdate();
            }
        }
        state.counters["update_ms"] = updateMilliseconds / static_cast<double>(state.iterations());
    }

    TempFolder served;
    HttpServer server;
    TempFolder data;
    Engine engine;
    WebClient& client = engine.Get<WebClient>();

private:
    static std::filesystem::path Serve(const TempFolder& folder, int bundles) {
        std::filesystem::create_directories(folder.path() / "Bundles");
        for (int i = 0; i < bundles; ++i) {
            WriteFile(folder.path() / Concat("Bundles/", i, ".bundle"),
                      std::string(kBundleBytes, static_cast<char>('a' + i)));
        }
        return folder.path();
    }
};

/// Eight bundles at once, trickling: the web client's `Update`, as a frame calls it with nothing waiting for the
/// answers; a request that ends is sent again.
void WebClientUpdateWhileTrickling(benchmark::State& state) {
    constexpr int kTransfers = 8;
    TricklingBundles bundles(kTransfers);
    std::vector<Ref<WebRequest>> requests;
    const auto Send = [&](int i) {
        Ref<WebRequest> request = WebRequest::Get(bundles.Url(i));
        request->Send();
        return request;
    };
    for (int i = 0; i < kTransfers; ++i) {
        requests.push_back(Send(i));
    }

    bundles.RunFrames(state, [&] {
        for (int i = 0; i < kTransfers; ++i) {
            if (requests[static_cast<std::size_t>(i)]->isDone()) {
                requests[static_cast<std::size_t>(i)] = Send(i);
            }
        }
    });
    float progress = 0;
    for (const Ref<WebRequest>& request : requests) {
        progress += request->progress();
        request->Abort();
    }
    bundles.client.Update();
    // That the transfers moved while they were timed.
    state.counters["mean_progress"] = progress / kTransfers;
}
// Three seconds of frames, so that a look that the client takes once a second falls in each run.
BENCHMARK(WebClientUpdateWhileTrickling)->Iterations(180)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Tells the group of a download that a later step will likely ask for, where the group can be told so; a group that
/// cannot counts it as expected, which it judges alike.
template <typename Group>
void ForeseeOrExpect(Group& group, const std::string& url, std::uint64_t bytes) {
    if constexpr (requires { group.Foresee(url, bytes); }) {
        group.Foresee(url, bytes);
    } else {
        group.Expect(url, bytes);
    }
}

/// The start's downloads on a slow connection: six trickling bundles, all of them requests of one group, which also
/// expects those six and two more that are still to come, and foresees four of a later step, as the intro's step
/// leaves the start's group. The web client's `Update`, as a frame calls it with nothing waiting for the answers,
/// judges the group each frame.
void WebClientUpdateInAStartGroup(benchmark::State& state) {
    constexpr int kTransfers = 6;
    constexpr int kExpectedLater = 2;
    constexpr int kForeseen = 4;
    constexpr std::size_t kBundleBytes = TricklingBundles::kBundleBytes;
    TricklingBundles bundles(kTransfers);
    WebClient& client = bundles.client;
    const auto group = Make<DownloadGroup>();
    client.setGroup(group);
    // Well within what ten minutes at the group's rate bring, so that no judging fails it.
    for (int i = 0; i < kTransfers + kExpectedLater; ++i) {
        group->Expect(bundles.Url(i), kBundleBytes);
    }
    for (int i = 0; i < kForeseen; ++i) {
        ForeseeOrExpect(*group, bundles.Url(kTransfers + kExpectedLater + i), kBundleBytes);
    }
    std::vector<Ref<WebRequest>> requests;
    for (int i = 0; i < kTransfers; ++i) {
        requests.push_back(WebRequest::Get(bundles.Url(i)));
        requests.back()->Send();
    }

    bundles.RunFrames(state);
    float progress = 0;
    int ended = 0;
    for (const Ref<WebRequest>& request : requests) {
        progress += request->progress();
        ended += request->isDone() ? 1 : 0;
        request->Abort();
    }
    client.Update();
    client.setGroup(nullptr);
    // That the transfers moved while they were timed, and that none of them ended, as too slow or otherwise.
    state.counters["mean_progress"] = progress / kTransfers;
    state.counters["ended"] = ended;
}
// Three seconds of frames, as `WebClientUpdateWhileTrickling`.
BENCHMARK(WebClientUpdateInAStartGroup)->Iterations(180)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A playing video's next picture, 854x480, into the texture that holds the one before, through the render device:
/// each iteration produces the picture as the video's texture does and uploads it.
void VideoPictureUpload(benchmark::State& state) {
    TempFolder data;
    Engine engine(HeadlessOptions(data));
    RenderDevice& device = engine.Get<RenderSystem>().device();
    const PixelSize size{854, 480};
    const Bitmap frames[] = {Bitmap(size, {30, 60, 90, 255}), Bitmap(size, {200, 120, 40, 255})};
    std::size_t shown = 0;
    const auto picture = Make<Texture>(size, [&] { return frames[shown]; });
    device.Upload(picture);
    for (auto _ : state) {
        shown = 1 - shown;
        picture->Invalidate();
        const Clock::time_point before = Clock::now();
        device.Upload(picture);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - before).count());
    }
    state.counters["uploaded"] = device.IsResident(*picture) ? 1 : 0;
}
BENCHMARK(VideoPictureUpload)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
