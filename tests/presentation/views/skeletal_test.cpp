/*
 * Plays small made-up skeletons and state machines through the animated views and checks what is
 * shown, how each play ends and which events come out. Skeletons are described as JSON assets,
 * built into scene objects, and moved on by engine steps or, for manually updated views, by
 * ScheduleUpdate. Outcome objects take the completion callbacks, so a test can tell success from
 * interruption by code. Key suffixes matter throughout: a "b" skeleton serves Back and, mirrored,
 * Right, while an "f" skeleton serves Forward and, mirrored, Left.
 */
#include "presentation/animation/animation_util.h"
#include "presentation/scene/elements/element_views.h"
#include "presentation/skeletal/followers/bone_animated.h"
#include "presentation/skeletal/skeletal_animator.h"
#include "presentation/skeletal/skeletal_iso_view.h"
#include "presentation/skeletal/world_skeleton_provider.h"
#include "presentation/views/animated/engine_animated_view.h"
#include "presentation/views/animated/ghost_animated_view.h"
#include "presentation/views/view_fixture.h"

namespace calverin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests either build the box of the base fixture, build their own objects, or call BuildCat and
// then read the result with Shown, which describes the cat built last.
class AnimatedViews : public ViewFixture {
protected:
    /// A cat that faces back or forward, and has a coat for the back.
    /// `more` continues the cat's list of behaviours.
    template <class T>
    Ref<T> BuildCat(std::string_view more = {}) {
        // The coat exists for the back only, so the "Coat" variant can be shown for Back and its
        // mirror Right but not for Forward or Left.
        for (const auto& [name, key] : {std::pair("Cat", "b"), {"Cat", "f"}, {"CatCoat", "b"}}) {
            Assets().AddFile(Concat(name, "_", key, "_SkeletonData.asset"), Format(R"({{"animations": [
                {{"name": "Idle_{0}", "duration": 1}}, {{"name": "Walk_{0}", "duration": 1}}, {{"name": "Talk_{0}", "duration": 1}},
                {{"name": "Wave_{0}", "duration": 0.5}}, {{"name": "Rand/Yawn_{0}", "duration": 0.5}}]}})",
                                                                                   key));
        }
        // T is both the behaviour written into the JSON and the component returned. `more` lands
        // inside the behaviours array, so it has to begin with a comma.
        _cat = Build(Concat(R"({"name": "Cat", "behaviours": [
            {"behaviour": "SkeletalSkeletonProvider", "skeletonAnimation": "Back",
             "skeletons": ["Cat_b_SkeletonData.asset", "Cat_f_SkeletonData.asset", "CatCoat_b_SkeletonData.asset"]},
            {"behaviour": ")",
                            ShortName<T>(), R"(", "skeletonProvider": "."})", more, R"(],
            "children": [{"name": "Back", "behaviours": [{"behaviour": "SkeletonAnimation", "skeletonData": "Cat_b_SkeletonData.asset"}]}]})"));
        return _cat->GetComponent<T>();
    }

    /// The cat's one visible skeleton and what it plays.
    std::string Shown() const {
        // Figures swap skeletons, and exactly one may be visible at a time. The expectation does
        // not stop the test; with no skeleton at all, at(0) throws.
        const auto skeletons = _cat->GetComponentsInChildren<SkeletonAnimation>();
        EXPECT_EQ(skeletons.size(), 1);
        const SkeletonAnimation& shown = *skeletons.at(0);
        // The text before the first underscore tells the variant, so
        // "CatCoat_b_SkeletonData.asset" gives "CatCoat". The clip name keeps its suffix and so
        // tells the direction's skeleton, and a negative x scale tells the mirror: "Cat Talk_f
        // flipped" is the front skeleton facing Left.
        const std::string& name = shown.skeletonData()->name();
        return Concat(name.substr(0, name.find('_')), " ", shown.state()->current()->animation().name,
                      shown.skeleton()->scaleX() < 0 ? " flipped" : "");
    }

private:
    // Set by BuildCat and dereferenced by Shown, so a test must build a cat before asking what is
    // shown.
    Ref<SceneObject> _cat;
};

