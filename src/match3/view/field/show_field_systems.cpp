/*
 * Reveals the board once per level. Reaching the Ready state raises ShowFieldIntent, and the
 * animation system, which hid the field when it was initialized, answers with one ShowField
 * animation and then deactivates itself. Until that moment it marks the intents to enter the
 * passive boosters or playing state with WaitShowFieldLock; afterwards the animation holds them by
 * their ids.
 */
#include "match3/view/field/show_field_systems.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"

namespace calverin {

// While ShowFieldLocked is set the state does not match, so no new request is made.
ShowFieldIntentSystem::ShowFieldIntentSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::GameState).NoneOf(StateMatcher::ShowFieldLocked)) {}

void ShowFieldIntentSystem::React(StateEntity& gameState) {
    if (gameState.gameState().current == GameState::Ready) {
        gameState.setShowFieldIntent(true);
    }
}

ShowFieldAnimationSystem::ShowFieldAnimationSystem(const LevelScope& level)
    : GroupReactiveSystem(level.state, AllOf(StateMatcher::ShowFieldIntent).NoneOf(StateMatcher::ShowFieldLocked)),
      _game(level.game),
      _views(level.view),
      _animations(level.animation),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _fieldView(FieldViewOf(level)),
      _stateIntents(level.state.GetGroup(
          AnyOf(StateMatcher::PassiveBoostersGameStateIntent, StateMatcher::PlayingGameStateIntent))),
      _appearingElements(_game.GetGroup(AnyOf(GameMatcher::Crystal, GameMatcher::RandomElement, GameMatcher::Chain,
                                              GameMatcher::Key, GameMatcher::Ice, GameMatcher::Button))) {}

void ShowFieldAnimationSystem::Initialize() {
    _fieldView.Hide();
    // The subscription marks an intent as soon as it joins the group, whenever that happens before
    // the reveal.
    _subscriptions.Add(_stateIntents,
                       [](StateEntity& intent, const ecs::Component&) { intent.setWaitShowFieldLock(true); });
}

void ShowFieldAnimationSystem::DoExecute(const StateEntities& requests) {
    StateEntity& request = requests[0];
    // The request is used up first, so that it does not remain set after the animation has taken
    // over.
    request.setShowFieldIntent(false);
    std::vector<int> lockedIds{GetId(request)};

    // The animation's lock takes over from the hold on the intents.
    _subscriptions.Clear();
    // The intents waiting now are locked by the same animation as the request. With the
    // subscription gone, one that arrives later is not marked.
    for (StateEntity& intent : _stateIntents) {
        lockedIds.push_back(GetId(intent));
        intent.setWaitShowFieldLock(false);
    }
    CreateStateAnimation(_animations, AnimationId::ShowField, CreateAppearance(), std::move(lockedIds));
    // The reveal is a single event, so the system has nothing left to do.
    Deactivate();
}

Ref<IAnimation> ShowFieldAnimationSystem::CreateAppearance() const {
    const auto blocksFall = [](const GameEntity& element) { return element.isCellFallBlock(); };
    PlacedViews elements;
    for (const GameEntity& element : _appearingElements) {
        if (!element.hasPosition() || !element.hasViewElement()) {
            continue;
        }
        const Position cell = element.position().value;
        const Ref<SceneObject> view = GetView(element, _views);
        // The test covers every entity in the cell, not just this element: if any of them blocks
        // falling, the element is left out of the animation.
        if (view && !_game.GetEntitiesWithPosition(cell).Any(blocksFall)) {
            elements.emplace_back(view, cell);
        }
    }
    return _animationFactory.CreateShowField(std::move(elements));
}

}  // namespace calverin
