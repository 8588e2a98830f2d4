// How elements fall, swap, ride a belt and appear.
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/animation/moves/element_fall.h"
#include "match3/view/animation/moves/show_field_animation.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_view.h"
#include "presentation/animation/tween/common_tweens.h"

namespace calverin {
namespace {

// Builds the tween sequences and skeletal animations for elements that fall, swap, change position
// or appear. Falls are handed to pooled animation objects, while swaps and position changes are
// put together here as timed steps of one sequence. A swap records the views' sorting layers,
// raises the pair at the start of each pass, moves and pulses it, then puts the layers back. The
// field and element appearances work differently: a helper view plays the skeleton, and the real
// view is carried by one of its bones.
constexpr float FALL_TIME_PER_CELL = 0.112f;
constexpr float SWAP_ANIMATION_DURATION = 0.3f;
constexpr float SWAP_ANIMATION_SCALE_UP = 1.2f;
constexpr float SWAP_ANIMATION_SCALE_DOWN = 0.8f;
// Held after the last pass, once the layers are restored. A plain swap therefore lasts 0.3 + 0.1 =
// 0.4 s, and a yoyo 2 * 0.3 + 0.1 = 0.7 s.
constexpr float COMPLETE_DELAY = 0.1f;
constexpr float kSwapEffectDelay = 0.05f;
constexpr float CHANGE_POSITION_DURATION = 0.3f;

/// One side's share of a pass. Its cover follows by itself, and only pulses.
void InsertSwapAnimation(Sequence& sequence, float time, const SwapSide& side, const Vec3& to, float scale) {
    InsertMove(sequence, *side.element, time, to, SWAP_ANIMATION_DURATION);
    for (const Ref<SceneObject>& view : {side.element, side.cover}) {
        if (view) {
            // The pulse spans exactly the length of the move. In a pass that starts at 0 the view
            // reaches `scale` at 0.15 s and is back at 1 at 0.3 s, so a second pass begins from
            // full size.
            InsertScale(sequence, *view, time, scale, SWAP_ANIMATION_DURATION / 2);
            InsertScale(sequence, *view, time + SWAP_ANIMATION_DURATION / 2, 1, SWAP_ANIMATION_DURATION / 2);
        }
    }
}

// The jump is a zero-length step of the sequence rather than a direct setPosition, so it takes
// place when the sequence gets there. CreateDefaultChangePositionByEdge relies on this: its second
// jump is due only after the first half has played.
void AppendJumpAndMove(Sequence& sequence, SceneObject& element, const Vec3& from, const Vec3& to, float seconds) {
    sequence.Append(TweenMove(element, from, 0));
    sequence.Append(TweenMove(element, to, seconds));
}

}  // namespace

Ref<IElementFallAnimation> GameplayAnimationFactory::CreateElementFall(const ElementFall& fall,
                                                                       IFallAnimationContext& context) {
    IFieldView& field = fieldView();
    return CreatePooled<ElementFallAnimation>(fall, field, *_viewRandomGenerator, context, FALL_TIME_PER_CELL);
}

Ref<IAnimation> GameplayAnimationFactory::CreateElementFallFade(View elementView, float speed) {
    return CreatePooled<ElementFallFadeAnimation>(std::move(elementView), speed);
}

void GameplayAnimationFactory::PlayFallFadeAnimation(int elementId, float speed) {
    CheckIsSetupCompleted();
    if (speed <= 0) {
        throw ArgumentOutOfRangeException("speed");
    }
    // No animation is built here. The request is an entity that carries the speed and the id of
    // the element, so the caller gets nothing back to wait on.
    AnimationEntity& landing = _animationContext->CreateEntity();
    landing.AddFallSpeed(speed);
    landing.AddGameElementLink(elementId);
}

Ref<IAnimation> GameplayAnimationFactory::CreateSwap(const SwapSide& source, const SwapSide& target, bool isYoyo) {
    Require(source.element, "sourceElement");
    Require(target.element, "targetElement");
    const Ref<Sequence> sequence = CreateSequence();
    AddSwapAnimation(*sequence, source, target, isYoyo);

    const Vec3 middle(Vec2(PointOf(source.position) + PointOf(target.position)) / 2.0f, 0);
    // Cells with the same x form a vertical pair, for which PlaySwapEffect turns the effect by 90
    // degrees.
    const bool isHorizontal = source.position.x != target.position.x;
    sequence->InsertCallback(kSwapEffectDelay, Bind(this, [=, this] { PlaySwapEffect(middle, isHorizontal, isYoyo); }));
    return CreateTweenAnimation(sequence);
}

void GameplayAnimationFactory::AddSwapAnimation(Sequence& sequence, const SwapSide& source, const SwapSide& target,
                                                bool isYoyo) {
    // Recorded while building, before a RaiseSwapPair callback can run. Read any later, these
    // could be the raised layers, and the restore at the end would keep the views there.
    std::vector<std::pair<View, SortingLayer>> initialLayers;
    for (const View& view : {source.element, target.element, source.cover, target.cover}) {
        if (view) {
            initialLayers.emplace_back(view, GetSortingLayer(*view));
        }
    }
    const auto appendPass = [&](const SwapSide& upper, Position upperTo, const SwapSide& lower, Position lowerTo) {
        // Both sides are captured by value, because the callback runs after this method and its
        // arguments are gone.
        sequence.AppendCallback(Bind(this, [this, upper, lower] { RaiseSwapPair(upper, lower); }));
        // The moves are inserted at absolute times, so the current end of the sequence is their
        // start. On a sequence that was empty, the first pass starts at 0 and the second at 0.3 s.
        const float time = sequence.duration();
        InsertSwapAnimation(sequence, time, upper, PointOf(upperTo), SWAP_ANIMATION_SCALE_UP);
        InsertSwapAnimation(sequence, time, lower, PointOf(lowerTo), SWAP_ANIMATION_SCALE_DOWN);
    };
    if (isYoyo) {
        // The source crosses over the target first, each going to the other's cell. On the way
        // back the roles change: the target is now the upper, enlarged one, and both return to
        // their own cells.
        appendPass(source, target.position, target, source.position);
        appendPass(target, target.position, source, source.position);
    } else {
        // Here `position` is the cell where a view must end, not the one that it leaves.
        appendPass(source, source.position, target, target.position);
    }
    sequence.AppendCallback(Bind(this, [this, initialLayers] {
        for (const auto& [view, layer] : initialLayers) {
            _objectManager.SetSortingLayer(view, layer);
        }
    }));
    sequence.AppendInterval(COMPLETE_DELAY);
}

void GameplayAnimationFactory::RaiseSwapPair(const SwapSide& upper, const SwapSide& lower) {
    // The layer separates the two sides, and the order within it puts a cover (2) above its own
    // element (1).
    for (const auto& [side, layer] : {std::pair(&upper, EffectLayer::kCover), std::pair(&lower, EffectLayer::kMain)}) {
        _objectManager.SetSortingGroup(side->element, layer, 1);
        if (side->cover) {
            _objectManager.SetSortingGroup(side->cover, layer, 2);
        }
    }
}

void GameplayAnimationFactory::PlaySwapEffect(const Vec3& point, bool isHorizontal, bool isYoyo) {
    const Effect effect = CreateGameplayEffect("Swap", AnimationId::Swap, "Swap", point, EffectLayer::kAnimations, 0,
                                               Vec3(0, 0, isHorizontal ? 0 : 90))
                              ->SetSound(isYoyo ? SoundEffect::SwapBack : SoundEffect::Swap);
    // The effect runs apart from the swap's sequence, which only triggers it and does not wait for
    // it. A failure is logged here, and an interruption is not treated as an error.
    _looseEffects->Execute(effect, Bind(this, [this](const TaskResult& result) {
                               if (result.error() && !result.isInterrupted()) {
                                   LogError(Concat("Play swap animation error: ", result.error()), "CreateSwap");
                               }
                           }));
}

Ref<IAnimation> GameplayAnimationFactory::CreateDefaultChangePosition(View element, Vec3 source, Vec3 target) {
    const Ref<Sequence> sequence = CreateSequence();
    AppendJumpAndMove(*sequence, *Require(element, "element"), source, target, CHANGE_POSITION_DURATION);
    return CreateTweenAnimation(sequence);
}

Ref<IAnimation> GameplayAnimationFactory::CreateDefaultChangePositionByEdge(View element, Vec3 source, Vec3 target,
                                                                            Vec3 fadeOutPosition, Vec3 fadeInPosition) {
    constexpr float kHalf = CHANGE_POSITION_DURATION / 2;
    const Ref<Sequence> sequence = CreateSequence();
    // Each half covers only half of the way to or from the edge point. With source x = 8 and a
    // fade-out x = 9 the view vanishes at 8.5; with a fade-in x = -1 and target x = 0 it comes
    // back at -0.5.
    AppendJumpAndMove(*sequence, *Require(element, "element"), source, (source + fadeOutPosition) / 2.0f, kHalf);
    // Join pairs the fade with the step appended last, which is the move and not the jump, so it
    // must follow AppendJumpAndMove directly.
    sequence->Join(CreateFade(*element, 0, kHalf));
    AppendJumpAndMove(*sequence, *element, (fadeInPosition + target) / 2.0f, target, kHalf);
    sequence->Join(CreateFade(*element, 1, kHalf));
    return CreateTweenAnimation(sequence);
}

Ref<IAnimation> GameplayAnimationFactory::CreateAppearAnimation(View elementView,
                                                                Ref<IGameplayAnimatedView> animatedView,
                                                                std::string_view animationLayer) {
    return CreateCustomizable()
        ->SetTarget(std::move(elementView), std::move(animatedView))
        ->SetAnimation(AnimationId::Appear)
        ->SetTargetSortingGroup(animationLayer, 0)
        ->ResetAfterPlay(true, true);
}

Ref<IAnimation> GameplayAnimationFactory::CreateShowField(PlacedViews elements) {
    return Make<ShowFieldAnimation>(*this, fieldView(), std::move(elements));
}

Ref<IAnimation> GameplayAnimationFactory::CreateFieldAppear() {
    const View container = fieldView().fieldContainer();
    return CreateFollowedAppear(container, container->position(), AnimationId::FieldAppear, {container, "Field"});
}

Ref<IAnimation> GameplayAnimationFactory::CreateElementAppear(View elementView) {
    // Recorded before the bone takes hold of the element. The same position places the helper
    // view, so the two start from one point.
    const auto original = BoneFollowerOriginalViewParams::Of(*Require(elementView, "elementView"));
    return CreateFollowedAppear(fieldView().animationContainer(), original.position, AnimationId::ElementAppear,
                                {elementView, "Element", false, original});
}

Ref<IAnimation> GameplayAnimationFactory::CreateFollowedAppear(View parent, const Vec3& point, AnimationId animationId,
                                                               BoneFollowerParams follower) {
    // Taken now, while the field has its full size, so that the view keeps to its cell as the field grows.
    const View view =
        _gameplayViewFactory.GetElementView(Asset::GameplayAnimation(AnimationId::FieldAppear, true), parent, Vec3(0));
    view->setPosition(point);
    return CreateCustomizable()
        ->SetTarget(view)
        ->SetAnimation(animationId)
        ->SetBoneFollowers({std::move(follower)})
        ->ReleaseAfterPlay(false);
}

}  // namespace calverin
