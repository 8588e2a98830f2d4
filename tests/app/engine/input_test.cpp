/*
 * Drives the input controller with simulated mouse, touch and focus events and checks the clicks,
 * drags and pinches it reports. The fixture sets up a camera, an input view and a location that
 * blocks nothing, and collects the clicks. Further tests cover the owners who switch input off,
 * the user activity controller, and a probe that reports held presses over colliders.
 */
#include "app/activity/user_activity_controller.h"
#include "app/input/input_controller.h"
#include "app/input/input_manager.h"
#include "game_harness/managers_fixture.h"
#include "platform/render/camera.h"
#include "platform/scene/collider.h"
#include "presentation/views/input_view.h"

namespace calverin {
namespace {

struct OpenLocation final : ILocationCameraProvider, IInputBlocker {
    Ref<Camera> FindLocationCamera() const override { return Engine::Current().scene().FindComponent<Camera>(); }
    // No position is blocked, so a missing click in these tests has another cause.
    bool CheckBlockPosition(const Vec3&) const override { return false; }
};

class LocationInput : public ManagersFixture {
protected:
    LocationInput() {
        scene().Create("Camera")->AddComponent<Camera>();
        // The same object serves as camera provider and as blocker. It is passed by reference, so
        // the fixture holds it in a member to keep it alive.
        input.Setup(scene().Create("Input")->AddComponent<InputView>(), *location, *location);
        input.onMouseClick.Add([this](const MouseButtonAction& click) { clicks.push_back(click); });
    }

