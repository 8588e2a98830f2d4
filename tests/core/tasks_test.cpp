/*
 * Follows tasks from their start to their disposal, alone and inside sequences, parallels, queues
 * and holders. The fixture provides three scripted tasks, which a test ends by hand, and a
 * container whose factory builds the composites. Callbacks write into a shared list of words, so
 * that the order of events can be compared, while an Outcome keeps how an execution ended. Many
 * tests end, interrupt or release a task from inside its own callback, where order and ownership
 * are most delicate.
 */
#include <gmock/gmock.h>

#include "core/tasks/task_holder.h"
#include "core/tasks/task_queue.h"
#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "support/pool/auto_poolable_pool.h"

namespace calverin {
namespace {

using testing::ElementsAre;

/// Every test also proves that it left no object alive.
class Tasks : public testing::Test {
protected:
    // The test's own references and the container must go before the count, since what they hold
    // is alive until then.
    void TearDown() override {
        a = b = c = nullptr;
        container.reset();
        EXPECT_EQ(Object::liveCount(), _liveBefore);
    }

    static Ref<Error> SomeError() { return Make<Error>("Test", 7); }
    Action Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }
    ICommonTaskFactory& tasks() { return container->tasks(); }

    // Stands before the other members because members are initialized in this order: the count has
    // to be taken before the container and the tasks exist.
    const std::size_t _liveBefore = Object::liveCount();
    std::optional<TestContainer> container{std::in_place};
    Ref<ScriptedTask> a = Make<ScriptedTask>();
    Ref<ScriptedTask> b = Make<ScriptedTask>();
    Ref<ScriptedTask> c = Make<ScriptedTask>();
    std::vector<std::string> heard;
};

TEST_F(Tasks, AddedCallbacksHearBeforeTheCallerAndThenTheTaskDisposesItself) {
    a->AddOnCompleteCallback([&] {
        heard.push_back("added");
        // The task is still completing while added callbacks run, so it cannot be started yet. The
        // caller's own callback comes last and may do so.
        EXPECT_THROW(a->Execute(), InvalidOperationException);
    });
    a->Execute([&](const TaskResult& result) {
        heard.push_back(result.ToString());
        EXPECT_EQ(a->disposals, 0);
    });
    // A running task refuses disposal; it disposes itself after the caller has heard the result.
    EXPECT_THROW(a->Dispose(), InvalidOperationException);

    a->Succeed(true);
    EXPECT_THAT(heard, ElementsAre("added", "TaskResult{data=True, error=null, isHandled=False, task=ScriptedTask}"));
    EXPECT_EQ(a->disposals, 1);
    EXPECT_THROW(a->Succeed(), InvalidOperationException);
}

TEST_F(Tasks, ARunningTaskOwnsItself) {
    const Weak<ScriptedTask> weak = a;
    // Gives away the fixture's reference, so nothing but the execution keeps the task alive once
    // the Outcome has started it.
    const Outcome outcome(std::exchange(a, nullptr));

    // The task is gone when this call returns, yet the data that it passed on is still held by the
    // outcome.
    weak.get()->Succeed(b);
    EXPECT_FALSE(weak);
    EXPECT_EQ(outcome.data().As<Ref<IProgressTask>>(), b);
}

TEST_F(Tasks, TheCallerMayExecuteTheTaskAgain) {
    // The restart happens before the task would dispose itself, which is why no disposal is
    // counted.
    a->Execute([&] { a->Execute(); });
    a->Succeed();
    EXPECT_TRUE(a->isExecuting());
    EXPECT_EQ(a->disposals, 0);

    // Ends inside its own Execute. The first run's callback starts a second run, which has no
    // callback, so there are two executions and one disposal at the very end.
    b->onExecute = [&] { b->Succeed(); };
    b->Execute([&] { b->Execute(); });
    EXPECT_EQ(b->executions, 2);
    EXPECT_EQ(b->disposals, 1);
}

TEST_F(Tasks, AKeptTaskDisposedFromItsCallbackGoesAfterTheCompletion) {
    a->setManualDispose(true);
    a->Execute([&] {
        // Accepted during the completion but put off until it is over, so the task can still be
        // asked about its end on the next line.
        a->Dispose();
        EXPECT_TRUE(a->isInterrupted());
    });
    a->Interrupt();
    EXPECT_EQ(a->disposals, 1);
}

TEST_F(Tasks, AParentInterruptsItsChildrenAndReportsAnInterruptedChildAsCodeThree) {
    const Outcome parent(a);
    a->ExecuteChildTaskAndComplete(b);
    // Records whether the parent had already reported when this child was stopped.
    a->ExecuteChildTask(c, [&] { heard.push_back(parent.isDone() ? "late" : "sibling stopped first"); });

    // The parent's end hangs on b, so this interruption fails the parent with code 3. It stops the
    // sibling c before it reports, and b's own error becomes the parent error.
    b->Interrupt();
    EXPECT_EQ(parent.code(), TaskErrorCode::CHILD_INTERRUPTED);
    EXPECT_TRUE(ErrorExtension::IsTaskInterrupted(parent.error()->parentError()));
    EXPECT_EQ(parent.error()->ToString(),
              "Error{domain=Tolvo.EngineCoreLib.Tasks, code=3, description=Child task execution has been interrupted "
              "some how., parentError=Error{domain=Tolvo.EngineCoreLib.Tasks, code=1, description=Interrupt, "
              "parentError=null, exception=null}, exception=null}");
    EXPECT_THAT(heard, ElementsAre("sibling stopped first"));
}

TEST_F(Tasks, HowASubTasksEndDecidesItsComposite) {
    const struct {
        bool parallel, continueOnError, interrupt;
        int code, startsOfSecond;
    } cases[] = {
        {false, false, false, 7, 0}, {false, true, false, -1, 1}, {false, true, true, 3, 0},
        {true, false, false, 7, 1},  {true, true, false, -1, 1},  {true, true, true, 3, 1},
    };
    // Continuing on error passes over a failure, shown by -1, but not over an interruption, which
    // gives 3 in both kinds. The second task starts after a forgiven failure in a sequence, and at
    // once in a parallel.
    for (const auto& [parallel, continueOnError, interrupt, code, startsOfSecond] : cases) {
        b = Make<ScriptedTask>();
        const Outcome outcome(parallel ? tasks().Parallelly(a, b, continueOnError)
                                       : tasks().Sequentially(a, b, continueOnError));
        interrupt ? a->Interrupt() : a->Fail(SomeError());
        if (b->isExecuting()) {
            b->Succeed();
        }
        EXPECT_EQ(outcome.code(), code);
        EXPECT_EQ(b->executions, startsOfSecond);
        // A second task that was never started is disposed all the same.
        EXPECT_EQ(b->disposals, 1);
    }
}

TEST_F(Tasks, AParallelsThatFailsAtOnceStartsNoMoreAndCanRunAgain) {
    // The null entry is skipped.
    const auto parallels = tasks().Parallels({a, nullptr, b});
    parallels->setManualDispose(true);
    // Fails while it is being started in the first run, before b has had its turn, and succeeds in
    // the second.
    a->onExecute = [&] { a->executions == 1 ? a->Fail(SomeError()) : a->Succeed(); };
    EXPECT_EQ(Outcome(parallels).code(), 7);
    EXPECT_EQ(b->executions, 0);

    const Outcome again(parallels);
    b->Succeed();
    EXPECT_TRUE(again.succeeded());
}

TEST_F(Tasks, ProgressIsTheWeightedMeanAndEndsAtOneEvenWhenInterrupted) {
    const auto sequence = tasks().CreateSequence();
    sequence->Add(a, 120);
    sequence->Add(b, 80);
    // Added without a weight, it counts as 1, which makes the total 201.
    sequence->Add(c);
    float progress = -1;
    sequence->AddOnProgressChangedCallback([&](IProgressTask&, float value) { progress = value; });
    const Outcome outcome(sequence);

    a->Succeed();
    b->SetProgress(0.5f);
    // The finished a gives 120 and the half done b gives 40 of its 80, so 160 of 201; c has not
    // begun.
    EXPECT_FLOAT_EQ(progress, 160.0f / 201);
    EXPECT_THROW(b->SetProgress(1.5f), ArgumentOutOfRangeException);

    // Progress jumps to 1 although b was half done and c never ran.
    sequence->Interrupt();
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_EQ(c->executions, 0);
}

TEST_F(Tasks, AParallelsCountsEachRunningStepsLatestProgressAndStartsAfreshWhenRunAgain) {
    const auto parallels = tasks().CreateParallels();
    parallels->setManualDispose(true);
    parallels->Add(a, 2);
    parallels->Add(b, 1);
    parallels->Add(c, 1);
    EXPECT_THROW(parallels->Add(b), ArgumentException);
    float progress = -1;
    parallels->AddOnProgressChangedCallback([&](IProgressTask&, float value) { progress = value; });

    // The second run must begin at 0 again, although the first one ended at 1.
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome(parallels);
        EXPECT_EQ(progress, 0);
        a->SetProgress(0.5f);
        c->SetProgress(0.25f);
        // a gives 2 times 0.5 and c gives 0.25, while b has reported nothing: 1.25 of 4.
        EXPECT_FLOAT_EQ(progress, (2 * 0.5f + 0.25f) / 4);
        a->SetProgress(0.75f);
        b->Succeed();
        // The newer 0.75 replaces a's 0.5 instead of adding to it: 1.5, 1 and 0.25 make 2.75 of 4.
        EXPECT_FLOAT_EQ(progress, (2 * 0.75f + 1 + 0.25f) / 4);
        // Ends the whole while a is still running.
        c->Fail(SomeError());
        EXPECT_TRUE(outcome.isDone());
        EXPECT_EQ(progress, 1);
    }
}

