/*
 * Shows a hint for the available move by passing it through small systems that share two marks on
 * the move's state entity, the intent flag and the animation link. The flag asks for a wait. Once
 * the field is idle in a playing state, it is traded for a delay request, which the link then
 * names. When the move is free of `HintDisplayLocked`, the hint itself is requested and takes over
 * the link. When the waiting ends, the linked request, delay or hint, is interrupted and the link
 * removed.
 */
#include "match3/view/animation/systems/hints.h"

#include "app/options/options.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {
namespace {

ecs::Matcher<StateEntity> AvailableMoves() {
    return AllOf(StateMatcher::AvailablePlayerAction).NoneOf(StateMatcher::Destroyed);
}

// The delay, the display and the hiding ask this same question, so a hint is taken away under the
// very condition that would have kept it from starting.
bool IsWaitingForMove(const LevelScope& level) {
    return level.game.isFieldIdle() && IsPlayingState(level.state);
}

/// The rules keep one available move; should there be more, the first is hinted.
class ActionReactiveSystem : public GroupReactiveSystem<StateEntity> {
protected:
    using GroupReactiveSystem::GroupReactiveSystem;

    // Expects at least one action. Several draw a warning, but do not stop the hint.
    StateEntity& TakeFirst(const StateEntities& actions) const {
        if (actions.count() > 1) {
            LogWarn("AvailablePlayerActionComponent is unique, there should not be multiple entities with it");
        }
        return actions[0];
    }
};

// Raising the flag starts nothing yet. The field may still be moving when a move turns up, so
// `HintDelaySystem` picks the flag up later.
class HintAnimationIntentSystem final : public ActionReactiveSystem {
public:
    explicit HintAnimationIntentSystem(const LevelScope& level) : ActionReactiveSystem(level.state, AvailableMoves()) {}

private:
    void DoExecute(const StateEntities& actions) override { TakeFirst(actions).setHintAnimationIntent(true); }
};

// Polls rather than reacts, because the field can become idle long after the flag was raised.
// Until then the flag simply stays up.
class HintDelaySystem final : public SystemBase {
public:
    explicit HintDelaySystem(const LevelScope& level)
        : _level(level), _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

    void Execute() override {
        StateEntity* action = _level.state.availablePlayerActionEntity();
        if (!action || !action->isHintAnimationIntent() || !IsWaitingForMove(_level)) {
            return;
        }
        // Spends the intent, so that one flag gives one delay. Left up, it would start another
        // delay on the next pass.
        action->setHintAnimationIntent(false);
        AnimationEntity& delay = _level.animation.CreateEntity();
        // The option is in milliseconds and the delay in seconds. Dividing by a float keeps the
        // fraction: 2500 gives 2.5, not 2.
        delay.AddAnimation(
            {.id = AnimationId::HintDelay,
             .value = _animationFactory.CreateDelay(_level.gameplayOptions.hintDelayMilliseconds() / 1000.0f),
             .stateEntityIds = {GetId(*action)}});
        // The link is how `HintHideSystem` finds the delay to cancel it, and how
        // `HintDisplaySystem` tells a finished wait from a cancelled one.
        action->ReplaceAnimationLink(GetId(delay));
    }

private:
    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

class HintDisplaySystem final : public ActionReactiveSystem {
public:
    // Leaving out locked moves makes the move match again when its lock is lifted, which is the
    // cue to show the hint.
    explicit HintDisplaySystem(const LevelScope& level)
        : ActionReactiveSystem(level.state, AvailableMoves().NoneOf(StateMatcher::HintDisplayLocked)),
          _level(level),
          _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

private:
    void DoExecute(const StateEntities& actions) override {
        StateEntity& action = TakeFirst(actions);
        // Without a link, the delay did not run out but was cancelled.
        if (!action.hasAnimationLink() || !IsWaitingForMove(_level)) {
            return;
        }
        const AvailablePlayerActionComponent& move = action.availablePlayerAction();
        SwapHint hint = Describe(move);
        if (!hint.source) {
            LogWarn(Concat("Primary target view was not found: primary target (",
                           _level.game.GetEntityWithId(move.primaryTargetId), ")"));
            return;
        }
        AnimationEntity& shown = CreateGameAnimation(_level.animation, AnimationId::MoveHint,
                                                     _animationFactory.CreateSwapHint(std::move(hint)));
        // From here on the link names the hint instead of the delay that has run out, so hiding
        // stops what is on screen.
        action.ReplaceAnimationLink(GetId(shown));
    }

    // An empty `source` tells the caller that there is nothing to show. The target fields are
    // filled only for a move with a secondary element.
    SwapHint Describe(const AvailablePlayerActionComponent& move) const {
        const GameEntity* primary = _level.game.GetEntityWithId(move.primaryTargetId);
        const GameEntity* secondary = _level.game.GetEntityWithId(move.secondaryTargetId);
        SwapHint hint;
        hint.source = GetView(primary, _level.view);
        for (const int id : move.matchedElementIds.value_or(std::vector<int>{})) {
            // An element without a view is left out, so `matched` can be shorter than the list of
            // ids but holds no empty entry.
            if (Ref<SceneObject> view = GetView(_level.game.GetEntityWithId(id), _level.view)) {
                hint.matched.push_back(std::move(view));
            }
        }
        if (hint.source && secondary) {
            hint.target = GetView(secondary, _level.view);
            hint.targetElementType = GetElementType(*secondary);
            hint.sourcePosition = primary->position().value;
            hint.targetPosition = secondary->position().value;
            // Of a combo and a plain element, it is the combo that leans over.
            if (hint.targetElementType == ElementType::Combo && GetElementType(*primary) != ElementType::Combo) {
                std::swap(hint.source, hint.target);
                // The primary element has become the target, so the type is read again from it.
                hint.targetElementType = GetElementType(*primary);
            }
        }
        return hint;
    }

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

// Cancels a running wait and a visible hint in the same way, since both hang on the same link.
class HintHideSystem final : public SystemBase {
public:
    explicit HintHideSystem(const LevelScope& level) : _level(level) {}

    void Execute() override {
        StateEntity* action = _level.state.availablePlayerActionEntity();
        if (!action || !action->hasAnimationLink() || IsWaitingForMove(_level)) {
            return;
        }
        Hide(action->animationLink().animationEntityId);
        action->RemoveAnimationLink();
        // If the field is idle but the state is no longer a playing one, the flag goes up again
        // and a full new delay starts once play resumes. If the field is busy, the flag stays
        // down.
        action->setHintAnimationIntent(_level.game.isFieldIdle());
    }

private:
    // The link is only an id, so the request may have gone in the meantime. The checks run from
    // the entity to its component to the animation, as each is needed to read the next.
    void Hide(int requestId) {
        AnimationEntity* request = _level.animation.GetEntityWithId(requestId);
        if (!request) {
            LogWarn("Animation entity is null");
        } else if (!request->hasAnimation()) {
            LogWarn(Concat("Animation entity has no animation. Entity: ", *request));
        } else if (!request->animation().value) {
            LogWarn(Concat("Animation task is null. Entity: ", *request));
        } else if (!request->isDestroyed()) {
            // One that ran out in this very pass is over already.
            TaskHandle(request->animation().value).Interrupt();
            request->setDestroyed(true);
        }
    }

    const LevelScope& _level;
};

}  // namespace

HintFeature::HintFeature(const SystemSource& systems) {
    Add(systems.Create<HintAnimationIntentSystem>());
    Add(systems.Create<HintDelaySystem>());
    Add(systems.Create<HintDisplaySystem>());
    Add(systems.Create<HintHideSystem>());
}

}  // namespace calverin
