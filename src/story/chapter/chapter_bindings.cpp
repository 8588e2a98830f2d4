/*
 * Registers the chapter and location services, then hands the two controllers their collaborators
 * in separate steps. `BindChapters` has to come first, because both setups ask the container for
 * types that it binds.
 */
#include "story/chapter/chapter_bindings.h"

#include "story/chapter/chapter_controller.h"
#include "story/chapter/chapter_factory.h"
#include "story/chapter/location_controller.h"
#include "story/chapter/location_factory.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/chapter/tasks/location_task_factory.h"
#include "story/chapter/tasks/location_tasks.h"

namespace calverin {

// `LocationController` is bound under three interfaces, so replacing it means changing all three
// bindings.
void BindChapters(IDependencyContrainer& container) {
    container.BindSingleton<IChapterController, ChapterController>()
        .BindSingleton<ChapterFactory>()
        .BindSingleton<ChapterTaskFactory>()
        .BindSingleton<ILocationController, LocationController>()
        .BindSingleton<ICurrentLocationUid, LocationController>()
        .BindSingleton<ILocationIdProvider, LocationController>()
        .BindSingleton<ILocationFactory, LocationFactory>()
        .BindSingleton<LocationTaskFactory>()
        .BindTo<IPrepareLocationTask, PrepareLocationTask>();
}

// The window controller is not bound here, so it must be in the container before this call.
void SetupChapterController(IDependencyContrainer& container) {
    container.Shared<ChapterController>().Setup(container.Shared<IWindowController>(),
                                                container.Shared<ChapterTaskFactory>());
}

// Asks only for types that `BindChapters` registers, so it can run without the window controller.
void SetupLocationController(IDependencyContrainer& container) {
    container.Shared<LocationController>().Setup(container.Shared<LocationTaskFactory>(),
                                                 container.Shared<ILocationFactory>());
}

}  // namespace calverin
