/*
 * Runs tweens and sequences on two clocks, the engine's frames and one moved by hand, and checks
 * the values they write, the order of their callbacks and how they end. The tests share one float
 * that tweens read and write, and a log string to which callbacks append, so one comparison shows
 * both which callbacks ran and in what order. Tweens started through PlayByHand move only when
 * Advance is called, which keeps their times exact; Step moves the others by frames of a sixtieth
 * of a second.
 */
#include <gmock/gmock.h>

#include "harness/engine_fixture.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_runner.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Tweening : public EngineFixture {
protected:
    // The start is not given here but read through the getter once the tween begins, so what ran
    // before it decides where it starts. Linear easing keeps the expected numbers in plain
    // proportion to time.
    Ref<Tween> ValueTo(float to, float seconds) {
        return TweenTo([this] { return value; }, [this](float now) { value = now; }, to, seconds)
            ->SetEase(Ease::Linear);
    }
    // The text is captured by value, so the action may outlive the argument; the fixture is
    // captured by pointer and has to outlive the action.
    Action Note(std::string text) {
        return [this, text] { log += text; };
    }
    // The clock is chosen before Play, so the tween never runs on the frame clock.
    static void PlayByHand(const Ref<Tween>& tween) { tween->SetUpdate(UpdateType::Manual)->Play(); }
    static void Advance(float seconds) { Tweens().ManualUpdate(seconds); }

    float value = 0;
    std::string log;
};

TEST_F(Tweening, WaitsToBePlayedThenReadsItsStartAndEndsOnTheExactFrame) {
    const Ref<Tween> tween = TweenTo([&] { return value; }, [&](float now) { value = now; }, 20.0f, 0.5f);
    // The second callback logs "b" only if the tween no longer counts as playing by the time its
    // completion is reported.
    tween->OnComplete(Note("a"))->OnComplete([&] { log += tween->isPlaying() ? "playing" : "b"; });
    Step(5);
    value = 12;
    tween->Play();
    Step(15);
    // The start is the 12 set after creation, not the 0 from before. Fifteen frames are half of
    // the 0.5 seconds, and the default ease is then three quarters of the way: 12 + 8 * 0.75 = 18.
    EXPECT_NEAR(value, 12 + 8 * 0.75f, 1e-4);
    EXPECT_NEAR(tween->elapsed(), 0.25f, 1e-6);
    // This makes 29 frames, one short of the 30 that fill half a second, so nothing may be logged
    // yet.
    Step(14);
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(value, 20);
    EXPECT_EQ(log, "ab");
    // Playing a finished tween again must not report its completion a second time.
    tween->Play();
    Step();
    EXPECT_EQ(log, "ab");
}

TEST_F(Tweening, EachClockMovesOnlyItsOwnAndANewTweenWaitsForTheNextStep) {
    PlayByHand(TweenDelay(0.5f)->OnComplete([&] { PlayByHand(ValueTo(10, 1)); }));
    TweenDelay(-1)->OnComplete(Note("frame"))->Play();
    Advance(0.75f);
    // The delay ends 0.5 seconds into this step, but the tween its callback starts gets nothing of
    // the 0.25 seconds left over.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(log, "");
    Step(30);
    EXPECT_EQ(log, "frame");
    Advance(0.25f);
    // The 30 frames in between did not move this tween, so only 0.25 of its one second has passed:
    // 10 * 0.25.
    EXPECT_EQ(value, 2.5f);
    Tweens().KillAll(UpdateType::Manual);
    EXPECT_EQ(Tweens().playingCount(), 0u);
}

TEST_F(Tweening, TweensEveryKindOfValue) {
    int count = 0;
    Color color;
    Quat turn{};
    const auto aboutZ = [](float degrees) { return glm::angleAxis(degrees * kDegreesToRadians, Vec3(0, 0, 1)); };
    const Ref<Sequence> all = Make<Sequence>();
    all->Join(TweenBetween(
        0, 9, [&](int now) { count = now; }, 1));
    all->Join(TweenBetween(
        Color::Clear(), Color::White(), [&](Color now) { color = now; }, 1));
    all->Join(TweenBetween(
        aboutZ(330), aboutZ(10), [&](Quat now) { turn = now; }, 1));
    PlayByHand(all);
    Advance(0.5f);
    // Halfway in time the default ease is at 0.75, so the integer is at 6.75 and is rounded, not
    // cut, to 7.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(color.g, 0.75f);
    // From 330 to 10 degrees is 40 by the short way; three quarters of that is 30, which ends at
    // 360 and leaves the x axis where it was.
    EXPECT_NEAR((turn * Vec3(1, 0, 0)).x, 1, 1e-5);
}

