// Answers that arrive on a later frame, on the main thread, in the `Completions` phase.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class CompletionQueue {
public:
    /// A deterministic queue waits for background work, so that it always completes in the next frame.
    explicit CompletionQueue(bool deterministic);
    /// Finishes the background work, so that no write is lost, but calls no completion.
    ~CompletionQueue();

    /// Calls `completion` in the next `Completions` phase to begin, after those posted before it.
    void Post(std::function<void()> completion);

    /// Runs `work` on the one background thread, after earlier work; then `completion`, as by `Post`, with what it
    /// threw, if anything. Both are destroyed on the main thread. `work` must not touch the engine.
    void RunInBackground(std::function<void()> work, std::function<void(std::exception_ptr failure)> completion);
    /// Blocks until all background work so far has run. Its completions still wait for their frame.
    void FinishBackgroundWork();

    /// Whether no completion is outstanding.
    bool isIdle() const { return _entries.empty(); }

private:
    friend class Engine;
    class Worker;
    struct Entry;

    void Deliver();
    void Abandon();

    bool _deterministic;
    std::deque<std::unique_ptr<Entry>> _entries;
    std::unique_ptr<Worker> _worker;
};

}  // namespace platform
