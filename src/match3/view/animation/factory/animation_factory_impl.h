// The board's animation factory. Each theme of its operations is a source file of this folder.
#pragma once

#include "app/engine/object_manager.h"
#include "core/tasks/task_holder.h"
#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

// Used below only by reference or as a name in a type list, so a declaration is enough here. A
// source file that calls their members needs the full headers.
class BonusMoveComet;
class IBoardHost;
class ICommonTaskFactory;

// The injected services stay for the life of the factory, while the field, the container, the
// random generator and the context belong to one level: they arrive in Setup and go in TearDown.
// Operations that reach for the field work only in between.
class GameplayAnimationFactory final : public BaseAnimationFactory, public IGameplayAnimationFactory {
public:
    using Inject =
        Deps<IObjectManager, ICommonTaskFactory, IGameplayViewFactory, IDependencyInjection, IAutoPoolablePool>;
    // The parameters stand in the same order as the types in `Inject`; change the two together.
    // The last two are not kept in a member of this class.
    GameplayAnimationFactory(IObjectManager& objectManager, ICommonTaskFactory& commonTaskFactory,
                             IGameplayViewFactory& gameplayViewFactory, IDependencyInjection& dependencyInjection,
                             IAutoPoolablePool& autoPoolablePool);

    // The field view is shared through a Ref, but the random generator and the context are kept as
    // plain pointers. The caller must keep both alive until TearDown.
    void Setup(Ref<IFieldView> fieldView, View uiAnimationContainer, IRandomGenerator& viewRandomGenerator,
               AnimationContext& animationContext) override;
    // Disposal calls this as well, so it has to cope with a second call and with a factory that
    // was never set up.
    void TearDown() override;

    // building_blocks.cpp
    Ref<IAnimation> CreateWaitForAnimation(Ref<IAnimation> animation) override;
    Ref<IAnimation> CreateWaitForEvent(Ref<IAnimationEventDispatcher> eventDispatcher, std::string eventId) override;
    // The result has neither target nor animation yet. Executed like that, it fails as set up
    // incorrectly. The concrete type is returned so that the caller can chain the setters.
    Ref<GameplayCustomizableAnimation> CreateCustomizable() override;
    using BaseAnimationFactory::CreateDelay;
    // Declaring a CreateDelay in this class hides the base overloads of that name, so the
    // using-declaration above has to stay for them to remain callable.
    Ref<Tween> CreateDelay(float durationSeconds, const Action& onComplete) override;
    Ref<IAnimation> CreateDelay(Ref<IAnimation> animation, float durationSeconds) override;
    // An event animation is both an animation and a dispatcher; the extra event argument is what
    // picks this overload over the previous one. The id is a string_view, so it must be copied if
    // it is needed after the call.
    Ref<IAnimation> CreateDelay(Ref<IAnimationEventDispatcher> animatedView, std::string_view eventId,
                                float durationSeconds) override;
    Ref<IAnimation> CreateAnimationForEvent(Ref<IAnimationEventDispatcher> eventDispatcher, std::string_view eventId,
                                            Ref<IAnimation> animation) override;
    // Both parameters have the same type, so swapped arguments compile without a word.
    Ref<IAnimation> CreateAnimationWaitForAnimation(Ref<IAnimation> animation, Ref<IAnimation> waiter) override;

    // moves.cpp
    Ref<IAnimation> CreateDefaultChangePosition(View element, Vec3 source, Vec3 target) override;
    // Four points of one type in a row: the two ends of the move first, then the fade-out point,
    // then the fade-in point. The compiler cannot catch a mix-up.
    Ref<IAnimation> CreateDefaultChangePositionByEdge(View element, Vec3 source, Vec3 target, Vec3 fadeOutPosition,
                                                      Vec3 fadeInPosition) override;
    Ref<IElementFallAnimation> CreateElementFall(const ElementFall& fall, IFallAnimationContext& context) override;
    Ref<IAnimation> CreateElementFallFade(View elementView, float speed) override;
    // Returns nothing, so the caller has no animation to wait for or interrupt. It names the
    // element by id, where CreateElementFallFade takes the view.
    void PlayFallFadeAnimation(int elementId, float speed) override;
    Ref<IAnimation> CreateSwap(const SwapSide& source, const SwapSide& target, bool isYoyo) override;
    Ref<IAnimation> CreateAppearAnimation(View elementView, Ref<IGameplayAnimatedView> animatedView,
                                          std::string_view animationLayer) override;
    Ref<IAnimation> CreateShowField(PlacedViews elements) override;
    Ref<IAnimation> CreateFieldAppear() override;
    Ref<IAnimation> CreateElementAppear(View elementView) override;