TEST_F(Tweening, ASequenceKeepsItsOrderWhenAStepJumpsPastEverything) {
    const Ref<Sequence> inner =
        Make<Sequence>()->AppendCallback(Note("c"))->Append(ValueTo(4, 1)->OnComplete(Note("d")));
    // "a" and the tween without length sit at 0, "b" at 0.5, the inner sequence runs from 1 to 2,
    // the joined delay starts with it and ends at 3, and "e" follows there. "b" also checks that
    // the value is 2, so writes have to keep their place among the callbacks even within one step.
    const Ref<Sequence> sequence = Make<Sequence>()
                                       ->AppendCallback(Note("a"))
                                       ->Append(ValueTo(2, 0))
                                       ->AppendInterval(1)
                                       ->Append(inner)
                                       ->Join(TweenDelay(2))
                                       ->AppendCallback(Note("e"))
                                       ->InsertCallback(0.5f, [&] { log += value == 2 ? "b" : "early"; });
    EXPECT_EQ(sequence->duration(), 3);
    PlayByHand(sequence->OnComplete(Note(".")));
    PlayByHand(Make<Sequence>()->OnComplete(Note("empty")));
    Advance(10);
    EXPECT_EQ(log, "abcde.empty");
    EXPECT_EQ(value, 4);
}

TEST_F(Tweening, AMemberStartsFromWhatTheOneBeforeLeftUnderTheSequencesEase) {
    PlayByHand(Make<Sequence>()->Append(ValueTo(10, 1))->Append(ValueTo(30, 1))->SetEase(Ease::OutQuad));
    Advance(1);
    // At half the time OutQuad has covered three quarters of the two seconds, so the second member
    // is halfway from 10 to 30.
    EXPECT_FLOAT_EQ(value, 20);
}

TEST_F(Tweening, AKillInsideACallbackDropsTheRestOfTheStep) {
    const Ref<Tween> other = TweenDelay(1)->OnComplete(Note("other"))->OnAbort(Note("aborted"));
    const Ref<Sequence> sequence = Make<Sequence>();
    // The callback holds a reference to the sequence that owns it, a cycle that only ends when the
    // kill drops the callbacks.
    sequence->Append(ValueTo(1, 1))->AppendCallback([sequence, other] {
        sequence->Kill();
        other->Kill();
    });
    sequence->AppendCallback(Note("later"))->Append(ValueTo(2, 1))->OnComplete(Note("done"))->OnAbort(Note("aborted"));
    PlayByHand(sequence);
    PlayByHand(other);
    Advance(5);
    EXPECT_EQ(value, 1);
    // A kill reports neither completion nor abort, and it also stops a tween whose turn in the
    // same step was still to come.
    EXPECT_EQ(log, "");
    EXPECT_EQ(sequence.owner().use_count(), 1) << "its callbacks must let go of it";
}

TEST_F(Tweening, LoopsNestAndARewindPutsAllBackEvenAfterAKill) {
    value = 1;
    const Ref<Tween> thereAndBack =
        Make<Sequence>()->Append(ValueTo(5, 0.5f))->Append(ValueTo(3, 0.5f))->SetLoops(2, LoopType::Yoyo);
    const Ref<Sequence> hint = Make<Sequence>()->AppendCallback(Note("go"))->Append(thereAndBack)->AppendInterval(1);
    PlayByHand(hint->SetLoops(Tween::kEndlessLoops)->OnComplete(Note("never")));
    // The inner tween goes 1, 5, 3 and back in two seconds, and a pause makes each round three.
    // The steps end at 0.75, 1.75, 2.5, 3.25 and 9.5 seconds; the last is 0.5 into the fourth
    // round, where the value is 5.
    const std::pair<float, float> steps[] = {{0.75f, 4}, {1, 3}, {0.75f, 1}, {0.75f, 3}, {6.25f, 5}};
    for (const auto& [seconds, expected] : steps) {
        Advance(seconds);
        EXPECT_FLOAT_EQ(value, expected) << hint->elapsed();
    }
    // One for the start of each round, at 0, 3, 6 and 9 seconds, though the last step passes two
    // of them.
    EXPECT_EQ(log, "gogogogo");
    hint->Kill();
    hint->Rewind();
    Advance(1);
    // The rewind restores the value from before the first round, and the killed sequence does not
    // run on from there.
    EXPECT_EQ(value, 1);
}

