// Combos that go off, the waves of explosions, and obstacles that take a hit.
#include "base/require_enum.h"
#include "match3/level/game_view_controller.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/board_host.h"
#include "match3/view/effects/animations/combo_animations.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "presentation/scene/camera/camera_behaviour.h"
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {
namespace {

constexpr int kDetonationOrder = 10;
// One above the detonation in the same layer, so damage to elements is drawn over the blast of the
// wave.
constexpr int kWaveDamageOrder = 11;

// A combo type without a sound of its own gives None instead of an error.
SoundEffect GetComboApplySound(ComboType comboType) {
    switch (comboType) {
        case ComboType::Line:
            return SoundEffect::LineComboApply;
        case ComboType::Bomb:
            return SoundEffect::BombComboApply;
        case ComboType::Rainbow:
            return SoundEffect::RainbowComboApply;
        case ComboType::Dynamite:
            return SoundEffect::DynamiteComboApply;
        default:
            return SoundEffect::None;
    }
}

/// Null for an element that has no effect apart from its own animation.
const char* GetLoseHealthEffectLayer(ElementType type) {
    // The glass effect goes into the substrate layer, below the ordinary elements, while ice and
    // crates get theirs in the layer for animations.
    if (type == ElementType::Glass) {
        return EffectLayer::kSubstrate;
    }
    return type == ElementType::Ice || type == ElementType::Crate ? EffectLayer::kAnimations : nullptr;
}

// Leaves the effect without a SetSound call when there is no sound, so callers can pass None
// through.
Ref<IAnimation> WithOptionalSound(const Ref<GameplayCustomizableAnimation>& effect, SoundEffect soundEffect) {
    return soundEffect == SoundEffect::None ? effect : effect->SetSound(soundEffect);
}

}  // namespace

Ref<IEventAnimation> GameplayAnimationFactory::CreateSuperComboSwap(View sourceElement, View targetElement,
                                                                    Position sourcePosition, Position targetPosition,
                                                                    bool isTargetRainbow, bool isSourceRainbow) {
    using Side = SuperComboSwapAnimation::Side;
    // Mind the order of the flags: the target's comes before the source's in the parameters, while
    // the sides are built source first.
    return Create<SuperComboSwapAnimation>(fieldView(), Side{std::move(sourceElement), sourcePosition, isSourceRainbow},
                                           Side{std::move(targetElement), targetPosition, isTargetRainbow});
}

// Sends two rockets in opposite directions from the same cell. The minimum block position belongs
// to the left or top rocket, the maximum to the right or bottom one, so swapping them would give
// each rocket the wrong obstacle.
AnimationWithLock GameplayAnimationFactory::CreateLineComboDestroyEffect(const LineComboFlight& line) {
    const bool isHorizontal = line.effectAxis == Axis2D::Horizontal;
    const Ref<IEventAnimation> first = CreateLineComboRocketFlyAnimation(
        line, isHorizontal ? Direction2D::Left : Direction2D::Top, line.minBlockPosition);
    const Ref<IEventAnimation> second = CreateLineComboRocketFlyAnimation(
        line, isHorizontal ? Direction2D::Right : Direction2D::Bottom, line.maxBlockPosition);

    const Ref<ICompositeAnimation> launch = CreateParallelAnimation({first, second});
    // With a comboDestroy animation the launch waits for that instead, and this effect in the
    // starting cell is left out.
    if (!line.comboDestroy) {
        // The effect is used unrotated for a horizontal line, so a vertical one turns it by 90
        // degrees.
        const Vec3 rotation(0, 0, line.effectAxis == Axis2D::Vertical ? 90 : 0);
        launch->Append(
            WithOptionalSound(CreateGameplayEffect("LineComboAnimation", AnimationId::DestroyEffect, "DestroyEffect",
                                                   PointOf(line.position), EffectLayer::kMain, 0, rotation),
                              line.soundEffect));
    }
    // Both waits are optional and come as null when absent. If both are present, the delay has to
    // end first, then kDestroyed must arrive, and then the rockets start together.
    const Ref<IAnimation> flight = InSequence(
        {line.delayAnimation ? CreateWaitForAnimation(line.delayAnimation) : nullptr,
         line.comboDestroy ? CreateWaitForEvent(line.comboDestroy, AnimationEvent::kDestroyed) : nullptr, launch});
    // The lock waits for both rockets: if one is ready after 0.2 seconds and the other after 0.5,
    // it ends at 0.5.
    return {flight, CreateParallelAnimation({CreateWaitForEvent(first, AnimationEvent::kReady),
                                             CreateWaitForEvent(second, AnimationEvent::kReady)})};
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateLineComboRocketFlyAnimation(
    const LineComboFlight& line, Direction2D direction, std::optional<Position> blockPosition) {
    // Also the setup check, which must come before _viewRandomGenerator is dereferenced below.
    IFieldView& field = fieldView();
    const Ref<IGameView> gameView = Resolve<IGameViewController>()->view();
    if (!gameView) {
        throw InvalidOperationException("view not found!");
    }
    // The camera bounds are measured now and stored in the flight, so a camera that moves between
    // creation and playback is not taken into account. Low-end devices get no trail.
    const LineComboRocketFlyAnimation::Flight flight{
        .direction = direction,
        .position = line.position,
        .blockPosition = blockPosition,
        .sortingOrder = line.sortingOrder,
        .screenBounds = CameraExtension::GetWorldBounds(*gameView->gameCamera()),
        .leavesTrail = !host().IsLowEndDevice(),
    };
    return Create<LineComboRocketFlyAnimation>(field, *_viewRandomGenerator, flight);
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateComboDestroy(View elementView, ComboType comboType) {
    return CreateCustomizable()
        ->SetTarget(Require(elementView, "elementView"))
        ->SetAnimation(AnimationId::Destroy)
        ->SetTargetSortingGroup(EffectLayer::kAnimations, 0)
        ->SetSound(GetComboApplySound(comboType));
}

// Combines the element's own reaction with a separate effect, depending on which of them exist.
// The result is null if there is neither, so callers must be ready for that.
Ref<IAnimation> GameplayAnimationFactory::CreateLoseHealth(View view, ElementType type, int healthLeft) {
    Require(view, "view");
    // Only a casket may be shown with no health left. A value of 0 passes for a casket but throws
    // for ice, which needs at least 1.
    if (const int least = RequireNotNone(type, "type") == ElementType::Casket ? 0 : 1; healthLeft < least) {
        throw ArgumentOutOfRangeException("healthLeft", Concat("Value should be greater than or equal to ", least));
    }
    CheckIsSetupCompleted();
    Ref<IAnimation> wound;
    if (view->GetComponent<IGameplayAnimatedView>()) {
        // healthLeft is the variation of the animation, so the element can look different at each
        // remaining level of health.
        wound = CreateCustomizable()->SetTarget(view)->SetAnimation(AnimationId::LoseHealth, healthLeft);
    }
    const Ref<IAnimation> effect = CreateLoseHealthEffect(*view, type, healthLeft);
    // A parallel animation is built only when there are two parts; a single part is returned as it
    // is.
    if (wound && effect) {
        return CreateParallelAnimation({wound, effect});
    }
    return wound ? wound : effect;
}

Ref<IAnimation> GameplayAnimationFactory::CreateLoseHealthEffect(const SceneObject& view, ElementType type,
                                                                 int healthLeft) {
    const char* const layer = GetLoseHealthEffectLayer(type);
    if (!layer) {
        return nullptr;
    }
    // The effect is attached to the parent of the view, so a view outside the hierarchy gets a
    // warning and no effect, while its own animation can still play.
    if (!view.parent()) {
        LogWarn(Concat(type, " view parent not found!"));
        return nullptr;
    }
    // Placed beside the view and not under it, so the effect does not inherit changes to the
    // view's own transform.
    return CreateEffect(Self(view.parent()), Asset::GameplayElementAnimationEffect(type), view.position(),
                        AnimationId::LoseHealthEffect, healthLeft, layer);
}

Ref<IAnimation> GameplayAnimationFactory::CreateCrystalMatchedEffect(View view) {
    // Takes the position of the view at creation; the effect does not follow it if it moves later.
    return CreateGameplayEffect("Crystal", AnimationId::MatchDestroyEffect, "MatchDestroyEffect",
                                Require(view, "view")->position(), EffectLayer::kMain);
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateRainbowActivationCharge(Position sourcePos, Position targetPos,
                                                                             float delay) {
    return CreatePooled<RainbowActivationChargeAnimation>(fieldView(), sourcePos, targetPos, delay);
}

Ref<IAnimation> GameplayAnimationFactory::CreateRainbowSuperComboFlash(Position position) {
    return CreateGameplayEffect(AnimationId::TurningBonus, position, EffectLayer::kAnimations);
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialDetonationEffect(Position position) {
    return CreateGameplayEffect("RadialExplosion", AnimationId::RadialExplosion, "DetonationEffect", PointOf(position),
                                EffectLayer::kAnimations, kDetonationOrder);
}

// Starts the detonation after the given animation has ended; that animation is waited for, not
// played from here.
Ref<IAnimation> GameplayAnimationFactory::CreateRadialDetonationEffect(Ref<IAnimation> animation, Position position) {
    return CreateAnimationWaitForAnimation(Require(std::move(animation), "animation"),
                                           CreateRadialDetonationEffect(position));
}

Ref<IAnimation> GameplayAnimationFactory::CreateSuperComboRadialDetonationEffect(Position position,
                                                                                 AnimationId animationId,
                                                                                 SoundEffect soundEffect) {
    // The animation is looked up by the name of animationId, so the SuperComboExplosion template
    // needs one under the same name for each id passed in.
    return WithOptionalSound(CreateGameplayEffect("SuperComboExplosion", animationId, EnumName(animationId),
                                                  PointOf(position), EffectLayer::kAnimations),
                             soundEffect);
}

// Same template as the detonation, but its SlotEffect goes into the substrate layer, beneath the
// elements.
Ref<IAnimation> GameplayAnimationFactory::CreateRadialSlotEffect(Position position) {
    return CreateGameplayEffect("RadialExplosion", AnimationId::RadialExplosion, "SlotEffect", PointOf(position),
                                EffectLayer::kSubstrate);
}

// The delay counts from the end of the animation: one of 0.3 seconds with a delay of 0.2 starts
// the effect at 0.5. With a null animation just the delay remains.
Ref<IAnimation> GameplayAnimationFactory::CreateRadialSlotEffect(Ref<IAnimation> animation, Position position,
                                                                 float delaySeconds) {
    return InSequence({CreateDelay(std::move(animation), delaySeconds), CreateRadialSlotEffect(position)});
}

Ref<IAnimation> GameplayAnimationFactory::CreateRadialDestroyingElementEffect(Position position) {
    return CreateGameplayEffect(AnimationId::RadialExplosionEffect, position, EffectLayer::kAnimations,
                                kWaveDamageOrder);
}

}  // namespace calverin
