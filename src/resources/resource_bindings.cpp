/*
 * Registers the classes behind the resource and localization interfaces, then hands the
 * controllers their collaborators. `BindResources` must run before the three setup functions,
 * since they take what it bound out of the container.
 */
#include "resources/resource_bindings.h"

#include "core/feature/common_task_factory.h"
#include "localization/localization_controller.h"
#include "localization/localization_load_task.h"
#include "localization/localization_manager.h"
#include "resources/cleanup_controller.h"
#include "resources/loaders/loader_factories_impl.h"
#include "resources/loading/resource_task_factory.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller_impl.h"

namespace calverin {

void BindResources(IDependencyContrainer& container) {
    // `ResourceController` stands behind two interfaces, because the path resolver reads through
    // the second the variant that is set through the first.
    container.BindSingleton<IResourceController, ResourceController>()
        .BindSingleton<IResourceVariantController, ResourceController>()
        .BindSingleton<ICleanupController, CleanupController>()
        .BindSingleton<IPathResolver, PathResolver>()
        .BindSingleton<IResourceTaskFactory, ResourceTaskFactory>()
        .BindSingleton<IIconLoaderFactory, IconLoaderFactory>()
        .BindSingleton<IImageLoaderFactory, ImageLoaderFactory>()
        .BindSingleton<ILocalizationManager, LocalizationManager>()
        .BindSingleton<ILocalizationTaskFactory, LocalizationTaskFactory>()
        .BindSingleton<ILocalizationController, LocalizationController>();
}

void SetupCleanupController(IDependencyContrainer& container) {
    // `BindResources` binds neither of these managers, so the container must get them elsewhere
    // before this call.
    container.Shared<ICleanupController>().Setup(container.Shared<IResourceManager>(),
                                                 container.Shared<IUpdateManager>());
}

void SetupResourceController(IDependencyContrainer& container) {
    // The path resolver's constructor needs the variant controller, which is this same class, so
    // the resolver arrives through `Setup`; as a constructor argument it would close a circle. The
    // collaborators are references and must outlive their use by the controller. Designated
    // initializers must keep the order in which `Collaborators` declares its fields.
    container.Shared<IResourceController>().Setup({
        .cleanupController = container.Shared<ICleanupController>(),
        .player = container.Shared<IPathResolverProvider>(),
        .taskFactory = container.Shared<IResourceTaskFactory>(),
        .iconLoaderFactory = container.Shared<IIconLoaderFactory>(),
        .imageLoaderFactory = container.Shared<IImageLoaderFactory>(),
        .pathResolver = container.Shared<IPathResolver>(),
    });
}

void SetupLocalizationController(IDependencyContrainer& container) {
    // The common task factory and the application manager are not bound by `BindResources` and
    // must already be available.
    container.Shared<ILocalizationController>().Setup(
        container.Shared<IResourceController>(), container.Shared<ICommonTaskFactory>(),
        container.Shared<ILocalizationTaskFactory>(), container.Shared<ILocalizationManager>(),
        container.Shared<IApplicationManager>());
}

}  // namespace calverin
