// The builder of every animation of the board. Each comes back unexecuted, for a system to request it through an
// animation entity; its tweens and skeletons advance on the board's clock.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "match3/model/animation_id.h"
#include "match3/model/board_types.h"
#include "match3/model/position.h"
#include "match3/rules/special/change_position.h"
#include "match3/view/animation/core/event_animation.h"
#include "presentation/animation/animation_factory.h"
#include "resources/sound_effect.h"
#include "support/direction.h"

namespace calverin {

class GameplayCustomizableAnimation;
class IBezierCurve;
class IEasingComponent;
class IElementFallAnimation;
class IFallAnimationContext;
class IFieldView;
class ILightningFadeAnimation;
class IUIGamePanel;

/// An animation with a shorter one beside it, after which what it touches may be unlocked. Both are to be requested.
struct AnimationWithLock {
    Ref<IAnimation> animation;
    Ref<IAnimation> lock;
};

struct AnimationWithTime {
    Ref<IAnimation> animation;
    float seconds = 0;
};

struct PortalAnimations {
    Ref<IAnimation> element;
    Ref<IAnimation> portalInEffect;
    Ref<IAnimation> portalOutEffect;
};

/// One leg of an element's way down.
struct ElementFall {
    Ref<SceneObject> elementView;
    int gameElementId = 0;
    Position startPosition;
    Position targetPosition;
    /// The element is new, and enters from above the screen.
    bool isAdded = false;
    /// The target is reached through a portal.
    bool isPortal = false;
    float delaySeconds = 0;
};

/// One side of a swap: an element's view, the view of the cover that rides on it, if any, and the element's cell.
struct SwapSide {
    Ref<SceneObject> element;
    Ref<SceneObject> cover;
    Position position;
};

/// A move to show. Without a target it is the double tap on a combo.
struct SwapHint {
    Ref<SceneObject> source;
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> matched;
    ElementType targetElementType = ElementType::None;
    Position sourcePosition;
    Position targetPosition;
};

/// The crystal number `index` of the `total` that one casket throws. The opening and the curve may be absent.
struct CasketCrystalFlight {
    Ref<IAnimationEventDispatcher> readyEventDispatcher;
    Ref<SceneObject> oldElementView;
    Ref<SceneObject> newElementView;
    Ref<IBezierCurve> curve;
    Ref<IEasingComponent> easingComponent;
    Vec3 fromPosition{0};
    Vec3 toPosition{0};
    int index = 0;
    int total = 1;
};

/// The two rockets of a line combo.
struct LineComboFlight {
    Position position;
    Axis2D effectAxis = Axis2D::None;
    /// The cells that stop them; without one a rocket flies off the screen.
    std::optional<Position> minBlockPosition{};
    std::optional<Position> maxBlockPosition{};
    /// They start after this, if there is one...
    Ref<IAnimation> delayAnimation{};
    /// ...and at the event "Destroyed" of this. Without it they start with a flash and a sound of their own.
    Ref<IEventAnimation> comboDestroy{};
    int sortingOrder = 1;
    SoundEffect soundEffect = SoundEffect::None;
};

using PlacedViews = std::vector<std::pair<Ref<SceneObject>, Position>>;

/// Its `CreateWaitForEvent` and `CreateWaitForAnimation` listen from the moment that they are made, and also end once
/// the animation that they wait on has ended in any way, so that a failure never leaves a lock behind.
class IGameplayAnimationFactory : public virtual IBaseAnimationFactory, public virtual IChangePositionAnimationFactory {
public:
    using View = Ref<SceneObject>;

    /// At the start of each level.
    virtual void Setup(Ref<IFieldView> fieldView, View uiAnimationContainer, IRandomGenerator& viewRandomGenerator,
                       AnimationContext& animationContext) = 0;
    /// At its end: stops the effects that no animation entity stands for, and forgets the level.
    virtual void TearDown() = 0;

    // Building blocks.