TEST_F(Tasks, AStepMayInterruptTheSequenceThatRunsIt) {
    const auto sequence = tasks().CreateSequence();
    // Captures the sequence by reference. An owning Ref inside its own step would keep both alive
    // and fail the count in TearDown.
    sequence->Add(tasks().CreateCall([&] { sequence->Interrupt(); }));
    sequence->Add(a);
    EXPECT_EQ(Outcome(sequence).code(), TaskErrorCode::INTERRUPTED);
    EXPECT_EQ(a->executions, 0);
}

// A skipped dialog ends each of its many lines as it starts them; the stack must not grow with each line.
TEST_F(Tasks, ASequenceRunsStepsThatEndAsTheyStartOneAfterAnotherAndWaitsForTheOthers) {
    constexpr int kSteps = 2000;
    std::vector<std::uintptr_t> depths;
    std::vector<Ref<ITask>> steps;
    for (int i = 0; i < kSteps; ++i) {
        steps.push_back(tasks().CreateCall(
            [&] { depths.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))); }));
    }
    // A step that does not end at once, in the middle: the first 1000 run, the sequence waits, and
    // the rest follow when it succeeds.
    steps.insert(steps.begin() + kSteps / 2, a);
    const Outcome outcome(tasks().Sequence(steps));
    EXPECT_EQ(depths.size(), kSteps / 2);
    EXPECT_FALSE(outcome.isDone());
    a->Succeed();
    EXPECT_TRUE(outcome.succeeded());
    ASSERT_EQ(depths.size(), kSteps);
    const auto [deepest, shallowest] = std::minmax_element(depths.begin(), depths.end());
    // 64 KiB over 2000 steps is less than 33 bytes a step, too little for a chain of calls nested
    // once per step. The lowest address counts as the deepest, as the stack grows downwards.
    EXPECT_LT(*shallowest - *deepest, 64 * 1024);
}