TEST_F(AnimatedViews, EveryCallbackIsAnsweredOnceEvenWhenAnotherReplaysFromInsideAPlay) {
    const auto view = BuildBox<AnimatedView>();
    const Outcome outer;
    const Outcome nested;
    int firstAnswers = 0;
    // This callback is answered when "Idle" replaces "Open", and it starts "Destroy" while that
    // call to Play is still running. "Destroy" wins: the outer play is reported as interrupted,
    // although it was the one asked for last from outside.
    view->Play("Open", [&] {
        ++firstAnswers;
        view->Play("Destroy", nested.callback());
    });
    view->Play("Idle", outer.callback());
    EXPECT_EQ(outer.code(), kInterrupted);
    // A missing name and a negative start are both refused by throwing, and neither disturbs
    // "Destroy", which still ends within the 0.6 seconds that follow.
    EXPECT_THROW(view->Play("Missing"), ArgumentException);
    EXPECT_THROW(view->PlayLoop("Idle", 1, false, -0.5f), ArgumentOutOfRangeException);
    StepSeconds(0.6);
    EXPECT_TRUE(nested.succeeded());
    EXPECT_EQ(nested.data().As<std::string>(), "Destroy");
    // Counted separately because an Outcome holds a result, while this must show that the first
    // callback was not called again when the later plays ended.
    EXPECT_EQ(firstAnswers, 1);
}

