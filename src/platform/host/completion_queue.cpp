/*
 * Collects completions on the main thread and runs slower work on one thread, started on first
 * use. The main thread owns the entries; the worker sees bare pointers to them in its backlog. An
 * entry passes back when its `ready` flag is set, and `Deliver` takes out the ready ones and calls
 * them.
 */
#include "platform/host/completion_queue.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/host/guard.h"

namespace platform {

struct CompletionQueue::Entry {
    std::function<void()> work;
    std::function<void(std::exception_ptr)> completion;
    std::exception_ptr failure;
    /// The worker's last touch of the entry.
    std::atomic<bool> ready = false;
};

class CompletionQueue::Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void Add(Entry& entry) {
        const std::lock_guard lock(_mutex);
        _backlog.push_back(&entry);
        _changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _backlog.empty(); });
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || !_backlog.empty(); });
            // Stopping alone does not end the loop: the backlog is drained first, so the
            // destructor's join waits for all work added.
            if (_backlog.empty()) {
                return;
            }
            Entry& entry = *_backlog.front();
            // Unlocked, so that `Add` does not block during long work. The entry stays in front
            // meanwhile, or `WaitUntilIdle` would return too early.
            lock.unlock();
            Perform(entry);
            lock.lock();
            _backlog.pop_front();
            _changed.notify_all();
        }
    }

    static void Perform(Entry& entry) {
        try {
            entry.work();
        } catch (...) {
            entry.failure = std::current_exception();
        }
        // Set last, since it publishes `failure`: from here on the main thread may read and
        // destroy the entry.
        entry.ready = true;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The entry being worked on stays at the front.
    std::deque<Entry*> _backlog;
    bool _stopping = false;
    // Declared last, since the thread starts at once and uses the members above.
    std::thread _thread{[this] { Serve(); }};
};

CompletionQueue::CompletionQueue(bool deterministic) : _deterministic(deterministic) {}

CompletionQueue::~CompletionQueue() = default;

void CompletionQueue::Post(std::function<void()> completion) {
    Entry& entry = *_entries.emplace_back(std::make_unique<Entry>());
    entry.completion = [completion = std::move(completion)](const std::exception_ptr&) { completion(); };
    entry.ready = true;
}

void CompletionQueue::RunInBackground(std::function<void()> work, std::function<void(std::exception_ptr)> completion) {
    if (!_worker) {
        _worker = std::make_unique<Worker>();
    }
    Entry& entry = *_entries.emplace_back(std::make_unique<Entry>());
    entry.work = std::move(work);
    entry.completion = std::move(completion);
    _worker->Add(entry);
}

void CompletionQueue::FinishBackgroundWork() {
    if (_worker) {
        _worker->WaitUntilIdle();
    }
}

void CompletionQueue::Deliver() {
    if (_entries.empty()) {
        return;
    }
    if (_deterministic) {
        FinishBackgroundWork();
    }
    // Read backwards, so that work which ends during the scan cannot overtake earlier work.
    std::vector<std::unique_ptr<Entry>> due;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if ((*entry)->ready) {
            due.push_back(std::move(*entry));
        }
    }
    // Entries moved out left nulls behind. These go before any completion runs, so one that posts
    // again adds to a settled list and is answered by a later call.
    std::erase(_entries, nullptr);
    for (auto entry = due.rbegin(); entry != due.rend(); ++entry) {
        Guarded([&] { (*entry)->completion((*entry)->failure); });
    }
}

void CompletionQueue::Abandon() {
    // The worker holds pointers to the entries, so it must be idle before they are destroyed.
    FinishBackgroundWork();
    std::exchange(_entries, {});
}

}  // namespace platform
