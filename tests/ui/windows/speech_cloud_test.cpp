#include "ui/windows/location/speech_cloud.h"

#include <vector>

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

TEST(SpeechCloud, ACloudHeldDownOntoTheSpeakersHeadStandsBesideIt) {
    // A screen of 100 by 50, whose top the letterbox holds down; a head from 30 to 50 across, 30 to 45 up; the cloud is
    // 20 by 10 and would rise from the head's upper right.
    const Rect screen{0, 0, 100, 50};
    const Rect head{30, 30, 20, 15};
    const struct {
        Vec2 wanted;
        Rect bounds;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {{40, 38}, screen, {40, 38}, "room above: it stays where it would lie, over the head's top"},
        {{40, 45}, {0, 0, 100, 48}, {50, 38}, "held down: beside the head, on the side it grows to"},
        {{20, 45}, {0, 0, 100, 48}, {10, 38}, "growing left: on the left"},
        {{40, 45}, {0, 0, 65, 48}, {10, 38}, "no room on the right: on the left"},
        {{40, 45}, {15, 0, 50, 48}, {40, 38}, "room on neither side: held down"},
    };
    for (const auto& [wanted, bounds, expected, what] : cases) {
        EXPECT_EQ(FitSpeechCloudBesideHead({wanted.x, wanted.y, 20, 10}, bounds, {}, head), expected) << what;
    }
}

TEST(SpeechCloud, ACloudKeepsOffTheListenersFacesWhereItCan) {
    // A head from 30 to 50 across, 20 to 35 up; the cloud is 20 by 10 and would rise from the head's upper right, from
    // 45 to 65 across, or from 15 to 35 grown the other way.
    const Rect screen{0, 0, 100, 50};
    const Rect head{30, 20, 20, 15};
    const Rect right{55, 38, 10, 4};
    const Rect farRight{70, 38, 10, 4};
    const Rect halfLeft{20, 38, 20, 4};
    const Rect left{15, 38, 20, 4};
    const struct {
        Rect bounds;
        std::vector<Rect> faces;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {screen, {farRight}, {45, 35}, "no face under it: it stays on the side it grows to"},
        {screen, {right}, {15, 35}, "a face under it: it grows the other way"},
        {screen, {right, halfLeft}, {15, 35}, "faces on both sides: where it covers less of them"},
        {screen, {right, left}, {45, 35}, "as much on both sides: it stays"},
        {{0, 0, 100, 42}, {right}, {10, 32}, "held down by the bounds: beside the head on the other side"},
        {{0, 0, 100, 42}, {{50, 33, 10, 4}, {10, 33, 10, 4}}, {50, 32}, "held down, faces beside on both sides"},
        {{15, 0, 45, 30},
         {{52, 24, 6, 3}, {16, 24, 6, 3}, {23, 24, 6, 3}},
         {15, 20},
         "held onto the speaker's face on both sides: where it covers less of that"},
    };
    for (const auto& [bounds, faces, expected, what] : cases) {
        EXPECT_EQ(FitSpeechCloudBesideHead({45, 35, 20, 10}, bounds, {}, head, faces), expected) << what;
    }
}

TEST(SpeechCloud, ACloudBesideTheHeadOnlyTouchesIt) {
    // A head from 3.3 to 23.3 across, 20 to 35 up, and a listener's face to its right; the cloud is held down onto the
    // head, with its top at 42, or at 30 also onto the speaker's face, from the head's left or from its right, over
    // the listener. The sum that sets it beside the head on the left overshoots by a rounding for some widths, which
    // is no reason to jump to the right.
    const Rect head{3.3f, 20, 20, 15};
    const Rect listener{30, 28, 10, 6};
    for (const float top : {42.f, 30.f}) {
        for (int i = 0; i < 100; ++i) {
            const float width = 10 + 0.137f * static_cast<float>(i);
            for (const float x : {-5.f, 20.f}) {
                EXPECT_EQ(
                    FitSpeechCloudBesideHead({x, 35, width, 10}, {-30, 0, 100, top}, {}, head, std::span(&listener, 1)),
                    Vec2(head.x - width, top - 10))
                    << "a cloud " << width << " wide from " << x << ", its top at " << top;
            }
        }
    }
}

// The speaker stands at the right under the top bar's right-hand piece and speaks to the left, where two listen: the
// cloud over their faces is not traded for one that the right-hand piece holds down onto the speaker's own face.
TEST(SpeechCloud, KeepingOffTheListenersNeverPutsItOnTheSpeakersFace) {
    const Rect screen{0, 0, 100, 45};
    const std::vector<Rect> hud{{0, 37, 44, 8}, {69, 37, 31, 8}};
    const Rect head{68.5f, 25.6f, 9.2f, 10.3f};
    const Rect wanted{43.2f, 36.9f, 28.3f, 11.2f};
    const std::vector<Rect> faces{{37, 33.8f, 10, 3.3f}, {25, 33.8f, 9, 3.5f}};
    const Rect speakersFace{head.x, head.y, head.width, head.height / 2};
    const Vec2 without = FitSpeechCloudBesideHead(wanted, screen, hud, head);
    const Vec2 with = FitSpeechCloudBesideHead(wanted, screen, hud, head, faces);
    EXPECT_FALSE((Rect{without.x, without.y, wanted.width, wanted.height}.Overlaps(speakersFace)));
    EXPECT_FALSE((Rect{with.x, with.y, wanted.width, wanted.height}.Overlaps(speakersFace)))
        << "at " << with.x << ", " << with.y << "; without the listeners at " << without.x << ", " << without.y;
}

}  // namespace
}  // namespace calverin