TEST_F(AnimatedViews, AFigureStacksItsLoopsAndShowsTheSkeletonOfItsDirectionAndVariant) {
    const auto cat = BuildCat<SkeletalAnimator>();
    Step();
    EXPECT_EQ(Shown(), "Cat Idle_b");
    // Loops stack, and the latest one set is shown: Talk covers Walk, and clearing Talk uncovers
    // Walk again. With none left the figure falls back to Idle.
    cat->SetBool("Walk", true);
    cat->SetBool("Talk", true);
    // Left has no skeleton of its own. It is drawn with the "f" skeleton, mirrored, and the
    // current loop carries over to the new skeleton.
    cat->setIsoDirection(IsoDirection::Left);
    EXPECT_EQ(Shown(), "Cat Talk_f flipped");
    cat->SetBool("Talk", false);
    cat->setIsoDirection(IsoDirection::Back);
    EXPECT_EQ(Shown(), "Cat Walk_b");
    cat->setSkeletonVariant("Coat");
    cat->SetBool("Walk", false);
    EXPECT_EQ(Shown(), "CatCoat Idle_b");

    // One "b" skeleton yields two directions, the mirrored Right and Back itself.
    EXPECT_THAT(cat->skeletonProvider()->GetSupportedDirections("Coat"),
                ElementsAre(IsoDirection::Right, IsoDirection::Back));
    EXPECT_THAT(cat->skeletonProvider()->GetSkeletonVariants(IsoDirection::Back), ElementsAre("Coat"));
    // Names come back without the direction suffix, so "Rand/Yawn_b" and "Rand/Yawn_f" both read
    // "Rand/Yawn".
    EXPECT_THAT(cat->GetRandomAnimationNames(), testing::Each("Rand/Yawn"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnimatedViews, AFiguresTriggersReportHowTheyEndedAndReturnToTheLoop) {
    const auto cat = BuildCat<SkeletalAnimator>();
    std::vector<std::string> reports;
    // A report is the trigger's name and its code, with -1 standing for success, so one list shows
    // both the order and the manner of the endings.
    cat->SetTriggerAnimationCompleteHandler([&](const Result& result) {
        reports.push_back(Concat(result.data(), " ", result.error() ? result.error()->code() : kSucceeded));
    });
    Step();
    // A negative start makes the trigger fail, and the failure arrives through the handler rather
    // than as an exception. The next two calls leave "Talk" interrupted by "Wave", which then
    // plays out its 0.5 seconds.
    cat->SetTrigger("Wave", -0.5f);
    cat->SetTrigger("Talk");
    cat->SetTrigger("Wave");
    StepSeconds(0.6);
    EXPECT_EQ(Shown(), "Cat Idle_b");
    cat->SetTrigger("Talk");
    cat->StopTrigger();
    // Started at its end, it is over within the call that starts it.
    cat->SetTrigger("Wave", 1);
    EXPECT_EQ(Shown(), "Cat Idle_b");
    // A loop set over a trigger that failed to play has interrupted nothing, so the next trigger ends as it should.
    cat->SetTrigger("Wave", -0.5f);
    cat->SetBool("Walk", true);
    cat->SetTrigger("Wave");
    StepSeconds(0.6);
    EXPECT_EQ(Shown(), "Cat Walk_b");
    // In order: the bad start fails (8), Talk is cut off by Wave (7), Wave ends (-1), Talk is
    // stopped (7), Wave started at its end completes (-1), the second bad start fails (8), and the
    // last Wave ends (-1) over the Walk loop. The two bad starts are also the two logged errors.
    EXPECT_THAT(reports, ElementsAre("Wave 8", "Talk 7", "Wave -1", "Talk 7", "Wave -1", "Wave 8", "Wave -1"));
    EXPECT_EQ(log.errors.size(), 2);
}

TEST_F(AnimatedViews, AKeyedEventIsPassedOnByNameAndSoundsWhenItNamesASoundEffect) {
    struct Speaker final : ISkeletalSoundPlayer {
        void PlaySound(SoundEffect effect) override { played.push_back(effect); }
        std::vector<SoundEffect> played;
    };
    // The first three events carry an audio file and the last does not. Only those with audio are
    // looked up as sound effects, so "Ready" is heard as an event without an error, while "Bogus"
    // and even "None" are reported as invalid.
    Assets().AddFile("Bell_SkeletonData.asset", R"({"animations": [{"name": "Ring", "duration": 1, "events": [
        [0.1, "ButtonClick", "bell.ogg"], [0.2, "Bogus", "bell.ogg"], [0.3, "None", "bell.ogg"], [0.4, "Ready"]]}]})");
    const auto bell = Build(R"({"behaviours": [
        {"behaviour": "SkeletonAnimation", "skeletonData": "Bell_SkeletonData.asset"},
        {"behaviour": "SkeletalSkeletonProvider", "skeletons": ["Bell_SkeletonData.asset"], "skeletonAnimation": "."},
        {"behaviour": "AnimatedView", "skeletonProvider": "."}]})")
                          ->GetComponent<AnimatedView>();
    const auto speaker = Make<Speaker>();
    // The player must be in place before the play starts, since the first event comes 0.1 seconds
    // in.
    bell->director()->setSoundPlayer(speaker);
    std::vector<std::string> heard;
    bell->AddEventListener([&](const std::string& eventId) { heard.push_back(eventId); });
    bell->Play({});
    StepSeconds(1);
    EXPECT_THAT(speaker->played, ElementsAre(SoundEffect::ButtonClick));
    // Listeners get every event by name, including those whose sound was refused.
    EXPECT_THAT(heard, ElementsAre("ButtonClick", "Bogus", "None", "Ready"));
    EXPECT_THAT(log.errors, ElementsAre("Invalid sound name <Bogus>", "Invalid sound name <None>"));
}

