/*
 * Runs animations from the factory and raw tweens against a stepped clock, and checks when they
 * end, with what result and where they leave their objects. Wrapping a task in an `Outcome` starts
 * it and collects its result. Ordinary animations advance with `Step` and `StepSeconds`, while
 * those made with `UpdateType::Manual` advance only through the tween manager's `ManualUpdate`,
 * which lets a test stop at exact moments. The last test needs no scene and checks the arithmetic
 * of the isometric directions.
 */
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/animation/tween/path_tween.h"
#include "presentation/animation/tween/tween_manager.h"
#include "presentation/scene/bezier/bezier_path.h"
#include "presentation/views/animated/animated_view.h"
#include "presentation/views/iso/transform_util.h"
#include "presentation/views/layout/layout_behaviours.h"
#include "presentation/views/view_fixture.h"

namespace calverin {
namespace {

using Animations = ViewFixture;

TEST_F(Animations, AMoveRunsToItsEndOrStopsWhereItIsInterrupted) {
    const Ref<View> view = Build("{}")->AddComponent<View>();
    const Outcome whole(animations().CreateMove(view, {1, 0, 0}, {3, 0, 0}, 0.5f));
    StepSeconds(0.6);
    EXPECT_TRUE(whole.succeeded());
    EXPECT_EQ(view->position().x, 3);

    // Starts at x = 3 and heads for 5 in one second, so a quarter of a second in it must lie
    // strictly between the two.
    const Ref<IAnimation> move = animations().MoveBy(view, {2, 0, 0}, 1);
    const Outcome cut(move);
    StepSeconds(0.25);
    move->Interrupt();
    // Read after the interruption and compared a second later, so any further movement would show.
    const float reached = view->position().x;
    StepSeconds(1);
    EXPECT_EQ(cut.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_THAT(view->position().x, testing::AllOf(reached, testing::Gt(3), testing::Lt(5)));
}

TEST_F(Animations, AManualTweenWaitsForTheBoardsClock) {
    const Outcome delay(container->Shared<AnimationFactory>().CreateTweenAnimation(TweenDelay(1), UpdateType::Manual));
    // Twice the delay passes on the ordinary clock without effect; the manual second then ends it
    // within the call, with no frame stepped.
    StepSeconds(2);
    EXPECT_FALSE(delay.isDone());
    container->Shared<ITweenManager>().ManualUpdate(1);
    EXPECT_TRUE(delay.succeeded());
}

TEST_F(Animations, ATweenAnimationPlaysItsTweenOnceAndNeverCompletesAKilledOne) {
    ITweenManager& tweens = container->Shared<ITweenManager>();
    const Ref<Tween> running = TweenDelay(1);
    EXPECT_FALSE(tweens.IsPlaying(nullptr));
    int completions = 0;
    tweens.Play(running, [&] { ++completions; });
    // A tween already playing is refused both by the manager and by the factory, so it cannot get
    // a second owner or callback.
    EXPECT_THROW(tweens.Play(running, nullptr), ArgumentException);
    EXPECT_THROW(animations().CreateTweenAnimation(running), ArgumentException);
    StepSeconds(0.5);
    tweens.Kill(running);
    // Goes past the moment at which the tween would have ended, to show that a killed tween never
    // reports completion.
    StepSeconds(1);
    EXPECT_EQ(completions, 0);

    const Ref<IAnimation> kept = animations().CreateTweenAnimation(TweenDelay(0.1f));
    // Manual disposal keeps the animation after its end, so that it can be started a second time.
    // Its tween is used up by then, and the second run fails at once. The test must dispose of the
    // animation itself.
    kept->setManualDispose(true);
    const Outcome first(kept);
    StepSeconds(0.2);
    EXPECT_TRUE(first.succeeded());
    const Outcome again(kept);
    EXPECT_EQ(again.error()->description(), "Tween not created!");
    kept->Dispose();
}

TEST_F(Animations, ATweenThatCannotGoOnEndsItsAnimationOnceAsInterrupted) {
    // Announced before the tweens run, as the throwing setter is reported in the log.
    ExpectError("setter");
    const Ref<SceneObject> doomed = Build("{}");
    // Two ways to break down: the first tween loses its object halfway, the second throws from its
    // own setter.
    const Ref<Tween> cases[] = {TweenMoveX(*doomed, 1, 1), TweenBetween<float>(
                                                               0, 1, [](float) { throw Exception("setter"); }, 1)};
    for (const Ref<Tween>& tween : cases) {
        std::vector<Result> results;
        animations().CreateTweenAnimation(tween)->Execute([&](const Result& result) { results.push_back(result); });
        StepSeconds(0.5);
        // The object is destroyed in the first pass only; in the second it is already gone.
        if (!doomed->isDestroyed()) {
            doomed->DestroyImmediate();
        }
        // Runs past the planned end of the tween, where a second result would appear if the
        // animation reported twice.
        StepSeconds(1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].error()->domain(), AnimationErrorCode::kDomain);
        EXPECT_EQ(results[0].error()->code(), kInterrupted);
    }
}

TEST_F(Animations, AppendedTweensFollowOneAnotherAndMoveTheCursorOn) {
    const Ref<SceneObject> object = Build("{}");
    const Ref<Sequence> sequence = BaseAnimationFactory::CreateSequence();
    // The time at which the next tween is to begin. Each append moves it on by its own duration: 0
    // to 0.2 after the scale, then to 0.5 after the move.
    float cursor = 0;
    AppendScale(*sequence, *object, cursor, 2, 0.2f);
    AppendMove(*sequence, *object, cursor, {3, 0, 0}, 0.3f);
    EXPECT_FLOAT_EQ(cursor, 0.5f);
    const Outcome outcome(container->Shared<AnimationFactory>().CreateTweenAnimation(sequence, UpdateType::Manual));
    ITweenManager& tweens = container->Shared<ITweenManager>();
    // At 0.2 the scale is complete and the move has not begun. At 0.35 the move is halfway, and at
    // 0.5 the sequence ends.
    tweens.ManualUpdate(0.2f);
    EXPECT_EQ(object->localScale(), Vec3(2));
    EXPECT_EQ(object->position(), Vec3(0));
    tweens.ManualUpdate(0.15f);
    EXPECT_THAT(object->position().x, testing::AllOf(testing::Gt(0), testing::Lt(3)));
    EXPECT_FALSE(outcome.isDone());
    tweens.ManualUpdate(0.15f);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(object->position(), Vec3(3, 0, 0));
}

TEST_F(Animations, APathTweenCarriesItsObjectAlongTheCurveAndUsesTheCurveUp) {
    // The start is turned by 30 degrees, so a tween that turned its object along the level path
    // would be noticed. The `false` given to `DoPath` leaves the rotation alone.
    const Ref<SceneObject> object = Build(R"({"rotation": [0, 0, 30]})");
    const Quat rotation = object->rotation();
    std::vector<BezierPoint> points;
    for (const Vec3& position : {Vec3(0, 0, 0), Vec3(4, 0, 0)}) {
        points.emplace_back(position, position, position);
    }
    const auto curve = Make<BezierCurve>(points);
    const Outcome outcome(container->Shared<AnimationFactory>().CreateTweenAnimation(DoPath(*object, curve, 1, false),
                                                                                     UpdateType::Manual));
    ITweenManager& tweens = container->Shared<ITweenManager>();
    tweens.ManualUpdate(0.5f);
    EXPECT_THAT(object->position().x, testing::AllOf(testing::Gt(0), testing::Lt(4)));
    EXPECT_EQ(object->rotation(), rotation);
    tweens.ManualUpdate(0.5f);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_NEAR(object->position().x, 4, 1e-4f);
    // The curve is given up by the frame after the end, and from then on its use throws. A caller
    // that needs the path again must make a new curve.
    Step();
    EXPECT_THROW(curve->GetApproximateLength(), InvalidOperationException);
}

TEST_F(Animations, ACompositePassesCanInterruptedToTheChildrenItHas) {
    Action call;
    // Fills `call` with the function that ends this wait.
    const Ref<IAnimation> early = animations().CreateWaitForCall(call);
    const Ref<IAnimation> late = animations().CreateTweenAnimation(TweenDelay(0));
    const Ref<ICompositeAnimation> sequence = animations().CreateSequenceAnimation();
    sequence->Add(early);
    // The mark goes to the children present at this moment. `late` is added afterwards and does
    // not inherit it, so the order of the calls decides.
    sequence->MarkAsCanInterrupted();
    sequence->Add(late);
    EXPECT_TRUE(early->canInterrupted());
    EXPECT_FALSE(late->canInterrupted());

    // The call comes before the sequence has started. The wait must remember it, or the sequence
    // would never end.
    call();
    const Outcome outcome(sequence);
    Step(2);
    EXPECT_TRUE(outcome.succeeded());
}

TEST_F(Animations, WaitsEndOnTheirEventAndOnAnyEndOfTheWatchedAnimation) {
    const auto view = BuildBox<AnimatedView>();
    const Ref<IAnimation> play = animations().CreatePlayAnimated(view, "Destroy");
    // Both waits begin before the clip does, so neither can miss what it waits for.
    const Outcome event(animations().CreateWaitForEvent(view, "Ready"));
    const Outcome watched(animations().CreateWaitForAnimation(play));
    play->Execute();
    StepSeconds(0.2);
    EXPECT_FALSE(event.isDone());
    // The event falls between 0.2 and 0.3 seconds into the clip, while the clip itself is still
    // running.
    StepSeconds(0.1);
    EXPECT_TRUE(event.succeeded());
    EXPECT_FALSE(watched.isDone());
    play->Interrupt();
    // An interruption of the watched animation is a success for the one that watches it.
    EXPECT_TRUE(watched.succeeded());
    EXPECT_EQ(view->currentAnimationName(), "");
}

TEST_F(Animations, APlayTaskGoesOnIntoItsLoopOrFailsWhenReplaced) {
    const auto view = BuildBox<AnimatedView>();
    const Outcome replaced(animations().CreatePlayAnimated(view, "Open"));
    // The second play takes the view over, and the first fails. "Pose" ends without a step, and
    // the task succeeds as its loop starts; it does not wait for the loop.
    const Outcome instant(animations().CreatePlayAnimated(view, "Pose", "Idle"));
    EXPECT_EQ(replaced.code(), AnimationErrorCode::PLAY_FAILED_UNKNOWN);
    EXPECT_TRUE(instant.succeeded());
    EXPECT_EQ(view->currentAnimationName(), "Idle");
}

TEST_F(Animations, APlayTaskOfAClipThatTheViewLacksFailsAndLeavesItsLoop) {
    const auto view = BuildBox<AnimatedView>();
    const Outcome looping(animations().CreatePlayAnimated(view, "Pose", "Idle"));
    // The missing clip is refused before anything on the view changes, and the loop named with it
    // is not started either.
    const Outcome missing(animations().CreatePlayAnimated(view, "NoSuchClip", "Open"));
    EXPECT_EQ(missing.code(), AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND);
    EXPECT_EQ(view->currentAnimationName(), "Idle");
    // The loop that was to follow is named as the play ends, at once or later.
    for (const char* clip : {"Pose", "Destroy"}) {
        const Outcome missingLoop(animations().CreatePlayAnimated(view, clip, "NoSuchLoop"));
        StepSeconds(1);
        EXPECT_EQ(missingLoop.code(), AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND) << clip;
    }
}

TEST_F(Animations, ARelativeLayoutPutsItsPivotOnTheCanvasPointWhateverItsParent) {
    const auto root = Build(R"({"behaviours": [{"behaviour": "RectTransform", "sizeDelta": [800, 600]},
                                               {"behaviour": "Canvas", "renderMode": "World"}],
        "children": [{"behaviours": [{"behaviour": "RectTransform", "anchoredPosition": [70, -40]}], "scale": 2,
            "children": [{"behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "RelativeLayout", "anchor": [0.25, 1.5],
                          "horizontalConstrain": "Constrained", "verticalConstrain": "Constrained"}]}]}]})");
    Step(2);
    // The canvas spans -400 to 400 and -300 to 300. Across, 0.25 gives -400 + 0.25 * 800 = -200.
    // Upwards, 1.5 would give 600, but the constraint holds the anchor at 1, which gives 300. The
    // parent's offset and scale leave no trace.
    EXPECT_EQ(Vec2(root->GetComponentInChildren<RelativeLayout>()->object().position()), Vec2(-200, 300));
}

