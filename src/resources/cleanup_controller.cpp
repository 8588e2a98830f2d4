/*
 * Frees unused assets through the resource manager in two ways: a scheduled cleanup runs in the
 * next update, while a requested one waits for `CleanupIfRequested`. The scheduled run also drops
 * a noted request, since it has just done that work.
 */
#include "resources/cleanup_controller.h"

#include "app/engine/scene_manager.h"

namespace calverin {

void CleanupController::Setup(IResourceManager& resourceManager, IUpdateManager& updateManager) {
    _resourceManager = &resourceManager;
    _updateManager = &updateManager;
    SetupComplete();
}

void CleanupController::ScheduleCleanup() {
    // Further calls before the update find the flag set and do not register again.
    if (!std::exchange(_isWaitingForUpdate, true)) {
        _updateManager->RegisterForUpdate(Self(this));
    }
}

void CleanupController::CleanupIfRequested() {
    if (std::exchange(_isRequested, false)) {
        _resourceManager->UnloadUnusedAssets();
    }
}

void CleanupController::Update() {
    _isWaitingForUpdate = false;
    _isRequested = false;
    _updateManager->CancelUpdate(Self(this));
    _resourceManager->UnloadUnusedAssets();
}

}  // namespace calverin
