// The icon and image loader factories themselves; their users include resources/loader_factories.h.
#pragma once

#include "core/feature/factory.h"
#include "resources/loader_factories.h"

namespace calverin {

class IResourceController;

// Takes the container besides the resource controller, because the booster loaders resolve the
// common task factory and the product loader at the time of the call.
class IconLoaderFactory final : public FactoryByDependencyInjection, public IIconLoaderFactory {
public:
    using Inject = Deps<IDependencyInjection, IResourceController>;
    IconLoaderFactory(IDependencyInjection& dependencyInjection, IResourceController& resourceController)
        : FactoryByDependencyInjection(dependencyInjection), _resources(resourceController) {}

    Ref<ITask> CreateGoalIconsLoader(const std::vector<Ref<IGoal>>& goals) override;
    Ref<ITask> CreateBoosterIconsLoader(const std::vector<Ref<IInventoryBooster>>& items) override;
    Ref<ITask> CreateBoosterImagesLoader(const std::vector<Ref<IInventoryBooster>>& items) override;
    Ref<ITask> CreateUnlimitedLivesIconLoader(Ref<IIconModel> product) override;

private:
    // Puts the loading of the items' products ahead of `loader`, and returns both as one task.
    Ref<ITask> AfterProductsOf(const std::vector<Ref<IInventoryBooster>>& items, Ref<ITask> loader) const;

    // Handed on by reference to the tasks made here, so the controller has to outlive them as well
    // as the factory.
    IResourceController& _resources;
};

// Needs no container: its tasks are made from the resource controller and the pages alone, and the
// page images are worked out when a task runs.
class ImageLoaderFactory final : public Factory, public IImageLoaderFactory {
public:
    using Inject = Deps<IResourceController>;
    explicit ImageLoaderFactory(IResourceController& resourceController) : _resources(resourceController) {}

    Ref<ITask> CreateOriginComicsPageImagesLoader(const std::vector<Ref<IComicsPage>>& pages) override;
    Ref<ITask> CreateKeyPointComicsPageImagesLoader(const std::vector<Ref<IComicsPage>>& pages) override;

private:
    IResourceController& _resources;
};

}  // namespace calverin
