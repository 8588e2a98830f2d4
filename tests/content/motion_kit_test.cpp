// What the kit's skeleton() and machine() write, as the runtimes play it.
#include <gmock/gmock.h>

#include "content/sources/source_tree.h"
#include "harness/engine_fixture.h"
#include "harness/test_files.h"
#include "platform/animator/animator.h"
#include "platform/skeleton/skeleton_animation.h"

namespace calverin::content {
namespace {

// Compiles a snippet of Lua with the kit into the document that the engine's own parsers take, so
// that a test can play it and check what it does rather than how it is written.
class MotionKit : public EngineFixture {
protected:
    /// The one document that `source` declares.
    Json Compile(const std::string& source) {
        // Each call overwrites the same file, so a test may compile many snippets in turn without
        // earlier ones showing up in the result.
        WriteFile(_folder / "content/assets/rig.lua", "local m = require 'kit.motion'\n" + source);
        Problems problems;
        const Catalogue catalogue = ReadSources({_folder / "content", {SourcePath("content")}}, problems);
        complaints = problems.Describe();
        // A source that declares nothing, or fails before it does, gives a null document; the
        // reason is then in the complaints.
        return catalogue.assets.empty() ? Json() : catalogue.assets.begin()->second.data;
    }

    // What the latest Compile() reported; each call replaces it.
    std::vector<std::string> complaints;

private:
    TempFolder _folder;
};

TEST_F(MotionKit, PartsBecomeBonesAndSlotsThatPlayMotionsInTurn) {
    // Sources count 100 to the unit of the engine's world, so y = 100 becomes 1 and x = 50 becomes
    // 0.5.
    const Json json = Compile(R"(skeleton("Chest", {
        {"box", y = 100, {"lid", x = 50}, {"glow", z = -1}},
        animations = {Show = {box = {m.pop {time = 1}, m.fadeOut {at = 2, time = 1}, m.vanish {at = 2, time = 1}},
                              glow = {alpha = 0.5}, events = {m.sound(1, "Click")}}}}))");
    ASSERT_THAT(complaints, testing::IsEmpty());
    const Ref<SkeletonData> data = SkeletonData::Parse(json, nullptr);
    // Its z of -1 moves it ahead of the other slots although it is declared last.
    EXPECT_EQ(data->slots().front().name, "glow");
    EXPECT_NE(data->FindAnimation("Show")->events.at(0).audioPath, "");

    const auto chest = Build("{}")->AddComponent<SkeletonAnimation>(data);
    const auto lid = chest->skeleton()->FindBone("lid");
    EXPECT_EQ(chest->state()->SetAnimation("Show", false)->animationEnd(), 3);
    chest->Update(0);
    // The pop starts from scale 0, which draws the lid's offset in to the box's own position; at
    // 1.5 s it is over and the offset is back.
    EXPECT_EQ(lid->worldPosition(), Vec2(0, 1));
    chest->Update(1.5f);
    EXPECT_EQ(lid->worldPosition(), Vec2(0.5f, 1));
    chest->Update(1);
    // At 2.5 s the box's fade is half way through its second but has taken only a quarter, so it
    // is eased, not linear. The glow is a child of the box and multiplies that 0.75 by its own
    // 0.5.
    EXPECT_FLOAT_EQ(chest->skeleton()->slots().front().pose.color.a, 0.5f * 0.75f);
}

TEST_F(MotionKit, AMachineReturnsFromAOneShotToWhicheverLoopIsSet) {
    const Json json = Compile(R"(machine("Cat", {
        triggers = {Wave = {["."] = m.pulse {time = 1}}},
        loops = {Walk = {["."] = m.bob(), speed = "Pace"}},
        idle = {["."] = m.breathe()}}))");
    ASSERT_THAT(complaints, testing::IsEmpty());
    const auto cat = Build("{}")->AddComponent<Animator>();
    cat->setStateMachine(StateMachine::Parse(json));
    const auto stateAfter = [&](int frames) {
        Step(frames);
        return cat->currentState()->name;
    };

    cat->SetBool("Walk", true);
    EXPECT_EQ(stateAfter(1), "Walk");
    cat->SetTrigger("Wave");
    // The pulse of 1 s fills 60 frames, so the machine is still in it at the last of them and
    // leaves on the next.
    EXPECT_EQ(stateAfter(60), "Wave");
    EXPECT_EQ(stateAfter(1), "Walk");
    cat->SetTrigger("Wave");
    cat->SetBool("Walk", false);
    EXPECT_EQ(stateAfter(1), "Wave");
    // The source declares no such trigger; the kit supplies it. It ends the wave long before its
    // 60 frames are up, and as Walk is off by now, the machine goes to Idle.
    cat->SetTrigger("Stop");
    EXPECT_EQ(stateAfter(1), "Idle");
}

TEST_F(MotionKit, MistakesAreNamed) {
    // Motions clash only over the same key: pop and pulse both drive the scale, while the chest
    // above fades and vanishes at once without complaint.
    const std::pair<const char*, const char*> cases[] = {
        {R"(skeleton("A", {animations = {Go = {lid = m.pop()}}}))", "\"Go\" moves \"lid\""},
        {R"(skeleton("A", {animations = {Go = {root = {m.pop(), m.pulse()}}}}))", "key \"scale\" at the same time"},
        {R"(skeleton("A", {{"lid", rotaton = 5}}))", "no field \"rotaton\""},
        {R"(m.bob {hieght = 3})", "no option \"hieght\""},
        {R"(machine("A", {triggers = {Look_Up = {}}}))", "would never complete"},
    };
    for (const auto& [source, expected] : cases) {
        Compile(source);
        // Exactly one complaint is allowed, so a mistake must not set off others.
        EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace calverin::content
