/*
 * Registers the classes behind the interfaces of a running level and of level files, and sets up
 * the shared history controller.
 */
#include "match3/level/running_level_bindings.h"

#include "match3/level/file/level_file.h"
#include "match3/level/gameplay.h"
#include "match3/level/gameplay_error_handler.h"
#include "match3/level/gameplay_factory.h"
#include "match3/level/gameplay_history.h"

namespace calverin {

void BindRunningLevel(IDependencyContrainer& container) {
    container.BindSingleton<IGameplayFactory, GameplayFactory>()
        .BindSingleton<IGameplayErrorHandler, GameplayErrorHandler>()
        .BindSingleton<IGameplayHistoryController, GameplayHistoryController>()
        .BindTo<IGameplay, Gameplay>();
}

void BindLevelFiles(IDependencyContrainer& container) {
    container.BindSingleton<IDeserializator, LevelFileDeserializator>();
}

// Resolves the history controller from the container, so `BindRunningLevel` has to have bound it
// beforehand.
void SetupGameplayHistoryController(IDependencyContrainer& container) {
    container.Shared<IGameplayHistoryController>().Setup();
}

}  // namespace calverin
