/*
 * Runs a whole level, from setup through play to its end, without a scene. The fixture binds one
 * host object to several interfaces a level asks for, resolves the level from the container and
 * sets it up. A test then starts it, advances it with Step and reads its state and the finish
 * reasons the host has recorded. Levels work on the contexts of Contexts::sharedInstance, so
 * stopping one has to empty them before the next can start.
 */
#include "match3/level/gameplay.h"

#include <gmock/gmock.h>

#include "app/options/community.h"
#include "app/options/options_controller.h"
#include "editor/match3_analytics.h"
#include "game/level/game_ui_controller.h"
#include "game_harness/managers_fixture.h"
#include "game_harness/scene_stand_in.h"
#include "game_harness/test_board.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay_error_handler.h"
#include "match3/level/gameplay_factory.h"
#include "match3/level/gameplay_history.h"
#include "match3/model/level/game.h"
#include "support/pool/game_object_pool.h"

namespace calverin {
namespace {

/// The application around a level that has no scene.
class ScenelessHost final : public IGameViewController,
                            public IGameplayFactory,
                            public IApplyBooster,
                            public IAddMovesOffer,
                            public IGameFinisher,
                            public ICommunityFactory,
                            public IGameObjectPool {
public:
    // The fixed seed makes each level draw the same numbers, which the replay test relies on when
    // it compares two boards.
    Ref<IRandomGenerator> CreateGenerator() override { return Make<RandomGenerator>(7); }
    PipelineVariant CreatePipelineVariant() override {
        return {{}, [](const LevelScope& level) { return Make<SceneStandIn>(level); }};
    }
    // Keeps the reason and drops the handler unanswered, so nothing moves the level on from its
    // finish until the test leaves or stops it.
    void FinishGame(Ref<IGame>, Ref<IGameParams>, Ref<IFinishGameHandler>, int, int, FinishGameReason why) override {
        finishes.push_back(why);
    }

    std::vector<FinishGameReason> finishes;

private:
    // The remaining members satisfy the interfaces with empty results; a test that leads the level
    // to a window or to the pool gets nothing back from them.
    Ref<IGameView> view() const override { return {}; }
    void SetupGameView(Ref<IGameView>) override {}
    Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList>) override { return {}; }
    Ref<ITask> CreateStartLevelWindow(Ref<IGameParams>, StartGameState) override { return {}; }
    Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList>, bool, bool) override { return {}; }
    Ref<ITask> CreateShowBoosterPurchase(Ref<IBoosterProduct>, Ref<IGameParams>) override { return {}; }
    Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct>) override { return {}; }
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList>, int) override { return {}; }
    void Activated() override {}
    void ApplyBooster() override {}
    void CancelBooster() override {}
    void Dispose() override {}
    Ref<ICommunity> CreateCommunity(const CommunityData&) override { return {}; }
    void Setup(ObjectArg) override {}
    void Reserve(const Asset&, int) override {}
    void Reserve(ObjectArg, int) override {}
    Ref<SceneObject> Allocate(const Asset&, ObjectArg, const Vec3&) override { return {}; }
    void Release(ObjectArg) override {}
    bool CheckRelease(ObjectArg) const override { return false; }
    void ClearOld() override {}
    int GetCapacity(const Asset&) const override { return 0; }
    CountsByAsset GetCapacities() const override { return {}; }
    void ResetStat() override {}
    int GetPeakUse(const Asset&) const override { return 0; }
    std::string GetAllStat(int) const override { return {}; }
};

/// Counts what the level grants, and drops every other event.
class GrantCounter final : public editor::Match3AnalyticsController {
public:
    // Moves and combos run into the same sum, so a test that expects 0 rules out both kinds of
    // grant.
    void AcquireAdditionalMoves(int count, ItemAcquireContext) override { acquired += count; }
    void AcquireGameComboBonus(ComboType, int count, ItemAcquireContext) override { acquired += count; }

    int acquired = 0;
};

class RunningLevel : public ManagersFixture {
protected:
    RunningLevel() {
        // The bindings come first, because resolving Gameplay below draws on them.
        container->BindTo<IGameViewController>(host)
            .BindTo<IGameplayFactory>(host)
            .BindTo<IApplyBooster>(host)
            .BindTo<IAddMovesOffer>(host)
            .BindTo<IGameFinisher>(host)
            .BindTo<ICommunityFactory>(host)
            .BindTo<IAnalyticsController>(grants)
            .BindSingleton<IErrorHandler, GameplayErrorHandler>()
            .BindSingleton<IGameplayHistoryController, GameplayHistoryController>();
        BindOptionsFactory(*container);
        SetupOptionsController(*container);
        level = container->Resolve<Gameplay>();
        level->Setup(Make<Game>(1), MakeGameParams("R R G B V / B Y R V A / V A B Y B"), host, nullptr);
    }

    // A test may have stopped its level already, so StopGameplay has to accept a second call.
    ~RunningLevel() override {
        level->StopGameplay();
        level->Dispose();
    }

