// The animation tasks of a small location with one character: waits, plays by name, and gestures with their props.
#include "app/engine/engine_bindings.h"
#include "app/input/input_controller.h"
#include "presentation/animation/animation_controller.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/view_fixture.h"
#include "story/scene/scene_view_bindings.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character_view/character_view_bindings.h"

namespace calverin {
namespace {

// Builds a location with one character, two hidden props and made-up skeletons whose clips have
// known lengths, so the tests can step to just before and just after an event. Wrapping a task in
// an `Outcome` starts it.
class LocationAnimations : public ViewFixture {
protected:
    LocationAnimations() {
        // The behaviours are registered and the container bound before the location is built, as
        // its JSON names the behaviours by text and its controllers come from the container.
        RegisterLocationSceneBehaviours(engine().behaviours());
        RegisterCharacterViewBehaviours(engine().behaviours());
        RegisterEngineBehaviours(engine().behaviours());
        BindEngineManagers(*container);
        BindEngineControllers(*container);
        BindLocationScene(*container);
        BindCharacterViews(*container);
        SetupSceneViewController(*container);
        // The character gets skeletons for two sides only, and each clip carries its side as a
        // suffix: "Idle" is "Idle_b" in one and "Idle_f" in the other.
        for (const char* key : {"b", "f"}) {
            // Passed through `Format`, so doubled braces stand for single ones and {0} for the
            // side's key. The tests lean on the lengths: 5 seconds for "Think", 2 for the notebook
            // with its events at 0.5 and 1.5, and 1 for the others.
            Assets().AddFile(Concat("Calverin_", key, "_SkeletonData.asset"), Format(R"({{"animations": [
                {{"name": "Idle_{0}", "duration": 1}}, {{"name": "Rand/Clean_{0}", "duration": 1}},
                {{"name": "Appr/PartyPopper_{0}", "duration": 1}}, {{"name": "Think_{0}", "duration": 5}},
                {{"name": "Rand/WriteInNotebook_{0}", "duration": 2,
                  "events": [[0.5, "PencilAnimationStart"], [1.5, "PencilAnimationStop"]]}}]}})",
                                                                                     key));
        }
        Assets().AddFile("Pencil_SkeletonData.asset",
                         R"({"animations": [{"name": "WriteInNotebook", "duration": 3}]})");
        // Both props start inactive, so that a prop seen in a test was shown by a gesture.
        Build(R"({"name": "Location", "behaviours": [{"behaviour": "SceneView"}], "children": [
            {"name": "Calverin", "behaviours": [
                {"behaviour": "SkeletalSkeletonProvider", "skeletonAnimation": "Figure",
                 "skeletons": ["Calverin_b_SkeletonData.asset", "Calverin_f_SkeletonData.asset"]},
                {"behaviour": "SkeletalAnimator", "skeletonProvider": "."},
                {"behaviour": "IsoCharacter2DView"}],
             "children": [
                {"name": "Figure", "behaviours": [{"behaviour": "SkeletonAnimation", "skeletonData": "Calverin_b_SkeletonData.asset"}]},
                {"name": "Petard", "active": false, "behaviours": [{"behaviour": "View"}]},
                {"name": "Pencil", "active": false, "behaviours": [
                    {"behaviour": "SkeletonAnimation", "skeletonData": "Pencil_SkeletonData.asset"},
                    {"behaviour": "SkeletalSkeletonProvider", "skeletons": ["Pencil_SkeletonData.asset"], "skeletonAnimation": "."},
                    {"behaviour": "AnimatedView", "skeletonProvider": "."}]}]}]})");
        // Comes after the build, so that the location is there for the controller to take up.
        container->Shared<ISceneViewController>().InitScene();
        Step();
    }

    ISceneView& location() { return *container->Shared<ISceneViewController>().view(); }
    IIsoCharacterView& hero() { return *location().GetView<IIsoCharacterView>("Calverin"); }
    // Asks for the prop's own switch, whatever the state of its parents.
    bool IsShown(const char* prop) {
        return location().GetViewByPath<IView>(Concat("Calverin/", prop))->isSelfActive();
    }

    IAnimationController& controller() { return container->Shared<IAnimationController>(); }

    // Only makes the task, which lets a test set the facing first and keep the task to stop or
    // interrupt it.
    Ref<IRandomAnimationPlayTask> Gesture(const char* name) {
        return controller().CreatePlayRandomTask(Make<Character>("Calverin", "Calverin"), name);
    }
};

