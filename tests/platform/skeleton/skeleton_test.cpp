/*
 * Plays small JSON rigs through the skeleton components and checks the poses, event reports,
 * pixels and baked mesh that come out, then the messages for rigs that cannot be parsed. The
 * fixture builds one world skeleton per test and gathers what its animation state reports in one
 * string, so an expected log checks the order of reports as well as their presence. Time moves
 * either by whole engine frames with Step, or by an exact number of seconds with Update, which
 * also applies the pose; Update(0) shows an animation without advancing it. Rig lengths are in
 * pixels, 100 to a world unit.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "harness/engine_fixture.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace platform {
namespace {

// At rest the arm bone stands at x = 1 and the hand at 1 + 2 = 3. The arm's red square is centred
// at 1 + 1 = 2 and three units wide, so it spans 0.5 to 3.5 and the hand's square covers its right
// end. The events of "Raise" are listed out of time order on purpose: the tests expect them by
// time. "Still" has no keys and so no length. Most expected numbers below follow from these, so a
// change here shifts them.
constexpr std::string_view kArmRig = R"({
    "mix": 0.5,
    "bones": [{"name": "arm", "x": 100}, {"name": "hand", "parent": "arm", "x": 200}],
    "slots": [{"name": "arm", "bone": "arm", "sprite": "red", "x": 100, "scaleX": 3},
              {"name": "hand", "bone": "hand", "sprite": "green", "attachments": {"fist": {"sprite": "blue"}}}],
    "skins": {"gloved": {"hand": {"default": {"sprite": "white"}}}},
    "animations": [
        {"name": "Raise", "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}},
         "slots": {"arm": {"alpha": [[0, 1], [1, 0.5]]}, "hand": {"attachment": [[0.5, "fist"]]}},
         "events": [[1, "Top"], [0, "Start", "Start.mp3"], [0.5, "Half"]]},
        {"name": "Reach", "duration": 1, "bones": {"arm": {"x": 100, "scale": 2}}},
        {"name": "Dim", "bones": {"arm": {"alpha": 0.5}, "hand": {"alpha": 0.5}}, "slots": {"hand": {"alpha": 0.5}}},
        {"name": "Still"}]})";

/// Squares of 100 pixels, named by their colour.
Ref<Sprite> ColouredSquare(const std::string& name) {
    // White relies on a default Color32 being opaque white, which the magenta pixel in the drawing
    // test needs. A name that is not in the map makes at() throw.
    const std::map<std::string, Color32> colours{
        {"red", {255, 0, 0, 255}}, {"green", {0, 255, 0, 255}}, {"blue", {0, 0, 255, 255}}, {"white", {}}};
    // Each call makes a texture of its own, so two slots with sprites never share one; the baking
    // test depends on that.
    return Make<Sprite>(Make<Texture>(Bitmap({100, 100}, colours.at(name))));
}

Ref<SkeletonData> ParseRig(std::string_view json) {
    return SkeletonData::Parse(Json::Parse(json), ColouredSquare);
}

// Takes a pointer to a bone and dereferences it unchecked, so a lookup that may give null has to
// be tested for that first. The tolerance absorbs the rounding of rotations.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg->worldPosition(), Vec2(x, y)) < 1e-4f;
}

class Skeletons : public EngineFixture {
protected:
    // Member initialisers run before this body, so the arm and its state already exist here. These
    // listeners sit on the state as a whole, and hear every entry played on it; tests add
    // listeners to single entries beside them.
    Skeletons() {
        TrackEvents& events = state().events();
        events.keyed.Add([this](const Ref<TrackEntry>&, const KeyedEvent& event) {
            // A star marks an event that carries an audio path, as "Start" does.
            log += event.name + (event.audioPath.empty() ? " " : "* ");
        });
        events.completed.Add([this](const Ref<TrackEntry>& entry) { log += "done:" + entry->animation().name + " "; });
        events.interrupted.Add([this](const Ref<TrackEntry>& entry) { log += "cut:" + entry->animation().name + " "; });
    }

    AnimationState& state() const { return *arm->state(); }
    // Looks the bone up anew on each call, because new data replaces the skeleton's bones. It
    // gives null when the rig has no bone of that name.
    std::shared_ptr<const Bone> hand() const { return arm->skeleton()->FindBone("hand"); }
    // Empties the log as it reads it, so each check sees just what was reported since the last
    // one.
    std::string TakeLog() { return std::exchange(log, ""); }

    Ref<SkeletonAnimation> arm = Build("{}")->AddComponent<SkeletonAnimation>(ParseRig(kArmRig));
    std::string log;
};

TEST_F(Skeletons, PlayEachFrameWhileActiveAndHoldTheLastPose) {
    EXPECT_THAT(hand(), IsAt(3, 0));
    state().SetAnimation("Raise", false);
    // 59 frames end just short of the animation's one second; the single Step further down is the
    // 60th and reaches "Top" and the end.
    Step(59);
    EXPECT_EQ(TakeLog(), "Start* Half ");
    arm->object().SetActive(false);
    Step(5);
    EXPECT_EQ(TakeLog(), "");
    arm->object().SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), "Top done:Raise ");
    Step(70);
    EXPECT_EQ(TakeLog(), "");
    // The arm, turned by 90 degrees at (1, 0), carries the hand from two units to its right to two
    // units above it.
    EXPECT_THAT(hand(), IsAt(1, 2));
    EXPECT_NEAR(hand()->worldRotation(), 90, 1e-3);
    EXPECT_EQ(arm->skeleton()->slots()[0].pose.color.a, 0.5f);

    arm->skeleton()->setScaleX(-1);
    // Holds without another step: the mirroring shows in world positions as soon as the scale is
    // set.
    EXPECT_THAT(hand(), IsAt(-1, 2));
}

TEST_F(Skeletons, ABonesAlphaFadesAllBelowItOnTopOfTheirOwn) {
    state().SetAnimation("Dim", false);
    arm->Update(0);
    EXPECT_EQ(arm->skeleton()->slots()[0].pose.color.a, 0.5f);
    // The arm bone, the hand bone and the hand's slot each give a half: 0.5 * 0.5 * 0.5 = 0.125.
    // The arm's slot takes just its own bone's half.
    EXPECT_EQ(arm->skeleton()->slots()[1].pose.color.a, 0.125f);
}

TEST_F(Skeletons, ALoopReportsEveryRoundOfALongStepAtItsTimeScale) {
    state().SetAnimation("Raise", true)->setTimeScale(2);
    // 1.125 s at double speed is 2.25 s of animation: two full rounds, then 0.25 s into the third,
    // where the rotation is a quarter of 90 degrees and "Half" is not yet due.
    arm->Update(1.125f);
    EXPECT_EQ(TakeLog(), "Start* Half Top done:Raise Start* Half Top done:Raise Start* ");
    EXPECT_NEAR(hand()->worldRotation(), 22.5f, 1e-3);
}

TEST_F(Skeletons, APositionSkipsEarlierEventsAndTheEndCompletesInAStepOfZero) {
    const struct {
        const char* animation;
        float time;
        const char* expected;
    } cases[] = {
        {"Raise", 0, "Start* "}, {"Raise", 0.75f, ""}, {"Raise", 1, "done:Raise "}, {"Still", 0, "done:Still "}};
    for (const auto& [animation, time, expected] : cases) {
        state().SetAnimation(animation, false)->setTrackTime(time);
        // Drops the report that the previous case's entry was cut.
        TakeLog();
        arm->Update(0);
        // The second update shows that neither an event nor a completion is reported twice for the
        // same position.
        arm->Update(0);
        EXPECT_EQ(TakeLog(), expected) << animation << " at " << time;
    }
}

TEST_F(Skeletons, AnInterruptionIsReportedInsideTheCallThatCausesIt) {
    const Ref<TrackEntry> first = state().SetAnimation("Raise", false);
    // An unknown name throws before anything changes, so the running entry stays current and is
    // not cut.
    EXPECT_THROW(state().SetAnimation("Wave", false), ArgumentException);
    EXPECT_EQ(state().current(), first);

    // Runs while SetAnimation("Reach") is still under way, with "Reach" already current. Playing
    // "Still" from here therefore cuts "Reach", and that is logged before the fixture's own
    // listener gets to log the cut of "Raise".
    first->events().interrupted.Add([&] { state().SetAnimation("Still", true); });
    const Ref<TrackEntry> second = state().SetAnimation("Reach", false);
    EXPECT_EQ(TakeLog(), "cut:Reach cut:Raise ");
    // The caller is handed an entry that was already replaced before the call returned.
    EXPECT_TRUE(second->isInterrupted());

    state().SetEmptyAnimation(0);
    EXPECT_EQ(TakeLog(), "cut:Still ");
    Step();
    // An empty animation with no mix time clears the track at the next update, without a
    // completion or a cut of its own.
    EXPECT_EQ(state().current(), nullptr);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Skeletons, APlayFromACallbackLosesNoEventOfTheStep) {
    state().SetAnimation("Raise", false)->events().keyed.Add([&](const Ref<TrackEntry>&, const KeyedEvent& event) {
        if (event.name == "Half") {
            // The entry's listener runs before the state's, so the cut of "Raise" is logged ahead
            // of the "Half" that caused it.
            state().SetAnimation("Reach", false)->events().completed.Add([&] {
                state().SetAnimation("Still", false);
                arm->Update(0);
            });
        }
    });
    arm->Update(2);
    // "Top" still arrives although its entry was cut in the middle of the step, but the cut entry
    // reports no completion.
    EXPECT_EQ(TakeLog(), "Start* cut:Raise Half Top ");
    arm->Update(1);
    // The nested update runs inside the completion of "Reach", so the check asks for both
    // completions and leaves their order open.
    EXPECT_THAT(TakeLog(), testing::AllOf(testing::HasSubstr("done:Reach"), testing::HasSubstr("done:Still")));
}

TEST_F(Skeletons, MixFromThePoseThatShowsAndLeaveNothingOfItBehind) {
    const auto shoulder = arm->skeleton()->FindBone("arm");
    state().SetAnimation("Reach", true);
    arm->Update(0);
    // Keyed x adds to the rest position and scale multiplies it: the arm moves to 1 + 1 = 2, and
    // the hand to 2 + 2 * 2 = 6. As the first play it shows in full at once, despite the rig's mix
    // of 0.5 s.
    EXPECT_THAT(hand(), IsAt(6, 0)) << "nothing to mix from";

    state().SetAnimation("Still", false);
    arm->Update(0.25f);
    // Halfway through the mix the arm is at 1.5 with a scale of 1.5, so the hand is at 1.5 + 2 *
    // 1.5 = 4.5.
    EXPECT_THAT(hand(), IsAt(4.5f, 0));
    arm->Update(0.25f);
    EXPECT_THAT(hand(), IsAt(3, 0));

    state().SetAnimation("Reach", true)->setMixDuration(0);
    arm->Update(0);
    state().SetEmptyAnimation(1);
    arm->Update(0.75f);
    // A quarter of the one second mix is left, and with it a quarter of the arm's extra unit: 1 +
    // 0.25.
    EXPECT_THAT(shoulder, IsAt(1.25f, 0));
}

TEST_F(Skeletons, SwappingTheDataInterruptsThePlayAndKeepsTheSubscribers) {
    // Holding this pointer keeps the old bone readable after its skeleton has been replaced.
    const auto oldHand = hand();
    arm->rebuilt().Add([&] { log += "rebuilt "; });
    arm->skeleton()->setAlpha(0.5f);
    state().SetAnimation("Raise", false);
    arm->Update(0.25f);
    arm->setSkeletonData(ParseRig(R"({"mix": 1, "animations": [{"name": "Other", "events": [[0, "New"]]}]})"));
    arm->Initialize(true);
    // No listener is added again after the rebuild; "New" reaches the log through the fixture's
    // first subscriptions.
    state().SetAnimation("Other", false);
    Step();
    EXPECT_EQ(TakeLog(), "Start* cut:Raise rebuilt New done:Other ");
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(oldHand->local.x, 2);
    EXPECT_EQ(arm->skeleton()->alpha(), 0.5f);
}

TEST_F(Skeletons, ATemplateIsReadyWhileInactiveAndKeepsItsFirstEventsForListeners) {
    Assets().AddFile("Bare.asset", R"({"bones": [{"name": "b"}], "animations": [
        {"name": "Go", "duration": 1, "bones": {"b": {"x": 300}}, "events": [[0, "First"]]}]})");
    const Ref<SceneObject> object = Build(R"({"active": false, "behaviours": [
        {"behaviour": "SkeletonGraphic", "skeletonData": "Bare.asset", "animation": "Go", "flipX": true}]})");
    const Ref<SkeletonComponent> graphic = object->GetComponent<SkeletonComponent>();
    // The first pose and the flip are applied before the object has ever been active: x = 300
    // pixels becomes -3.
    EXPECT_THAT(graphic->skeleton()->FindBone("b"), IsAt(-3, 0));
    // Subscribed after the build but before the first active frame, and "First" at time 0 is still
    // heard.
    graphic->state()->events().keyed.Add([&] { log += "heard"; });
    object->SetActive(true);
    Step();
    EXPECT_EQ(log, "heard");
}

TEST_F(Skeletons, DrawSlotsInOrderWithTheirSkinsInTheWorldAndOnACanvas) {
    // Half a height of 5.4 units makes 1080 pixels 10.8 units tall, so a world unit is 100 pixels,
    // the same as in the rig.
    Build(R"({"behaviours": [{"behaviour": "Camera", "orthographicSize": 5.4, "backgroundColor": "#000000"}]})");
    const Ref<SceneObject> holder = Build(R"({"behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "Canvas"}],
        "children": [{"name": "Arm", "behaviours": [{"behaviour": "RectTransform", "anchoredPosition": [0, -300]}]}]})");
    const auto graphic = holder->Find("Arm")->AddComponent<SkeletonGraphic>(arm->skeletonData());
    EXPECT_TRUE(graphic->skeleton()->SetSkin("gloved"));
    // An unknown skin is refused with false and leaves "gloved" on, as the magenta pixel below
    // shows.
    EXPECT_FALSE(graphic->skeleton()->SetSkin("mittened"));
    graphic->setColor({1, 0, 1, 1});
    state().SetAnimation("Raise", false);
    Step(60);

    const Bitmap picture = engine().Get<RenderSystem>().TakePicture();
    // Measures from the centre of the picture with y upwards, whereas the bitmap's rows run
    // downwards.
    const auto at = [&](int x, int y) { return picture.At(960 + x, 540 - y); };
    // The raised arm's red at half alpha over black gives about 128. The hand's slot is not faded,
    // so its "fist" covers the arm in full blue at (100, 200), and the hand's resting place at
    // (300, 0) is empty.
    EXPECT_NEAR(at(100, 100).r, 128, 2);
    EXPECT_EQ(at(100, 200), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at(300, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(at(200, -300), (Color32{255, 0, 0, 255}));
    // The tint (1, 0, 1) turns the white glove magenta but leaves red unchanged. The graphic rests
    // unposed, 300 pixels below the centre.
    EXPECT_EQ(at(300, -300), (Color32{255, 0, 255, 255}));
    EXPECT_NEAR(arm->bounds().yMax(), 2.5f, 1e-4);
}

TEST_F(Skeletons, APoseOnOneTextureBakesIntoAMesh) {
    // The arm rig shows a red and a green sprite, each on its own texture, which one mesh cannot
    // take.
    EXPECT_THROW(arm->BakePose(), InvalidOperationException);
    arm->setSkeletonData(ParseRig(R"({"slots": [{"name": "s", "sprite": "red", "x": 100, "scale": 2}]})"));
    arm->Initialize(true);
    // A square of one unit, doubled and centred at (1, 0), spans 0 to 2 across and -1 to 1
    // upwards.
    EXPECT_EQ(arm->BakePose().mesh->bounds(), (Rect{0, -1, 2, 2}));
}

TEST(SkeletonFiles, BadDataIsRefusedByName) {
    // The first case names a parent that is declared, but after its child, so order matters.
    // "root" and the skin "default" exist without being declared, which is why declaring them
    // counts as twice. Faults inside an animation are prefixed with its name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "no bone \"b\""},
        {R"({"slots": [{"name": "s"}, {"name": "s"}]})", "slot \"s\" is declared twice"},
        {R"({"slots": [{"name": "s"}], "skins": {"k": {"s": {"hat": {"sprite": "red"}}}}})", "no attachment \"hat\""},
        {R"({"animations": [{"name": "A", "bones": {"root": {"color": 1}}}]})", "In \"A\": A bone has no property"},
        {R"({"animations": [{"name": "A", "duration": 1, "events": [[2, "Late"]]}]})", "event at 2 s"},
        {R"({"mix": "slow"})", "Expected a number but found \"slow\""},
        {R"({"bones": [{"name": 1}]})", "Expected a text but found 1"},
        {R"({"bones": [{"name": "root"}]})", "The bone \"root\" is declared twice"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "Expected a number but found \"left\""},
        {R"({"slots": [{"name": "s", "bone": "b"}]})", "There is no bone \"b\""},
        {R"({"slots": [{"name": "s", "sprite": 3}]})", "Expected a text but found 3"},
        {R"({"slots": [{"name": "s", "sprite": "red", "attachments": {"default": {"sprite": "red"}}}]})",
         "The attachment \"default\" is declared twice"},
        {R"({"slots": [{"name": "s", "attachment": "hat"}]})", "There is no attachment \"hat\""},
        {R"({"slots": [{"name": "s", "sprite": "red", "attachment": true}]})", "Expected a text but found true"},
        {R"({"slots": [{"name": "s", "color": "#zzzzzz"}]})", "\"#zzzzzz\" is no colour"},
        {R"({"slots": [{"name": "s", "alpha": "half"}]})", "Expected a number but found \"half\""},
        {R"({"slots": [{"name": "s", "additive": 1}]})", "Expected true or false but found 1"},
        {R"({"skins": {"k": {"t": {}}}})", "There is no slot \"t\""},
        {R"({"slots": [{"name": "s", "sprite": "red"}], "skins": {"default": {"s": {"default": {"sprite": "blue"}}}}})",
         "The skin \"default\" is declared twice"},
        {R"({"skins": {"k": {}, "k": {}}})", "The skin \"k\" is declared twice"},
        {R"({"animations": [{"name": "A"}, {"name": "A"}]})", "The animation \"A\" is declared twice"},
        {R"({"animations": [{"name": "A", "slots": {"t": {"alpha": 1}}}]})", "In \"A\": There is no slot \"t\""},
        {R"({"slots": [{"name": "s"}], "animations": [{"name": "A", "slots": {"s": {"size": 1}}}]})",
         "In \"A\": A slot has no property \"size\""},
        {R"({"slots": [{"name": "s"}], "animations": [{"name": "A", "slots": {"s": {"attachment": [[0, "hat"]]}}}]})",
         "In \"A\": There is no attachment \"hat\""},
        {R"({"animations": [{"name": "A", "bones": {"b": {"x": 1}}}]})", "In \"A\": There is no bone \"b\""},
        {R"({"animations": [{"name": "A", "bones": {"root": {"x": "far"}}}]})",
         "In \"A\": Expected a number but found \"far\""},
        {R"({"animations": [{"name": "A", "duration": -1}]})", "In \"A\": The length is negative"},
        {R"({"animations": [{"name": "A", "events": [["soon", "E"]]}]})",
         "In \"A\": Expected a number but found \"soon\""},
    };
    for (const auto& [json, expected] : cases) {
        // A structured binding cannot be captured by a lambda before C++20, so a plain pointer is
        // captured instead.
        const char* text = json;
        EXPECT_THAT([text] { ParseRig(text); }, testing::ThrowsMessage<FormatException>(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace platform