TEST_F(Tweening, ASequenceRefusesWhatItCouldNotPlay) {
    const Ref<Sequence> sequence = Make<Sequence>();
    const Ref<Tween> member = TweenDelay(1);
    sequence->Append(member);
    // Once appended, a tween is driven by its sequence alone: it can neither play by itself nor
    // join another.
    EXPECT_THROW(member->Play(), InvalidOperationException);
    EXPECT_THROW(Make<Sequence>()->Append(member), ArgumentException);
    EXPECT_THROW(sequence->Append(TweenDelay(1)->SetLoops(Tween::kEndlessLoops)), ArgumentException);
    sequence->Play();
    EXPECT_THROW(sequence->AppendInterval(1), InvalidOperationException);
}

TEST_F(Tweening, ADeadTargetAbortsQuietlyAndItsSequenceGoesOn) {
    const Ref<SceneObject> object = Build("{}");
    PlayByHand(TweenMoveX(*object, 1, 1)->OnComplete(Note("alone"))->OnAbort(Note("aborted ")));
    PlayByHand(Make<Sequence>()->Append(TweenScale(*object, 2, 1))->OnComplete(Note("sequence")));
    Advance(0.5f);
    object->DestroyImmediate();
    Advance(0.5f);
    EXPECT_EQ(log, "aborted sequence");
    // The scale stays where the first half second left it, 1 + 0.75, because nothing is written
    // after the object is destroyed. The test's own reference keeps it readable.
    EXPECT_EQ(object->localScale().x, 1.75f);
}

TEST_F(Tweening, WhatThrowsIsLoggedAndStopsNoOtherTween) {
    ExpectError("callback");
    ExpectError("writer");
    PlayByHand(TweenBetween(
                   0, 1, [](int) { throw Exception("writer"); }, 1)
                   ->OnComplete(Note("broken"))
                   ->OnAbort(Note("aborted ")));
    PlayByHand(Make<Sequence>()->AppendCallback([] { throw Exception("callback"); })->OnComplete(Note("done")));
    Advance(0.5f);
    Advance(0.5f);
    // A throwing writer ends its tween as an abort, reported once over both steps, while a
    // throwing callback does not keep its sequence from completing.
    EXPECT_EQ(log, "aborted done");
}

TEST_F(Tweening, APathCoversItsLengthByTheEaseAndReportsEveryWaypoint) {
    // Waypoint 0 is the start in both cases, so the numbers reported do not depend on whether the
    // list names it.
    for (const bool listsStart : {true, false}) {
        const Ref<SceneObject> object = Build("{}");
        std::vector<Vec3> points{{1, 0, 0}, {1, 1, 0}, {7, 1, 0}};
        if (listsStart) {
            points.insert(points.begin(), Vec3(0));
        }
        std::vector<int> passed;
        // This ease stays just below 1 even at the end, yet the last waypoint must be reported and
        // the object must land on it exactly.
        PlayByHand(TweenMoveThrough(*object, points, 2, [&](int waypoint) {
                       passed.push_back(waypoint);
                   })->SetEase([](float time, float duration, float) { return time / duration * 0.9999999f; }));
        Advance(1);
        // The path is 1 + 1 + 6 = 8 long, so half of it is 4: both short legs and 2 units of the
        // last.
        EXPECT_NEAR(glm::distance(object->position(), Vec3(3, 1, 0)), 0, 1e-5);
        EXPECT_THAT(passed, ElementsAre(0, 1, 2));
        Advance(1);
        EXPECT_EQ(object->position(), Vec3(7, 1, 0));
        EXPECT_THAT(passed, ElementsAre(0, 1, 2, 3));
    }
}

TEST_F(Tweening, ARotationTakesTheShortestWay) {
    const Ref<SceneObject> object = Build(R"({"rotation": 10})");
    PlayByHand(TweenRotate(*object, {0, 0, 330}, 1)->SetEase(Ease::Linear));
    Advance(0.5f);
    // From 10 to 330 the short way is 40 degrees backwards, and half of it gives -10, read as 350.
    EXPECT_NEAR(object->eulerAngles().z, 350, 1e-3);
}

TEST_F(Tweening, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    const Vec3 rest(3, 4, -10);
    const Ref<SceneObject> object = Build(R"({"position": [3, 4, -10]})");
    TweenShakePosition(*object, {.strength = 0.5f}, 1)->Play();
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        widest = std::max(widest, glm::distance(object->position(), rest));
        EXPECT_EQ(object->position().z, rest.z);
    }
    // The bound holds from both sides: the shake has to reach its strength, not just stay below
    // it.
    EXPECT_NEAR(widest, 0.5f, 1e-3);
    EXPECT_EQ(object->position(), rest);
}

}  // namespace
}  // namespace platform
