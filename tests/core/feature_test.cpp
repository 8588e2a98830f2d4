/*
 * Drives the task base, the controller, the callback lists, the owner-counting holder and the
 * dependency container through small classes declared here. A test mostly starts a task by
 * constructing an Outcome from it, ends the task or its step by hand with Succeed, Fail or
 * Interrupt, and then asks the Outcome for the data or error. The list tests write a letter for
 * each call into a string, so that its order shows who was heard in which pass. Log and console
 * output is captured where the wording of a failure matters.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Needed because the sanitizer replaces the allocator: glibc's own statistics would not count the
// memory that it hands out.
#define CALVERIN_ADDRESS_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include "base/console.h"
#include "core/feature/controller.h"
#include "core/feature/progress_task_base.h"
#include "core/holder.h"
#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "localization/lang.h"

namespace calverin {
namespace {

/// The bytes that the program holds from the heap now, from whichever allocator it runs on.
long long HeapInUse() {
#ifdef CALVERIN_ADDRESS_SANITIZER
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

// Runs one step and ends as the step does: success gives the data "done", failure gives code 5 in
// the errand's own domain. It can be set up again once an execution has ended.
class ErrandTask final : public DomainTask<SupportErrorCode, LogSection::Support, ProgressTaskBase> {
public:
    void Setup(Ref<ITask> step, Ref<ITrigger> cancel = nullptr,
               ProgressOptions options = ProgressOptions::IncreaseOnly) {
        _step = std::move(step);
        _cancel = std::move(cancel);
        _options = options;
        // Throws InvalidOperationException if an earlier setup has not been run yet, which is how
        // a repeated Setup is caught.
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        if (_cancel) {
            // The trigger is optional. The base takes the callback off it again when the task
            // ends, so a later press finds no listener.
            AddTrigger(_cancel, Bind(this, [this] { FailByUserCancel(); }));
        }
        // Comes before the step is started, so that progress which the step reports while starting
        // is heard too.
        ProgressByTask(_step, _options);
        ExecuteChildTaskAndComplete(_step, 5, "Step failed", Lang::unknownErrorMsg, "done");
    }

    Ref<ITask> _step;
    Ref<ITrigger> _cancel;
    ProgressOptions _options = ProgressOptions::None;
};

// Keeps its subscribers in a public list, so that a test can press the button by invoking the list
// and can see whether somebody still listens.
class CancelButton final : public ITrigger {
public:
    void AddTriggerCallback(TriggerDidExecuteCallback callback) override { callbacks.Add(callback); }
    void RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) override { callbacks.Remove(callback); }

    CallbackList<ITrigger&> callbacks;
};

TEST(TaskBase, FailsInsteadOfRunningUntilItIsSetUp) {
    const TestTexts texts;
    const auto errand = Make<ErrandTask>();
    // Running without a setup does not throw. The execution ends with an error that names the
    // class.
    EXPECT_EQ(Outcome(errand).error()->description(), "ErrandTask hasn't been setup yet!");

    errand->Setup(Make<ScriptedTask>());
    EXPECT_THROW(errand->Setup(Make<ScriptedTask>()), InvalidOperationException);
}

TEST(TaskBase, CompletesByItsChildInItsOwnDomain) {
    const TestTexts texts;
    const auto errand = Make<ErrandTask>();
    const auto step = Make<ScriptedTask>();
    errand->Setup(step);
    const Outcome good(errand);
    step->SetProgress(0.6f);
    // The step falls back from 0.6 to 0.2, but under IncreaseOnly the errand stays at 0.6.
    step->SetProgress(0.2f);
    EXPECT_EQ(errand->progress(), 0.6f);
    step->Succeed();
    EXPECT_EQ(good.data().As<std::string>(), "done");

    errand->Setup(step);
    const Outcome bad(errand);
    // The step's error has a foreign domain and code 8, while the errand answers with its own
    // domain and code 5. The web request check finds the step's error only with its flag set, so
    // the original error is still reachable from the new one.
    step->Fail(Make<Error>("Tolvo.Calverin.Resource", 8));
    EXPECT_TRUE(ErrorExtension::Is(bad.error(), SupportErrorCode::kDomain, 5));
    EXPECT_FALSE(ErrorExtension::IsWebRequestError(bad.error(), false));
    EXPECT_TRUE(ErrorExtension::IsWebRequestError(bad.error(), true));
}

// A failing step reports 1 as it ends. IgnoreFailed drops that report, so a listener hears 1 once,
// from the errand itself, instead of twice; 0 and 0.25 come through either way.
TEST(TaskBase, CanIgnoreTheProgressThatAFailingChildReports) {
    const TestTexts texts;
    for (const ProgressOptions options : {ProgressOptions::None, ProgressOptions::IgnoreFailed}) {
        const auto errand = Make<ErrandTask>();
        const auto step = Make<ScriptedTask>();
        errand->Setup(step, nullptr, options);
        std::vector<float> heard;
        errand->AddOnProgressChangedCallback([&](IProgressTask&, float progress) { heard.push_back(progress); });
        const Outcome outcome(errand);
        step->SetProgress(0.25f);
        step->Fail(Make<Error>("Test", 1));
        // The step's own 1 at its end, then the errand's.
        const std::vector<float> expected =
            options == ProgressOptions::None ? std::vector<float>{0, 0.25f, 1, 1} : std::vector<float>{0, 0.25f, 1};
        EXPECT_EQ(heard, expected);
    }
}

TEST(TaskBase, ObservesAControlOnlyWhileItWorks) {
    const TestTexts texts;
    const auto errand = Make<ErrandTask>();
    const auto button = Make<CancelButton>();
    errand->Setup(Make<ScriptedTask>(), button);
    const Outcome outcome(errand);

    // Pressing the button fails the errand, which takes its callback off this very list while the
    // list is still calling it.
    button->callbacks.Invoke(*button);
    EXPECT_TRUE(ErrorExtension::IsUserCancelled(outcome.error()));
    EXPECT_TRUE(button->callbacks.empty());
}

// Fails with code 3 through FailWithException, either with no exception around or from inside a
// catch block.
class RiskyTask final : public DomainTask<SupportErrorCode, LogSection::Support> {
public:
    bool throws = false;

private:
    void DoExecute() override {
        if (!throws) {
            FailWithException(3, "Risky", Lang::unknownErrorMsg);
            return;
        }
        try {
            throw InvalidOperationException("The vault is shut");
        } catch (const InvalidOperationException&) {
            // The exception is not handed over as an argument: FailWithException picks up the one
            // being handled, so the call has to stand inside the catch block.
            FailWithException(3, "Risky", Lang::unknownErrorMsg);
        }
    }
};

TEST(TaskBase, FailsWithTheExceptionBeingHandledAndLogsIt) {
    const TestTexts texts;
    const LogCapture log;
    std::vector<std::string> lines;
    // Kept in a variable because Remove needs the same delegate to find the subscription.
    const Delegate<void(LogLevel, std::string_view)> listener = [&](LogLevel, std::string_view line) {
        lines.emplace_back(line);
    };
    Console::lineWritten().Add(listener);
    // Turns off the echo alone, as the listener still receives the lines. The returned value is
    // the former setting, which is put back below so that later tests keep it.
    const Echo echo = Console::SetEcho(Echo::Nothing);
    for (const bool throws : {false, true}) {
        const auto task = Make<RiskyTask>();
        task->throws = throws;
        const Outcome outcome(task);
        EXPECT_TRUE(ErrorExtension::Is(outcome.error(), SupportErrorCode::kDomain, 3));
        EXPECT_EQ(static_cast<bool>(outcome.error()->exception()), throws);
    }
    Console::SetEcho(echo);
    Console::lineWritten().Remove(listener);

    using testing::HasSubstr;
    // The run without an exception comes first, so "null" heads both lists. One failure reaches
    // the logger as a warning and the console as a line.
    EXPECT_THAT(log.warnings, testing::ElementsAre("RiskyTask#FailWithException null",
                                                   AllOf(testing::StartsWith("RiskyTask#FailWithException "),
                                                         HasSubstr("The vault is shut"))));
    EXPECT_THAT(lines, testing::ElementsAre("FailWithException: null", HasSubstr("The vault is shut")));
}

// Does nothing when executed, so it stays at work until a test ends it, and opens inherited checks
// that a task otherwise uses on itself.
class CheckingTask final : public DomainTask<SupportErrorCode, LogSection::Support> {
public:
    using TaskBase::OnInterrupt;
    using TaskBase::StillWorkingAfter;

    bool Check(const Result& result, OnInterrupt onInterrupt) {
        return CheckResultOrFail(result, 9, "Check failed", Lang::unknownErrorMsg, onInterrupt);
    }
    void FailIn(std::string_view domain, int code) { FailWith(domain, code, "", Lang::unknownErrorMsg); }

private:
    void DoExecute() override {}
};

TEST(TaskBase, ChecksAResultOnlyWhileItWorks) {
    using enum CheckingTask::OnInterrupt;
    const TestTexts texts;
    const auto task = Make<CheckingTask>();
    // Without this the task would dispose itself on failing, and the checks after its end would
    // ask a disposed object.
    task->setManualDispose(true);
    const Result interrupted(Make<Error>(TaskErrorCode::kDomain, TaskErrorCode::INTERRUPTED));
    // Not started yet, so even a good result is answered with false.
    EXPECT_FALSE(task->Check(Result(), Fail));

    const Outcome outcome(task);
    EXPECT_TRUE(task->Check(Result(), Fail));
    // Under Ignore an interrupted result gives false and leaves the task working. Under Fail the
    // same result ends it with code 9 and becomes the parent error.
    EXPECT_FALSE(task->Check(interrupted, Ignore));
    EXPECT_TRUE(task->isExecuting());
    EXPECT_FALSE(task->Check(interrupted, Fail));
    EXPECT_TRUE(ErrorExtension::Is(outcome.error(), SupportErrorCode::kDomain, 9));
    EXPECT_EQ(outcome.error()->parentError(), interrupted.error());
    EXPECT_FALSE(task->Check(Result(), Fail));
    task->Dispose();
}

// As switching the location's input off ends a tapped object's action, and the task of it that switched it off.
TEST(TaskBase, TellsWhetherAStepHasEndedTheExecutionThatTookIt) {
    const auto task = Make<CheckingTask>();
    task->setManualDispose(true);
    const struct {
        const char* step;
        Action run;
        bool working;
    } cases[] = {
        {"leaves it", [] {}, true},
        {"interrupts it", [&] { task->Interrupt(); }, false},
        {"interrupts it and starts it again", [&] { task->Interrupt(), task->Execute(); }, false},
    };
    // The third case is the hard one: the task is executing when the step returns, but in a new
    // execution. Asking isExecuting alone would take it for the old one.
    for (const auto& [step, run, working] : cases) {
        SCOPED_TRACE(step);
        // The first case leaves the task running and the second stops it, so a start is needed
        // only for some of the cases.
        if (!task->isExecuting()) {
            task->Execute();
        }
        EXPECT_EQ(task->StillWorkingAfter(run), working);
    }
    // The last case has started the task again, and a running task refuses to be disposed.
    task->Interrupt();
    task->Dispose();
}

TEST(TaskBase, TracesItsFailureUnlessItsInterruptionIsExpected) {
    const TestTexts texts;
    const LogCapture log;
    LogUtil::SetEnabledSections(LogSection::Support);
    const struct {
        bool canInterrupted;
        std::string_view domain;
        int code;
        bool traced;
    } cases[] = {
        {false, TaskErrorCode::kDomain, 1, true},
        {true, TaskErrorCode::kDomain, 1, false},
        {true, "Tolvo.Calverin.Other", 1, false},
        {true, TaskErrorCode::kDomain, 2, true},
    };
    // The expected interruption is told by code 1 alone: with canInterrupted set, code 1 of a
    // foreign domain goes untraced as well, while code 2 is still traced.
    for (const auto& [canInterrupted, domain, code, traced] : cases) {
        const auto task = Make<CheckingTask>();
        task->setCanInterrupted(canInterrupted);
        const Outcome outcome(task);
        // Traces written up to here, for instance by the start, do not count; the failure has to
        // add one of its own.
        const std::size_t before = log.traces.size();
        task->FailIn(domain, code);
        EXPECT_EQ(outcome.code(), code);
        const bool hasTrace =
            log.traces.size() > before &&
            log.traces.back().find("Failed with error: Error{domain=" + std::string(domain)) != std::string::npos;
        EXPECT_EQ(hasTrace, traced) << domain << " " << code;
    }
}

class ErrandController final : public Controller {
public:
    using Controller::AddPropertyChangedHandler;
    using Controller::ExecuteTask;

private:
    LogSection defaultLogSection() const override { return LogSection::Support; }
};

class Ledger final : public Model {};

TEST(Controller, DisposalInterruptsItsTasksAndLeavesItsModels) {
    const auto controller = Make<ErrandController>();
    const auto ledger = Make<Ledger>();
    // Has no task of its own. It only lends its callback, because the controller is the one to
    // start the task.
    const Outcome outcome;
    controller->ExecuteTask(Make<ScriptedTask>(), outcome.callback());
    controller->AddPropertyChangedHandler(ledger, [] {});

    // Disposal has two effects to check: the running task ends as interrupted, and the handler is
    // gone from the ledger, which lives on in the test's hands.
    controller->Dispose();
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_TRUE(ledger->propertyChanged().empty());
}

template <class List>
std::string TwoPassesInWhichTheFirstReplacesTheSecond() {
    // The calls of two passes, parted by a space. The first subscriber swaps the second for a
    // third while a pass runs, so the letters tell whether a pass follows the live list or the one
    // it began with.
    std::string calls;
    List list;
    const Action second = [&] { calls += 'B'; };
    const Action third = [&] { calls += 'C'; };
    list.Add([&] {
        calls += 'A';
        list.Remove(second);
        // In the second pass the third subscriber is already there and is refused, just as a
        // repeated second is below, so C is not heard twice.
        list.Add(third);
        // A list refuses to be disposed from within its own pass.
        EXPECT_THROW(list.Dispose(), InvalidOperationException);
    });
    list.Add(second);
    EXPECT_FALSE(list.Add(second));
    list.Invoke();
    calls += ' ';
    list.Invoke();
    return calls;
}

TEST(CallbackLists, DifferInWhatAChangeDuringAPassDoes) {
    // CallbackList applies the change to the running pass: B is already gone and C is heard at
    // once. InvocationList finishes the pass as it began, with B, and shows the change in the next
    // one.
    EXPECT_EQ(TwoPassesInWhichTheFirstReplacesTheSecond<CallbackList<>>(), "AC AC");
    EXPECT_EQ(TwoPassesInWhichTheFirstReplacesTheSecond<InvocationList<>>(), "AB AC");
}

TEST(CallbackLists, ASubscriberThatLeavesDuringAPassSkipsNobody) {
    std::string calls;
    CallbackList<> list;
    Action first;
    first = [&] {
        calls += 'A';
        // The subscribers behind it move up into the gap, yet B must still be heard in this pass.
        // The passes are therefore ABC and then BC.
        list.Remove(first);
    };
    list.Add(first);
    list.Add([&] { calls += 'B'; });
    list.Add([&] { calls += 'C'; });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, "ABCBC");
}

// A clear by a subscriber lets go of the list's room while that subscriber still runs.
template <class List>
std::string APassInWhichTheThirdOfEightClearsTheList() {
    std::string calls;
    List list;
    for (const char name : std::string("ABCDEFGH")) {
        // Forty letters do not fit the short string buffer of the common standard libraries, so
        // the text lies on the heap. A closure destroyed too early would then read freed memory,
        // which the address sanitizer reports.
        const std::string own(40, name);
        list.Add([&, own, name] {
            if (name == 'C') {
                list.Clear();
            }
            // Reads the captures after the clear, so the closure of C has to outlive its place in
            // the list.
            calls += own.substr(0, 1);
        });
    }
    list.Invoke();
    return calls;
}

TEST(CallbackLists, AClearDuringAPassEndsOnlyALivePass) {
    // The live pass ends with C, as nobody is left to call. The other list goes on to H with the
    // subscribers it held at the start.
    EXPECT_EQ(APassInWhichTheThirdOfEightClearsTheList<CallbackList<>>(), "ABC");
    EXPECT_EQ(APassInWhichTheThirdOfEightClearsTheList<InvocationList<>>(), "ABCDEFGH");
}

// A pooled task keeps its lists from one use to the next; one that many waited on once must not hold the room for
// them ever after.
TEST(CallbackLists, AClearedListLetsGoOfTheRoomThatManySubscribersTook) {
    constexpr int kSubscribers = 1000;
    std::vector<Action> subscribers;
    for (int i = 0; i < kSubscribers; ++i) {
        subscribers.emplace_back([i] { static_cast<void>(i); });
    }
    CallbackList<> list;
    // One add and clear first, so that whatever an emptied list keeps after use is part of the
    // baseline.
    list.Add(subscribers.front());
    list.Clear();
    const long long cleared = HeapInUse();
    for (const Action& subscriber : subscribers) {
        list.Add(subscriber);
    }
    // Makes sure that the measure sees the list's room at all. Without this growth the check after
    // the clear would prove nothing.
    EXPECT_GT(HeapInUse() - cleared, kSubscribers * static_cast<long long>(sizeof(Action)));
    list.Clear();
    EXPECT_LE(HeapInUse() - cleared, 0);
}

TEST(HolderByOwner, CountsForEachOwnerApart) {
    HolderByOwner holder;
    const auto first = Make<Ledger>();
    const auto second = Make<Ledger>();
    holder.Capture("loading", first);
    EXPECT_EQ(holder.Capture("loading", first), 2);
    EXPECT_EQ(holder.Capture("loading", second), 1);

    // The third argument drops both captures of this owner at once, from 2 to 0. A further release
    // stays at 0 and does not throw.
    EXPECT_EQ(holder.Release("loading", first, true), 0);
    EXPECT_EQ(holder.Release("loading", first), 0);
    // The second owner's single capture still holds the name.
    EXPECT_TRUE(holder.IsCaptured("loading"));
    holder.Release("loading", second);
    EXPECT_TRUE(holder.IsEmpty());
    EXPECT_THROW(holder.Capture("loading", nullptr), ArgumentNullException);
}

// Object is a virtual base of both interfaces, so an AlarmClock contains one Object, and it can be
// recognised as the same object through either of them.
class IClockFace : public virtual Object {};
class IAlarm : public virtual Object {};
class AlarmClock final : public IClockFace, public IAlarm {};

// Inject lists what the constructor takes, in the same order. The alarm is a plain reference that
// keeps nothing alive, while the diary is shared by a Ref.
class Sleeper final : public virtual Object {
public:
    using Inject = Deps<IAlarm, Ref<Ledger>>;
    Sleeper(IAlarm& alarm, Ref<Ledger> diary) : alarm(alarm), diary(std::move(diary)) {}

    IAlarm& alarm;
    Ref<Ledger> diary;
};

TEST(DependencyContainer, SharesASingletonAndBuildsUnboundClassesAnew) {
    const TestContainer container;
    // IAlarm has no binding yet, so building fails. Ledger is not bound either, but being a class
    // it is built on demand.
    EXPECT_THROW(container->Resolve<Sleeper>(), InvalidOperationException);
    container->BindSingleton<IClockFace, AlarmClock>().BindSingleton<IAlarm, AlarmClock>();

    const auto sleeper = container->Resolve<Sleeper>();
    // Two bindings to one class still give one instance, and asking for the class itself gives
    // that same one.
    EXPECT_EQ(container->Resolve<IClockFace>(), Self(&sleeper->alarm));
    EXPECT_EQ(container->Resolve<AlarmClock>(), Self(&sleeper->alarm));
    EXPECT_NE(container->Resolve<Sleeper>()->diary, sleeper->diary);
    // IAlarm is bound already and a second binding is refused. The inner parentheses keep the
    // macro from splitting its argument at the template's comma.
    EXPECT_THROW((container->BindTo<IAlarm, AlarmClock>()), InvalidOperationException);
}

}  // namespace
}  // namespace calverin
