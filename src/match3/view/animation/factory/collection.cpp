// How elements leave the board: on the spot, towards a goal, or into a new combo.
#include "base/require_enum.h"
#include "match3/view/animation/core/destroy_animation.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/board_host.h"
#include "match3/view/effects/animations/goal_flights.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

/// A goal element holds its cell for this long, however far it flies.
constexpr float kGoalElementLockSeconds = 0.3f;

// Measured from the start of the gathering: the elements stand still for 0.14 seconds, then move
// for 0.24 and reach the centre at 0.38.
constexpr float kGatherDelaySeconds = 0.14f;
constexpr float kGatherSeconds = 0.24f;
constexpr int kGatheringElementOrder = 5;
// One above the main element, so that the flash is drawn over it within the same layer.
constexpr int kGatheringFlashOrder = 6;

}  // namespace

// An animated view plays its own Destroy animation and a crystal without one gets a
// DestroyAnimation. Other types without an animated view give null, which the caller must expect.
Ref<IEventAnimation> GameplayAnimationFactory::CreateCollect(View view, ElementType type) {
    Require(view, "view");
    RequireNotNone(type, "type");
    // Fetched even though the first branch does not use it, because this call is also the setup
    // check for that branch.
    IFieldView& field = fieldView();
    if (view->GetComponent<IGameplayAnimatedView>()) {
        // A substrate element stays in the substrate layer while it breaks; raising it would draw
        // it over the elements that lie on top of it.
        const bool isSubstrate = GetLayerType(type) == ElementLayerType::Substrate;
        return CreateCustomizable()
            ->SetTarget(view)
            ->SetAnimation(AnimationId::Destroy)
            ->SetTargetSortingGroup(isSubstrate ? EffectLayer::kSubstrate : EffectLayer::kAnimations, 0);
    }
    return type == ElementType::Crystal ? CreatePooled<DestroyAnimation>(field, view, AnimationId::Destroy) : nullptr;
}

Ref<IAnimation> GameplayAnimationFactory::CreateMatchedCollect(View view) {
    return CreatePooled<DestroyAnimation>(fieldView(), std::move(view), AnimationId::MatchDestroy);
}

// The lock is a fixed delay independent of the flight, so the cell is freed after 0.3 seconds even
// if the element is still on its way.
AnimationWithLock GameplayAnimationFactory::CreateGoalElementCollect(View view, int goalIndex,
                                                                     ElementType elementType) {
    const GoalFlight flight{_uiAnimationContainer, host().GetGoalView(goalIndex), Require(std::move(view), "view"),
                            elementType == ElementType::Key ? SoundEffect::KeyDestroy : SoundEffect::None};
    CheckIsSetupCompleted();
    return {CreatePooled<GoalElementCollectAnimation>(flight), CreateDelay(kGoalElementLockSeconds)};
}

AnimationWithLock GameplayAnimationFactory::CreateStatuetteElementCollect(View view, Position size,
                                                                          Direction2D direction, int goalIndex) {
    const GoalFlight flight{_uiAnimationContainer, host().GetGoalView(goalIndex), Require(std::move(view), "view")};
    CheckIsSetupCompleted();
    return {Create<StatuetteCollectAnimation>(flight, size, direction), CreateDelay(kGoalElementLockSeconds)};
}

// Draws the matched elements into the main one. Each view is attached to a bone of a carrier
// effect, and the carrier is what moves. The lock ends at kReady of the main effect, which may
// come before the rest has finished.
AnimationWithLock GameplayAnimationFactory::CreateComboMatchCollect(View mainElementView,
                                                                    const std::vector<View>& elementViews,
                                                                    SoundEffect soundEffect) {
    const Vec3 centre = Require(mainElementView, "mainElementView")->position();
    if (elementViews.empty()) {
        throw ArgumentException("elementViews");
    }
    const auto createEffect = [this](std::string_view name, const Vec3& point, int order) {
        return CreateGameplayEffect("ComboGrid", AnimationId::ComboGrid, name, point, EffectLayer::kAnimations, order);
    };

    // Sorting changes at once, when the animation is created, not when it is played. The main
    // element is lifted above the ones that gather beneath it.
    _objectManager.SetSortingGroup(mainElementView, EffectLayer::kAnimations, kGatheringElementOrder);
    const Effect main = createEffect("ComboGridMainElement", centre, 0)
                            ->SetBoneFollowers({{mainElementView, "MainElement", true}})
                            ->SetSound(soundEffect);
    const Ref<ICompositeAnimation> gathering = CreateParallelAnimation({main});
    for (const View& view : elementViews) {
        _objectManager.SetSortingGroup(view, EffectLayer::kMain, {});
        // A copy of the view's present state with the alpha set to 0, handed to the bone follower.
        // Its position is also the starting point of the carrier.
        BoneFollowerOriginalViewParams hidden = BoneFollowerOriginalViewParams::Of(*view);
        hidden.alpha = 0;
        const Effect carrier =
            createEffect("ComboGridElement", hidden.position, 0)->SetBoneFollowers({{view, "Element", true, hidden}});
        const Ref<Tween> move = DoMove(Ref<IGameObjectContainer>(carrier), hidden.position, centre, kGatherSeconds);
        gathering->Append(carrier);
        // The carrier's own animation starts immediately, while its movement waits inside a
        // sequence of its own, so the two overlap.
        gathering->Append(CreateTweenAnimation(CreateSequence()->Insert(kGatherDelaySeconds, move)));
    }
    gathering->Append(createEffect("ComboGridEffect", centre, kGatheringFlashOrder));
    return {gathering, CreateWaitForEvent(main, AnimationEvent::kReady)};
}

}  // namespace calverin
