/*
 * Steps the engine frame by frame and checks in which order hooks, probe callbacks and completions
 * come, and how the clock moves. The tests share the fixture's trail: callbacks add names to it,
 * and `Take` returns the text so far and empties it, so a test can drop what its setup wrote.
 * Further tests end the engine by a restart or by SIGTERM, and the stuck runs die in a process of
 * their own.
 */
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/test_files.h"
#include "platform/host/completion_queue.h"
#include "platform/scene/probe.h"

namespace platform {
namespace {

using Frames = ProbeFixture;

TEST_F(Frames, PhasesRunInOrderAndHeadlessNothingIsDrawn) {
    // Listed in the reverse of the order in which they must run, so the order of adding cannot
    // produce the expected trail by itself.
    const std::pair<FramePhase, const char*> hooks[] = {
        {FramePhase::EndOfFrame, "end"}, {FramePhase::Draw, "draw"},           {FramePhase::Layout, "layout"},
        {FramePhase::Meshes, "meshes"},  {FramePhase::Followers, "followers"}, {FramePhase::Animation, "animation"},
        {FramePhase::Tweens, "tweens"},  {FramePhase::Routines, "routines"},   {FramePhase::Input, "input"},
    };
    for (const auto& hook : hooks) {
        engine().AddHook(hook.first, [this, name = hook.second] { trail.Add(name); });
    }
    // Destroyed before its first frame, the probe still gets its start, update and late calls;
    // disable and destroy follow the end of that frame.
    AddProbe("a")->object().Destroy();
    engine().completions().Post([&] { trail.Add("completion"); });
    trail.Take();
    Step();
    EXPECT_EQ(trail.Take(),
              "input completion a.start a.update routines tweens animation a.late followers meshes layout end "
              "a.disable a.destroy");
    EXPECT_FALSE(engine().host().hasGraphics());
}

TEST_F(Frames, HeadlessTimeMovesWithTheFramesAndTheWallClockCanJump) {
    Clock& clock = engine().time();
    clock.setTimeScale(0.5f);
    Step(120);
    EXPECT_EQ(clock.frameCount(), 120);
    // 120 frames are 2 s at 60 frames a second, which at half the time scale make 1 s of game
    // time. The wall clock ignores the scale and gains the full 2000 ms.
    EXPECT_NEAR(clock.time(), 1, 1e-9);
    EXPECT_EQ(clock.unixMilliseconds(), Clock::kSimulatedEpoch + 2000);
    clock.setUnixMilliseconds(5000);
    Step(60);
    EXPECT_EQ(clock.unixMilliseconds(), 6000);
    // 180 frames at 1/60 s: setting the wall clock leaves the real time since the start alone.
    EXPECT_NEAR(clock.realtimeSinceStartup(), 3, 1e-9);
}

TEST_F(Frames, HeadlessCompletionsComeInOrderInTheNextFrameHoweverSlowTheWork) {
    CompletionQueue& queue = engine().completions();
    // Sleeps longer than a headless frame takes, so "failed" can come in the next frame only if
    // `Step` waits for the work.
    const auto slowFailure = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        throw IoException("full");
    };
    queue.RunInBackground(slowFailure, [&](std::exception_ptr failure) { trail.Add(failure ? "failed" : "done"); });
    queue.Post([&] {
        // Posted while completions are running, so it has to wait for the following frame. The
        // exception thrown after it neither takes it back nor keeps "posted" from running.
        queue.Post([&] { trail.Add("nested"); });
        throw Exception("clumsy");
    });
    queue.Post([&] { trail.Add("posted"); });
    Step();
    EXPECT_EQ(trail.Take(), "failed posted");
    Step();
    EXPECT_EQ(trail.Take(), "nested");
    ExpectError("clumsy");
}

TEST_F(Frames, TheEndOfTheEngineFinishesWorkButCallsNoCompletion) {
    bool written = false;
    engine().completions().RunInBackground([&] { written = true; }, [&](auto) { trail.Add("completion"); });
    RestartEngine();
    EXPECT_TRUE(written);
    EXPECT_EQ(trail.Take(), "");
}

TEST_F(Frames, SigtermEndsTheLoopInOrder) {
    // Raised in the middle of a frame: `a.late` in the trail shows that the frame is finished
    // before the loop ends.
    AddProbe("a")->reactions["update"] = [] { std::raise(SIGTERM); };
    engine().AddShutdownHook([&] { trail.Add("flush"); });
    trail.Take();
    engine().Run();
    engine().Shutdown();
    EXPECT_EQ(trail.Take(), "a.start a.update a.late a.blur a.pause flush");
}

// An end that cannot come in order, since a frame or the background work waits for something that never comes, still
// comes: by the signal, as without the game.
TEST_F(Frames, SigtermEndsAStuckRunByTheSignalItself) {
    const auto forever = [] {
        while (true) {
            std::this_thread::sleep_for(std::chrono::hours(1));
        }
    };
    // The first blocks the frame itself; the second lets the frame go on, but leaves background
    // work that the end would wait for.
    const std::pair<const char*, std::function<void()>> stuck[] = {
        {"in a frame", [&] { std::raise(SIGTERM), forever(); }},
        {"in the background work",
         [&] {
             engine().completions().RunInBackground(forever, [](auto) {});
             std::raise(SIGTERM);
         }},
    };
    for (const auto& [where, reaction] : stuck) {
        const auto run = [&, &reaction = reaction] {
            AddProbe("a")->reactions["update"] = reaction;
            engine().Run();
        };
        // Should the end not come, the alarm's signal fails the test.
        EXPECT_EXIT(WithinPatience(run, std::chrono::seconds(30)), testing::KilledBySignal(SIGTERM), "") << where;
    }
}

TEST_F(Frames, ARuntimeIsInstalledOnce) {
    EXPECT_THROW(engine().Get<Trail>(), InvalidOperationException);
    Trail& installed = engine().Install<Trail>();
    EXPECT_EQ(&engine().Get<Trail>(), &installed);
    EXPECT_THROW(engine().Install<Trail>(), InvalidOperationException);
    // The new engine starts without what was installed in the old one, and `Find` answers that
    // with an empty result where `Get` throws.
    RestartEngine();
    EXPECT_FALSE(engine().Find<Trail>());
}

}  // namespace
}  // namespace platform