TEST_F(LocationAnimations, AGestureThatTheCharacterCannotMakeFacingAsItDoesSucceedsAtOnceWithItsUid) {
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

TEST_F(LocationAnimations, AGestureTurnsTheCharacterAndItsPropGoesAwayHoweverItEnds) {
    // Another animation that the story plays on the character takes it over, and cuts the gesture short as if it
    // were interrupted.
    enum class End { Played, Stopped, Interrupted, TakenOver };
    for (const End end : {End::Played, End::Stopped, End::Interrupted, End::TakenOver}) {
        SCOPED_TRACE(static_cast<int>(end));
        hero().setIsoDirection(IsoDirection::Back);
        const Ref<IRandomAnimationPlayTask> task = Gesture("Appr/PartyPopper");
        const Outcome outcome(task);
        // This gesture asks for an angle, so the character turns from `Back` to `RightBack` as
        // soon as the task starts.
        EXPECT_EQ(hero().isoDirection(), IsoDirection::RightBack);
        EXPECT_EQ(hero().currentAnimationName(), "Appr/PartyPopper");
        EXPECT_TRUE(IsShown("Petard"));
        // Leaves the one-second clip unfinished, so the endings below really cut it short, except
        // for the first, which lets it run out.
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
            case End::TakenOver:
                hero().Play("Think", Outcome().callback());
                break;
        }
        // A stop counts as success, like playing to the end. An interruption and a takeover both
        // give the interrupted error.
        const bool cutShort = end == End::Interrupted || end == End::TakenOver;
        EXPECT_TRUE(cutShort ? ErrorExtension::IsTaskInterrupted(outcome.error()) : outcome.succeeded())
            << ToText(outcome.error());
        // Whatever the result, the prop must be hidden by now, without another frame.
        EXPECT_FALSE(IsShown("Petard"));
    }
}

TEST_F(LocationAnimations, AGestureThatAsksNoAngleIsMadeWithoutTurning) {
    hero().setIsoDirection(IsoDirection::LeftForward);
    const Outcome outcome(Gesture("Rand/Clean"));
    EXPECT_EQ(hero().isoDirection(), IsoDirection::LeftForward);
    EXPECT_EQ(hero().currentAnimationName(), "Rand/Clean");
    // The clip lasts one second: at 0.9 the gesture still runs, and at 1.1 it is over.
    StepSeconds(0.9);
    EXPECT_FALSE(outcome.isDone());
    StepSeconds(0.2);
    EXPECT_TRUE(outcome.succeeded());
    // For a character without parameters for this gesture, the `Try` form answers with nothing and
    // the other throws.
    EXPECT_FALSE(controller().TryGetAnimationParams("Ruvora", "Rand/Clean"));
    EXPECT_THROW(controller().GetRandomAnimationParams("Ruvora", "Rand/Clean"), ArgumentException);
}

