#include <gtest/gtest.h>

#include <limits>

#include "platform/tween/playhead.h"

namespace platform {
namespace {

/// The sweeps of one step, and no more than `most`, which a playhead that never stops would exceed.
int CountSweeps(Playhead& playhead, float seconds, int most = 100000) {
    playhead.Advance(seconds);
    int count = 0;
    while (count < most && playhead.NextSweep()) {
        ++count;
    }
    return count;
}

TEST(Playheads, AStepSweepsEachRoundOfALoopButEndsWhateverTheLoopOrTheStep) {
    Playhead loop(0.5f, true);
    EXPECT_EQ(CountSweeps(loop, 1.75f), 4);
    EXPECT_FLOAT_EQ(loop.time(), 0.25f);

    const struct {
        float length;
        float seconds;
    } damaged[] = {
        {1e-30f, 1 / 60.f}, {1e-5f, 1 / 60.f}, {2e-5f, 7}, {1, 1e30f}, {1, std::numeric_limits<float>::infinity()},
    };
    for (const auto& [length, seconds] : damaged) {
        Playhead playhead(length, true);
        EXPECT_LE(CountSweeps(playhead, seconds), Playhead::kMostRounds + 1) << length << " s by " << seconds << " s";
        EXPECT_GE(playhead.time(), 0);
        EXPECT_LE(playhead.time(), length);
    }
}

}  // namespace
}  // namespace platform
