// Filling the icon and image slots of models with their cached resources, and loading those one after another.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/sprite.h"
#include "resources/image_model.h"
#include "resources/resource_controller.h"
#include "resources/resource_task.h"

namespace calverin {

template <class Model>
using AssetSelector = std::function<Asset(const Model&)>;

/// The model's icon resource, which is taken from the cache if it has none yet.
template <class Model>
Ref<IResource<Sprite>> AttachIcon(IResourceController& resources, Model& model, const AssetSelector<Model>& getAsset) {
    if (!model.iconRes()) {
        model.setIconRes(resources.GetResource<Sprite>(getAsset(model)));
    }
    return model.iconRes();
}

template <class Model>
Ref<IResource<Sprite>> AttachImage(IResourceController& resources, Model& model, const AssetSelector<Model>& getAsset) {
    if (!model.imageRes()) {
        model.setImageRes(resources.GetResource<Sprite>(getAsset(model)));
    }
    return model.imageRes();
}

/// The models whose icons are not loaded. Every model has its icon resource afterwards.
template <class Model>
std::vector<Ref<Model>> FilterNotLoaded(IResourceController& resources, std::vector<Ref<Model>> models,
                                        const std::type_identity_t<AssetSelector<Model>>& getAsset) {
    std::erase_if(models, [&](const Ref<Model>& model) {
        return model && IsResourceLoaded(AttachIcon(resources, *model, getAsset));
    });
    return models;
}

/// The first load that fails ends the task, with its error.
class LoadModelsResourceTaskBase : public ResourceTask {
protected:
    explicit LoadModelsResourceTaskBase(IResourceController& resources) : _resources(resources) {}

    virtual std::vector<Ref<IAnyResource>> AttachResources(IResourceController& resources) = 0;

private:
    void DoExecute() final;

    IResourceController& _resources;
};

/// Absent models are skipped. `Make<LoadModelIconsTask<IGoal>>(resources, goals, &Asset::GoalIcon)`
template <class Model, auto kAttach>
class LoadModelsResourceTask final : public LoadModelsResourceTaskBase {
public:
    LoadModelsResourceTask(IResourceController& resources, std::vector<Ref<Model>> models,
                           AssetSelector<Model> getResourceAsset)
        : LoadModelsResourceTaskBase(resources),
          _models(std::move(models)),
          _getAsset(Require(std::move(getResourceAsset), "getResourceAsset")) {}

private:
    std::vector<Ref<IAnyResource>> AttachResources(IResourceController& resources) override {
        std::vector<Ref<IAnyResource>> attached;
        for (const Ref<Model>& model : _models) {
            if (model) {
                attached.push_back(kAttach(resources, *model, _getAsset));
            }
        }
        return attached;
    }

    std::vector<Ref<Model>> _models;
    AssetSelector<Model> _getAsset;
};

template <class Model>
using LoadModelIconsTask = LoadModelsResourceTask<Model, &AttachIcon<Model>>;

/// Also for products that have an `imageRes`.
template <class Model>
using LoadModelImagesTask = LoadModelsResourceTask<Model, &AttachImage<Model>>;

}  // namespace calverin
