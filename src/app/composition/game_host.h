// The whole game on an engine of its own, as a program runs it, in a window or headless.
#pragma once

#include "app/composition/app_init_component.h"
#include "base/delegate.h"
#include "platform/host/engine.h"

namespace calverin {

/// There is one at a time, and another may follow it in the same process.
class GameHost {
public:
    /// Loads the start scene, and returns when start-up has begun. Throws `HostError` when it cannot begin.
    /// `prepare` gets the engine before the game does.
    GameHost(EngineOptions engineOptions, LaunchOptions launchOptions,
             const Delegate<void(Engine&)>& prepare = nullptr);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Engine& engine() { return _engine; }
    IDependencyContrainer& container() const { return _entry->container(); }

private:
    /// Lets go of what the game keeps in statics. Like a killed process, it tells nobody.
    struct Statics {
        ~Statics();
    };
    /// These go last, after the systems that watch them.
    struct BoardStatics {
        ~BoardStatics();
    };

    BoardStatics _boardStatics;
    Engine _engine;
    Ref<AppInitComponent> _entry;
    Statics _statics;
};

}  // namespace calverin
