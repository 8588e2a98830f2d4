/*
 * Passes objects on to the object manager to be kept across scene loads, each of them once.
 */
#include "app/engine/entity_controller.h"

#include "app/engine/object_manager.h"

namespace calverin {

void EntityController::Setup(IObjectManager& objectManager) {
    // Stored before the setup counts as complete, so that whoever passes CheckIsSetupCompleted
    // finds the pointer set.
    _objectManager = &objectManager;
    SetupComplete();
}

void EntityController::DontDestroyOnLoad(ObjectArg entity) {
    CheckIsSetupCompleted();
    // Ids are never taken out again, so a second call for the same object throws.
    if (!_markedEntities.insert(entity.Required("entity").objectId()).second) {
        throw ArgumentException("Specified entity has been marked already!", "entity");
    }
    _objectManager->DontDestroyOnLoad(entity);
}

}  // namespace calverin
