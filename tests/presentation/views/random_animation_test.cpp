// A character's gestures on a small location: turning first, the prop that comes out, and every way a gesture ends.
#include "app/engine/engine_bindings.h"
#include "presentation/animation/animation_controller.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/view_fixture.h"
#include "story/scene/scene_view_bindings.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character_view/character_view_bindings.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {
namespace {

// The base constructor runs first, so the views and animations are already registered when this
// one adds the location, character and engine behaviours. Behaviours are registered and managers
// bound before the scene is built, because the JSON names behaviours and the scene controller is
// taken from the container.
class Gestures : public ViewFixture {
protected:
    Gestures() {
        RegisterLocationSceneBehaviours(engine().behaviours());
        RegisterCharacterViewBehaviours(engine().behaviours());
        RegisterEngineBehaviours(engine().behaviours());
        BindEngineManagers(*container);
        BindLocationScene(*container);
        BindCharacterViews(*container);
        SetupSceneViewController(*container);
        // Clip names inside a skeleton end in its key, while the tests ask for the bare name:
        // "Rand/Clean" is found as "Rand/Clean_b" in the first file and "Rand/Clean_f" in the
        // second. The doubled braces are literal ones for Format.
        for (const char* key : {"b", "f"}) {
            Assets().AddFile(Concat("Calverin_", key, "_SkeletonData.asset"), Format(R"({{"animations": [
                {{"name": "Idle_{0}", "duration": 1}}, {{"name": "Rand/Clean_{0}", "duration": 1}},
                {{"name": "Appr/PartyPopper_{0}", "duration": 1}}]}})",
                                                                                     key));
        }
        // Petard starts inactive, so a test that sees it shown knows that the gesture brought it
        // out.
        Build(R"({"name": "Location", "behaviours": [{"behaviour": "SceneView"}], "children": [
            {"name": "Calverin", "behaviours": [
                {"behaviour": "SkeletalSkeletonProvider", "skeletonAnimation": "Figure",
                 "skeletons": ["Calverin_b_SkeletonData.asset", "Calverin_f_SkeletonData.asset"]},
                {"behaviour": "SkeletalAnimator", "skeletonProvider": "."},
                {"behaviour": "IsoCharacter2DView"}],
             "children": [
                {"name": "Figure", "behaviours": [{"behaviour": "SkeletonAnimation", "skeletonData": "Calverin_b_SkeletonData.asset"}]},
                {"name": "Petard", "active": false, "behaviours": [{"behaviour": "View"}]}]}]})");
        container->Shared<ISceneViewController>().InitScene();
        Step();
    }

    // Both this and hero() dereference what they find, so they hold only after InitScene has run
    // in the constructor.
    ISceneView& location() { return *container->Shared<ISceneViewController>().view(); }
    IIsoCharacterView& hero() { return *location().GetView<IIsoCharacterView>("Calverin"); }
    bool IsShown(const char* prop) {
        return location().GetViewByPath<IView>(Concat("Calverin/", prop))->isSelfActive();
    }

    Ref<IRandomAnimationPlayTask> Gesture(const char* name) {
        return container->Shared<IAnimationController>().CreatePlayRandomTask(Make<Character>("Calverin", "Calverin"),
                                                                              name);
    }
};

TEST_F(Gestures, OneThatTheCharacterCannotMakeFacingAsItDoesSucceedsAtOnceWithItsUid) {
    // Two reasons for having nothing to play: the party popper exists in both skeletons but is not
    // made while facing LeftForward, and "Rand/Missing" has no clip in either. Both must leave the
    // facing and the prop alone and answer with the character's uid, so whoever waits for the
    // gesture is not held up.
    for (const auto& [facing, gesture] :
         {std::pair(IsoDirection::LeftForward, "Appr/PartyPopper"), {IsoDirection::Back, "Rand/Missing"}}) {
        SCOPED_TRACE(gesture);
        hero().setIsoDirection(facing);
        const Outcome outcome(Gesture(gesture));
        EXPECT_TRUE(outcome.succeeded());
        EXPECT_EQ(outcome.data().As<std::string>(), "Calverin");
        EXPECT_EQ(hero().isoDirection(), facing);
        EXPECT_FALSE(IsShown("Petard"));
    }
}

TEST_F(Gestures, AGestureTurnsTheCharacterAndItsPropGoesAwayHoweverItEnds) {
    enum class End { Played, Stopped, Interrupted };
    for (const End end : {End::Played, End::Stopped, End::Interrupted}) {
        SCOPED_TRACE(static_cast<int>(end));
        // The round before leaves the character at RightBack. Without this reset the later rounds
        // would find the expected facing even if the gesture had not turned anyone.
        hero().setIsoDirection(IsoDirection::Back);
        const Ref<IRandomAnimationPlayTask> task = Gesture("Appr/PartyPopper");
        const Outcome outcome(task);
        EXPECT_EQ(hero().isoDirection(), IsoDirection::RightBack);
        EXPECT_EQ(hero().currentAnimationName(), "Appr/PartyPopper");
        EXPECT_TRUE(IsShown("Petard"));
        // The clip lasts 1 second, so at 0.3 each way of ending meets a gesture still under way.
        // Played then goes on to 1.3 seconds, past the end.
        StepSeconds(0.3);
        EXPECT_FALSE(outcome.isDone());

        switch (end) {
            case End::Played:
                StepSeconds(1);
                break;
            case End::Stopped:
                task->Stop();
                break;
            case End::Interrupted:
                task->Interrupt();
                break;
        }
        // Stopping a gesture counts as success, the same as playing it through; only an
        // interruption reports an error code. The prop must be put away in all three cases.
        EXPECT_EQ(outcome.code(), end == End::Interrupted ? TaskErrorCode::INTERRUPTED : kSucceeded);
        EXPECT_FALSE(IsShown("Petard"));
    }
}

TEST_F(Gestures, AGestureThatAsksNoAngleIsMadeWithoutTurning) {
    // This is the facing that rules out the party popper above, yet it does not hinder a gesture
    // that asks for no angle.
    hero().setIsoDirection(IsoDirection::LeftForward);
    const Outcome outcome(Gesture("Rand/Clean"));
    EXPECT_EQ(hero().isoDirection(), IsoDirection::LeftForward);
    EXPECT_EQ(hero().currentAnimationName(), "Rand/Clean");
    // 0.9 seconds falls just short of the 1 second clip and the next 0.2 goes past it, which pins
    // the end to the clip's own length.
    StepSeconds(0.9);
    EXPECT_FALSE(outcome.isDone());
    StepSeconds(0.2);
    EXPECT_TRUE(outcome.succeeded());
    // For an unknown character the Try form gives an empty answer, while the Get form throws for
    // the same pair.
    EXPECT_FALSE(container->Shared<IAnimationController>().TryGetAnimationParams("Ruvora", "Rand/Clean"));
    EXPECT_THROW(container->Shared<IAnimationController>().GetRandomAnimationParams("Ruvora", "Rand/Clean"),
                 ArgumentException);
}

}  // namespace
}  // namespace calverin
