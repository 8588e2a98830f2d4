// The base of the board's effects that take several steps, and how a view passes between the board and the panels.
#pragma once

#include "core/injection/container.h"
#include "match3/view/animation/core/event_animation.h"

namespace calverin {

class IGameplayAnimationFactory;
class IGameplaySoundFactory;
class IGameplayViewFactory;
class IObjectManager;

/// The order of what flies over the panels.
enum class UIAnimationSortingLayerOrder {
    AccumulativeBonusLightning = 1,
    CollectedGoalElement,
    AccumulativeBonusCharge,
    AccumulativeBonusElement,
    BonusMoves,
};

/// The order of some of the effects in `EffectLayer::kAnimations`.
namespace AnimationSortingLayerOrder {
inline constexpr int kSwapFollowing = 2;
inline constexpr int kSwapLeading = 3;
inline constexpr int kSwapEffect = 4;
inline constexpr int kLineSuperCombo = 7;
inline constexpr int kAccumulativeBonusCharge = 8;
inline constexpr int kAccumulativeBonusElement = 9;
inline constexpr int kExplosionWaveBlock = 12;
inline constexpr int kRainbowActivationChargeExplosion = 13;
}  // namespace AnimationSortingLayerOrder

/// Of the view and all below it, which decides the camera that draws them.
void SetRenderLayer(SceneObject& view, int layer);

class BoardEffect : public PoolableEventAnimation {
public:
    using Inject = Deps<IObjectManager, IGameplayAnimationFactory, IGameplayViewFactory, IGameplaySoundFactory>;
    BoardEffect(IObjectManager& objectManager, IGameplayAnimationFactory& animationFactory,
                IGameplayViewFactory& viewFactory, IGameplaySoundFactory& soundFactory);

protected:
    using View = Ref<SceneObject>;

    void RaiseOverPanels(const View& view, const View& uiAnimationContainer, UIAnimationSortingLayerOrder order);
    /// Gives a borrowed view back to the pool and forgets it; does nothing without one.
    void Release(View& view);

    IObjectManager& _objectManager;
    IGameplayAnimationFactory& _animationFactory;
    IGameplayViewFactory& _viewFactory;
    IGameplaySoundFactory& _soundFactory;
};

}  // namespace calverin
