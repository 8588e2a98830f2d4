/*
 * Registers the save's controller, the task factories, the request queue and the end points as
 * singletons, and connects two of them to services from the same container. BindService comes
 * first, because both setup functions resolve something that it binds.
 */
#include "service/service_bindings.h"

#include "app/time/game_clock.h"
#include "service/end_points/end_points.h"
#include "service/local/request_factories.h"
#include "service/local/table_task_factory.h"
#include "service/save/sqlite_controller.h"

namespace calverin {

void BindService(IDependencyContrainer& container) {
    container.BindSingleton<ISQLiteController, SQLiteController>()
        .BindSingleton<ISQLiteTableTaskFactory, SQLiteTableTaskFactory>()
        .BindSingleton<IAuthServiceTaskFactory, SQLiteAuthServiceTaskFactory>()
        .BindSingleton<IShopServiceTaskFactory, SQLiteShopServiceTaskFactory>()
        .BindSingleton<IGameServiceTaskFactory, SQLiteGameServiceTaskFactory>()
        .BindSingleton<IInfoServiceTaskFactory, SQLiteInfoServiceTaskFactory>()
        .BindSingleton<SaveRequestQueue>()
        .BindSingleton<IAuthService, AuthService>()
        .BindSingleton<IInfoService, InfoService>()
        .BindSingleton<IShopService, ShopService>()
        .BindSingleton<IGameService, GameService>();
}

void SetupSQLiteController(IDependencyContrainer& container) {
    // Must run before the controller's Connect, which checks for it. The controller keeps the
    // addresses of all four arguments, so they have to outlive its use of them.
    container.Shared<ISQLiteController>().Setup(container.Shared<IApplicationManager>(),
                                                container.Shared<IPlayerPrefs>(), container.Shared<IFileManager>(),
                                                container.Shared<IGameClock>());
}

void SetupSaveFaults(IDependencyContrainer& container) {
    // Only the handler's address is stored, so the handler must live as long as the queue may
    // report to it.
    container.Shared<SaveRequestQueue>().faults = &container.Shared<IConnectionErrorHandler>();
}

}  // namespace calverin