    virtual Ref<GameplayCustomizableAnimation> CreateCustomizable() = 0;
    using IBaseAnimationFactory::CreateDelay;
    virtual Ref<Tween> CreateDelay(float durationSeconds, const Action& onComplete) = 0;
    /// Without an animation, a plain delay.
    virtual Ref<IAnimation> CreateDelay(Ref<IAnimation> animation, float durationSeconds) = 0;
    virtual Ref<IAnimation> CreateDelay(Ref<IAnimationEventDispatcher> animatedView, std::string_view eventId,
                                        float durationSeconds) = 0;
    virtual Ref<IAnimation> CreateAnimationForEvent(Ref<IAnimationEventDispatcher> eventDispatcher,
                                                    std::string_view eventId, Ref<IAnimation> animation) = 0;
    virtual Ref<IAnimation> CreateAnimationWaitForAnimation(Ref<IAnimation> animation, Ref<IAnimation> waiter) = 0;

    // Moves and appearances.

    virtual Ref<IElementFallAnimation> CreateElementFall(const ElementFall& fall, IFallAnimationContext& context) = 0;
    virtual Ref<IAnimation> CreateElementFallFade(View elementView, float speed) = 0;
    /// Asks for the bounce of a landed element, which plays once the element is free.
    virtual void PlayFallFadeAnimation(int elementId, float speed) = 0;
    /// Moves each view onto its cell; with `isYoyo` onto the other's, and back.
    virtual Ref<IAnimation> CreateSwap(const SwapSide& source, const SwapSide& target, bool isYoyo) = 0;
    virtual Ref<IAnimation> CreateAppearAnimation(View elementView, Ref<IGameplayAnimatedView> animatedView,
                                                  std::string_view animationLayer) = 0;
    virtual Ref<IAnimation> CreateShowField(PlacedViews elements) = 0;
    virtual Ref<IAnimation> CreateFieldAppear() = 0;
    virtual Ref<IAnimation> CreateElementAppear(View elementView) = 0;

    // Special elements, the shuffle and the hints.

    virtual Ref<IAnimation> CreateBonusReplaceElement(View oldElement, View newElement) = 0;
    virtual AnimationWithLock CreateRainbowComboReplaceElement(View oldElement, View newElement, Position sourcePos,
                                                               Position targetPos, float delay) = 0;
    virtual Ref<IAnimation> CreateCasketCrystalReplaceElement(const CasketCrystalFlight& flight) = 0;
    /// Empty when the view is not animated.
    virtual Ref<IEventAnimation> CreateCasketActivate(View casketView) = 0;
    /// `dispatchReady` runs between the element's way in and its way out.
    virtual PortalAnimations CreatePortalAnimation(View elementView, Ref<IAnimatedView> portalInAnimatedView,
                                                   Ref<IAnimatedView> portalOutAnimatedView, Ref<ITask> dispatchReady,
                                                   Position targetPosition) = 0;
    virtual Ref<IAnimation> CreateShuffle(View view, Ref<IAnimationEventDispatcher> readyAnimation, Position from,
                                          Position to) = 0;
    virtual Ref<IEventAnimation> CreateLabelShuffle() = 0;
    /// Both loop until they are interrupted.
    virtual Ref<IAnimation> CreateSwapHint(SwapHint hint) = 0;
    virtual Ref<IAnimation> CreateSuperComboSwapHint(const SwapHint& hint) = 0;

    // Destruction and explosions.

