// Runs the web requests, once a frame and on the main thread.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "base/object.h"

namespace platform {

class Clock;
class CompletionQueue;
class DownloadGroup;
class Engine;
class WebRequest;

class WebClient {
public:
    /// Judges the pace of the answers by the clock's real time, which headless moves with the frames.
    WebClient(CompletionQueue& completions, const Clock& clock, bool waitsForAnswers);
    ~WebClient();

    /// A request fails when nothing has arrived for this long, in real time. One that comes too slowly to be waited for
    /// fails too (`ArrivalPace`).
    void setStallTimeout(std::chrono::milliseconds timeout) { _stallTimeout = timeout; }
    /// Whether a frame lasts until its requests are answered, so that they complete on the next whatever the machine's
    /// speed. On when headless; a test of a slow server switches it off.
    void setWaitsForAnswers(bool waits) { _waitsForAnswers = waits; }

    /// The group that the requests sent from now on belong to, until another is set; none for null.
    void setGroup(Ref<DownloadGroup> group) { _group = std::move(group); }
    const Ref<DownloadGroup>& group() const { return _group; }

    void Add(Ref<WebRequest> request);
    /// Moves the transfers on, and posts the completions of those that are over, in the order of sending.
    void Update();

private:
    class Sockets;

    /// Tells whether some transfer is still running.
    bool Perform();
    /// Notes, about once a second, the transfers whose sockets have received bytes that libcurl keeps to itself.
    void LookAtSockets();
    bool WaitForData(std::chrono::milliseconds patience);
    /// Fails the running requests of each group that comes too slowly to be waited for.
    void JudgeGroups(double now);

    CompletionQueue& _completions;
    const Clock& _clock;
    /// Before the transfers' handles, which close their sockets as they go.
    std::unique_ptr<Sockets> _sockets;
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<Ref<WebRequest>> _requests;
    Ref<DownloadGroup> _group;
    std::chrono::milliseconds _stallTimeout = std::chrono::seconds(45);
    std::chrono::steady_clock::time_point _nextSocketLook;
    bool _waitsForAnswers;
};

void InstallNet(Engine& engine);

}  // namespace platform
