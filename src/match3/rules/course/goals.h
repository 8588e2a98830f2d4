// The goals of a level: which elements count towards them, and the counting itself.
#pragma once

#include <vector>

#include "match3/model/level/game_params.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

/// Marks each element that comes onto the field with the index of its goal, until that goal is completed.
class GoalElementMarkSystem final : public SystemBase {
public:
    explicit GoalElementMarkSystem(const LevelScope& level);

    void Initialize() override;
    void TearDown() override;

private:
    void OnElementEntered(GameEntity& element, const ecs::Component& component);
    void OnElementLeft(GameEntity& element, const ecs::Component& component);
    void OnGoalChanged(IBindableModel& sender, const PropertyChangedEventArgs& change);

    GameContext& _game;
    std::vector<Ref<IGoal>> _goals;
    GameGroup _goalElements;
    /// By goal index.
    std::vector<GroupSubscriptions> _subscriptions;
};

/// Counts the collected elements, and asks for the `GoalsCompleted` state when the last goal is reached.
class GoalHandlerSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit GoalHandlerSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& entity) const override;
    void DoExecute(const GameEntities& elements) override;

    GameContext& _game;
    StateContext& _state;
};

/// Notes that the board has come to rest with its goals reached.
class NotifyGoalsCompletedSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit NotifyGoalsCompletedSystem(const LevelScope& level)
        : ReactiveSystemBase(level.game, GameMatcher::FieldIdle), _state(level.state) {}

private:
    bool Filter(const GameEntity& entity) const override { return entity.isFieldIdle(); }
    void DoExecute(const GameEntities& entities) override;

    StateContext& _state;
};

}  // namespace calverin
