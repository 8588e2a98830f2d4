// Targets, on a full 12x9 board in cascade: at most 2 ms a frame outside GL at the 99th percentile, at most 30 draw
// calls, and headless play at least 50 times faster than real time. In a 1280x720 window: a whole frame within 3 times
// the bare fill of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "base/files.h"
#include "bench/frame_probe.h"
#include "game_harness/board_bot.h"
#include "game_harness/board_scene_fixture.h"
#include "harness/test_files.h"
#include "platform/render/clip_area.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"

namespace calverin {
namespace {

/// Every cell a crystal, and three colours in the refill, so that nearly every fall makes another match.
std::string CascadingLevelText() {
    std::string text = "moves 99 / colors 34 33 33 0 0 0";
    for (int row = 0; row < 9; ++row) {
        text += " / . . . . . . . . . . . .";
    }
    return text;
}

EngineOptions BoardScreen(bool windowed) {
    EngineOptions options;
    options.headless = !windowed;
    options.title = "Board";
    options.width = 1280;
    options.height = 720;
    return options;
}

/// The board played on and on by the bot, a pointer event a frame, as a player's hand would.
class CascadingBoard final : public BoardSceneFixture {
public:
    explicit CascadingBoard(bool windowed, std::string level = CascadingLevelText())
        : BoardSceneFixture(BoardScreen(windowed)),
          _level(std::move(level)),
          _bot(contexts, gameView(),
               {[this](Vec2 at) { Queue(at, at, 0); }, [this](Vec2 from, Vec2 to) { Queue(from, to, 4); }}) {
        Play(_level);
    }

    void TestBody() override {}

    using BoardSceneFixture::engine;

    /// Before a frame: the next pointer event, or a move once the board waits for one.
    void Feed() {
        if (_gestures.empty() && IsBoardWaitingForMove(contexts)) {
            _bot.PlayBestMove();
        }
        if (!_gestures.empty()) {
            _gestures.front()();
            _gestures.pop_front();
        }
    }

    /// Whether the moves have run out, or the level has ended otherwise; `Restart` then plays it again.
    bool isOver() const { return events.finish || !events.offers.empty(); }
    void Restart() {
        _gestures.clear();
        Play(_level);
    }

    bool isMoving() const { return !contexts.game.isFieldIdle() || contexts.view.isFieldViewActive(); }

private:
    void Queue(Vec2 from, Vec2 to, int moves) {
        Input& input = engine().input();
        _gestures.emplace_back([&input, from] { input.SendMouseDown(from); });
        for (int i = 1; i <= moves; ++i) {
            const Vec2 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
            _gestures.emplace_back([&input, at] { input.SendMouseMove(at); });
        }
        _gestures.emplace_back([&input, to] { input.SendMouseUp(to); });
    }

