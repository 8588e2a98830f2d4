#include "ui/windows/location/speech_cloud.h"

namespace calverin {
namespace {

TEST(SpeechCloud, ACloudStaysOnTheScreenAndLeavesTheHudByTheShortestWay) {
    // A screen of 100 by 50 with a counter in its upper right corner; the cloud is 20 by 10.
    const Rect screen{0, 0, 100, 50};
    const Rect counter{80, 40, 20, 10};
    const struct {
        Vec2 wanted;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {{10, 10}, {10, 10}, "clear of everything"},      {{95, 5}, {80, 5}, "past the right edge"},
        {{-5, -3}, {0, 0}, "past the lower left corner"}, {{70, 35}, {70, 30}, "below is shorter"},
        {{62, 40}, {60, 40}, "to the left is shorter"},   {{65, 35}, {65, 30}, "a tie goes down"},
    };
    for (const auto& [wanted, expected, what] : cases) {
        const Vec2 placed = FitSpeechCloud({wanted.x, wanted.y, 20, 10}, screen, std::span(&counter, 1));
        EXPECT_EQ(placed, expected) << what;
    }
}

}  // namespace
}  // namespace calverin
