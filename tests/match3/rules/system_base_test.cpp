/*
 * Runs the base classes of systems, a bare board task and two state matchers through small
 * subclasses and hand-made entities. Each system test builds its own context, changes components
 * between calls of Execute and Cleanup, and reads the effect back from the entity or a counter.
 * The changes made before a call decide what a reactive system sees in it, so the order of the
 * lines within a test is part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "game_harness/test_texts.h"
#include "localization/lang.h"
#include "match3/rules/base/feature.h"
#include "match3/rules/base/game_tasks.h"
#include "match3/rules/base/state_matchers.h"

namespace calverin {
namespace {

class CountingObserver final : public ObservingSystem {
public:
    // Gaining a FieldElement is no trigger here, only losing it is. That is why the first Execute
    // in the test leaves runs at 0.
    explicit CountingObserver(GameContext& game)
        : ObservingSystem(game, {GameMatcher::Position, Removed(GameMatcher::FieldElement)}) {}

    int runs = 0;

private:
    void DoExecute() override { ++runs; }
};

class Countdown final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit Countdown(GameContext& game) : GroupExecuteSystemBase(game, GameMatcher::Health) {}

private:
    // Subtracts without a floor, so health 0 becomes -1.
    void DoExecute(GameEntity& entity) override { entity.ReplaceHealth(entity.health().value - 1); }
};

class CountdownFeature final : public MultiCycleFeature {
public:
    CountdownFeature(GameContext& game, GameEntity& watched) : _watched(watched) { Add(Make<Countdown>(game)); }

private:
    int GetMaxCyclesPerCall() const override { return 3; }
    // Asked after a cycle has run, never before the first one.
    bool IsAnotherCycleRequired() override { return _watched.health().value > 0; }

    GameEntity& _watched;
};

class HitRemover final : public ReactiveSystemBase<GameEntity> {
public:
    // An entity that is hit while locked reaches the first trigger when the lock goes, without a
    // new Hit.
    explicit HitRemover(GameContext& game)
        : ReactiveSystemBase(
              game, {AllOf(GameMatcher::Hit).NoneOf(GameMatcher::AnimationLocked), Removed(GameMatcher::Falling)}) {}

private:
    // The end of Falling also brings in entities that have no Hit. They have to be dropped here,
    // because DoExecute removes the Hit without asking.
    bool Filter(const GameEntity& entity) const override { return entity.hasHit(); }
    void DoExecute(const GameEntities& entities) override {
        for (GameEntity& entity : entities) {
            entity.RemoveHit();
        }
    }
};

TEST(SystemBases, AnObservingSystemRunsOnceForAnyNumberOfEvents) {
    GameContext game;
    const auto system = Make<CountingObserver>(game);
    GameEntity& element = game.CreateEntity();
    element.setFieldElement(true);
    system->Execute();
    EXPECT_EQ(system->runs, 0);

    // Both triggers fire before the next Execute: the position is added, and destroying the entity
    // takes its FieldElement away. One run answers both, and the Execute after it finds nothing
    // new.
    element.AddPosition({0, 0});
    element.Destroy();
    system->Execute();
    system->Execute();
    EXPECT_EQ(system->runs, 1);
}

TEST(SystemBases, TheCycleThatUsesUpTheLimitAlwaysReportsIt) {
    // Health 2 needs two cycles and stays below the limit of three. Health 3 reaches 0 in the
    // third cycle and is still reported, although no work is left. Health 5 is cut off at 2.
    const struct {
        int health;
        int left;
        std::size_t errors;
    } cases[] = {{0, -1, 0}, {2, 0, 0}, {3, 0, 1}, {5, 2, 1}};
    for (const auto& [health, left, errors] : cases) {
        LogCapture log;
        GameContext game;
        GameEntity& element = game.CreateEntity();
        element.AddHealth(health);
        Make<CountdownFeature>(game, element)->Execute();
        EXPECT_EQ(element.health().value, left);
        EXPECT_EQ(log.errors,
                  std::vector<std::string>(errors, "[CountdownFeature#OnLoopLimitExceeded] Too many cycles per call"));
    }
}

TEST(SystemBases, LocksHoldBackAReactionAndTheCleanup) {
    GameContext game;
    const auto pipeline = Make<Feature>();
    pipeline->Add(Make<HitRemover>(game));
    pipeline->Add(Make<EntityCleanupSystem<GameEntity>>(
        game, AllOf(GameMatcher::Destroyed).NoneOf(GameMatcher::AnimationLocked)));
    GameEntity& element = game.CreateEntity();
    // The lock comes first, so the entity matches neither the trigger of HitRemover nor the
    // matcher of the cleanup until the lock is lifted.
    element.setAnimationLocked(true);
    element.setDestroyed(true);
    element.AddHit(1);
    pipeline->Execute();
    pipeline->Cleanup();
    EXPECT_TRUE(element.hasHit());

    element.setAnimationLocked(false);
    pipeline->Execute();
    // Execute takes only the Hit. The entity lives on until Cleanup, although it has been marked
    // as destroyed all along.
    EXPECT_TRUE(element.isEnabled() && !element.hasHit());
    pipeline->Cleanup();
    EXPECT_FALSE(element.isEnabled());
}

class BoardPreparation final : public GameplayTaskBase {
public:
    void Refuse() { FailWith(GameErrorCode::PREPARE_ASSETS_FAILED, "No room", Lang::unknownErrorMsg); }

private:
    void DoExecute() override {}
};

TEST(GameplayTasks, ABoardTaskWithoutDataFailsInTheDomainOfTheLevelFlow) {
    const TestTexts texts;
    const auto task = Make<BoardPreparation>();
    const Outcome outcome(task);
    task->Refuse();
    EXPECT_TRUE(ErrorExtension::Is(outcome.error(), GameErrorCode::kDomain, GameErrorCode::PREPARE_ASSETS_FAILED));
}

TEST(StateMatchers, GroupsFollowTheValue) {
    StateContext state;
    const auto explosions = state.GetGroup(ActionTypeMatcher(ActionType::Explode));
    const auto targeted = state.GetGroup(TargetIdMatcher(StateMatcher::Target));
    StateEntity& request = state.CreateEntity();
    // A target of -1 counts as no target, while 0, set below, is a real id.
    request.AddAction(ActionType::Bonus, -1);
    request.AddTarget(-1);
    EXPECT_TRUE(explosions.empty() && targeted.empty());

    request.ReplaceAction(ActionType::Explode, 4);
    request.ReplaceTarget(0);
    EXPECT_TRUE(explosions.Contains(request) && targeted.Contains(request));
    EXPECT_THROW(SelectTargetMatcher(StateMatcher::SelectTarget, SelectTargetType::None), InvalidEnumArgumentException);
}

}  // namespace
}  // namespace calverin
