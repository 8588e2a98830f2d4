#include "app/engine/object_manager.h"
#include "game_harness/managers_fixture.h"
#include "support/pool/game_object_pool.h"

namespace calverin {
namespace {

using ObjectPool = ManagersFixture;

TEST_F(ObjectPool, ResetsReusesAndAtLastDestroysItsObjects) {
    auto& pool = Get<IGameObjectPool>();
    const Asset asset = Asset::Prefab("Crate", false);
    const Ref<SceneObject> board = scene().Create("Board");
    const Ref<SceneObject> original = Build(R"({"behaviours": [{"behaviour": "PoolableBehaviour"}]})");
    Get<IObjectManager>().LinkPrefabAsset(original, asset);
    pool.Setup(scene().Create("Pool"));
    pool.Reserve(original, 3);
    pool.ResetStat();

    const Ref<SceneObject> first = pool.Allocate(asset, board, {1, 2, 0});
    const Ref<SceneObject> second = pool.Allocate(asset, board, {});
    EXPECT_TRUE(first->isActiveInHierarchy());
    first->setLocalScale(Vec3(3));
    pool.Release(second);
    Skip(600'000);
    pool.Release(first);
    pool.Release(first);
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(pool.GetPeakUse(asset), 2);

    Skip(600'000);
    pool.ClearOld();
    Step();
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(pool.GetCapacity(asset), 1);
    EXPECT_EQ(pool.Allocate(asset, board, {}), first);
    EXPECT_EQ(first->localScale(), Vec3(1));
}

// The board may be drawn larger than what flies over the panels, and both take their views from one pool under the
// board: a view keeps its own size and turn as it moves between them, and stands where it is asked to.
TEST_F(ObjectPool, KeepsAnObjectsOwnScaleBetweenParentsOfOtherScales) {
    auto& pool = Get<IGameObjectPool>();
    const Asset asset = Asset::Prefab("Crystal", false);
    const Ref<SceneObject> board = scene().Create("Board");
    board->setLocalScale({1.5f, 1.5f, 1});
    const Ref<SceneObject> panels = scene().Create("Panels");
    const Ref<SceneObject> original = Build(R"({"behaviours": [{"behaviour": "PoolableBehaviour"}]})");
    Get<IObjectManager>().LinkPrefabAsset(original, asset);
    const Ref<SceneObject> parked = board->CreateChild("Pool");
    pool.Setup(parked);
    pool.Reserve(original, 1);

    const Ref<SceneObject> view = pool.Allocate(asset, panels, {1, 2, 0});
    EXPECT_EQ(view->localScale(), Vec3(1));
    EXPECT_EQ(view->position(), Vec3(1, 2, 0));
    pool.Release(view);
    EXPECT_EQ(pool.Allocate(asset, board, {3, 4, 0}), view);
    EXPECT_EQ(view->localScale(), Vec3(1));
    EXPECT_EQ(view->position(), Vec3(3, 4, 0));
}

// An idle object is let go 15 minutes after it was parked by the game's clock, which goes on in real time through a
// clock set back rather than keeping the object until the clock has caught up a day or a year later.
TEST_F(ObjectPool, LetsGoOfAnIdleObjectThroughAClockSetBack) {
    auto& pool = Get<IGameObjectPool>();
    const Asset asset = Asset::Prefab("Crate", false);
    const Ref<SceneObject> original = Build(R"({"behaviours": [{"behaviour": "PoolableBehaviour"}]})");
    Get<IObjectManager>().LinkPrefabAsset(original, asset);
    pool.Setup(scene().Create("Pool"));
    constexpr std::int64_t kDay = 24 * 3'600'000;
    for (const std::int64_t back : {kDay, 365 * kDay}) {
        pool.Reserve(original, 1);
        ASSERT_EQ(pool.GetCapacity(asset), 1);
        Skip(-back);
        pool.ClearOld();
        EXPECT_EQ(pool.GetCapacity(asset), 1) << "just after a clock set back by " << back / kDay << " days";
        Pass(14 * 60'000);
        pool.ClearOld();
        EXPECT_EQ(pool.GetCapacity(asset), 1) << "14 minutes after a clock set back by " << back / kDay << " days";
        Pass(2 * 60'000);
        pool.ClearOld();
        EXPECT_EQ(pool.GetCapacity(asset), 0) << "16 minutes after a clock set back by " << back / kDay << " days";
    }
}

TEST_F(ObjectPool, SkipsAnObjectDestroyedFromOutsideAndDestroysAnUnlinkedOne) {
    auto& pool = Get<IGameObjectPool>();
    const Asset asset = Asset::Prefab("Crate", false);
    const Ref<SceneObject> board = scene().Create("Board");
    const Ref<SceneObject> original = scene().Create("Crate");
    Get<IObjectManager>().LinkPrefabAsset(original, asset);
    pool.Setup(scene().Create("Pool"));
    pool.Reserve(original, 2);
    const Ref<SceneObject> kept = pool.Allocate(asset, board, {});
    const Ref<SceneObject> lost = pool.Allocate(asset, board, {});
    pool.Release(kept);
    pool.Release(lost);
    Get<IObjectManager>().Destroy(lost);
    Step();

    EXPECT_EQ(pool.Allocate(asset, board, {}), kept);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(pool.GetCapacity(asset), 0);

    const Ref<SceneObject> stray = scene().Create("Stray");
    pool.Release(stray);
    Step();
    EXPECT_TRUE(stray->isDestroyed());
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_TRUE(log.warnings.back().ends_with(") has prefab component: False")) << log.warnings.back();
}

}  // namespace
}  // namespace calverin