TEST_F(AnimatedViews, AProviderNamedAfterItsOnlySkeletonServesItsMirrorAndOneWithoutDirectionServesNone) {
    Assets().AddFile("Dog_f_SkeletonData.asset", R"({"animations": [{"name": "Idle_f", "duration": 1}]})");
    Assets().AddFile("Owl_SkeletonData.asset", R"({"animations": [{"name": "Idle", "duration": 2}]})");
    // Builds a provider without a "skeletonAnimation" entry, and steps once before handing it
    // over.
    const auto provider = [&](std::string_view objectName, std::string_view skeleton) {
        const auto built = Build(Format(R"({{"name": "{0}", "behaviours": [
            {{"behaviour": "SkeletalSkeletonProvider", "skeletons": ["{1}"]}}]}})",
                                        objectName, skeleton))
                               ->GetComponent<SkeletalSkeletonProvider>();
        Step();
        return built;
    };
    const auto pet = provider("Pet(Clone)", "Dog_f_SkeletonData.asset");
    // The "f" suffix gives Forward and the mirrored Left, and the bare name "Idle" finds "Idle_f".
    EXPECT_THAT(pet->GetSupportedDirections(), ElementsAre(IsoDirection::Forward, IsoDirection::Left));
    EXPECT_TRUE(pet->HasSkeletonWithAnimation("Idle", IsoDirection::Left));
    const auto owl = provider("Owl(Clone)", "Owl_SkeletonData.asset");
    // Without a suffix in its name a skeleton belongs to no direction. It answers for None alone,
    // and asking for Back throws instead of falling back to it.
    EXPECT_THAT(owl->GetSupportedDirections(), ElementsAre(IsoDirection::None));
    EXPECT_EQ(owl->GetAnimationDuration("Idle", IsoDirection::None, {}), 2);
    EXPECT_THROW(owl->GetAnimationDuration("Idle", IsoDirection::Back, {}), InvalidOperationException);
}

TEST_F(AnimatedViews, AnIsoViewShowsAnEarlyFrameAtItsStartAndTurnsOnlyItsLoops) {
    const auto cat = BuildCat<SkeletalAnimatedIsoView>();
    // Asked for before the first step, and still the frame that is shown after it.
    cat->SetAnimationPosition("Wave", 1);
    Step();
    // A held frame keeps the skeleton it was set on, so the back view stays although the direction
    // is now Forward. Once a loop plays, a turn does change the picture: Right shows the "b"
    // skeleton mirrored.
    cat->setIsoDirection(IsoDirection::Forward);
    EXPECT_EQ(Shown(), "Cat Wave_b");
    cat->PlayLoop("Idle");
    cat->setIsoDirection(IsoDirection::Right);
    EXPECT_EQ(Shown(), "Cat Idle_b flipped");
}

TEST_F(AnimatedViews, AClipThatWritesAnIsoPlaceOrDirectionTakesEffectThroughTheirSetters) {
    // By 0.6 seconds both tracks have reached their last keys: the place has gone from 0 to 2
    // along x, and the direction has switched from Back to Right at 0.25.
    Assets().AddFile("Turn.machine", R"({"clips": [{"name": "turn", "length": 0.5, "tracks": [
        {"property": "IsoObject.position", "keys": [[0, [0, 0, 0]], [0.5, [2, 0, 0]]]},
        {"property": "SkeletalAnimatedIsoView.isoDirection", "keys": [[0, "Back"], [0.25, "Right"]]}]}],
        "states": [{"name": "Turn", "clip": "turn"}]})");
    const auto cat = BuildCat<SkeletalAnimatedIsoView>(R"(, {"behaviour": "IsoWorld"}, {"behaviour": "IsoObject"},
        {"behaviour": "Animator", "stateMachine": "Turn.machine"},
        {"behaviour": "IsoObjectAnimationSupport"}, {"behaviour": "IsoViewAnimationSupport"})");
    Step();
    cat->PlayLoop("Idle");
    EXPECT_EQ(Shown(), "Cat Idle_b");
    StepSeconds(0.6);
    // Writing the bare fields would not be enough. The object has to stand where the world
    // projects (2, 0, 0), and the skeleton has to be mirrored for Right.
    EXPECT_EQ(Vec2(cat->object().position()), cat->GetComponent<IsoWorld>()->IsoToScreen({2, 0, 0}));
    EXPECT_EQ(Shown(), "Cat Idle_b flipped");
}

TEST_F(AnimatedViews, AnElementMovesOnlyWithTheBoardAndSurvivesAMissingState) {
    const auto element = BuildBox<AnimatedGameElementView>("ManualUpdateAnimation");
    const Outcome destroy;
    element->Play("Destroy", destroy.callback());
    // A whole second of engine time does not move a half-second clip. ScheduleUpdate with 0.5 then
    // covers its full length in one go and completes it.
    StepSeconds(1);
    EXPECT_FALSE(destroy.isDone());
    element->ScheduleUpdate(0.5f);
    EXPECT_TRUE(destroy.succeeded());

    element->SetState("Pose");
    // An unknown state is logged, not thrown, and the element keeps the pose it had.
    element->SetState("Missing");
    EXPECT_EQ(element->currentAnimationName(), "Pose");
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("Animation not found: Missing")));
}