    std::string _level;
    BoardBot _bot;
    std::deque<std::function<void()>> _gestures;
};

using Seconds = std::chrono::duration<double>;
using BenchClock = std::chrono::steady_clock;

/// Headless, as tests and tuning play: a frame is `Step`, and what it would draw is composed beside it. GL is used only
/// for a picture every second, to count its draw calls, outside the timing.
void BoardCascade(benchmark::State& state) {
    CascadingBoard board(false);
    RenderSystem& rendering = board.engine().Get<RenderSystem>();
    std::vector<double> outsideGl;
    double stepSeconds = 0;
    std::size_t drawCalls = 0;
    std::size_t pictures = 0;
    std::size_t maxDrawCalls = 0;
    int movingFrames = 0;
    for (auto _ : state) {
        board.Feed();
        const BenchClock::time_point begin = BenchClock::now();
        board.engine().Step();
        const BenchClock::time_point stepped = BenchClock::now();
        benchmark::DoNotOptimize(rendering.Compose());
        const BenchClock::time_point composed = BenchClock::now();
        stepSeconds += Seconds(stepped - begin).count();
        outsideGl.push_back(Seconds(composed - begin).count());
        movingFrames += board.isMoving() ? 1 : 0;
        if (outsideGl.size() % 60 == 0 || board.isOver()) {
            state.PauseTiming();
            rendering.TakePicture();
            const std::size_t calls = rendering.device().drawCallCount();
            drawCalls += calls;
            maxDrawCalls = std::max(maxDrawCalls, calls);
            ++pictures;
            if (board.isOver()) {
                board.Restart();
            }
            state.ResumeTiming();
        }
    }
    const Spread spread = SpreadOf(outsideGl);
    const double frames = static_cast<double>(outsideGl.size());
    state.counters["outside_gl_ms"] = spread.mean;
    state.counters["outside_gl_p99_ms"] = spread.p99;
    state.counters["draw_calls"] = pictures ? static_cast<double>(drawCalls) / static_cast<double>(pictures) : 0;
    state.counters["draw_calls_max"] = static_cast<double>(maxDrawCalls);
    state.counters["headless_speed"] = stepSeconds > 0 ? frames / 60 / stepSeconds : 0;
    state.counters["moving_share"] = frames > 0 ? movingFrames / frames : 0;
}
BENCHMARK(BoardCascade)->Unit(benchmark::kMillisecond);

/// What confining the elements to the cells costs: each frame of the board in play is composed twice, once with its
/// clip areas and once without, in turns of order, each time after a change of the hierarchy, as in a cascade. The
/// times are those of the frame, `Step` and one composition; `clip_ratio` is the first over the second. Argument 0
/// is the full board of `BoardCascade`, 1 the irregular board of level 1, whose cells take several pieces.
void BoardClip(benchmark::State& state) {
    CascadingBoard board(false,
                         state.range(0) == 0 ? CascadingLevelText() : ReadFile(SourcePath("content/levels/001.level")));
    RenderSystem& rendering = board.engine().Get<RenderSystem>();
    std::vector<Ref<ClipArea>> areas;
    for (const Ref<SceneObject>& root : board.engine().scene().roots()) {
        for (const Ref<ClipArea>& area : root->GetComponentsInChildren<ClipArea>(Inactive::Include)) {
            areas.push_back(area);
        }
    }
    if (areas.empty()) {
        state.SkipWithError("the board has no clip area");
        return;
    }
    const Ref<SceneObject> marker = board.engine().scene().Create("HierarchyMarker");
    const auto compose = [&](bool clipped) {
        for (const Ref<ClipArea>& area : areas) {
            area->setEnabled(clipped);
        }
        marker->SetActive(!marker->isActiveSelf());
        const BenchClock::time_point begin = BenchClock::now();
        benchmark::DoNotOptimize(rendering.Compose());
        return Seconds(BenchClock::now() - begin).count();
    };
    double stepSeconds = 0;
    double clippedSeconds = 0;
    double unclippedSeconds = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        board.Feed();
        const BenchClock::time_point begin = BenchClock::now();
        board.engine().Step();
        stepSeconds += Seconds(BenchClock::now() - begin).count();
        if (frames % 2 == 0) {
            clippedSeconds += compose(true);
            unclippedSeconds += compose(false);
        } else {
            unclippedSeconds += compose(false);
            clippedSeconds += compose(true);
        }
        ++frames;
        if (board.isOver()) {
            state.PauseTiming();
            board.Restart();
            state.ResumeTiming();
        }
    }
    for (const Ref<ClipArea>& area : areas) {
        area->setEnabled(true);
    }
    const double perFrame = frames > 0 ? 1000.0 / static_cast<double>(frames) : 0;
    state.counters["clipped_ms"] = (stepSeconds + clippedSeconds) * perFrame;
    state.counters["unclipped_ms"] = (stepSeconds + unclippedSeconds) * perFrame;
    state.counters["clip_ratio"] =
        stepSeconds + unclippedSeconds > 0 ? (stepSeconds + clippedSeconds) / (stepSeconds + unclippedSeconds) : 0;
}
BENCHMARK(BoardClip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// In a 1280x720 window, paced as the game is: first the bare fill, then the board; the time is that of the frames'
/// work, without the wait for their turn.
void BoardFrameInWindow(benchmark::State& state) {
    if (!RequireDisplay(state)) {
        return;
    }
    try {
        const double reference = MeasureBareFill(120);
        CascadingBoard board(true);
        FrameProbe probe(board.engine());
        std::size_t maxDrawCalls = 0;
        for (auto _ : state) {
            board.Feed();
            state.SetIterationTime(probe.Step());
            maxDrawCalls = std::max(maxDrawCalls, board.engine().Get<RenderSystem>().device().drawCallCount());
            if (board.isOver()) {
                board.Restart();
            }
        }
        probe.Report(state);
        state.counters["bare_fill_ms"] = 1000 * reference;
        state.counters["ratio"] = SpreadOf(probe.work()).mean / (1000 * reference);
        state.counters["draw_calls_max"] = static_cast<double>(maxDrawCalls);
    } catch (const HostError& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BoardFrameInWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calverin