    Ref<OpenLocation> location = Make<OpenLocation>();
    IInputController& input = Get<IInputController>();
    std::vector<MouseButtonAction> clicks;
};

TEST_F(LocationInput, AReleaseWithinTwentyPixelsClicksTheViewsUnderIt) {
    const Ref<View> lamp = scene().Create("Lamp")->AddComponent<View>();
    lamp->object().AddComponent<BoxCollider2D>();
    // Moves 20.5 pixels, just over the limit, and gives no click. The next drag moves exactly 20,
    // which still counts as one.
    Drag({940, 540}, {960.5f, 540});
    EXPECT_TRUE(clicks.empty());
    Drag({940, 540}, {960, 540});
    ASSERT_EQ(clicks.size(), 1U);
    // The second drag ends at the lamp, so the click must name that view and no other.
    EXPECT_EQ(clicks[0].viewsUnderMouse, std::vector<Ref<IView>>{lamp});
}

TEST_F(LocationInput, ReturnsWhenTheLastOwnerHasReleasedAllItsBlocks) {
    int changes = 0;
    input.AddInteractionChangeHandler([&] { ++changes; });
    // Blocks are counted for each owner. "a" blocks twice and so has to release twice, and a
    // release by "stranger", who holds none, takes nothing away.
    input.DisableInteraction("a", "");
    input.DisableInteraction("a", "");
    input.EnableInteraction("stranger", "");
    input.EnableInteraction("a", "");
    Click({100, 100});
    EXPECT_TRUE(clicks.empty());
    // Blocking the interaction leaves the event input on. The two switches are separate, as the
    // second half shows the other way round.
    EXPECT_TRUE(input.isEventInputEnabled());

    input.EnableInteraction("a", "");
    input.DisableEventInputInteraction("a", "");
    Click({100, 100});
    EXPECT_EQ(clicks.size(), 1U);
    // One change when the first block comes and one when the last goes; the calls between them
    // report nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(input.isEventInputEnabled());
}

TEST_F(LocationInput, AnAlertThatHoldsTheUIOpenTakesTapsWhileItsInputIsOff) {
    input.DisableEventInputInteraction("task", "");
    input.HoldEventInputOpen("alert", "");
    // A block that arrives during the hold has no effect yet either, so the order of hold and
    // block does not matter.
    input.DisableEventInputInteraction("another task", "");
    EXPECT_TRUE(input.isEventInputEnabled());
    input.ReleaseEventInputOpen("stranger", "");
    EXPECT_TRUE(input.isEventInputEnabled());
    // The blocks were kept beneath the hold, so they take effect as soon as its owner lets go.
    input.ReleaseEventInputOpen("alert", "");
    EXPECT_FALSE(input.isEventInputEnabled());
    input.HoldEventInputOpen("alert", "");
    // This time both blocks are released during the hold, so its end leaves the input on.
    input.EnableEventInputInteraction("task", "");
    input.EnableEventInputInteraction("another task", "");
    input.ReleaseEventInputOpen("alert", "");
    EXPECT_TRUE(input.isEventInputEnabled()) << "nobody holds it off";
}

TEST_F(LocationInput, AFingerThatPinchedDoesNotDrag) {
    float pinch = 0;
    int drags = 0;
    input.onPinch.Add([&](float ratio) { pinch = ratio; });
    input.onPointerDrag.Add([&] { ++drags; });
    // The fingers start 100 pixels apart and end up 150 apart, hence the ratio of 1.5. The second
    // then lifts, and the first moves on by 50 pixels, which must not turn into a drag.
    for (const Touch& touch : {Touch{1, TouchPhase::Began, {100, 100}}, Touch{2, TouchPhase::Began, {200, 100}},
                               Touch{2, TouchPhase::Moved, {250, 100}}, Touch{2, TouchPhase::Ended, {250, 100}},
                               Touch{1, TouchPhase::Moved, {50, 100}}}) {
        engine().input().SendTouch(touch.fingerId, touch.phase, touch.position);
        Step();
    }
    EXPECT_FLOAT_EQ(pinch, 1.5f);
    EXPECT_EQ(drags, 0);
}

// The focus lost in the middle of a pinch lets go of both fingers: what they still do gives neither pinch nor drag,
// and the next finger drags as ever. A mouse held before a finger came keeps dragging the location.
TEST_F(LocationInput, AGestureCutShortByTheFocusEndsThereAndTheNextPlays) {
    std::vector<float> pinches;
    int drags = 0;
    input.onPinch.Add([&](float ratio) { pinches.push_back(ratio); });
    input.onPointerDrag.Add([&] { ++drags; });
    // Takes a step after each touch, so that every one is handled in a frame of its own.
    const auto send = [&](std::initializer_list<Touch> touches) {
        for (const Touch& touch : touches) {
            engine().input().SendTouch(touch.fingerId, touch.phase, touch.position);
            Step();
        }
    };
    send({{1, TouchPhase::Began, {100, 100}}, {2, TouchPhase::Began, {200, 100}}, {2, TouchPhase::Moved, {250, 100}}});
    EXPECT_EQ(pinches, std::vector<float>{1.5f});
    engine().SetFocus(false);
    // A frame has to pass without focus; otherwise it would be back before the loss is noticed.
    Step();
    engine().SetFocus(true);
    // These moves would put the fingers 250 pixels apart, yet the list of pinches must stay as it
    // was.
    send({{2, TouchPhase::Moved, {300, 100}},
          {1, TouchPhase::Moved, {50, 100}},
          {1, TouchPhase::Ended, {50, 100}},
          {2, TouchPhase::Ended, {300, 100}}});
    EXPECT_EQ(pinches, std::vector<float>{1.5f});
    EXPECT_EQ(drags, 0);
    // A finger with a new id starts afresh, and its single move gives exactly one drag.
    send({{3, TouchPhase::Began, {500, 500}}, {3, TouchPhase::Moved, {520, 500}}, {3, TouchPhase::Ended, {520, 500}}});
    EXPECT_EQ(drags, 1);

    drags = 0;
    Press({100, 100});
    send({{4, TouchPhase::Began, {600, 600}}});
    MoveTo({150, 100});
    Release({150, 100});
    // Taken after the mouse is let go but before the finger lifts, so that any later drag shows up
    // as a difference.
    const int whileHeld = drags;
    send({{4, TouchPhase::Ended, {600, 600}}});
    MoveTo({300, 100});
    // The number of drags during the hold is left open; at least one is needed to show that the
    // finger did not stop the mouse.
    EXPECT_GE(whileHeld, 1);
    EXPECT_EQ(drags, whileHeld) << "no drag once the mouse is let go";
}

TEST_F(LocationInput, ActivityIsEvaluatedOnceAFrameAndOnlyAfterAChange) {
    auto& activity = Get<IUserActivityController>();
    bool isWindowOpen = false;
    Action changed;
    // The source consists of a question and a way to subscribe. The test keeps the handler it is
    // given, so that it can announce changes itself.
    activity.Setup({{[&] { return isWindowOpen; }, [&](Action handler) { changed = handler; }}}, Get<IUpdateManager>());
    std::string heard;
    activity.AddActivityStateChangeHandler([&](UserActivityState state) { heard += ToText(state); });
    Step();
    // A frame without an announced change evaluates nothing, so not even the initial state is
    // reported.
    EXPECT_EQ(heard, "");
    for (const bool open : {false, false, true}) {
        // The opposite value holds while the change is announced and is corrected before the frame
        // runs. Had the controller evaluated at once, it would have reported the wrong state.
        isWindowOpen = !open;
        changed();
        isWindowOpen = open;
        Step();
    }
    // Two reports for three rounds: the second round ends with the same value as the first and is
    // not reported again.
    EXPECT_EQ(heard, "IdleActive");
}

using PointerProbe = ManagersFixture;

TEST_F(PointerProbe, ReportsEachFrameInWhichThePointerIsHeldOverABoxCollider) {
    scene().Create("Main Camera")->AddComponent<Camera>();
    scene().Create("Lamp")->AddComponent<BoxCollider2D>();
    const Ref<InputManager> probe = scene().Create("Probe")->AddComponent<InputManager>();
    // This press misses the lamp, which stands at the world's origin, seen at (960, 540). It must
    // leave no warning.
    Press({100, 100});
    Release({100, 100});
    EXPECT_TRUE(log.warnings.empty());

    Press({960, 540});
    Step();
    // Starts at 1 so that the check below can tell that the call has written the position,
    // although it returns false.
    Vec3 position{1.0f};
    // The lamp has a collider but no camera, so the answer depends on the component asked for and
    // not just on the hit.
    EXPECT_FALSE(probe->GetPointerClick<Camera>(position));
    EXPECT_EQ(position, Vec3(0.0f));
    EXPECT_TRUE(probe->GetPointerClick<BoxCollider2D>(position));
    Release({960, 540});
    EXPECT_THAT(log.warnings, testing::Each(testing::HasSubstr("Hit at position: (0, 0, 0)")));
    EXPECT_EQ(log.warnings.size(), 3u) << "two frames held, and the call";
}

}  // namespace
}  // namespace calverin