// A call that waits in a queue which its target owns would otherwise keep both alive for good.
TEST_F(Tasks, AWaitingCallDoesNotOwnItsTarget) {
    auto target = Make<ScriptedTask>();
    const Weak<ScriptedTask> weak = target;
    const auto queue = tasks().CreateQueue();
    queue->Pause();
    queue->Add(tasks().CreateCall(Bind(target.get(), [this] { heard.push_back("called"); })));
    target = nullptr;
    EXPECT_FALSE(weak);
    // The call finds its target gone and ends without running the function, so the queue is not
    // stuck on it.
    queue->Resume();
    EXPECT_FALSE(queue->isBusy());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Tasks, WhatWasBoundToAPooledTaskDoesNotReachItsNextLife) {
    auto& pool = (*container)->Shared<IAutoPoolablePool>();
    const auto first = pool.Get<ManualCompleteTask>();
    const Action staleCallback = Bind<&ManualCompleteTask::Complete>(first);
    TaskHandle staleHandle = first;
    first->Execute();
    first->Interrupt();
    // The task has ended already, so the callback finds nothing to complete.
    staleCallback();

    const auto second = pool.Get<ManualCompleteTask>();
    // The pool must hand out the same object again, or the checks below would prove nothing.
    ASSERT_EQ(second, first);
    const Outcome outcome(second);
    // Neither the bound callback nor the handle of the first life may end the second one, though
    // the address is the same.
    staleCallback();
    staleHandle.Interrupt();
    EXPECT_FALSE(outcome.isDone());
}

TEST_F(Tasks, ATaskThatOnlyItsCallbackKnowsIsRunAgainAndThenLetGo) {
    for (const bool endsAtOnce : {false, true}) {
        auto task = Make<ScriptedTask>();
        const Weak<ScriptedTask> weak = task;
        if (endsAtOnce) {
            // Captures the weak reference, because a task that holds a Ref to itself would never
            // be let go.
            task->onExecute = [weak] { weak.get()->Succeed(); };
        }
        int ends = 0;
        TaskDidExecuteCallback again = [&] {
            if (++ends < 3) {
                weak.get()->Execute(again);
            }
        };
        // Gives away the only outside reference. If the task ends at once, all three runs happen
        // within this call and the loop below has nothing to do.
        std::exchange(task, nullptr)->Execute(again);
        while (weak && weak.get()->isExecuting()) {
            weak.get()->Succeed();
        }
        EXPECT_EQ(ends, 3);
        EXPECT_FALSE(weak);
    }
}

