// The owner of the application's model, its start-up sequence and its main queue.
#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "core/feature/controller.h"

namespace calverin {

class IApplication;

NAMED_ENUM(ApplicationState, Uninitialized, Initialized, Starting, Ready, Working, ShuttingDown);

class IApplicationController : public virtual IController {
public:
    Event<ApplicationState> StateChanged;

    virtual ApplicationState state() const = 0;
    /// Empty before the set-up.
    virtual const Ref<IApplication>& application() const = 0;

    /// From `Initialized` only.
    virtual void Run() = 0;
    virtual Ref<ITask> CreateShowRateApp() = 0;
};

}  // namespace calverin
