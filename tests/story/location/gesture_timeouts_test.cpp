#include <gtest/gtest.h>

#include "story/location/life/life_simulation_task.h"

namespace calverin {
namespace {

constexpr std::int64_t kPeriod = 30'000;
constexpr std::int64_t kDay = 24 * 3'600'000;

// A gesture rests 30 s after it was played by the clock, as every wait by the clock does: a clock set back begins the
// rest anew rather than keeping the gesture from the character until the clock has caught up a day or a year later.
TEST(GestureTimeouts, AGestureRestsItsPeriodThroughAClockSetBack) {
    const std::int64_t played = 1'709'553'600'000;
    AnimationTimeouts timeouts = {{"Yawn", played + kPeriod}};
    ForgetEndedTimeouts(timeouts, played + kPeriod - 1, kPeriod);
    EXPECT_TRUE(timeouts.contains("Yawn")) << "on a clock that is right, before its moment";
    ForgetEndedTimeouts(timeouts, played + kPeriod, kPeriod);
    EXPECT_FALSE(timeouts.contains("Yawn")) << "on a clock that is right, at its moment";

    for (const std::int64_t back : {kDay, 365 * kDay}) {
        timeouts = {{"Yawn", played + kPeriod}};
        const std::int64_t now = played + 10'000 - back;
        ForgetEndedTimeouts(timeouts, now, kPeriod);
        EXPECT_TRUE(timeouts.contains("Yawn")) << "just after a clock set back by " << back / kDay << " days";
        ForgetEndedTimeouts(timeouts, now + kPeriod - 1, kPeriod);
        EXPECT_TRUE(timeouts.contains("Yawn")) << "before a period, set back by " << back / kDay << " days";
        ForgetEndedTimeouts(timeouts, now + kPeriod, kPeriod);
        EXPECT_FALSE(timeouts.contains("Yawn")) << "a period after a clock set back by " << back / kDay << " days";
    }
}

}  // namespace
}  // namespace calverin
