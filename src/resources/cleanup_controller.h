// Collects requests to free the assets that nothing refers to, and frees them when the player will not notice.
#pragma once

#include "core/feature/controller.h"
#include "core/updatable.h"

namespace calverin {

class IResourceManager;

class ICleanupController : public virtual IController {
public:
    virtual void Setup(IResourceManager& resourceManager, IUpdateManager& updateManager) = 0;

    /// Cleans up in the next frame.
    virtual void ScheduleCleanup() = 0;
    /// Only notes the wish, for the next `CleanupIfRequested`.
    virtual void RequestCleanup() = 0;
    virtual void CleanupIfRequested() = 0;
};

class CleanupController final : public Controller, public ICleanupController, public IUpdatable {
public:
    void Setup(IResourceManager& resourceManager, IUpdateManager& updateManager) override;

    void ScheduleCleanup() override;
    void RequestCleanup() override { _isRequested = true; }
    void CleanupIfRequested() override;

private:
    LogSection defaultLogSection() const override { return LogSection::Resources; }
    void Update() override;

    IResourceManager* _resourceManager = nullptr;
    IUpdateManager* _updateManager = nullptr;
    bool _isWaitingForUpdate = false;
    bool _isRequested = false;
};

}  // namespace calverin
