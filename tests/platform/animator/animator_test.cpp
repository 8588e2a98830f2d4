/*
 * Plays a small state machine on a chest with two children and checks the states, the animated
 * properties, the events and the root motion that come of it. Tests set parameters on the
 * animator, then move time on, either by `Step`, whose frames last a sixtieth of a second here, or
 * by `Update` with a length in seconds. Parameters only take effect in such a step, so the order
 * of setting, stepping and checking matters. The last test needs no scene and feeds faulty
 * descriptions straight to the parser.
 */
#include "platform/animator/animator.h"

#include <gmock/gmock.h>

#include "harness/engine_fixture.h"
#include "platform/iso/iso_world.h"
#include "platform/render/renderers/sprite_renderer.h"

namespace platform {
namespace {

// Neither clip states a length: it follows from the last key, at 1 s for both. A key is a time, a
// value and an optional easing, and a bare value such as the scale's 2 holds for the whole clip.
// The machine begins in Rest, the first state listed. Expected values in the tests are worked out
// from these keys, so a change here changes them too.
constexpr std::string_view kChestMachine = R"({
    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Walk", "type": "bool"},
                   {"name": "Pace", "type": "float", "value": 1}],
    "clips": [
        {"name": "open", "events": [[0, "Custom", "start"], [0.5, "Custom", "creak"]], "tracks": [
            {"path": "Lid", "property": "rotation", "keys": [[0, 10], [1, 90]]},
            {"path": "Lid", "property": "position.y", "keys": [[0, 0], [1, 4, "OutQuad"]]},
            {"path": "Lid", "property": "scale", "keys": 2},
            {"path": "Lid", "property": "SpriteRenderer.color", "keys": [[0, "#000000"], [1, "#ff0000"]]},
            {"property": "IsoObject.position", "keys": [[0, [0, 0]], [1, [2, 6]]]},
            {"path": "Gold", "property": "active", "keys": [[0, false], [0.75, true]]}]},
        {"name": "walk", "loop": true, "events": [[0.5, "Custom", "step"]],
         "rootMotion": {"z": [[0, 0], [1, 2]]}}],
    "states": [{"name": "Rest"}, {"name": "Open", "clip": "open"},
               {"name": "Walk", "clip": "walk", "speedParameter": "Pace"}],
    "transitions": [{"to": "Open", "when": {"Open": true}}, {"from": "Open", "to": "Rest", "atEnd": true},
                    {"to": "Walk", "when": {"Walk": true, "Pace": {"above": 0}}},
                    {"from": "Walk", "to": "Rest", "when": {"Walk": false}}]})";

// Notes each event as "clip:text " and then runs `onEvent`, so a callback that acts on the
// animator finds its own event already in the log. Tests that leave `onEvent` unset still receive
// events, so an empty action has to be callable.
class EventListener final : public Behaviour, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& event, const AnimationClip& clip) override {
        log += clip.name + ":" + event.stringParameter + " ";
        onEvent();
    }

    std::string log;
    Action onEvent;
};

// Takes over the root motion of its object: while it is attached, the animator hands it the
// movement and leaves the object where it is. The rotation is ignored.
class MotionListener final : public Behaviour, public IRootMotionReceiver {
public:
    void OnRootMotion(const Vec3& deltaPosition, const Quat&) override { travelled += deltaPosition; }

    Vec3 travelled{0};
};

class Animators : public EngineFixture {
protected:
    // The machine's file has to be in the library before `Build`, since the Animator names it. Lid
    // starts at x = 7 so that a track of `position.y` alone can be seen to leave x as it was.
    Animators() {
        Assets().AddFile("Chest.machine", std::string(kChestMachine));
        chest = Build(R"({"behaviours": [{"behaviour": "Animator", "stateMachine": "Chest.machine"},
                                         {"behaviour": "IsoObject"}],
                          "children": [{"name": "Lid", "position": [7, 0], "behaviours": [{"behaviour": "SpriteRenderer"}]},
                                       {"name": "Gold"}]})");
        animator = chest->GetComponent<Animator>();
        listener = chest->AddComponent<EventListener>();
    }

    const std::string& state() const { return animator->currentState()->name; }

    Ref<SceneObject> chest;
    Ref<Animator> animator;
    Ref<EventListener> listener;
};