TEST_F(AnimatedViews, RidersFollowTheirBoneUntilTheLastPlayEndsAndThenGoBack) {
    // The rider rests at (5, 5) with its follower disabled, so it leaves that place only while a
    // play has the follower switched on.
    const auto box = BuildBox<AnimatedView>("SkeletonAnimation", R"(, "children": [{"position": [5, 5], "behaviours": [
        {"behaviour": "SpriteRenderer"},
        {"behaviour": "SkeletalBoneFollower", "enabled": false, "skeletonRenderer": "..", "boneName": "lid", "alphaRenderer": "."},
        {"behaviour": "SkeletalBoneFollowerRegulator", "follower": "."},
        {"behaviour": "SkeletalBoneAnimated", "animated": "..", "regulators": ["."]}]}])");
    const auto rider = box->GetComponentInChildren<SkeletalBoneAnimated>();
    const Outcome first;
    const Outcome second;
    rider->Play("Open", first.callback());
    Step(15);
    // The second play interrupts the first. The end of the first must not release the rider, which
    // has to go on following for the second.
    rider->Play("Open", second.callback());
    EXPECT_EQ(first.code(), kInterrupted);
    // 30 steps are half a second, half way through "Open": the lid has moved 100 of its 200
    // pixels, which is 1 unit, and its alpha has fallen from 1 to 0.5.
    Step(30);
    EXPECT_NEAR(rider->position().x, 1, 0.001f);
    EXPECT_NEAR(AnimationUtil::GetAlpha(rider->object()), 0.5f, 0.001f);
    // 61 steps in all carry the play just past its 1 second, after which the rider's own place and
    // full alpha are restored.
    Step(31);
    EXPECT_TRUE(second.succeeded());
    EXPECT_EQ(rider->position(), Vec3(5, 5, 0));
    EXPECT_EQ(AnimationUtil::GetAlpha(rider->object()), 1);
}

