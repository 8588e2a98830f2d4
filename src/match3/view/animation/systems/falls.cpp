/*
 * Moves elements along their falling paths and gives them a fade once they have landed. A path
 * becomes a new fall, or another target for the fall that the element is already in, and newly
 * added elements in one column are spaced out by a timer. Portal crossings are built from the
 * views of two linked portals, with the effects registered apart from the element's own movement.
 * After landing, a speed record waits until the element is unlocked, becomes an intent on the
 * element, and is then turned into the fade.
 */
#include "match3/view/animation/systems/falls.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "platform/scene/scene_object.h"

namespace calverin {
namespace {

// The least time between the starts of two new elements in the same column.
constexpr float DELAY_BETWEEN_ANIMATION_SECONDS = 0.18f;

[[noreturn]] void ThrowNoPortalAnimation(std::string_view reason) {
    throw InvalidOperationException(Concat("Failed to create portal animation: ", reason));
}

}  // namespace

Ref<IElementFallAnimation> FallAnimationStack::CreateFallAnimation(ElementFall fall) {
    // The column is used as an index into the timers, so it is checked first, even for a fall that
    // takes no turn.
    const int column = fall.startPosition.x;
    if (column < 0 || column >= GameplaySettings::MAX_WIDTH) {
        throw ArgumentOutOfRangeException(
            "column", Concat("Column should be greater or equal 0 and less than ", GameplaySettings::MAX_WIDTH));
    }
    // Only elements new to the board queue up. The ones already there start at once and leave the
    // column's timer alone.
    fall.delaySeconds = fall.isAdded ? TakeTurn(column) : 0;
    return _animationFactory.CreateElementFall(fall, _fallAnimationContext);
}

// The timer holds the time until the column is free again. The first element gets a delay of 0 and
// sets it to 0.18. One that comes 0.05 seconds later waits the remaining 0.13 and sets a new timer
// of 0.31, so a third at that same moment waits 0.31.
float FallAnimationStack::TakeTurn(int column) {
    Ref<Tween>& stagger = _staggers[column];
    float delay = 0;
    if (stagger && stagger->isPlaying()) {
        delay = stagger->duration() - stagger->elapsed();
        // The new timer includes what was left of the old one, which is therefore no longer
        // needed.
        stagger->Kill();
    }
    stagger = BaseAnimationFactory::CreateEmptyManualAnimation(delay + DELAY_BETWEEN_ANIMATION_SECONDS);
    stagger->Play();
    return delay;
}

FallAnimationSystem::FallAnimationSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, AllOf(GameMatcher::FallingPath, GameMatcher::ViewElement)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _animationStack(_animationFactory, *this),
      _fallingAnimationGroup(GetAnyAnimationGroupById(level.animation, {AnimationId::Falling})) {}

bool FallAnimationSystem::Filter(const GameEntity& element) const {
    return element.hasFallingPath() && element.hasViewElement() && element.viewElement().isCreated &&
           !element.isDestroyed();
}

void FallAnimationSystem::DoExecute(const GameEntities& elements) {
    for (GameEntity& element : elements) {
        if (const Ref<SceneObject> view = GetView(element, _level.view, "Execute")) {
            Animate(element, view);
        } else if (_level.animation.isNonVisual()) {
            element.RemoveFallingPath();
        }
    }
}

void FallAnimationSystem::Animate(GameEntity& element, const Ref<SceneObject>& view) {
    // A copy, because the component is removed from the element before the values are last used.
    const FallingPathComponent path = element.fallingPath();
    // A newly added element may start in its target cell; for one already on the board such a path
    // is an error.
    if (!path.isAdded && path.startPosition == path.targetPosition) {
        LogError("Start position can't be equal with target position if the path is not just added");
        return;
    }
    element.RemoveFallingPath();

    const int id = GetId(element);
    // A second path during a fall extends the running animation, so the element goes on without a
    // fresh start. Only the target and the portal flag are passed on then, since the start is
    // where the fall was already heading.
    Ref<IElementFallAnimation> fall = FindFall(id);
    if (fall) {
        fall->AddTargetPosition(path.targetPosition, path.isPortal);
    } else {
        fall = _animationStack.CreateFallAnimation(
            {view, id, path.startPosition, path.targetPosition, path.isAdded, path.isPortal});
        CreateGameAnimation(_level.animation, AnimationId::Falling, fall, {id});
    }
    // Each path gets its own waiting animation, also when the fall is reused, so the element stays
    // covered until the fall reports kReady.
    CreateGameAnimation(_level.animation, AnimationId::LockFallable,
                        _animationFactory.CreateWaitForEvent(fall, AnimationEvent::kReady), {id});
}

Ref<IElementFallAnimation> FallAnimationSystem::FindFall(int elementId) const {
    for (const AnimationEntity& request : _fallingAnimationGroup) {
        const AnimationComponent& animation = request.animation();
        // Relies on the element's id being first in the list. Animate registers each fall with
        // exactly that one id; an empty list would break this line.
        if (animation.gameEntityIds.front() == elementId) {
            return As<IElementFallAnimation>(animation.value);
        }
    }
    return nullptr;
}

// The target position must be the cell of the exit portal. The entry is found through the exit's
// own link, so the two have to point at each other's cells. A missing portal or view throws,
// because there is no movement to fall back on.
Ref<IAnimation> FallAnimationSystem::CreateTeleportAnimation(Ref<SceneObject> elementView, Ref<ITask> dispatchReady,
                                                             Position targetPosition) {
    const GameEntity* exit = GetPortalAt(_level.game, targetPosition);
    if (!exit) {
        ThrowNoPortalAnimation(Concat("portal out entity not found at ", targetPosition));
    }
    const GameEntity* entry = GetPortalAt(_level.game, exit->portal().targetPosition);
    if (!entry) {
        ThrowNoPortalAnimation(Concat("failed to found portal in at ", exit->portal().targetPosition));
    }
    // Both portals are looked at before failing, so that the error names every one that lacks its view.
    Ref<IAnimatedView> inView = GetPortalView(*entry);
    Ref<IAnimatedView> outView = GetPortalView(*exit);
    if (!inView || !outView) {
        ThrowNoPortalAnimation(Concat(inView ? "" : "portalIn animated view not found;",
                                      outView ? "" : "portalOut animated view not found"));
    }
    const PortalAnimations animations = _animationFactory.CreatePortalAnimation(
        std::move(elementView), std::move(inView), std::move(outView), std::move(dispatchReady), targetPosition);
    // The effects belong to no element and may be interrupted. The element's movement is not
    // registered here but returned, for the caller to play.
    for (const Ref<IAnimation>& effect : {animations.portalInEffect, animations.portalOutEffect}) {
        _level.animation.CreateEntity().AddAnimation(
            {.id = AnimationId::PortalEffect, .value = effect, .useStandardLock = true, .canInterrupted = true});
    }
    return animations.element;
}

// A missing view and a view without the component both come out as null, and the caller reports
// them alike.
Ref<IAnimatedView> FallAnimationSystem::GetPortalView(const GameEntity& portal) const {
    const Ref<SceneObject> view = GetView(portal, _level.view);
    return view ? view->GetComponent<IAnimatedView>() : nullptr;
}

FallFadeAnimationActivationSystem::FallFadeAnimationActivationSystem(const LevelScope& level)
    : GroupExecuteSystemBase(
          level.animation,
          AllOf(AnimationMatcher::FallSpeed, AnimationMatcher::GameElementLink).NoneOf(AnimationMatcher::Destroyed)),
      _game(level.game) {}

// The record outlives the run while its element is locked or marked as destroyed, and is looked at
// again next time. It goes once the speed has been handed over or the element no longer exists.
void FallFadeAnimationActivationSystem::DoExecute(AnimationEntity& landing) {
    GameEntity* element = _game.GetEntityWithId(landing.gameElementLink().gameElementId);
    if (!element) {
        landing.setDestroyed(true);
    } else if (!element->isDestroyed() && !element->isAnimationLocked()) {
        // Replacing lets a later landing overwrite a speed that has not been used yet.
        element->ReplaceFallFadeAnimateIntent(landing.fallSpeed().speed);
        landing.setDestroyed(true);
    }
}

FallFadeAnimationSystem::FallFadeAnimationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, AllOf(GameMatcher::FallFadeAnimateIntent).NoneOf(GameMatcher::Destroyed)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

void FallFadeAnimationSystem::React(GameEntity& element) {
    const float speed = element.fallFadeAnimateIntent().speed;
    // Removed before any test, so a landing that gets no fade does not leave an intent behind.
    element.RemoveFallFadeAnimateIntent();
    if (!IsNeedFadeAnimation(element)) {
        return;
    }
    if (const Ref<SceneObject> view = GetView(element, _level.view)) {
        CreateWeakAnimation(_level.animation, AnimationId::FallingFade,
                            _animationFactory.CreateElementFallFade(view, speed), {GetId(element)});
    } else {
        LogWarn(Concat("View for element {", element, "} not found"));
    }
}

// The lock is tested again here, since the element may have been locked after the intent was set.
// A matched element gets no fade either.
bool FallFadeAnimationSystem::IsNeedFadeAnimation(const GameEntity& element) {
    return !element.hasMatched() && !element.isAnimationLocked();
}

}  // namespace calverin
