#include "platform/host/engine.h"

#include <semaphore.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "base/delegate.h"
#include "base/exceptions.h"
#include "base/type_name.h"
#include "platform/device/device.h"
#include "platform/host/completion_queue.h"
#include "platform/host/guard.h"
#include "platform/host/runtimes.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/scene/event_system.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

Engine* currentEngine = nullptr;

/// While it exists, SIGTERM and SIGINT ask for an orderly end. An end that does not come within `kOrderlyEnd`, as when
/// a frame or the background work waits for something that never comes, is cut short: the process ends by the signal,
/// as it would without the game, and what was left unwritten is as after a kill, which the save survives. A second
/// signal ends it at once.
class StopSignals {
public:
    static constexpr std::chrono::seconds kOrderlyEnd{5};

    StopSignals() {
        sem_init(&_noted, 0, 0);
        _watchdog = std::thread([this] { Watch(); });
        _term = std::signal(SIGTERM, Note);
        _interrupt = std::signal(SIGINT, Note);
    }

    ~StopSignals() {
        std::signal(SIGTERM, _term);
        std::signal(SIGINT, _interrupt);
        {
            const std::lock_guard lock(_mutex);
            _ended = true;
        }
        _endedChanged.notify_all();
        sem_post(&_noted);
        _watchdog.join();
        sem_destroy(&_noted);
        _received = 0;
    }

    bool received() const { return _received != 0; }

private:
    static void Note(int signal) {
        _received = signal;
        std::signal(signal, SIG_DFL);
        sem_post(&_noted);
    }

    void Watch() {
        while (sem_wait(&_noted) != 0 && errno == EINTR) {
        }
        std::unique_lock lock(_mutex);
        if (_endedChanged.wait_for(lock, kOrderlyEnd, [this] { return _ended; })) {
            return;
        }
        const int signal = _received;
        std::signal(signal, SIG_DFL);
        kill(getpid(), signal);
    }

    static inline volatile std::sig_atomic_t _received = 0;
    /// Posted by a signal, or by the end.
    static inline sem_t _noted;
    void (*_term)(int) = nullptr;
    void (*_interrupt)(int) = nullptr;
    std::mutex _mutex;
    std::condition_variable _endedChanged;
    bool _ended = false;
    std::thread _watchdog;
};

void RequireNoEngine() {
    if (currentEngine) {
        throw InvalidOperationException("There is an engine already.");
    }
}

/// Before the window: a game that is refused the folder opens none. From here on a write past the process's limit on a
/// file's size fails as one on a full disk does, where the signal would end the game.
std::unique_ptr<DataFolderLock> LockDataFolder(const EngineOptions& options) {
    RequireNoEngine();
    std::signal(SIGXFSZ, SIG_IGN);
    return std::make_unique<DataFolderLock>(options.dataFolder);
}

/// After `LockDataFolder`, which has made sure that there is no other engine.
std::unique_ptr<Host> OpenHost(const EngineOptions& options) {
    return options.headless ? MakeHeadlessHost(options) : MakeWindowHost(options);
}

}  // namespace

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _dataFolderLock(LockDataFolder(_options)),
      _host(OpenHost(_options)),
      _clock(_options.headless),
      _behaviours(std::make_unique<BehaviourRegistry>()),
      _completions(std::make_unique<CompletionQueue>(_options.headless)),
      _events(std::make_unique<EventSystem>()),
      _scene(std::make_unique<Scene>(_clock)) {
    currentEngine = this;
    _seenScreen = _host->screen();
    try {
        AddOwnHooks();
        InstallRuntimes(*this);
    } catch (...) {
        TearDown();
        throw;
    }
}

Engine::~Engine() {
    TearDown();
}

void Engine::TearDown() {
    _completions->Abandon();
    _scene->Dismantle();
    _events->Forget();
    // Like a killed process, the engine answers nobody: what still waits is let go of, not called. This comes after the
    // scene, whose stopping routines may start to wait on something once more.
    DelegateCore::AbandonPins();
    _hooks = {};
    _pauseHooks.clear();
    _shutdownHooks.clear();
    for (; !_runtimes.empty(); _runtimes.pop_back()) {
        auto& [slot, runtime] = _runtimes.back();
        _slots[slot] = nullptr;
        runtime.reset();
    }
    _completions->Abandon();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) {
        throw InvalidOperationException("There is no engine.");
    }
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
    return currentEngine;
}

std::size_t Engine::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

void Engine::ThrowNotInstalled(const std::type_info& type) {
    throw InvalidOperationException(ShortName(type) + " is not installed.");
}

void* Engine::Fill(std::size_t slot, std::shared_ptr<void> runtime, const std::type_info& type) {
    if (slot >= _slots.size()) {
        _slots.resize(slot + 1);
    }
    if (_slots[slot]) {
        throw InvalidOperationException(ShortName(type) + " is installed already.");
    }
    _slots[slot] = runtime.get();
    _runtimes.emplace_back(slot, std::move(runtime));
    return _slots[slot];
}

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    _hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

void Engine::AddPauseHook(std::function<void(bool)> hook) {
    _pauseHooks.push_back(std::move(hook));
}

void Engine::AddShutdownHook(std::function<void()> hook) {
    _shutdownHooks.push_front(std::move(hook));
}

void Engine::AddOwnHooks() {
    AddHook(FramePhase::Input, [this] { _events->Process(_input); });
    AddHook(FramePhase::Completions, [this] { _completions->Deliver(); });
    AddHook(FramePhase::Completions, [this] { _scene->AdvanceLoads(); });
    AddHook(FramePhase::Update, [this] { _scene->Update(); });
    AddHook(FramePhase::Routines, [this] { _scene->ResumeRoutines(); });
    AddHook(FramePhase::LateUpdate, [this] { _scene->LateUpdate(); });
    AddHook(FramePhase::EndOfFrame, [this] { _scene->ResumeEndOfFrameRoutines(); });
    AddHook(FramePhase::Destruction, [this] { _scene->FlushDestruction(); });
}

void Engine::Step() {
    if (_stepping) {
        throw InvalidOperationException("A frame cannot begin inside a frame.");
    }
    _clock.Advance(_host->BeginFrame(*this));
    NoticeScreen();
    _input.BeginFrame();
    const bool visible = _host->isVisible();
    _stepping = true;
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (visible || phase != static_cast<std::size_t>(FramePhase::Draw)) {
            for (const auto& hook : _hooks[phase]) {
                Guarded(hook);
            }
        }
    }
    _stepping = false;
    if (visible) {
        _host->Present();
    }
}

// The one place that learns of a new size of the window, whether the host read it from the window or was told it, so
// that everything fitted to the screen refits before anything of the frame uses it.
void Engine::NoticeScreen() {
    if (std::exchange(_seenScreen, _host->screen()) != _host->screen()) {
        ++_screenChanges;
        _scene->NotifyScreenChanged();
    }
}

void Engine::Run() {
    const StopSignals signals;
    while (!_quitRequested && !signals.received()) {
        Step();
    }
    Shutdown();
}

void Engine::Shutdown() {
    _quitRequested = true;
    SetFocus(false);
    SetPaused(true);
    _completions->FinishBackgroundWork();
    for (const auto& hook : std::exchange(_shutdownHooks, {})) {
        Guarded(hook);
    }
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) {
        return;
    }
    if (!hasFocus) {
        _input.SendCancel();
    }
    _scene->NotifyFocus(hasFocus);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    _scene->NotifyPause(paused);
    for (const auto& hook : _pauseHooks) {
        Guarded([&] { hook(paused); });
    }
}

}  // namespace platform
