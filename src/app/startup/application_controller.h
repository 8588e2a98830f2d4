// The root of the running game: it sets up the controllers, runs start-up and leads on to the first playable screen.
#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "core/feature/controller.h"

namespace calverin {

class IApplication;

/// `Ready` follows start-up, whether that succeeded or not; `Working` begins when the player is in the story.
NAMED_ENUM(ApplicationControllerState, Uninitialized, Initialized, Starting, Ready, Working, ShuttingDown);

struct ApplicationSettings {
    /// A longer stay in the background starts a new session.
    static constexpr int MAX_IN_BACKGROUND_TIME_SECONDS = 1800;
    static constexpr int MAX_RATE = 5;
    static constexpr int RATE_APP_DEFAULT_LEVEL = 8;
    static constexpr int TOP_CHAPTER_WITH_LOCATION_BACKGROUNDS = 2;
};

class IApplicationController : public virtual IController {
public:
    Event<> StateChanged;

    virtual ApplicationControllerState state() const = 0;
    /// There before any other controller is set up.
    virtual const Ref<IApplication>& application() const = 0;

    /// Begins start-up. Throws in any state but `Initialized`.
    virtual void Run() = 0;
    virtual Ref<ITask> CreateShowRateApp() = 0;
};

}  // namespace calverin