    virtual Ref<IEventAnimation> CreateSuperComboSwap(View sourceElement, View targetElement, Position sourcePosition,
                                                      Position targetPosition, bool isTargetRainbow,
                                                      bool isSourceRainbow) = 0;
    virtual AnimationWithLock CreateLineComboDestroyEffect(const LineComboFlight& line) = 0;
    virtual Ref<IEventAnimation> CreateComboDestroy(View elementView, ComboType comboType) = 0;
    /// Empty when the kind of element has none.
    virtual Ref<IAnimation> CreateLoseHealth(View view, ElementType type, int healthLeft) = 0;
    virtual Ref<IAnimation> CreateCrystalMatchedEffect(View view) = 0;
    virtual Ref<IEventAnimation> CreateRainbowActivationCharge(Position sourcePos, Position targetPos, float delay) = 0;
    virtual Ref<IAnimation> CreateRainbowSuperComboFlash(Position position) = 0;
    virtual Ref<IAnimation> CreateRadialDetonationEffect(Position position) = 0;
    virtual Ref<IAnimation> CreateRadialDetonationEffect(Ref<IAnimation> animation, Position position) = 0;
    virtual Ref<IAnimation> CreateSuperComboRadialDetonationEffect(Position position, AnimationId animationId,
                                                                   SoundEffect soundEffect) = 0;
    virtual Ref<IAnimation> CreateRadialSlotEffect(Position position) = 0;
    virtual Ref<IAnimation> CreateRadialSlotEffect(Ref<IAnimation> animation, Position position,
                                                   float delaySeconds) = 0;
    virtual Ref<IAnimation> CreateRadialDestroyingElementEffect(Position position) = 0;

    // Collected elements and goals.

    virtual Ref<IEventAnimation> CreateCollect(View view, ElementType type) = 0;
    virtual Ref<IAnimation> CreateMatchedCollect(View view) = 0;
    virtual AnimationWithLock CreateGoalElementCollect(View view, int goalIndex, ElementType elementType) = 0;
    virtual AnimationWithLock CreateStatuetteElementCollect(View view, Position size, Direction2D direction,
                                                            int goalIndex) = 0;
    virtual AnimationWithLock CreateComboMatchCollect(View mainElementView, const std::vector<View>& elementViews,
                                                      SoundEffect soundEffect) = 0;

    // Boosters and bonuses.

    virtual AnimationWithLock CreateBoosterMovesActivation() = 0;
    virtual Ref<IEventAnimation> CreateApplyBoosterHammer(Position position) = 0;
    virtual Ref<IEventAnimation> CreateApplyBoosterHammerEffect(Position position) = 0;
    virtual Ref<IEventAnimation> CreateApplyBoosterExplosive(Position position) = 0;
    virtual AnimationWithLock CreateBoosterRainbowReplaceElement(View newView, View oldView) = 0;
    virtual Ref<IAnimation> CreateBoosterBombsReplaceElement(View newView, View oldView, Position position) = 0;
    /// The time is by how much the flight is shorter than usual.
    virtual AnimationWithTime CreateBonusMoveFly(Ref<IBezierCurve> path, Ref<IEasingComponent> easingCurve,
                                                 float delaySeconds) = 0;
    virtual Ref<IAnimation> CreateBonusMoveAppear(View entityView, Position position) = 0;
    virtual Ref<IAnimation> CreateChangeMoveCounter(Ref<IUIGamePanel> gamePanel, int movesCount,
                                                    float delaySeconds) = 0;
    virtual Ref<IAnimation> CreateAddMovesAnimation(Ref<IUIGamePanel> gamePanel, int movesFrom, int movesTo) = 0;
    virtual AnimationWithLock CreateAccumulativeBonusMovesActivation() = 0;
    virtual Ref<IAnimation> CreateAccumulateBonusActivation() = 0;
    virtual AnimationWithTime CreateAccumulativeBonusReplaceElement(View bonusElementView, View oldElementView) = 0;
    virtual Ref<ILightningFadeAnimation> CreateLightningFade() = 0;
    virtual Ref<IAnimation> CreateLightningFlyToPanel(Ref<ILightningFadeAnimation> fadeAnimation,
                                                      Position position) = 0;
    virtual Ref<IAnimation> CreateAccumulateBonus(Ref<IAnimation> flyAnimation, int lightningCount) = 0;
};

}  // namespace calverin