TEST_F(LocationAnimations, TheCharactersSkeletonEventsStartAndStopTheAnimationOfItsProp) {
    const Ref<IAnimatedView> pencil = location().GetViewByPath<IAnimatedView>("Calverin/Pencil");
    const Outcome outcome(Gesture("Rand/WriteInNotebook"));
    EXPECT_EQ(hero().currentAnimationName(), "Rand/WriteInNotebook");
    // The checks stand around the events at 0.5 and 1.5 seconds: hidden at 0.4, shown at 0.6,
    // hidden at 1.6. The gesture itself ends at 2, before the last check at 2.1.
    StepSeconds(0.4);
    EXPECT_FALSE(IsShown("Pencil"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("Pencil"));
    EXPECT_EQ(pencil->currentAnimationName(), "WriteInNotebook");
    // The pencil's own clip lasts 3 seconds, so it is the character's stop event that hides the
    // prop here, not the end of that clip.
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Pencil"));
    EXPECT_FALSE(outcome.isDone());
    StepSeconds(0.5);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(LocationAnimations, ADelayHoldsTheInputUntilItEndsHoweverShort) {
    IInputController& input = container->Shared<IInputController>();
    // Even a delay of zero takes the input away and lasts until the next frame; it does not
    // succeed within the call that starts it.
    const Outcome instant(controller().CreateDelayTask(0));
    EXPECT_FALSE(instant.isDone());
    EXPECT_FALSE(input.enabled());
    Step();
    EXPECT_TRUE(instant.succeeded());
    EXPECT_TRUE(input.enabled());

    const Ref<ITask> cut = controller().CreateDelayTask(3);
    const Outcome outcome(cut);
    StepSeconds(1);
    // The interruption must give the input back at once, or the player would be left without
    // control.
    cut->Interrupt();
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_TRUE(input.enabled());
    EXPECT_THROW(controller().CreateDelayTask(-1), ArgumentOutOfRangeException);
}

// As a tapped object's action is, by the input going off as the wait begins.
TEST_F(LocationAnimations, ADelayThatTheInputSwitchInterruptsDoesNotWaitOn) {
    IInputController& input = container->Shared<IInputController>();
    const Outcome outcome = ExecuteAsTappedAction(input, controller().CreateDelayTask(1));
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_TRUE(input.enabled());
    // Steps beyond the one-second delay, so a timer left behind would show itself as an error or
    // as a running task.
    StepSeconds(2);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(Task::Running(), testing::IsEmpty());
}

TEST_F(LocationAnimations, APlayFailsByItsKindOfFaultAndItsTimeLimitLeavesTheAnimationPlaying) {
    // Both faults are reported as the task starts, with no frame stepped. A missing view and a
    // missing clip have different codes, so a caller can tell them apart.
    const struct {
        const char* view;
        const char* animation;
        int code;
        const char* description;
    } cases[] = {
        {"Nobody", "Idle", AnimationErrorCode::ANIMATED_VIEW_NOT_FOUND, "Animation Nobody is missing"},
        {"Calverin", "Missing", AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND,
         "Failed play animation <Missing> on view <Calverin> due to exception."},
    };
    for (const auto& [view, animation, code, description] : cases) {
        const Outcome outcome(controller().CreatePlayTask(view, animation, -1));
        EXPECT_EQ(outcome.code(), code) << view;
        EXPECT_EQ(outcome.error()->description(), description);
    }

    // The clip lasts 5 seconds and the limit is 2. The task is still open at 1.9 and has failed by
    // 2.1, but the clip is not stopped.
    const Outcome limited(controller().CreatePlayTask("Calverin", "Think", 2));
    StepSeconds(1.9);
    EXPECT_FALSE(limited.isDone());
    StepSeconds(0.2);
    EXPECT_EQ(limited.code(), AnimationErrorCode::LONGER_THAN_MAX_DURATION);
    EXPECT_EQ(hero().currentAnimationName(), "Think");
    // A limit of 0 means none: the clip may run its full 5 seconds.
    const Outcome whole(controller().CreatePlayTask("Calverin", "Think", 0));
    StepSeconds(5.1);
    EXPECT_TRUE(whole.succeeded());
    EXPECT_TRUE(Outcome(controller().CreateSetEndTask("Calverin", "Think")).succeeded());
}

TEST_F(LocationAnimations, AFigureIsDrawnFromTheNearestSideThatItHasTheNextOneAfterOfTwoAsNear) {
    // Calverin is drawn from the front and the back, and from the right and the left by their mirror images.
    const auto figure = location().GetViewByPath<IView>("Calverin")->gameObject()->GetComponent<IAnimator>();
    // With `Left` at 315 degrees, `LeftForward` at 0 and `Forward` at 45, a character facing
    // `LeftForward` is equally near two drawn sides, and the one at the higher angle, `Forward`,
    // is taken. `None` passes through unchanged.
    const std::pair<IsoDirection, IsoDirection> faces[] = {
        {IsoDirection::Back, IsoDirection::Back},           {IsoDirection::RightForward, IsoDirection::Right},
        {IsoDirection::LeftForward, IsoDirection::Forward}, {IsoDirection::LeftBack, IsoDirection::Left},
        {IsoDirection::None, IsoDirection::None},
    };
    for (const auto& [facing, drawn] : faces) {
        hero().setIsoDirection(facing);
        // The character keeps the direction it was given; only the figure's differs. Code that
        // reads the facing must therefore ask the character, not the animator.
        EXPECT_EQ(hero().isoDirection(), facing);
        EXPECT_EQ(figure->isoDirection(), drawn) << ToText(facing);
    }
}

}  // namespace
}  // namespace calverin