    // special_elements.cpp
    Ref<IAnimation> CreateBonusReplaceElement(View oldElement, View newElement) override;
    AnimationWithLock CreateRainbowComboReplaceElement(View oldElement, View newElement, Position sourcePos,
                                                       Position targetPos, float delay) override;
    Ref<IAnimation> CreateCasketCrystalReplaceElement(const CasketCrystalFlight& flight) override;
    // An IEventAnimation is also a dispatcher, so this result can be handed to CreateWaitForEvent
    // or to the event overload of CreateDelay. A plain IAnimation cannot.
    Ref<IEventAnimation> CreateCasketActivate(View casketView) override;
    PortalAnimations CreatePortalAnimation(View elementView, Ref<IAnimatedView> portalInAnimatedView,
                                           Ref<IAnimatedView> portalOutAnimatedView, Ref<ITask> dispatchReady,
                                           Position targetPosition) override;
    // `readyAnimation` is typed as a dispatcher only, so its events can be listened to directly,
    // but its end cannot be observed without a cast.
    Ref<IAnimation> CreateShuffle(View view, Ref<IAnimationEventDispatcher> readyAnimation, Position from,
                                  Position to) override;
    Ref<IEventAnimation> CreateLabelShuffle() override;
    // Takes its own copy of the hint, while the super combo variant below reads the caller's.
    Ref<IAnimation> CreateSwapHint(SwapHint hint) override;
    Ref<IAnimation> CreateSuperComboSwapHint(const SwapHint& hint) override;

    // destruction.cpp
    Ref<IEventAnimation> CreateSuperComboSwap(View sourceElement, View targetElement, Position sourcePosition,
                                              Position targetPosition, bool isTargetRainbow,
                                              bool isSourceRainbow) override;
    AnimationWithLock CreateLineComboDestroyEffect(const LineComboFlight& line) override;
    Ref<IEventAnimation> CreateComboDestroy(View elementView, ComboType comboType) override;
    Ref<IAnimation> CreateLoseHealth(View view, ElementType type, int healthLeft) override;
    Ref<IAnimation> CreateCrystalMatchedEffect(View view) override;
    Ref<IEventAnimation> CreateRainbowActivationCharge(Position sourcePos, Position targetPos, float delay) override;
    Ref<IAnimation> CreateRainbowSuperComboFlash(Position position) override;
    Ref<IAnimation> CreateRadialDetonationEffect(Position position) override;
    Ref<IAnimation> CreateRadialDetonationEffect(Ref<IAnimation> animation, Position position) override;
    // GameplayCustomizableAnimation throws on None for the animation id and for the sound, so both
    // need real values if they are passed on to it.
    Ref<IAnimation> CreateSuperComboRadialDetonationEffect(Position position, AnimationId animationId,
                                                           SoundEffect soundEffect) override;
    Ref<IAnimation> CreateRadialSlotEffect(Position position) override;
    Ref<IAnimation> CreateRadialSlotEffect(Ref<IAnimation> animation, Position position, float delaySeconds) override;
    Ref<IAnimation> CreateRadialDestroyingElementEffect(Position position) override;

    // collection.cpp
    Ref<IEventAnimation> CreateCollect(View view, ElementType type) override;
    Ref<IAnimation> CreateMatchedCollect(View view) override;
    AnimationWithLock CreateGoalElementCollect(View view, int goalIndex, ElementType elementType) override;
    AnimationWithLock CreateStatuetteElementCollect(View view, Position size, Direction2D direction,
                                                    int goalIndex) override;
    AnimationWithLock CreateComboMatchCollect(View mainElementView, const std::vector<View>& elementViews,
                                              SoundEffect soundEffect) override;

    // boosters.cpp
    AnimationWithLock CreateBoosterMovesActivation() override;
    Ref<IEventAnimation> CreateApplyBoosterHammer(Position position) override;
    Ref<IEventAnimation> CreateApplyBoosterHammerEffect(Position position) override;
    Ref<IEventAnimation> CreateApplyBoosterExplosive(Position position) override;
    // The new view comes first here and in the two similar operations below for bombs and
    // accumulated bonuses, whereas CreateBonusReplaceElement and CreateRainbowComboReplaceElement
    // take the old one first. Both are of type View, so a wrong order compiles.
    AnimationWithLock CreateBoosterRainbowReplaceElement(View newView, View oldView) override;
    Ref<IAnimation> CreateBoosterBombsReplaceElement(View newView, View oldView, Position position) override;
    AnimationWithTime CreateBonusMoveFly(Ref<IBezierCurve> path, Ref<IEasingComponent> easingCurve,
                                         float delaySeconds) override;
    Ref<IAnimation> CreateBonusMoveAppear(View entityView, Position position) override;
    Ref<IAnimation> CreateChangeMoveCounter(Ref<IUIGamePanel> gamePanel, int movesCount, float delaySeconds) override;
    Ref<IAnimation> CreateAddMovesAnimation(Ref<IUIGamePanel> gamePanel, int movesFrom, int movesTo) override;
    AnimationWithLock CreateAccumulativeBonusMovesActivation() override;
    Ref<IAnimation> CreateAccumulateBonusActivation() override;
    AnimationWithTime CreateAccumulativeBonusReplaceElement(View bonusElementView, View oldElementView) override;
    // Returns the narrower type because CreateLightningFlyToPanel asks for exactly that; the fade
    // is therefore created first.
    Ref<ILightningFadeAnimation> CreateLightningFade() override;
    Ref<IAnimation> CreateLightningFlyToPanel(Ref<ILightningFadeAnimation> fadeAnimation, Position position) override;
    Ref<IAnimation> CreateAccumulateBonus(Ref<IAnimation> flyAnimation, int lightningCount) override;

private:
    using Effect = Ref<GameplayCustomizableAnimation>;