    void Play() {
        level->Start();
        // Straight after Start it is too early for Ready; three steps later the same call is
        // accepted.
        EXPECT_THROW(level->Ready(), InvalidOperationException);
        Step(3);
        level->Ready();
        Step(10);
        // A failed ASSERT ends this helper and not the test that called it.
        ASSERT_EQ(level->state(), GameState::Playing);
    }

    Ref<ScenelessHost> host = Make<ScenelessHost>();
    Ref<GrantCounter> grants = Make<GrantCounter>();
    Ref<IGameplay> level;
};

TEST_F(RunningLevel, WaitsForEveryOwnerOfAPauseThenEndsAndLeavesNothingBehind) {
    EXPECT_THROW(level->ActivateBooster(BoosterType::Hammer), InvalidOperationException);
    Play();
    level->Pause("menu", "open");
    // Pauses are held by owner: closing the menu leaves the alert's hold in place, and the finish
    // asked for meanwhile has to wait for it.
    level->Pause("alert", "open");
    level->RequestFinishGame(FinishGameReason::Interrupt);
    level->Resume("menu", "closed");
    Step(3);
    EXPECT_EQ(level->state(), GameState::Playing);

    level->Resume("alert", "closed");
    Step(3);
    EXPECT_EQ(host->finishes, std::vector{FinishGameReason::Interrupt});
    level->LeaveGameplay();
    Step(3);
    EXPECT_EQ(level->state(), GameState::Leave);
    // A window that pauses and resumes while the level is being left leaves the board paused by the rules.
    level->Pause("menu", "open");
    level->Resume("menu", "closed");
    EXPECT_TRUE(Contexts::sharedInstance().state.isGameplayPause());

    level->StopGameplay();
    Step(3);
    // An entity left behind would carry over to the next level, as the contexts are shared; the
    // name shows which context kept it.
    for (const ecs::ContextCore* context : Contexts::sharedInstance().allContexts()) {
        EXPECT_EQ(context->count(), 0) << context->name();
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RunningLevel, AnExitAskedForAsTheLevelStartsEndsItOnceItPlaysAndAnotherAfterThatAsksNothingMore) {
    level->Start();
    Step(3);
    // The level has started but does not play yet, so the request has to be kept until it does,
    // and not dropped.
    level->RequestFinishGame(FinishGameReason::NotPlayed);
    level->Ready();
    Step(10);
    EXPECT_EQ(level->state(), GameState::Failed);
    // The player, seeing nothing happen at first, taps Exit once more.
    level->RequestFinishGame(FinishGameReason::NotPlayed);
    Step(3);
    EXPECT_EQ(host->finishes, std::vector{FinishGameReason::NotPlayed});
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RunningLevel, AReplayStartsFromEmptyContextsOnTheSameBoard) {
    // Cells with a dot are filled from the generator, so equal boards show that the second attempt
    // began its draws afresh.
    constexpr std::string_view kRandomBoard = ". . . . . / . . . . . / . . . . . / . . . . .";
    level->Dispose();
    level = container->Resolve<Gameplay>();
    level->Setup(Make<Game>(1), MakeGameParams(kRandomBoard), host, nullptr);
    Play();
    const std::string board = MainLayerText(Contexts::sharedInstance().game);
    level->RequestFinishGame(FinishGameReason::OutOfMoves);
    Step(3);
    ASSERT_EQ(host->finishes, std::vector{FinishGameReason::OutOfMoves});

    // As the level flow does it: the next attempt is set up before the last one is stopped.
    const Ref<IGameplay> replay = container->Resolve<Gameplay>();
    replay->Setup(Make<Game>(2), MakeGameParams(kRandomBoard), host, nullptr);
    // Setting up the replay must not put entities into the shared contexts before its Start:
    // stopping the first attempt empties them and would take those away too.
    level->StopGameplay();
    level->Dispose();
    for (const ecs::ContextCore* context : Contexts::sharedInstance().allContexts()) {
        EXPECT_EQ(context->count(), 0) << context->name();
    }
    level = replay;
    Play();
    EXPECT_EQ(MainLayerText(Contexts::sharedInstance().game), board);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RunningLevel, GrantsBoughtCombosAllOrNone) {
    Play();
    // The valid Bomb comes first, so a grant made item by item would already have counted 1 when
    // None is reached. The list has to be checked before anything is given.
    EXPECT_THROW(level->AddBonus({ComboType::Bomb, ComboType::None}, ItemAcquireContext::Purchased),
                 InvalidEnumArgumentException);
    EXPECT_EQ(grants->acquired, 0);

    level->AddBonus({ComboType::Bomb, ComboType::Bomb}, ItemAcquireContext::Purchased);
    Step(30);
    EXPECT_EQ(grants->acquired, 2);
    // Requiring a position counts the combos that lie on the board, not just those created or
    // reported.
    EXPECT_EQ(Contexts::sharedInstance().game.GetGroup(AllOf(GameMatcher::BombCombo, GameMatcher::Position)).count(),
              2);
}

}  // namespace
}  // namespace calverin
