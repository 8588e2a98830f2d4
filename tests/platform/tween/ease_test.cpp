/*
 * Compares easing functions with values worked out from their formulas, then curves that use them
 * between keys. A curve finds the keys around a time, eases the fraction between them and blends
 * their values; malformed keys are refused while parsing.
 */
#include <gmock/gmock.h>

#include "base/exceptions.h"
#include "base/json.h"
#include "platform/tween/curve.h"

namespace platform {
namespace {

TEST(Eases, FollowTheirFormulas) {
    const struct {
        const char* name;
        float t;
        float expected;
    } cases[] = {
        {"Linear", 0.3f, 0.3f},
        {"InSine", 2 / 3.0f, 0.5f},
        {"OutQuad", 0.5f, 0.75f},
        {"InOutCubic", 0.25f, 0.0625f},
        {"InQuart", 0.5f, 0.0625f},
        {"InOutQuint", 0.75f, 0.984375f},
        {"OutExpo", 0.1f, 0.5f},
        {"InCirc", 0.6f, 0.2f},
        {"OutElastic", 0.15f, 1.353553f},
        {"OutBack", 0.5f, 1.087698f},
        {"OutBounce", 0.2f, 0.3025f},
        {"OutBounce", 1.5f / 2.75f, 0.75f},
        {"Step", 0.99f, 0},
    };
    // For example, InOutQuint at 0.75 is 1 - 0.5^5 / 2 = 0.984375.
    for (const auto& [name, t, expected] : cases) {
        EXPECT_NEAR(EvaluateEase(FindEase(name).value(), t), expected, 1e-5) << name;
    }
    EXPECT_EQ(FindEase("InOutBounce"), Ease::InOutBounce);
    EXPECT_EQ(FindEase("OutQuadratic"), std::nullopt);
}

TEST(Curves, EaseIntoEachKeyAndHoldBeyondTheEnds) {
    const Curve curve = Curve::Parse(Json::Parse(R"([[1, 10], [2, 20], [4, 0, "OutQuad"], [5, 7, "Step"]])"));
    // A key's ease shapes the stretch that leads to it: time 3 is halfway from 20 to 0, OutQuad
    // makes that 0.75, and 20 - 15 = 5.
    const std::pair<float, float> samples[] = {{0, 10}, {1.5f, 15}, {3, 5}, {4.9f, 0}, {5, 7}, {9, 7}};
    for (const auto& [time, expected] : samples) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
    }
    EXPECT_EQ(Curve::Parse(Json(3)).Evaluate(1), 3);
    // Keys must go forward in time.
    EXPECT_THROW(Curve::Parse(Json::Parse("[[1, 0], [0, 1]]")), FormatException);
    EXPECT_THROW(Curve::Parse(Json::Parse(R"([[0, 0, "Wobbly"]])")), FormatException);
}

}  // namespace
}  // namespace platform