    // A factory disposed in the middle of a level lets go of the level's state by the same path as
    // a normal end.
    void DoManagedDispose() override { TearDown(); }

    /// These throw outside a level.
    IFieldView& fieldView() const;
    // Turns a board cell into the point that the effect helpers below expect.
    Vec3 PointOf(Position cell) const;

    /// An effect on a view of its own in the field's animation container; a sound and followers can be chained on.
    /// The first plays the animation `animationId` of the template of the same name.
    Effect CreateGameplayEffect(AnimationId animationId, Position position, std::string_view layer,
                                std::optional<int> sortingOrder = 0);
    // For a template whose name differs from the animation's. An omitted order means 0 here, while
    // SetTargetSortingGroup by itself leaves it empty; pass std::nullopt to get that.
    Effect CreateGameplayEffect(std::string_view templateName, AnimationId animationId, std::string_view animationName,
                                const Vec3& point, std::string_view layer, std::optional<int> sortingOrder = 0,
                                std::optional<Vec3> rotation = {});
    // `variation` has no default. If it goes on to SetAnimation, kNoVariation, which is -1, gives
    // the plain name, and 0 gives a name ending in "_0".
    Effect CreateEffect(View parentLayer, const Asset& effectAsset, const Vec3& point, AnimationId animationId,
                        int variation, std::string_view layer, std::optional<int> sortingOrder = 0);
    // Wraps a sound as an animation, so that it can be a step of InSequence.
    Ref<IAnimation> CreatePlaySoundEffect(SoundEffect soundEffect);
    // Holds the layer by value, so one read earlier with GetSortingLayer can be passed to put it
    // back later. That value is empty for a view without a sorting group.
    Ref<IAnimation> CreateSetSortingLayer(View target, SortingLayer sortingLayer);
    /// Gives the view back to the pool when it is reached, or else when it is disposed.
    Ref<IAnimation> CreateReleaseView(View view);
    /// Absent members are skipped.
    Ref<ICompositeAnimation> InSequence(std::initializer_list<Ref<ITask>> steps);

    /// What has neither a skeleton nor a material gives a warning, and a tween that changes nothing.
    Ref<Tween> CreateFade(SceneObject& element, float endValue, float durationSeconds) const;
    // Returns nothing, unlike AnimationUtil::SetAlpha, so a caller cannot tell from the result
    // whether the alpha was applied.
    void SetAlpha(SceneObject& element, float value) const;

    // Works on the sequence it is given and returns nothing; the sequence stays the caller's.
    void AddSwapAnimation(Sequence& sequence, const SwapSide& source, const SwapSide& target, bool isYoyo);
    void RaiseSwapPair(const SwapSide& upper, const SwapSide& lower);
    // Hands nothing back, so the caller cannot chain the effect or wait for it.
    void PlaySwapEffect(const Vec3& point, bool isHorizontal, bool isYoyo);
    // If the follower goes on to SetBoneFollowers, it needs a view and a bone name that is not
    // empty, or that call throws.
    Ref<IAnimation> CreateFollowedAppear(View parent, const Vec3& point, AnimationId animationId,
                                         BoneFollowerParams follower);

    Ref<IAnimation> CreateReplaceElementAnimation(const View& oldElement, const View& newElement, float endDelay);
    Effect CreatePortalEffect(AnimationId animationId, const Vec3& point);
    View TakeCasketTail(SceneObject& crystal);

    IBoardHost& host() const;
    // `blockPosition` may be empty, so a flight without a block has to be handled too.
    Ref<IEventAnimation> CreateLineComboRocketFlyAnimation(const LineComboFlight& line, Direction2D direction,
                                                           std::optional<Position> blockPosition);
    /// Empty when the kind of element has none.
    Ref<IAnimation> CreateLoseHealthEffect(const SceneObject& view, ElementType type, int healthLeft);
    // Starts from a point, not a cell, so a caller that has a cell converts it with PointOf first.
    AnimationWithLock CreateMovesFlight(AnimationId effectId, const Vec3& start, float seconds, bool playAppear);
    /// The request destroys the comet when it ends.
    void RequestCometFadeOut(BonusMoveComet& comet, float atSeconds);

    // Held by reference, so these services must outlive the factory.
    IObjectManager& _objectManager;
    ICommonTaskFactory& _commonTaskFactory;
    IGameplayViewFactory& _gameplayViewFactory;

    Ref<IFieldView> _fieldView;
    View _uiAnimationContainer;
    // Null until Setup and not owned; check or set up before dereferencing.
    IRandomGenerator* _viewRandomGenerator = nullptr;
    AnimationContext* _animationContext = nullptr;
    /// The effects that play beside the animation that started them.
    Ref<TaskHolder> _looseEffects = Make<TaskHolder>();
};

}  // namespace calverin
