/*
 * Builds the tasks that give goals, boosters, products and comics pages their sprites. Each
 * factory method pairs a list of models with a function that names the asset of one model, and a
 * loader task attaches the cached resources and loads them when it runs. Booster loaders are
 * placed behind a task that loads the products, because the sprites are kept on the products and
 * not on the items.
 */
#include "resources/loaders/loader_factories_impl.h"

#include <algorithm>

#include "core/feature/common_task_factory.h"
#include "economy/inventory/inventory_item.h"
#include "match3/model/level/goal.h"
#include "resources/booster_product_loader.h"
#include "resources/loaders/model_loaders.h"
#include "story/chapter/comics.h"

namespace calverin {
namespace {

/// Fills a slot of each item's product, reading the products only when it runs.
template <class Product, auto kAttach>
class LoadBoosterPicturesTask final : public LoadModelsResourceTaskBase {
public:
    LoadBoosterPicturesTask(IResourceController& resources, std::vector<Ref<IInventoryBooster>> items,
                            Asset (*getAsset)(BoosterType))
        : LoadModelsResourceTaskBase(resources), _items(std::move(items)), _getAsset(getAsset) {}

private:
    // The base calls this when the task runs, so products that the task before it has loaded are
    // found here. An absent item, or one whose product is missing or is no `Product`, is skipped.
    std::vector<Ref<IAnyResource>> AttachResources(IResourceController& resources) override {
        std::vector<Ref<IAnyResource>> attached;
        for (const Ref<IInventoryBooster>& item : _items) {
            if (const Ref<Product> product = item ? As<Product>(item->product()) : nullptr) {
                // The asset follows from the item's booster type, so the selector ignores the
                // product it is given. It may capture `item` by reference because `kAttach` uses
                // it at once and does not keep it.
                attached.push_back(
                    kAttach(resources, *product, [&](const Product&) { return _getAsset(item->item()); }));
            }
        }
        return attached;
    }

    std::vector<Ref<IInventoryBooster>> _items;
    Asset (*_getAsset)(BoosterType);
};

/// A page's number is its place among the pages of its comics, from 1.
template <Asset (*kPageImage)(SeasonChapter, int)>
Asset GetPageImage(const IComicsPage& page) {
    const Ref<IComics> comics = As<IComics>(page.parent());
    if (!comics) {
        throw ArgumentException("Page parent is null", "model");
    }
    const auto& pages = comics->pages();
    // The page is found by identity, not by content. For the third page `index` is 2, and the
    // image asked for is number 3.
    const auto index = std::find(pages.begin(), pages.end(), Self(&page)) - pages.begin();
    return kPageImage({comics->season(), comics->chapter()}, static_cast<int>(index) + 1);
}

}  // namespace

Ref<ITask> IconLoaderFactory::CreateGoalIconsLoader(const std::vector<Ref<IGoal>>& goals) {
    // The filter also attaches an icon resource to each goal it looks at. Absent goals stay in the
    // list, so a single one is enough for a task, which then skips it.
    std::vector<Ref<IGoal>> notLoaded = FilterNotLoaded(_resources, goals, &Asset::GoalIcon);
    if (notLoaded.empty()) {
        return nullptr;
    }
    return Make<LoadModelIconsTask<IGoal>>(_resources, std::move(notLoaded), &Asset::GoalIcon);
}

Ref<ITask> IconLoaderFactory::CreateBoosterIconsLoader(const std::vector<Ref<IInventoryBooster>>& items) {
    // The wrapper fixes the size, since the loader's selector takes a booster type alone.
    const auto largeIcon = [](BoosterType type) { return Asset::BoosterIcon(type, ImageSize::Large); };
    return AfterProductsOf(
        items, Make<LoadBoosterPicturesTask<IIconModel, &AttachIcon<IIconModel>>>(_resources, items, largeIcon));
}

Ref<ITask> IconLoaderFactory::CreateBoosterImagesLoader(const std::vector<Ref<IInventoryBooster>>& items) {
    return AfterProductsOf(items, Make<LoadBoosterPicturesTask<IImageModel, &AttachImage<IImageModel>>>(
                                      _resources, items, &Asset::BoosterImage));
}

Ref<ITask> IconLoaderFactory::CreateUnlimitedLivesIconLoader(Ref<IIconModel> product) {
    // A list of one lets a single product use the same loader as many models. The icon is the same
    // whichever product is given, and a product that already has an icon resource keeps it.
    return Make<LoadModelIconsTask<IIconModel>>(_resources, std::vector{Require(std::move(product), "product")},
                                                [](const IIconModel&) { return Asset::UnlimitedLivesIcon(); });
}

Ref<ITask> IconLoaderFactory::AfterProductsOf(const std::vector<Ref<IInventoryBooster>>& items,
                                              Ref<ITask> loader) const {
    // The order matters: `loader` reads the products when it starts, and would pass over those not
    // loaded yet.
    return Resolve<ICommonTaskFactory>()->Sequentially(
        Resolve<IBoosterProductLoader>()->CreateLoadBoosterProducts(items), std::move(loader));
}

Ref<ITask> ImageLoaderFactory::CreateOriginComicsPageImagesLoader(const std::vector<Ref<IComicsPage>>& pages) {
    return Make<LoadModelImagesTask<IComicsPage>>(_resources, pages, &GetPageImage<&Asset::OriginComicsPageImage>);
}

Ref<ITask> ImageLoaderFactory::CreateKeyPointComicsPageImagesLoader(const std::vector<Ref<IComicsPage>>& pages) {
    return Make<LoadModelImagesTask<IComicsPage>>(_resources, pages, &GetPageImage<&Asset::KeyPointComicsPageImage>);
}

}  // namespace calverin
