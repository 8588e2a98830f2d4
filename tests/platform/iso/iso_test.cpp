#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/engine_fixture.h"
#include "platform/iso/iso_world.h"
#include "platform/iso/path_search.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Rows of "." and "#", from y = 0.
std::vector<GridCell> SearchOn(std::string_view map, GridCell start, GridCell goal) {
    const std::vector<std::string_view> rows = Split(map, '/');
    const auto isWalkable = [&](GridCell cell) { return rows.at(cell.y).at(cell.x) == '.'; };
    return PathSearch(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), isWalkable).Search(start, goal);
}

TEST(PathSearch, FindsAShortestPathFromStartToGoal) {
    const struct {
        const char* what;
        const char* map;
        GridCell goal;
        std::vector<GridCell> expected;
    } cases[] = {
        {"to itself", "..", {0, 0}, {{0, 0}}},
        {"diagonally", ".../.../...", {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {"round a corner", ".#./...", {2, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}},
        {"off an obstacle", "#.", {1, 0}, {{0, 0}, {1, 0}}},
        {"into a blocked goal", ".#", {1, 0}, {}},
        {"between two corners", ".#/#.", {1, 1}, {}},
    };
    for (const auto& [what, map, goal, expected] : cases) {
        EXPECT_EQ(SearchOn(map, {0, 0}, goal), expected) << what;
    }
    EXPECT_THROW(SearchOn("..", {0, 0}, {2, 0}), ArgumentOutOfRangeException);
}

TEST(DepthSort, DrawsWhatIsHiddenFirstEvenWhenItsCentreIsNearer) {
    const struct {
        const char* what;
        IsoBox back;
        IsoBox front;
    } cases[] = {
        {"before the far end of a wall", {{0, 1, 0}, {10, 1, 3}}, {{9, 0, 0}, {1, 1, 2}}},
        {"behind the near end of a counter", {{0, 1, 0}, {1, 1, 2}}, {{0, 0, 0}, {10, 1, 1}}},
        {"on the far corner of a table", {{0, 0, 0}, {3, 3, 1}}, {{2, 2, 1}, {1, 1, 1}}},
        {"on a rug", {{0, 0, 0}, {4, 4, 0}}, {{3, 3, 0}, {1, 1, 2}}},
        {"brushing a wall", {{0, 1, 0}, {10, 1, 3}}, {{8, 0.2f, 0}, {1, 1, 2}}},
    };
    for (const auto& [what, back, front] : cases) {
        EXPECT_THAT(SortBackToFront({{front, back}}), ElementsAre(1, 0)) << what;
        EXPECT_THAT(SortBackToFront({{back, front}}), ElementsAre(0, 1)) << what;
    }
}

using IsoScene = EngineFixture;

TEST_F(IsoScene, PlacesObjectsAtOnceAndSortsThemAfterTheFrame) {
    const Ref<SceneObject> room = Build(R"({"behaviours": [{"behaviour": "IsoWorld"}], "children": [
        {"name": "Desk", "behaviours": [{"behaviour": "IsoObject", "position": [2, 2, 0]}], "children": [
            {"name": "Lamp", "behaviours": [{"behaviour": "IsoObject", "position": [2, 2, 1]}]}]},
        {"name": "Walker", "behaviours": [{"behaviour": "IsoObject", "position": [1, 2, 0]}]}]})");
    const auto z = [&](std::string_view path) { return room->Find(path)->position().z; };
    const Ref<IsoObject> walker = room->Find("Walker")->GetComponent<IsoObject>();
    EXPECT_FALSE(walker->isPlaced());
    Step();
    EXPECT_TRUE(walker->isPlaced());
    EXPECT_LT(z("Walker"), z("Desk/Lamp"));
    EXPECT_LT(z("Desk/Lamp"), z("Desk"));

    walker->setPosition({3, 2, 0});
    const Vec2 onScreen = walker->object().position();
    EXPECT_NEAR(glm::distance(onScreen, Vec2(0.64f, 1.6f)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(walker->isoWorld()->ScreenToIso(onScreen), Vec3(3, 2, 0)), 0, 1e-5);
    Step();
    EXPECT_GT(z("Walker"), z("Desk"));

    const Ref<IsoWorld> world = walker->isoWorld();
    walker->object().DestroyImmediate();
    room->Find("Desk")->setLocalPosition({0, 0, -5});
    world->setStepDepth(world->stepDepth());
    Step();
    EXPECT_NEAR(z("Desk") - z("Desk/Lamp"), world->stepDepth(), 1e-5);
    EXPECT_GT(z("Desk"), 0);
}

}  // namespace
}  // namespace platform