// Setting a trigger changes no state by itself; the next update takes it, even one of no length,
// which leaves the clip at its very beginning for the sums below.
TEST_F(Animators, AStepOfZeroTakesATriggerAndTheClipWritesItsProperties) {
    animator->SetTrigger("Open");
    EXPECT_EQ(state(), "Rest");
    animator->Update(0);
    EXPECT_EQ(state(), "Open");
    EXPECT_EQ(animator->currentStateLength(), 1);

    // Thirty frames are 0.5 s. The lid's angle is 10 + 0.5 * 80 = 50, and its height under OutQuad
    // is 4 * (1 - 0.5 * 0.5) = 3. Red is half way, the chest's iso y is 6 * 0.5 = 3, and Gold
    // stays hidden, since its switch comes at 0.75 s.
    Step(30);
    const Ref<SceneObject> lid = chest->Find("Lid");
    EXPECT_NEAR(lid->localEulerAngles().z, 50, 1e-3);
    EXPECT_NEAR(glm::distance(lid->localPosition(), Vec3(7, 3, 0)), 0, 1e-5);
    EXPECT_EQ(lid->localScale(), Vec3(2));
    EXPECT_NEAR(lid->GetComponent<SpriteRenderer>()->color().r, 0.5f, 1e-5);
    EXPECT_NEAR(chest->GetComponent<IsoObject>()->position().y, 3, 1e-5);
    EXPECT_FALSE(chest->Find("Gold")->isActiveSelf());

    // One frame more than the remaining half second carries the clip past its end. The last values
    // are written before the state is left, and Rest, having no clip, doesn't undo them.
    Step(31);
    EXPECT_EQ(state(), "Rest");
    EXPECT_TRUE(chest->Find("Gold")->isActiveSelf());
    EXPECT_EQ(lid->localPosition().y, 4);
}

// The same event added twice is kept once, hence a single "open:end". Playing from 0.25 s passes
// over the event at 0, and the update of 5 s runs through both later ones. The trigger set by the
// receiver waits for the next update, so the restart can't cut off events still due in this one.
TEST_F(Animators, AllEventsOfAStepArriveOnceThoughAReceiverRestartsTheClip) {
    animator->stateMachine()->AddEvent(0, {1, "Complete", "end"});
    animator->stateMachine()->AddEvent(0, {1, "Complete", "end"});
    animator->Play("Open", 0.25f);
    listener->onEvent = [&] { animator->SetTrigger("Open"); };
    animator->Update(5);
    EXPECT_EQ(listener->log, "open:creak open:end ");
    animator->Update(0);
    EXPECT_EQ(listener->log, "open:creak open:end open:start ");
}

// Walk needs both conditions, and a Pace of 0 isn't above 0.
TEST_F(Animators, ALoopFollowsItsParametersAndIsKeptWhileInactive) {
    animator->SetFloat("Pace", 0);
    animator->SetBool("Walk", true);
    Step();
    EXPECT_EQ(state(), "Rest");
    animator->SetFloat("Pace", 2);
    // At Pace 2 the clip moves 1.125 * 2 = 2.25 s, passing its event at 0.5 s and at 1.5 s and
    // stopping 0.25 s into the third round. These numbers are exact in binary, which lets
    // `clipTime` be compared for equality below.
    animator->Update(1.125f);
    EXPECT_EQ(listener->log, "walk:step walk:step ");

    chest->SetActive(false);
    Step(10);
    chest->SetActive(true);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->clipTime(), 0.25f);
    animator->SetBool("Walk", false);
    Step();
    EXPECT_EQ(state(), "Rest");
}

// Each round moves 2 along the object's own z, which a turn of 90 degrees about y lays along the
// world's x. Two and a half rounds give 5; a jump back at the loop's end would give less.
TEST_F(Animators, RootMotionAddsUpOverRoundsAlongTheObjectsAxes) {
    chest->setEulerAngles({0, 90, 0});
    animator->SetBool("Walk", true);
    animator->Update(2.5f);
    EXPECT_NEAR(chest->position().x, 5, 1e-3);

    // From here on the listener gets the movement, 2 for one more second, and the chest stays at
    // 5.
    const Ref<MotionListener> receiver = chest->AddComponent<MotionListener>();
    animator->Update(1);
    EXPECT_NEAR(receiver->travelled.x, 2, 1e-3);
    EXPECT_NEAR(chest->position().x, 5, 1e-3);
}

