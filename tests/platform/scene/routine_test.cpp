/*
 * Runs coroutines on a behaviour and checks on which frame each step falls. Mark adds the frame
 * count to a word, so "x6" means x was reached on frame 6. Repeat, Do, Both and Survive are small
 * routines that the tests nest into larger ones, and StartRoutine on owner runs the outermost. A
 * nested routine does not begin until it is awaited.
 */
#include "platform/scene/probe.h"

namespace platform {
namespace {

class Routines : public ProbeFixture {
protected:
    void Mark(const std::string& word) { trail.Add(word + std::to_string(engine().time().frameCount())); }

    // The parameters are taken by value because the coroutine outlives the call. The wait follows
    // the mark, so the routine is still running for one more wait after its last word.
    Routine Repeat(std::string word, Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            Mark(word);
            co_await wait;
        }
    }

    // co_return makes this a coroutine, so the action runs when the routine is reached and not
    // when Do is called.
    Routine Do(std::function<void()> action) {
        action();
        co_return;
    }

    Routine Both(Routine first, Routine second) {
        co_await std::move(first);
        co_await std::move(second);
    }

    Routine Survive(Routine risky) {
        try {
            co_await std::move(risky);
        } catch (const Exception& failure) {
            Mark(failure.message());
        }
    }

    // A plain Probe notes no life cycle hooks, so owner adds nothing to the trail by itself.
    Ref<Probe> owner = scene().Create("owner")->AddComponent<Probe>(trail);
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitEndsOnItsFrame) {
    const std::pair<Wait, const char*> cases[] = {
        {NextFrame(), "x0 x1 x2"},           {WaitForSeconds(0), "x0 x1 x2"},
        {WaitForSeconds(0.1f), "x0 x6 x12"}, {WaitForSeconds(0.11f), "x0 x7 x14"},
        {WaitForSeconds(1), "x0 x60 x120"},  {WaitForEndOfFrame(), "x0 x1 x2"},
    };
    for (const auto& [wait, expected] : cases) {
        // Brings the frame count back to 0 for each case.
        RestartEngine();
        const RoutineHandle handle = scene().Create()->AddComponent<Probe>(trail)->StartRoutine(Repeat("x", wait, 3));
        // A second is 60 frames. 0.11 s is 6.6 frames and ends on the 7th, and the next wait
        // counts from there, hence 14. The longest case has its third wait end on frame 180, so
        // its handle has stopped as well.
        Step(180);
        EXPECT_EQ(trail.Take(), expected);
        EXPECT_FALSE(handle.isRunning());
    }
}

TEST_F(Routines, StartedInAnUpdateTheyMeetTheEndOfThatFrameButNotItsRoutinePhase) {
    AddProbe("a")->reactions["update"] = [&] {
        owner->StartRoutine(Repeat("next", NextFrame(), 2));
        owner->StartRoutine(Repeat("end", WaitForEndOfFrame(), 2));
    };
    trail.Take();
    Step(2);
    // Routines that wait for a frame resume between update and late. "next" misses that phase in
    // the frame it was started in, while "end" still resumes after that frame's late.
    EXPECT_EQ(trail.Take(), "a.start a.update next1 end1 a.late end1 a.update next2 a.late");
}

TEST_F(Routines, SecondsAreScaledAndStandStillWhileTheObjectIsInactive) {
    engine().time().setTimeScale(2);
    owner->setEnabled(false);
    owner->StartRoutine(Repeat("x", WaitForSeconds(1), 2));
    Step(10);
    owner->object().SetActive(false);
    Step(100);
    owner->object().SetActive(true);
    // At double speed a second takes 30 frames: 10 before the pause and 20 after its 100 frames
    // make 130. Disabling the behaviour alone does not hold the routine up.
    Step(30);
    EXPECT_EQ(trail.Take(), "x0 x130");
}

TEST_F(Routines, OneMayAwaitAnotherAndCatchWhatItThrows) {
    const auto fail = [] { throw Exception("oops"); };
    owner->StartRoutine(Both(Survive(Both(Repeat("a", NextFrame(), 2), Do(fail))), Repeat("b", NextFrame(), 1)));
    // Throws in its first step, inside StartRoutine. The error is logged instead of reaching the
    // caller, and the rest of the routine is dropped.
    const RoutineHandle uncaught = owner->StartRoutine(Both(Do(fail), Repeat("never", NextFrame(), 1)));
    Step(5);
    EXPECT_EQ(trail.Take(), "a0 a1 oops2 b2");
    EXPECT_FALSE(uncaught.isRunning());
    ExpectError("oops");
}

TEST_F(Routines, CanBeStoppedFromAnywhere) {
    RoutineHandle self;
    RoutineHandle later;
    // Captures the handles by reference, since they are assigned after the lambda is made. The
    // call comes on frame 1 from within self, before later has its turn, so b1 is not written.
    const auto stopBoth = [&] {
        self.Stop();
        later.Stop();
    };
    self = owner->StartRoutine(Both(Both(Repeat("a", NextFrame(), 1), Do(stopBoth)), Repeat("never", NextFrame(), 1)));
    later = owner->StartRoutine(Repeat("b", NextFrame(), 9));
    Step(3);
    EXPECT_EQ(trail.Take(), "a0 b0");

    owner->StartRoutine(Repeat("c", NextFrame(), 9));
    owner->StartRoutine(Both(Do([&] { owner->StopAllRoutines(); }), Repeat("never", NextFrame(), 1)));
    Step(3);
    EXPECT_EQ(trail.Take(), "c3");
}

TEST_F(Routines, EndWithTheirOwnerAndLetGoOfWhatTheyHold) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    // The move leaves the lambda inside the waiting routine as the sole owner, so watched expires
    // when that routine is destroyed.
    owner->StartRoutine(Both(Repeat("a", NextFrame(), 9), Do([held = std::move(held)] {})));
    owner->StartRoutine(Both(Repeat("b", NextFrame(), 1), Do([&] { owner->object().DestroyImmediate(); })));
    Step(3);
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(owner->StartRoutine(Repeat("never", NextFrame(), 1)));
    EXPECT_EQ(trail.Take(), "a0 b0 a1");
}

}  // namespace
}  // namespace platform