TEST_F(AnimatedViews, AFollowerOfAFiguresSkeletonsTakesUpTheOneShownForEachDirectionAndItsMirror) {
    // The paw sits at a different point in each skeleton, so its position tells which one is being
    // followed.
    for (const auto& [key, x, y] : {std::tuple("b", 10, 20), {"f", 30, 40}}) {
        Assets().AddFile(Concat("Dog_", key, "_SkeletonData.asset"),
                         Format(R"({{"bones": [{{"name": "paw", "x": {1}, "y": {2}}}],
                                     "animations": [{{"name": "Idle_{0}", "duration": 1}}]}})",
                                key, x, y));
    }
    const auto dog = Build(R"({"name": "Dog", "behaviours": [
        {"behaviour": "SkeletalSkeletonProvider", "skeletonAnimation": "Back",
         "skeletons": ["Dog_b_SkeletonData.asset", "Dog_f_SkeletonData.asset"]},
        {"behaviour": "SkeletalAnimator", "skeletonProvider": "."}],
        "children": [{"name": "Back", "behaviours": [{"behaviour": "SkeletonAnimation", "skeletonData": "Dog_b_SkeletonData.asset"}]},
                     {"name": "Bone", "behaviours": [{"behaviour": "SkeletalBoneFollower", "skeletonProvider": "..",
                                                      "boneName": "paw", "followBoneRotation": false}]}]})");
    const SceneObject& bone = *dog->Find("Bone");
    // A hundred pixels of a skeleton make a unit of the world.
    const auto expectAt = [&](float x, float y) {
        EXPECT_NEAR(bone.localPosition().x, x, 1e-5f);
        EXPECT_NEAR(bone.localPosition().y, y, 1e-5f);
    };
    Step();
    expectAt(0.1f, 0.2f);
    EXPECT_EQ(bone.localScale(), Vec3(1));

    dog->GetComponent<SkeletalAnimator>()->setIsoDirection(IsoDirection::Left);
    Step();
    // Left uses the "f" skeleton, whose paw is at (30, 40), or (0.3, 0.4) in units. The mirror
    // negates x, and the follower takes on the flip as a scale of -1.
    expectAt(-0.3f, 0.4f);
    EXPECT_EQ(bone.localScale(), Vec3(-1, 1, 1));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnimatedViews, AGhostPlaysCompiledFramesWithTheirEvents) {
    const auto compiled = std::make_shared<std::vector<CompiledSkeletonAnimationData>>(
        CompileAnimation(*BuildBox<AnimatedView>()->GetComponent<SkeletonAnimation>()));
    // "Idle" lasts 1 second, so at 60 frames a second it has 60 intervals and 61 frames with both
    // ends counted. "Pose" has no length and compiles to a single frame.
    EXPECT_EQ(compiled->at(0).meshes.size(), 61);
    EXPECT_EQ(compiled->at(1).meshes.size(), 1);

    const auto ghost = Build("{}")->AddComponent<GhostAnimatedView>();
    ghost->SetAnimations(compiled);
    int events = 0;
    ghost->AddEventListener([&] { ++events; });
    const Outcome once;
    // "Destroy" lasts 0.5 seconds with its event at 0.25. The update of 0.4 passes the event but
    // not the end, and the further 0.2 reaches the end.
    ghost->Play("Destroy", once.callback(), 1, true);
    ghost->ScheduleUpdate(0.4f);
    EXPECT_FALSE(once.isDone());
    ghost->ScheduleUpdate(0.2f);
    EXPECT_TRUE(once.succeeded());
    ghost->PlayLoop("Destroy", 1, true);
    ghost->ScheduleUpdate(0.4f);
    ghost->ScheduleUpdate(0.4f);
    // One event from the single play and two from the loop: its first 0.4 passes 0.25, and the
    // next 0.4 wraps round to 0.3 and passes it again.
    EXPECT_EQ(events, 3);
}

TEST_F(AnimatedViews, AStateMachinesPlaysCompleteAreInterruptedAndPassTheirEventsOn) {
    Assets().AddFile("Door.machine", R"({
        "parameters": [{"name": "Open_lf", "type": "trigger"}, {"name": "Stop", "type": "trigger"}],
        "clips": [{"name": "open", "length": 0.5, "events": [[0.2, "HandleCustomEvent", "Creak"]]}],
        "states": [{"name": "Rest"}, {"name": "Open", "clip": "open"}],
        "transitions": [{"to": "Open", "when": {"Open_lf": true}}, {"to": "Rest", "when": {"Stop": true}}]})");
    const auto door = Build(R"({"behaviours": [{"behaviour": "Animator", "stateMachine": "Door.machine"},
        {"behaviour": "EngineAnimator"}, {"behaviour": "EngineAnimatedView"}]})")
                          ->GetComponent<EngineAnimatedView>();
    // The wait is created before any play, so the event 0.2 seconds into the clip finds it ready.
    const Outcome creak(animations().CreateWaitForEvent(door, "Creak"));
    const Outcome replaced, whole, stopped, fromTheEnd;
    door->Play("Open_lf", replaced.callback());
    // A play without a name still replaces the one before, which is answered as interrupted, and
    // it completes in its own right.
    door->Play({}, whole.callback());
    EXPECT_EQ(replaced.code(), kInterrupted);
    EXPECT_FALSE(whole.isDone());
    StepSeconds(0.6);
    EXPECT_TRUE(whole.succeeded());
    EXPECT_TRUE(creak.succeeded());

    door->Play("Open_lf", stopped.callback());
    door->Stop();
    EXPECT_EQ(stopped.code(), kInterrupted);
    // Started at its end, the play is over within the call, so no step is needed before the check.
    door->Play("Open_lf", fromTheEnd.callback(), 1, false, 1);
    EXPECT_TRUE(fromTheEnd.succeeded());
}

}  // namespace
}  // namespace calverin
