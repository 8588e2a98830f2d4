/*
 * Flies a collected element over the panels to its goal. The base class keeps the flight data,
 * raises the element, plays its sound and runs a child animation which the derived class builds;
 * on arrival it hides the element and has the goal play its update. A plain element takes off on
 * the spot and then travels, while a statuette can play its destroy animation before it moves.
 */
#include "match3/view/effects/animations/goal_flights.h"

#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

constexpr float ELEMENT_TAKEOFF_TIME_SECONDS = 0.15f;
constexpr float ELEMENT_TRAVEL_SPEED = 15;
constexpr float STATUETTE_MAX_SCALE = 1.97f;
constexpr float STATUETTE_FINAL_SCALE = 0.4f;
constexpr float STATUETTE_TRAVEL_TIME_SECONDS = 1;

// Depth is left out of the distance: 30 units across the board take 2 seconds, whatever the z of
// the two points.
float GetGoalTravelSeconds(const SceneObject& element, const Vec3& target) {
    return glm::distance(Vec2(element.position()), Vec2(target)) / ELEMENT_TRAVEL_SPEED;
}

}  // namespace

void BaseGoalElementCollectAnimation::Setup(GoalFlight flight) {
    Require(flight.uiAnimationContainer, "uiAnimationContainer");
    Require(flight.goalView, "goalView");
    Require(flight.elementView, "elementView");
    _flight = std::move(flight);
    SetupComplete();
}

void BaseGoalElementCollectAnimation::DoExecuteIfSetup() {
    RaiseOverPanels(_flight.elementView, _flight.uiAnimationContainer,
                    UIAnimationSortingLayerOrder::CollectedGoalElement);
    if (_flight.soundEffect != SoundEffect::None) {
        _soundFactory.PlaySoundEffect(_flight.soundEffect);
    }
    ExecuteChildTask(CreateGoalCollectAnimation(_flight.elementView, _flight.goalView->updateAnimationTarget()),
                     Bind<&BaseGoalElementCollectAnimation::OnArrived>(this));
}

// The child may report after this animation has left its working phase; the element and the goal
// are then left as they are.
void BaseGoalElementCollectAnimation::OnArrived() {
    if (isWorkingPhase()) {
        _flight.elementView->SetActive(false);
        _flight.goalView->PlayUpdateAnimation();
        Succeed();
    }
}

// The flight is still empty if Setup never ran, hence the check. Clearing it drops the references
// to the views.
void BaseGoalElementCollectAnimation::DoManagedDispose() {
    if (_flight.elementView) {
        SetRenderLayer(*_flight.elementView, layers::kDefault);
    }
    _flight = {};
}

Ref<IAnimation> GoalElementCollectAnimation::CreateGoalCollectAnimation(const View& element, const Vec3& target) {
    constexpr float kTakeoff = ELEMENT_TAKEOFF_TIME_SECONDS;
    // The takeoff only scales and tilts, so the distance measured here still holds when the move
    // starts. For 6 units the travel takes 0.4 seconds: the move runs from 0.15 to 0.55, and the
    // tilt peaks at 0.35 and is gone on arrival.
    const float half = GetGoalTravelSeconds(*element, target) / 2;
    const Ref<Sequence> flight = Make<Sequence>();
    InsertScale(*flight, *element, 0, 1.2f, kTakeoff);
    InsertRotation(*flight, *element, 0, 5.0f, kTakeoff);
    InsertRotation(*flight, *element, kTakeoff, 10.0f, half);
    InsertScale(*flight, *element, kTakeoff + half, 1.12f, half);
    InsertRotation(*flight, *element, kTakeoff + half, 0.0f, half);
    InsertMove(*flight, *element, kTakeoff, target, 2 * half);
    return _animationFactory.CreateTweenAnimation(flight);
}

void StatuetteCollectAnimation::Setup(GoalFlight flight, Position size, Direction2D direction) {
    _size = size;
    _direction = direction;
    BaseGoalElementCollectAnimation::Setup(std::move(flight));
}

Ref<IAnimation> StatuetteCollectAnimation::CreateGoalCollectAnimation(const View& element, const Vec3& target) {
    if (isLying()) {
        element->setEulerAngles(Vec3(0));
    }
    const Ref<ICompositeAnimation> steps = _animationFactory.CreateSequenceAnimation();
    if (element->GetComponent<IGameplayAnimatedView>()) {
        steps->Append(_animationFactory.CreateCustomizable()
                          ->SetTarget(element)
                          ->SetAnimation(GetDestroyAnimationName(), AnimationId::Destroy)
                          ->SetTargetSortingGroup("Gameplay - Substrate - Elements", 0));
    }
    // Three quarters of the time are fixed, so distance changes it little: 30 units give 0.75 +
    // 0.25 * 2 = 1.25 seconds, and no flight is shorter than 0.75.
    const float seconds = 0.75f * STATUETTE_TRAVEL_TIME_SECONDS + 0.25f * GetGoalTravelSeconds(*element, target);
    // The shorter side in cells divides the final scale, so a 2 by 3 statuette ends at 0.4 / 2 =
    // 0.2. The floor of 1 keeps an unset size from dividing by zero.
    const auto width = static_cast<float>(std::max(std::min(_size.x, _size.y), 1));
    const Ref<Sequence> flight = Make<Sequence>();
    InsertMove(*flight, *element, 0, target, seconds);
    InsertScale(*flight, *element, 0, STATUETTE_MAX_SCALE, seconds / 3);
    InsertScale(*flight, *element, seconds / 2, STATUETTE_FINAL_SCALE / width, seconds / 2);
    steps->Append(_animationFactory.CreateTweenAnimation(flight));
    return steps;
}

// The shorter side comes first whatever the orientation, and only a lying statuette adds its
// direction: a size of 3 by 2 pointing left gives Destroy, Left and then _2x3. Without a usable
// size or direction the plain name is used.
std::string StatuetteCollectAnimation::GetDestroyAnimationName() const {
    if (_size.x <= 0 || _size.y <= 0 || _direction == Direction2D::None) {
        return EnumName(AnimationId::Destroy);
    }
    return Concat(AnimationId::Destroy, isLying() ? EnumName(_direction) : "", "_", std::min(_size.x, _size.y), "x",
                  std::max(_size.x, _size.y));
}

}  // namespace calverin