TEST(IsoDirections, AnglesKeysAndMirrorsAgree) {
    using namespace IsoDirectionUtil;
    using D = IsoDirection;
    // Directions lie 45 degrees apart, from `LeftForward` at 0. A tie goes to the even multiple of
    // 45: 22.5 falls to 0, 67.5 rises to 90, and 337.5 rises to 360, which is 0 again. Angles
    // outside a turn wrap, so -45 is 315 and 810 is 90.
    const std::pair<float, D> angles[] = {{22.5f, D::LeftForward},  {22.6f, D::Forward}, {67.5f, D::RightForward},
                                          {337.5f, D::LeftForward}, {-45, D::Left},      {810, D::RightForward}};
    for (const auto& [angle, direction] : angles) {
        EXPECT_EQ(ByAngle(angle), direction) << angle;
    }
    // The numbers 1 to 8 are the real directions; `None` stands outside them and has no key.
    // Mirroring negates the angle, and the neighbour asked for with `false` lies 45 degrees lower.
    for (int number = 1; number <= 8; ++number) {
        const auto direction = D(number);
        const auto angle = static_cast<float>(GetAngle(direction));
        EXPECT_EQ(ByKey(GetKey(direction)), direction);
        EXPECT_EQ(GetReflectedDirection(direction), ByAngle(-angle));
        EXPECT_EQ(GetNext(direction, false), ByAngle(angle - 45));
        EXPECT_EQ(TransformUtil::IsoAngleByRotation(TransformUtil::RotationByIsoAngle(angle + 10)), angle + 10);
    }
    EXPECT_THROW(GetKey(D::None), ArgumentOutOfRangeException);
    EXPECT_EQ(IsoViewStateNameGenerator::GetStateName("Look_at_b"), "Look_at");
    EXPECT_EQ(TransformUtil::IsoPointsTo3DRotation({0, 0, 0}, {0, 2, 0}), 315);
}

}  // namespace
}  // namespace calverin
