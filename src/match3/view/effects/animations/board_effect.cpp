/*
 * Passes views between the board and the panels by changing render layer, parent and sorting group
 * together, and returns borrowed ones to the view factory.
 */
#include "match3/view/effects/animations/board_effect.h"

#include "app/engine/object_manager.h"
#include "match3/view/factories/gameplay_view_factory.h"

namespace calverin {

void SetRenderLayer(SceneObject& view, int layer) {
    view.setLayer(layer);
    for (const Ref<SceneObject>& child : view.children()) {
        SetRenderLayer(*child, layer);
    }
}

BoardEffect::BoardEffect(IObjectManager& objectManager, IGameplayAnimationFactory& animationFactory,
                         IGameplayViewFactory& viewFactory, IGameplaySoundFactory& soundFactory)
    : _objectManager(objectManager),
      _animationFactory(animationFactory),
      _viewFactory(viewFactory),
      _soundFactory(soundFactory) {}

void BoardEffect::RaiseOverPanels(const View& view, const View& uiAnimationContainer,
                                  UIAnimationSortingLayerOrder order) {
    SetRenderLayer(*view, layers::kUI);
    _objectManager.SetParent(view, uiAnimationContainer);
    _objectManager.SetSortingGroup(view, "UI - Elements - Animations", static_cast<int>(order));
}

void BoardEffect::Release(View& view) {
    // The caller's reference is emptied first, so an effect can release on landing and again on
    // completion.
    if (const View released = std::exchange(view, nullptr)) {
        // An effect may have raised the view over the panels. Left on that layer, it would be
        // drawn by the wrong camera for its next borrower.
        SetRenderLayer(*released, layers::kDefault);
        _viewFactory.ReleaseElementView(released);
    }
}

}  // namespace calverin