TEST_F(Tasks, ACompositeThatEndsInItsLastChildsCallbackLetsBothGo) {
    auto& pool = dynamic_cast<AutoPoolablePool&>((*container)->Shared<IAutoPoolablePool>());
    const LogCapture log;
    for (const bool reuse : {true, false}) {
        // With reuse the ended task returns to the pool and stays alive; without it the object is
        // destroyed. Both must work when the release happens in the middle of its own Complete.
        pool.setReuse(reuse);
        auto last = pool.Get<ManualCompleteTask>();
        const Weak<ManualCompleteTask> weakLast = last;
        const Action staleComplete = Bind<&ManualCompleteTask::Complete>(last);
        // Leaves the sequence as the holder of the last step, so the sequence's end also lets go
        // of the step whose callback is still running.
        const Outcome outcome(tasks().Sequence({tasks().CreateCall([] {}), std::exchange(last, nullptr)}));

        weakLast.get()->Complete();
        EXPECT_TRUE(outcome.succeeded());
        EXPECT_EQ(static_cast<bool>(weakLast), reuse);
        if (reuse) {
            const auto next = pool.Get<ManualCompleteTask>();
            EXPECT_EQ(next, weakLast.Lock());
            const Outcome nextOutcome(next);
            staleComplete();
            EXPECT_FALSE(nextOutcome.isDone());
            next->Complete();
            EXPECT_TRUE(nextOutcome.succeeded());
        }
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Tasks, AWaitEndsWhetherItIsReleasedBeforeOrAfterItsStart) {
    const auto early = tasks().CreateWait();
    // The release comes first here, so the wait has to remember it and end as soon as it is
    // started.
    EXPECT_TRUE(Outcome(tasks().Sequence({tasks().CreateCompleteWait(early), early})).succeeded());
    const auto late = tasks().CreateWait();
    EXPECT_TRUE(Outcome(tasks().Parallels({late, tasks().CreateCompleteWait(late)})).succeeded());
}

TEST_F(Tasks, AQueueRunsOneAtATimeWhateverTheResults) {
    const auto queue = tasks().CreateQueue();
    queue->Add(a);
    queue->Add(b);
    queue->Add(c);
    EXPECT_THROW(queue->Add(b), ArgumentException);

    // The running task may finish, but its end does not start the next one. The queue stays busy
    // because b and c are still waiting.
    queue->Pause();
    a->Fail(SomeError());
    EXPECT_TRUE(queue->isBusy());
    EXPECT_FALSE(queue->current());

    queue->Resume();
    EXPECT_EQ(queue->current(), b);
    queue->AddChildCompleteHandler(Note("ended"));
    // Ends the running b, which the handler hears once, and drops the waiting c without starting
    // it.
    queue->Abort();
    EXPECT_THAT(heard, ElementsAre("ended"));
    EXPECT_EQ(c->executions, 0);
    EXPECT_FALSE(queue->isBusy());
}

TEST_F(Tasks, ATaskAddedWhileTheQueueAbortsRunsAloneAfterTheAbortedOne) {
    const auto queue = tasks().CreateQueue();
    queue->Add(a);
    queue->Add(b);
    // Runs while the abort is interrupting a. The abort drops b, which was waiting before, but
    // must not take the newly added c with it.
    a->AddOnCompleteCallback([&] { queue->Add(c); });
    queue->Abort();
    EXPECT_EQ(b->executions, 0);
    EXPECT_EQ(queue->current(), c);
    EXPECT_TRUE(queue->isBusy());

    const auto d = Make<ScriptedTask>();
    queue->Add(d);
    EXPECT_EQ(d->executions, 0);
    c->Succeed();
    EXPECT_EQ(queue->current(), d);
    queue->Abort();
    EXPECT_FALSE(queue->isBusy());
}

TEST_F(Tasks, AHolderInterruptsWhatStillRunsAndItsDisposalOnlyDetaches) {
    const auto holder = Make<TaskDataHolder<int>>();
    // Interrupting a makes b succeed while the holder is still going through its tasks. b must
    // then be heard once, not interrupted as well, and its data is still there in its callback.
    holder->Execute(a, 1, [&] { b->Succeed(); });
    holder->Execute(b, 2, [&] { heard.push_back(ToText(holder->GetTaskData(b))); });
    EXPECT_TRUE(holder->HasTask<ScriptedTask>());

    holder->Interrupt();
    EXPECT_THAT(heard, ElementsAre("2"));
    EXPECT_EQ(holder->numTasks(), 0);

    holder->Execute(a, 3);
    // Unlike Interrupt, this leaves the task running.
    holder->Dispose();
    EXPECT_TRUE(a->isExecuting());
}

}  // namespace
}  // namespace calverin