// Sixty frames play a track whose object is gone, yet one error is expected. The lid still reaches
// its height of 4.
TEST_F(Animators, AMissingObjectIsReportedOnceAndTheRestPlays) {
    ExpectError("\"Gold\"");
    chest->Find("Gold")->DestroyImmediate();
    animator->SetTrigger("Open");
    Step(60);
    EXPECT_EQ(chest->Find("Lid")->localPosition().y, 4);
}

// Each row pairs a description with a part of the message it must cause. The fourth and fifth rows
// have no state either, yet expect the clip's fault, so clips have to be checked before the lack
// of states.
TEST(StateMachines, BadDataIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "needs a state"},
        {R"({"states": [{"name": "A", "clip": "lost"}]})", "no clip \"lost\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "when": {"Go": true}}]})", "no parameter \"Go\""},
        {R"({"clips": [{"name": "c", "length": 1, "events": [[2, "Late"]]}]})", "In \"c\": The event at 2 s"},
        {R"({"clips": [{"name": "c", "tracks": [{"property": "position.q", "keys": 1}]}]})", "position.q"},
        {R"({"parameters": [{"name": "Go", "type": "int"}], "states": [{"name": "A"}]})", "no parameter type \"int\""},
        {R"({"parameters": [{"name": "Go", "type": 1}], "states": [{"name": "A"}]})", "Expected a text but found 1"},
        {R"({"parameters": [{"type": "bool"}], "states": [{"name": "A"}]})", "Expected a text but found null"},
        {R"({"parameters": [{"name": "Go", "type": "bool"}, {"name": "Go", "type": "float"}], "states": [{"name": "A"}]})",
         "The parameter \"Go\" is declared twice"},
        {R"({"parameters": [{"name": "S", "type": "float", "value": "fast"}], "states": [{"name": "A"}]})",
         "Expected a number but found \"fast\""},
        {R"({"parameters": [{"name": "B", "type": "bool", "value": 1}], "states": [{"name": "A"}]})",
         "Expected true or false but found 1"},
        {R"({"clips": [{"name": "c"}, {"name": "c"}], "states": [{"name": "A"}]})", "The clip \"c\" is declared twice"},
        {R"({"clips": [{"name": "c", "length": -1}], "states": [{"name": "A"}]})", "In \"c\": The length is negative"},
        {R"({"clips": [{"name": "c", "length": "long"}], "states": [{"name": "A"}]})",
         "In \"c\": Expected a number but found \"long\""},
        {R"({"clips": [{"name": "c", "loop": "yes"}], "states": [{"name": "A"}]})", "Expected true or false"},
        {R"({"clips": [{"name": "c", "events": [[-1, "Early"]]}], "states": [{"name": "A"}]})",
         "In \"c\": The event at -1 s lies outside"},
        {R"({"clips": [{"name": "c", "events": [["soon", "E"]]}], "states": [{"name": "A"}]})",
         "In \"c\": Expected a number but found \"soon\""},
        {R"({"clips": [{"name": "c", "events": [[0]]}], "states": [{"name": "A"}]})", "Expected a text but found null"},
        {R"({"clips": [{"name": "c", "events": [[0, "E", 3]]}], "states": [{"name": "A"}]})",
         "Expected a text but found 3"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "The state \"A\" is declared twice"},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "Expected a number but found \"fast\""},
        {R"({"states": [{"name": "A", "speed": -1}]})", "The state \"A\" has a negative speed"},
        {R"({"states": [{"name": "A", "speedParameter": "S"}]})", "no parameter \"S\""},
        {R"({"parameters": [{"name": "B", "type": "bool"}], "states": [{"name": "A", "speedParameter": "B"}]})",
         "The speed of \"A\" follows \"B\", which is no float"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A"}]})", "Expected a text but found null"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "B", "to": "A"}]})", "no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "atEnd": 1}]})", "Expected true or false"},
        {R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "when": {"S": {}}}]})",
         "\"above\" or \"below\""},
        {R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "when": {"S": {"above": "low"}}}]})",
         "Expected a number but found \"low\""},
        {R"({"parameters": [{"name": "B", "type": "bool"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "when": {"B": "yes"}}]})",
         "Expected true or false"},
    };
    for (const auto& [json, expected] : cases) {
        // A plain variable for the lambda to capture, as not every compiler lets it capture a
        // structured binding.
        const char* text = json;
        EXPECT_THAT([text] { StateMachine::Parse(Json::Parse(text)); },
                    testing::ThrowsMessage<FormatException>(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace platform
