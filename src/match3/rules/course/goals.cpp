/*
 * Ties elements on the field to goals and counts them down as they are collected. The mark system
 * watches one group of elements per goal and writes the goal's index on those that enter; the
 * handler reads that index from collected elements and lowers the goal's remaining count. That
 * change comes back to the mark system, which stops watching a completed goal and removes its
 * marks. Once no goal is left open, the handler requests the next game state, and the last system
 * records when the board has settled in it.
 */
#include "match3/rules/course/goals.h"

#include <algorithm>
#include <optional>

#include "match3/model/level/goal.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"

namespace calverin {
namespace {

/// Empty for a kind that no goal can count.
std::optional<ecs::Matcher<GameEntity>> CountedElements(ElementType type) {
    // Both components are required, so an element stops matching as soon as it loses its position,
    // even if it still exists.
    const auto onField = AllOf(GameMatcher::FieldElement, GameMatcher::Position);
    switch (type) {
        case ElementType::Crystal:
            // A crystal without a colour is not watched at all, even for a goal that accepts any
            // colour.
            return onField.AllOf(GameMatcher::Crystal, GameMatcher::Color);
        case ElementType::Glass:
            return onField.AllOf(GameMatcher::Glass);
        case ElementType::Statuette:
            return onField.AllOf(GameMatcher::Statuette);
        case ElementType::Crate:
            return onField.AllOf(GameMatcher::Crate);
        case ElementType::Button:
            return onField.AllOf(GameMatcher::Button);
        case ElementType::Key:
            return onField.AllOf(GameMatcher::Key);
        case ElementType::Rock:
            return onField.AllOf(GameMatcher::Rock);
        default:
            return std::nullopt;
    }
}

// A goal without a colour accepts any element of its type. With a colour goal for red, a blue
// crystal matches by type but is turned down by the colour test.
bool CountsTowards(const GameEntity& element, const Ref<IGoal>& goal) {
    const auto elementGoal = TryAs<IElementGoal>(goal);
    const auto colorGoal = TryAs<IColorElementGoal>(goal);
    return elementGoal && elementGoal->elementType() == GetElementType(element) &&
           (!colorGoal || (element.hasColor() && element.color().value == colorGoal->color()));
}

// Elements that are already marked as destroyed are left out, so their removal cannot lower a
// goal.
ecs::Matcher<GameEntity> CollectedGoalElements() {
    using enum GameMatcher;
    return AllOf(GoalElement, Collected).NoneOf(Destroyed, GeneratedDestroyed);
}

}  // namespace

GoalElementMarkSystem::GoalElementMarkSystem(const LevelScope& level)
    : _game(level.game),
      _goals(level.params.goals()->items()),
      _goalElements(_game.GetGroup(GameMatcher::GoalElement)),
      _subscriptions(_goals.size()) {}

void GoalElementMarkSystem::Initialize() {
    // The index written here is later used by GoalHandlerSystem on the state's current goal list,
    // so both lists must keep the same order.
    for (std::size_t index = 0; index < _goals.size(); ++index) {
        const auto goal = TryAs<IElementGoal>(_goals[index]);
        if (!goal) {
            LogWarn(Concat("Unexpected goal type: ", _goals[index]));
            continue;
        }
        if (const auto counted = CountedElements(goal->elementType())) {
            _subscriptions[index].Add(_game.GetGroup(*counted), Bind<&GoalElementMarkSystem::OnElementEntered>(this),
                                      Bind<&GoalElementMarkSystem::OnElementLeft>(this));
        }
        goal->propertyChanged().Add(Bind<&GoalElementMarkSystem::OnGoalChanged>(this));
    }
}

// The handlers are bound to this object and the goals come from the level's parameters, so they
// are taken off here and not left behind on the goals.
void GoalElementMarkSystem::TearDown() {
    for (std::size_t index = 0; index < _goals.size(); ++index) {
        _subscriptions[index].Clear();
        _goals[index]->propertyChanged().Remove(Bind<&GoalElementMarkSystem::OnGoalChanged>(this));
    }
}

void GoalElementMarkSystem::OnElementEntered(GameEntity& element, const ecs::Component&) {
    // The first match in list order wins, so an element that fits two goals carries only one mark
    // and is counted once.
    const auto goal = std::find_if(_goals.begin(), _goals.end(),
                                   [&element](const Ref<IGoal>& one) { return CountsTowards(element, one); });
    if (goal != _goals.end()) {
        element.ReplaceGoalElement(static_cast<int>(goal - _goals.begin()));
    }
}

void GoalElementMarkSystem::OnElementLeft(GameEntity& element, const ecs::Component&) {
    // An element can also leave the group because it is being destroyed, so it is touched only
    // while still enabled.
    if (element.isEnabled() && element.hasGoalElement()) {
        element.RemoveGoalElement();
    }
}

void GoalElementMarkSystem::OnGoalChanged(IBindableModel& sender, const PropertyChangedEventArgs&) {
    const auto goal = std::find(_goals.begin(), _goals.end(), &sender);
    // Each countdown step raises this event too; nothing happens until the goal is completed.
    if (goal == _goals.end() || !(*goal)->isCompleted()) {
        return;
    }
    sender.propertyChanged().Remove(Bind<&GoalElementMarkSystem::OnGoalChanged>(this));
    const auto index = goal - _goals.begin();
    // Watching ends before the marks are removed, so elements that arrive later are not marked
    // through this goal's group.
    _subscriptions[index].Clear();
    for (GameEntity& element : _goalElements) {
        if (element.isEnabled() && element.goalElement().goalIndex == index) {
            element.RemoveGoalElement();
        }
    }
}

GoalHandlerSystem::GoalHandlerSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, CollectedGoalElements()), _game(level.game), _state(level.state) {}

bool GoalHandlerSystem::Filter(const GameEntity& entity) const {
    return CollectedGoalElements().Matches(entity);
}

void GoalHandlerSystem::DoExecute(const GameEntities& elements) {
    // Elements collected while the level is not in play are passed over without changing the
    // goals.
    if (!_state.hasGoals() || !IsInPlay(_state)) {
        return;
    }
    const Ref<GoalList> goals = _state.goals().current;
    bool hasCounted = false;
    for (GameEntity& element : elements) {
        // The element that completes a goal takes the marks off those that were collected with it.
        const int index = element.hasGoalElement() ? element.goalElement().goalIndex : -1;
        if (index < 0 || index >= goals->count() || goals->at(index)->isCompleted()) {
            continue;
        }
        // Uses the copied index, and comes before the countdown, which may complete the goal and
        // take the mark off this very element.
        element.AddGoalElementCollectAnimationIntent(index);
        goals->at(index)->setCountRemaining(goals->at(index)->countRemaining() - 1);
        hasCounted = true;
    }
    // Without the flag, a batch in which nothing counted could request the state again after the
    // goals were already reached.
    if (hasCounted && std::all_of(goals->begin(), goals->end(), [](auto& goal) { return goal->isCompleted(); })) {
        _state.CreateEntity().setGoalsCompletedGameStateIntent(true);
        ResetSelectedItem(_game);
    }
}

void NotifyGoalsCompletedSystem::DoExecute(const GameEntities&) {
    if (IsGoalsCompletedState(_state)) {
        _state.setGoalsCompleted(true);
    }
}

}  // namespace calverin
