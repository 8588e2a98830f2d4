// The copies of one template that are shown over locations now and then. They outlive the scenes.
#pragma once

#include "resources/asset.h"
#include "support/prefab/prefab_controller.h"

namespace calverin {

template <class TView>
class SpareViews final : public virtual Object {
public:
    SpareViews(IPrefabController& prefabController, IObjectManager& objectManager, Asset asset)
        : _prefabController(prefabController), _objectManager(objectManager), _asset(std::move(asset)) {}

    /// An active view, which is a new one if none is spare. Throws if the template is not to be had.
    Ref<TView> Take() {
        if (_views.empty()) {
            _views.push_back(_prefabController.Instantiate<TView>(_asset, nullptr));
            _objectManager.DontDestroyOnLoad(_views.back()->gameObject());
        }
        Ref<TView> view = std::move(_views.back());
        _views.pop_back();
        view->SetActive(true);
        return view;
    }

    /// Empties `view`, which may be empty already.
    void PutBack(Ref<TView>& view) {
        if (view) {
            view->SetActive(false);
            _views.push_back(std::exchange(view, nullptr));
        }
    }

private:
    IPrefabController& _prefabController;
    IObjectManager& _objectManager;
    Asset _asset;
    std::vector<Ref<TView>> _views;
};

}  // namespace calverin
