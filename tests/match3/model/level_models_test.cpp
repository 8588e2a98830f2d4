/*
 * Pins how the plain value objects that describe a level validate their input, print, hash and
 * announce changes. A helper turns a goal count and a LevelData into a GameParams, so a case
 * varies just those two. The goal and bonus tests subscribe to propertyChanged before they change
 * anything and then compare what the callback recorded, so the subscription has to come first.
 */
#include <gtest/gtest.h>

#include "economy/inventory/inventory_item.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/game_params.h"
#include "match3/model/level/goal.h"
#include "match3/model/level/play_level_params.h"

namespace calverin {
namespace {

Ref<GameParams> MakeGameParams(int goalCount, LevelData level) {
    // The vector repeats one goal Ref goalCount times, which is enough because the tests look at
    // how many goals there are and not at which.
    const std::vector<Ref<IGoal>> goals(goalCount, Make<ElementGoal>(GoalType::Collect, ElementType::Key, 1));
    return Make<GameParams>(goals, std::move(level), std::vector{BoosterType::Rainbow, BoosterType::Bombs}, nullptr,
                            Make<ModelList<Ref<IInventoryBooster>>>(), nullptr);
}

TEST(GameParams, NeedAPlayableLevelWithOneOrTwoGoals) {
    const LevelData level{.level = 3, .movesCount = 20};
    // The first two calls pass a valid level, so the goal count alone causes the throw. The third
    // has a valid goal count and leaves movesCount at its default.
    EXPECT_THROW(MakeGameParams(0, level), ArgumentOutOfRangeException);
    EXPECT_THROW(MakeGameParams(3, level), ArgumentOutOfRangeException);
    EXPECT_THROW(MakeGameParams(1, {.level = 3}), ArgumentOutOfRangeException);

    const auto params = MakeGameParams(2, level);
    EXPECT_EQ(params->goals()->count(), 2);
    EXPECT_EQ(params->difficulty(), LevelDifficulty::Normal);
    EXPECT_FALSE(params->colorProbabilitySet());
    EXPECT_EQ(params->ToString(),
              "GameParams{levelNum=3, movesCount=20, skipActivateUnspentMoves=False, selectedBoosters=Rainbow, Bombs, "
              "accumulativeBonus=}");
    EXPECT_TRUE(
        MakeGameParams(1, {.level = 1, .movesCount = 1, .colorProbabilitySet = {{50, 50}}})->colorProbabilitySet());
}

TEST(PlayLevelParams, HashTheirThreeFlagsAlikeWhenEqual) {
    const std::hash<PlayLevelParams> hash;
    EXPECT_EQ(hash({}), 0u);
    EXPECT_EQ(hash({.skipGoals = true}), 1u);
    EXPECT_EQ(hash({.autoStart = true}), 397u);
    EXPECT_EQ(hash({.isReplay = true}), 397u * 397u);
    // The flags fold in declaration order, multiplying by 397 between them: (397 ^ 1) * 397 is
    // 157212, and the last xor gives 157213.
    EXPECT_EQ(hash({.isReplay = true, .autoStart = true, .skipGoals = true}), ((397u ^ 1u) * 397u) ^ 1u);
    EXPECT_EQ(hash({.isReplay = true}), hash({.isReplay = true}));
}

TEST(Goals, AnnounceEveryCountAndStayCompletedBelowZero) {
    const auto goal = Make<ColorElementGoal>(GoalType::Collect, ElementType::Crystal, ElementColor::Red, 1);
    int changes = 0;
    goal->propertyChanged().Add([&] { ++changes; });
    // Writing the value the goal already holds still raises the event, hence two changes for two
    // writes.
    goal->setCountRemaining(1);
    EXPECT_FALSE(goal->isCompleted());
    goal->setCountRemaining(-1);
    EXPECT_TRUE(goal->isCompleted());
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(Make<Goal>(GoalType::Collect, 0), ArgumentOutOfRangeException);
}

TEST(AccumulativeBonus, ASurplusCarriesOver) {
    const auto bonus = Make<AccumulativeBonus>(AccumulativeBonusData{AccumulativeBonusType::Moves, 10});
    std::vector<float> announced;
    bonus->propertyChanged().Add([&] { announced.push_back(bonus->progress()); });
    // With 10 needed, 25 shows as a full 1.0. The first activation leaves 15, still 1.0, and the
    // second leaves 5, so 0.5. The refused third one announces nothing.
    bonus->AddLightning(25);
    EXPECT_TRUE(bonus->TryActivate());
    EXPECT_TRUE(bonus->TryActivate());
    EXPECT_FALSE(bonus->TryActivate());
    EXPECT_EQ(announced, (std::vector{1.0f, 1.0f, 0.5f}));
    EXPECT_THROW(Make<AccumulativeBonus>(AccumulativeBonusData{AccumulativeBonusType::Moves, 0}), ArgumentException);
}

}  // namespace
}  // namespace calverin
