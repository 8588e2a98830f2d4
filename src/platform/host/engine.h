// The engine: the clock, screen, input and scene, the runtimes installed beside them, and the order of a frame.
//
// A runtime needs no edit of this class. It offers one function, which is listed in runtimes.cpp:
//
//   void InstallTweens(Engine& engine) {
//       auto& tweens = engine.Install<TweenManager>();
//       engine.AddHook(FramePhase::Tweens, [&] { tweens.Advance(engine.time().deltaTime()); });
//       engine.behaviours().Add<Shaker>("Shaker");
//   }
//
// and is reached from anywhere as `engine().Get<TweenManager>()`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/input.h"

namespace platform {

class BehaviourRegistry;
class CompletionQueue;
class DataFolderLock;
class EventSystem;
class Scene;

/// The steps of a frame, in order. In each, the engine's own work (in brackets) precedes the hooks.
enum class FramePhase {
    Input,        ///< [pointer events]
    Completions,  ///< [the completion queue, scene loads]
    Update,       ///< [`OnStart`, `OnUpdate`]
    Routines,     ///< [routines]
    Tweens,
    Animation,   ///< state machines and skeletons
    LateUpdate,  ///< [`OnStart`, `OnLateUpdate`]
    Followers,
    Meshes,  ///< meshes and iso sorting
    Layout,
    Draw,         ///< only into a window that can be seen; never headless
    EndOfFrame,   ///< [routines that wait for it]
    Destruction,  ///< [deferred destruction]
};

struct EngineOptions {
    /// Without a window, in steps of exactly 1/60 s.
    bool headless = true;
    std::string title;
    int width = 1920;
    int height = 1080;
    bool fullscreen = false;
    /// Where everything that survives a restart is kept.
    std::string dataFolder;
    /// The built content pack.
    std::string contentFolder;
    /// "en" or "ru"; empty for the system's.
    std::string language;
};

/// There is one at a time, used from one thread.
class Engine {
public:
    /// Opens the host and installs the runtimes. Throws `HostError` when a window cannot be had.
    explicit Engine(EngineOptions options);
    /// Like a killed process, tells nobody; `Shutdown` is the orderly end. Runtimes die after the scene, last first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    const EngineOptions& options() const { return _options; }
    bool isHeadless() const { return _options.headless; }
    Host& host() const { return *_host; }
    const Screen& screen() const { return _host->screen(); }
    /// How often a frame has begun on a screen of another size than the frame before. What was fitted to the screen
    /// holds while this stays the same; the behaviours are told of each change, see `Behaviour::OnScreenChanged`.
    std::uint64_t screenChanges() const { return _screenChanges; }
    Clock& time() { return _clock; }
    Input& input() { return _input; }
    Scene& scene() const { return *_scene; }
    EventSystem& events() const { return *_events; }
    BehaviourRegistry& behaviours() const { return *_behaviours; }
    CompletionQueue& completions() const { return *_completions; }

    /// Makes the one `T` of this engine.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        return Provide<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Installs an object under the type, usually an interface, by which it will be asked for. Throws on a second.
    template <class T>
    T& Provide(std::shared_ptr<T> runtime) {
        return *static_cast<T*>(Fill(SlotOf<T>(), std::move(runtime), typeid(T)));
    }
    /// Null when no `T` is installed.
    template <class T>
    T* Find() const {
        return static_cast<T*>(SlotOf<T>() < _slots.size() ? _slots[SlotOf<T>()] : nullptr);
    }
    /// Throws when no `T` is installed.
    template <class T>
    T& Get() const {
        T* runtime = Find<T>();
        if (!runtime) {
            ThrowNotInstalled(typeid(T));
        }
        return *runtime;
    }

    /// Hooks last as long as the engine and run in the order added. What one throws is logged.
    void AddHook(FramePhase phase, std::function<void()> hook);
    void AddPauseHook(std::function<void(bool isPaused)> hook);
    void AddShutdownHook(std::function<void()> hook);

    /// Runs one frame.
    void Step();
    /// Runs frames until `Quit`, the closing of the window or SIGTERM, then shuts down.
    void Run();
    void Quit() { _quitRequested = true; }
    bool isQuitRequested() const { return _quitRequested; }
    /// Once: sends the application to the background, then runs the shutdown hooks, the last added first.
    void Shutdown();

    bool hasFocus() const { return _hasFocus; }
    bool isPaused() const { return _paused; }
    /// For the host and for tests, between frames: the behaviours are told of a change at once.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

private:
    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Destruction) + 1;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);
    void* Fill(std::size_t slot, std::shared_ptr<void> runtime, const std::type_info& type);

    void AddOwnHooks();
    void NoticeScreen();
    void TearDown();

    EngineOptions _options;
    /// Taken before the window opens, so that a game refused the data folder shows none.
    std::unique_ptr<DataFolderLock> _dataFolderLock;
    std::unique_ptr<Host> _host;
    Clock _clock;
    Input _input;
    std::unique_ptr<BehaviourRegistry> _behaviours;
    std::unique_ptr<CompletionQueue> _completions;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<Scene> _scene;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _runtimes;
    /// Lists, so that a hook may add another.
    std::array<std::list<std::function<void()>>, kPhaseCount> _hooks;
    std::list<std::function<void(bool)>> _pauseHooks;
    std::list<std::function<void()>> _shutdownHooks;
    /// The screen of the frame that ran last.
    Screen _seenScreen;
    std::uint64_t _screenChanges = 0;
    bool _hasFocus = true;
    bool _paused = false;
    bool _stepping = false;
    bool _quitRequested = false;
};

}  // namespace platform
