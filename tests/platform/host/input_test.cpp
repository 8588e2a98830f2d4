#include <fmt/format.h>

#include <limits>
#include <vector>

#include "harness/engine_fixture.h"

namespace platform {
namespace {

class RawInput : public EngineFixture {
protected:
    /// The pointer of the next frame, then each touch with its phase and movement.
    std::string NextFrameSeen() {
        Step();
        const char* state = input.wasPointerPressed()    ? "pressed"
                            : input.wasPointerReleased() ? "released"
                            : input.isPointerHeld()      ? "held"
                                                         : "free";
        std::string seen = fmt::format("{} {}", state, input.pointerPosition().x);
        for (const Touch& touch : input.touches()) {
            seen += fmt::format(" {}{}{}", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)], touch.delta.x);
        }
        return seen;
    }

    Input& input = engine().input();
};

TEST_F(RawInput, FastClicksAreSpreadOverFramesAndKeepTheirPlaces) {
    input.SendMouseDown({1, 0});
    input.SendMouseMove({2, 0});
    input.SendMouseUp({3, 0});
    input.SendMouseDown({4, 0});
    for (const char* expected : {"pressed 1", "released 3", "pressed 4", "held 4"}) {
        EXPECT_EQ(NextFrameSeen(), expected);
    }
}

TEST_F(RawInput, EachEventOfThePointerIsAStepOfItsFrameInOrder) {
    const auto nextSteps = [&] {
        Step();
        std::string seen;
        for (const PointerStep& step : input.pointerSteps()) {
            seen += fmt::format("{}{} ", "MPR"[step.kind], step.position.x);
        }
        return seen;
    };
    input.SendMouseMove({1, 0});
    input.SendMouseDown({2, 0});
    input.SendMouseMove({3, 0});
    input.SendMouseMove({4, 0});
    input.SendMouseUp({5, 0});
    for (const char* expected : {"M1 P2 ", "M3 M4 R5 ", ""}) {
        EXPECT_EQ(nextSteps(), expected);
    }
    input.SendTouch(7, TouchPhase::Began, {10, 0});
    input.SendTouch(7, TouchPhase::Moved, {12, 0});
    input.SendTouch(8, TouchPhase::Began, {50, 0});
    input.SendTouch(7, TouchPhase::Moved, {14, 0});
    for (const char* expected : {"P10 ", "M12 M14 "}) {
        EXPECT_EQ(nextSteps(), expected);
    }
    input.SendCancel();
    EXPECT_EQ(nextSteps(), "R14 ");
}

TEST_F(RawInput, OnlyTheFirstFingerIsThePointer) {
    input.SendTouch(7, TouchPhase::Began, {10, 0});
    input.SendTouch(8, TouchPhase::Began, {50, 0});
    input.SendTouch(8, TouchPhase::Moved, {55, 0});
    input.SendTouch(8, TouchPhase::Moved, {58, 0});
    EXPECT_EQ(NextFrameSeen(), "pressed 10 7B0 8B0");
    EXPECT_EQ(NextFrameSeen(), "held 10 7S0 8M8");
    input.SendTouch(7, TouchPhase::Ended, {12, 0});
    EXPECT_EQ(NextFrameSeen(), "released 12 7E2 8S0");
    input.SendTouch(7, TouchPhase::Began, {20, 0});
    EXPECT_EQ(NextFrameSeen(), "free 12 8S0 7B0");
    input.SendCancel();
    EXPECT_EQ(NextFrameSeen(), "free 12 8C0 7C0");
    EXPECT_EQ(NextFrameSeen(), "free 12");
}

// The mouse and a finger at once, as on a laptop with a touch screen: whichever went down first is the pointer, and
// the other neither takes it nor keeps it held.
TEST_F(RawInput, TheMouseAndAFingerAtOnceLeaveThePointerToTheFirst) {
    input.SendMouseDown({1, 0});
    EXPECT_EQ(NextFrameSeen(), "pressed 1");
    input.SendTouch(7, TouchPhase::Began, {5, 0});
    EXPECT_EQ(NextFrameSeen(), "held 1 7B0");
    input.SendMouseMove({2, 0});
    EXPECT_EQ(NextFrameSeen(), "held 2 7S0");
    input.SendMouseUp({3, 0});
    EXPECT_EQ(NextFrameSeen(), "released 3 7S0");
    input.SendMouseMove({4, 0});
    EXPECT_EQ(NextFrameSeen(), "free 4 7S0");
    input.SendTouch(7, TouchPhase::Ended, {6, 0});
    EXPECT_EQ(NextFrameSeen(), "free 4 7E1");
    input.SendMouseMove({8, 0});
    EXPECT_EQ(NextFrameSeen(), "free 8");

    input.SendTouch(9, TouchPhase::Began, {10, 0});
    EXPECT_EQ(NextFrameSeen(), "pressed 10 9B0");
    input.SendMouseDown({20, 0});
    input.SendMouseUp({21, 0});
    EXPECT_EQ(NextFrameSeen(), "held 10 9S0");
    input.SendTouch(9, TouchPhase::Ended, {11, 0});
    EXPECT_EQ(NextFrameSeen(), "released 11 9E1");
    EXPECT_EQ(NextFrameSeen(), "free 11");
}

TEST_F(RawInput, TheWheelIsAPinchForOneFrame) {
    input.SendWheel(1);
    input.SendWheel(1);
    Step();
    EXPECT_FLOAT_EQ(input.wheelPinch(), 1.21f);
    Step();
    EXPECT_EQ(input.wheelPinch(), 1);
}

// What a wheel's driver hands over in one frame, as it stands: a frame counts at most 100 notches either way, and a
// step that is no number is dropped, so that the pinch stays a ratio that a camera can use.
TEST_F(RawInput, TheWheelTakesAnyStepsOfAFrameAsAFiniteCountOfNotches) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kLargest = std::numeric_limits<float>::max();
    const struct {
        std::vector<float> sent;
        float wheel;
        float pinch;
    } rows[] = {
        {{}, 0, 1},
        {{0}, 0, 1},
        {{0.25f}, 0.25f, 1.0241137f},
        {{0.5f}, 0.5f, 1.0488088f},
        {{-1}, -1, 0.9090909f},
        {{1, 1}, 2, 1.21f},
        {{1, -1}, 0, 1},
        {{100}, 100, 13780.612f},
        {{1e6f}, 100, 13780.612f},
        {{-1e6f}, -100, 7.2565716e-5f},
        {{1e30f}, 100, 13780.612f},
        {{kLargest, kLargest}, 100, 13780.612f},
        {{-kLargest, -kLargest}, -100, 7.2565716e-5f},
        {{kNaN}, 0, 1},
        {{kInfinity}, 0, 1},
        {{-kInfinity}, 0, 1},
        {{1, kNaN, 1}, 2, 1.21f},
    };
    for (const auto& row : rows) {
        for (const float notches : row.sent) {
            input.SendWheel(notches);
        }
        Step();
        const std::string what = ::testing::PrintToString(row.sent);
        EXPECT_FLOAT_EQ(input.wheel(), row.wheel) << what;
        // 1.1 is not exact in a float, and a hundred powers of it draw away from the decimal figure.
        EXPECT_NEAR(input.wheelPinch(), row.pinch, row.pinch * 1e-5f) << what;
    }
}

}  // namespace
}  // namespace platform
