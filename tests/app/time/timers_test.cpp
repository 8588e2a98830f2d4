#include "app/model/preparation_tasks.h"
#include "app/time/engine_time_manager.h"
#include "app/time/frame_clock.h"
#include "app/time/time_controller.h"
#include "game_harness/managers_fixture.h"

namespace calverin {
namespace {

using Timers = ManagersFixture;

TEST_F(Timers, FollowTheWallClockExceptWhilePaused) {
    const Ref<ITimer> timer = Get<ITimerFactory>().CreateCountDownTimer(3, "lives");
    std::string heard;
    timer->AddOnSecondPassedCallback([&](ITimer& t) { heard += ToText(t.valueSeconds()); });
    timer->AddOnCompleteCallback([&] { heard += "!"; });
    Step();
    Skip(1000);
    timer->Pause();
    Skip(60'000);
    timer->Resume();
    Skip(500);
    EXPECT_EQ(heard, "32");
    Skip(60'000);
    EXPECT_EQ(heard, "32!0");
    EXPECT_FALSE(timer->isRunning());
    EXPECT_THROW(timer->Cancel(), InvalidOperationException);
}

TEST_F(Timers, MayBeLongAndMayBeDisposedByTheirOwnCompletion) {
    constexpr int kFortyDays = 40 * 24 * 3600;
    const Ref<ITimer> timer = Get<ITimerFactory>().CreateCountDownTimer(kFortyDays, "long");
    timer->AddOnCompleteCallback([](ITimer& t) { t.Dispose(); });
    Step();
    EXPECT_EQ(timer->valueSeconds(), kFortyDays);
    Skip(kFortyDays * 1000LL);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(log.errors.empty());
}

// The game's clock never runs back: through a clock set back a count-down goes on in real time, and one put forward
// takes it on only past where the game's clock had got to.
TEST_F(Timers, ACountDownGoesOnInRealTimeThroughAClockSetBackAndATimerStartedThenCounts) {
    constexpr std::int64_t kDay = 24 * 3600 * 1000LL;
    const Ref<ITimer> before = Get<ITimerFactory>().CreateCountDownTimer(10, "before");
    Step();
    Pass(4000);
    EXPECT_EQ(before->valueSeconds(), 6);
    Skip(-kDay);
    const Ref<ITimer> after = Get<ITimerFactory>().CreateCountDownTimer(10, "after");
    EXPECT_EQ(before->valueSeconds(), 6);
    Pass(3000);
    EXPECT_EQ(before->valueSeconds(), 3);
    EXPECT_EQ(after->valueSeconds(), 7);
    Skip(kDay + 1000);
    EXPECT_EQ(before->valueSeconds(), 2);
    EXPECT_EQ(after->valueSeconds(), 6);
    Pass(6000);
    EXPECT_FALSE(before->isRunning());
    EXPECT_FALSE(after->isRunning());
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(log.errors.empty());
}

// A clock set back, then put on past where it was, takes the wait on only by the net move: the game's clock went on in
// real time from where it was, and the wait ends at its moment.
TEST_F(Timers, AClockSetBackAndPutOnAgainTakesAWaitOnByTheNetMoveAlone) {
    const Ref<ITimer> timer = Get<ITimerFactory>().CreateCountDownTimerForWait(600, "task");
    Step();
    Pass(4000);
    EXPECT_EQ(timer->valueSeconds(), 596);
    Skip(-2000);
    EXPECT_EQ(timer->valueSeconds(), 596);
    Skip(-5 * 60'000);
    EXPECT_EQ(timer->valueSeconds(), 596);
    Pass(3000);
    EXPECT_EQ(timer->valueSeconds(), 593);
    // Six minutes on from there: a net 58 s past the game's clock.
    Skip(6 * 60'000);
    EXPECT_EQ(timer->valueSeconds(), 593 - 58);
    Pass(534'500);
    EXPECT_TRUE(timer->isRunning());
    Pass(500);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Timers, AWaitCountsWhatIsLeftOfItNeverMoreThanItsPeriod) {
    const TimeSpan tenMinutes = TimeSpan::FromMinutes(10);
    const struct {
        const char* what;
        TimeSpan begun;
        int value;
    } cases[] = {
        {"begun a minute ago", -TimeSpan::FromMinutes(1), 540},
        {"begun just now", TimeSpan(), 600},
        {"begun by a clock a day fast", TimeSpan::FromDays(1), 600},
        {"begun by a clock a year fast", TimeSpan::FromDays(366), 600},
        {"over", -TimeSpan::FromMinutes(11), 0},
    };
    for (const auto& [what, begun, value] : cases) {
        const DateTime start = Get<ITimeManager>().currentTime() + begun;
        const Ref<ITimer> timer =
            Get<ITimerFactory>().CreateCountDownTimerForWait(TimedWait::From(start, tenMinutes), what);
        EXPECT_EQ(timer->valueSeconds(), value) << what;
        // Those begun by a fast clock count from now, and end a period later.
        Skip(value > 0 ? value * 1000 - 500 : 500);
        EXPECT_EQ(timer->isRunning(), value > 0) << what;
        Skip(500);
        EXPECT_FALSE(timer->isRunning()) << what;
        timer->Dispose();
    }
    // Half a second short of its moment, the timer shows the second that is left and does not end before it.
    const DateTime later = Get<ITimeManager>().currentTime();
    const Ref<ITimer> close = Get<ITimerFactory>().CreateCountDownTimerForWait(
        {later + TimeSpan::FromMilliseconds(500), tenMinutes}, "close");
    EXPECT_EQ(close->valueSeconds(), 1);
    Skip(400);
    EXPECT_TRUE(close->isRunning());
    Skip(600);
    EXPECT_FALSE(close->isRunning());
}

TEST_F(Timers, TheFrameClocksOfTheEngineAndOfAnimationsReadTheEnginesFrame) {
    StepSeconds(1.5);
    const IEngineTimeManager& engineClock = Get<IEngineTimeManager>();
    const IAnimationTimeProvider& animationClock = Get<IAnimationTimeProvider>();
    ASSERT_GT(engine().time().deltaTime(), 0);
    ASSERT_GT(engine().time().realtimeSinceStartup(), 1);
    for (const float delta : {engineClock.deltaTimeSeconds(), animationClock.deltaTimeSeconds()}) {
        EXPECT_EQ(delta, engine().time().deltaTime());
    }
    for (const float realtime :
         {engineClock.realtimeSinceStartupSeconds(), animationClock.realtimeSinceStartupSeconds()}) {
        EXPECT_EQ(realtime, static_cast<float>(engine().time().realtimeSinceStartup()));
    }
}

TEST_F(Timers, RoundADateToTheEvenSecond) {
    const auto until = [&](double seconds) {
        return Get<ITimerFactory>().CreateCountDownTimerIfNotExpired(
            Get<ITimeManager>().currentTime() + TimeSpan::FromSeconds(seconds), "");
    };
    EXPECT_EQ(until(90.5)->valueSeconds(), 90);
    EXPECT_EQ(until(91.5)->valueSeconds(), 92);
    EXPECT_EQ(until(0)->valueSeconds(), 0);
    EXPECT_FALSE(until(-0.001));
}

/// A clock that moves on by a millisecond at every reading.
class ReadingClock final : public ITimeProvider {
public:
    mutable std::int64_t next = 1'000;
    std::int64_t currentTimeMilliseconds() const override { return next++; }
};

TEST_F(Timers, AMomentReachedWhileTheTimerIsMadeGivesATimerOfNoSeconds) {
    const auto clock = Make<ReadingClock>();
    const auto manager = Make<TimeManager>(clock);
    const auto controller = Make<TimeController>();
    controller->Setup(*manager);
    const Ref<ITimer> timer =
        controller->CreateCountDownTimerIfNotExpired(DateTime::FromUnixMilliseconds(clock->next), "edge");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->valueSeconds(), 0);
    manager->Dispose();
}

class TenMillisecondSteps final : public ProgressByFrameTaskBase {
public:
    using Inject = Deps<ICoroutineRunner, ITimeManager, IApplicationManager>;
    TenMillisecondSteps(ICoroutineRunner& runner, ITimeManager& time, IApplicationManager& application)
        : ProgressByFrameTaskBase(runner, time, application) {}

    int done = 0;
    /// Set back by as much as the second step.
    std::int64_t setBack = 0;

private:
    std::vector<Action> GetExecutor() override {
        return std::vector<Action>(7, [this] {
            Clock& clock = Engine::Current().time();
            // Real time passes as the work is done.
            clock.PassRealTime(0.010);
            clock.setUnixMilliseconds(clock.unixMilliseconds() - (done == 1 ? setBack : 0));
            ++done;
        });
    }
};

TEST_F(Timers, FrameBudgetSpreadsStepsUntilTheEndOrAnInterruption) {
    const auto finishing = container->Resolve<TenMillisecondSteps>();
    const auto stopped = container->Resolve<TenMillisecondSteps>();
    const Outcome outcome(finishing);
    stopped->Execute();
    EXPECT_EQ(finishing->done, 3);
    stopped->Interrupt();
    Step(3);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(finishing->done, 7);
    EXPECT_EQ(stopped->done, 3);
}

// A frame's budget is a wait by the game's clock, which goes on in real time through a clock set back: the work goes on
// being spread over frames as it would be without, rather than run whole in one frame.
TEST_F(Timers, FrameBudgetHoldsThroughAClockSetBack) {
    for (const std::int64_t back : {std::int64_t{86'400'000}, std::int64_t{365} * 86'400'000}) {
        const auto steps = container->Resolve<TenMillisecondSteps>();
        steps->setBack = back;
        const Outcome outcome(steps);
        EXPECT_EQ(steps->done, 3) << "in the first frame, with the clock set back by " << back << " ms";
        Step(3);
        EXPECT_TRUE(outcome.succeeded());
        EXPECT_EQ(steps->done, 7);
    }
}

}  // namespace
}  // namespace calverin
