/*
 * Checks the isometric parts at three levels: finding a path on a grid, ordering boxes by what
 * hides what, and placing scene objects. The first two are called directly with small hand-made
 * inputs. The scene tests build objects from JSON, where an `IsoObject` gets its place on the
 * screen and, after a frame, its depth from the `IsoWorld` above it. The last test loads stored
 * measures through a template and reads back which values were taken and which were refused.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/text.h"
#include "harness/engine_fixture.h"
#include "platform/iso/iso_world.h"
#include "platform/iso/path_search.h"
#include "platform/scene/template.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Rows of "." and "#", from y = 0.
std::vector<GridCell> SearchOn(std::string_view map, GridCell start, GridCell goal) {
    // Rows are parted by "/", and a cell is looked up by row first: in ".#./..." the cell {1, 0}
    // is the "#". The rows must be of one length, since the first gives the width.
    const std::vector<std::string_view> rows = Split(map, '/');
    // `at` throws for a cell outside the map, and not the exception expected below, so the search
    // has to check its bounds before it asks.
    const auto isWalkable = [&](GridCell cell) { return rows.at(cell.y).at(cell.x) == '.'; };
    return PathSearch(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), isWalkable).Search(start, goal);
}

TEST(PathSearch, FindsAShortestPathFromStartToGoal) {
    // A path holds both its ends, and is empty where there is none. Round the corner, {0, 0} to
    // {1, 1} would be shorter, but the step is refused because {1, 0} beside it is blocked; for
    // the same reason nothing passes between two corners. A blocked start may be left, while a
    // blocked goal cannot be entered.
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
    // The map is two cells wide, so x = 2 is the first column outside it: an error, not an empty
    // path.
    EXPECT_THROW(SearchOn("..", {0, 0}, {2, 0}), ArgumentOutOfRangeException);
}

TEST(DepthSort, DrawsWhatIsHiddenFirstEvenWhenItsCentreIsNearer) {
    // A box is its position, then its size, and smaller x and y are nearer to the viewer. In the
    // first row the wall's centre is at (5, 1.5) and the small box's at (9.5, 0.5), so sums of 6.5
    // and 10 would put the wall in front. Yet the box lies wholly on the near side of y = 1 and
    // must be drawn last. The last row overlaps the wall by 0.2 in y and still counts as in front.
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
        // The result holds indices into the input, so the hidden box is 1 here and 0 below. Trying
        // both orders shows that the answer does not come from the order given.
        EXPECT_THAT(SortBackToFront({{front, back}}), ElementsAre(1, 0)) << what;
        EXPECT_THAT(SortBackToFront({{back, front}}), ElementsAre(0, 1)) << what;
    }
}

using IsoScene = EngineFixture;

TEST_F(IsoScene, PlacesObjectsAtOnceAndSortsThemAfterTheFrame) {
    // The lamp is a child of the desk in the scene, but its isometric position is given in the
    // world's own terms: one unit above the desk, not relative to it.
    const Ref<SceneObject> room = Build(R"({"behaviours": [{"behaviour": "IsoWorld"}], "children": [
        {"name": "Desk", "behaviours": [{"behaviour": "IsoObject", "position": [2, 2, 0]}], "children": [
            {"name": "Lamp", "behaviours": [{"behaviour": "IsoObject", "position": [2, 2, 1]}]}]},
        {"name": "Walker", "behaviours": [{"behaviour": "IsoObject", "position": [1, 2, 0]}]}]})");
    // Depth grows away from the viewer, so what is drawn later has the smaller z.
    const auto z = [&](std::string_view path) { return room->Find(path)->position().z; };
    const Ref<IsoObject> walker = room->Find("Walker")->GetComponent<IsoObject>();
    EXPECT_FALSE(walker->isPlaced());
    Step();
    EXPECT_TRUE(walker->isPlaced());
    EXPECT_LT(z("Walker"), z("Desk/Lamp"));
    EXPECT_LT(z("Desk/Lamp"), z("Desk"));

    // The place on the screen follows at once, without a frame, while the depth is checked only
    // after the next `Step`.
    walker->setPosition({3, 2, 0});
    const Vec2 onScreen = walker->object().position();
    // With tiles of 0.64 and a ratio of 0.5, {3, 2, 0} lands at x = (3 - 2) * 0.64 = 0.64 and y =
    // (3 + 2) * 0.64 * 0.5 = 1.6.
    EXPECT_NEAR(glm::distance(onScreen, Vec2(0.64f, 1.6f)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(walker->isoWorld()->ScreenToIso(onScreen), Vec3(3, 2, 0)), 0, 1e-5);
    Step();
    // From x = 1 to x = 3 the walker has passed the desk at x = 2, so it is now behind it.
    EXPECT_GT(z("Walker"), z("Desk"));

    // Fetched while the walker still exists, since the world is reached through it.
    const Ref<IsoWorld> world = walker->isoWorld();
    walker->object().DestroyImmediate();
    // Spoils the depth that the last sort gave. After the next frame the desk must again be one
    // step behind its lamp and above 0, although the lamp, as its child, was moved along with it.
    room->Find("Desk")->setLocalPosition({0, 0, -5});
    world->setStepDepth(world->stepDepth());
    Step();
    EXPECT_NEAR(z("Desk") - z("Desk/Lamp"), world->stepDepth(), 1e-5);
    EXPECT_GT(z("Desk"), 0);
}

TEST_F(IsoScene, AWorldOrObjectFromATemplateRefusesMeasuresThatCouldNotBeDrawn) {
    // What is stored, in the order of the world's or the object's fields; a refused field keeps its value.
    const std::vector<float> kWorld = {0.64f, 0.5f, 0.64f, 0.1f, 1};
    const std::vector<float> kObject = {0, 0, 0, 1, 1, 1};
    // A null `problem` means that the members are accepted. The world's sizes and `stepDepth` must
    // be above 0, a box's size may be 0, and positions and `startDepth` may be negative. 1e300 is
    // a valid JSON number but too large for a float. For -1e300 as a ratio the sign is told, not
    // the range.
    const struct {
        const char* behaviour;
        const char* members;
        const char* problem;
        std::vector<float> stored;
    } cases[] = {
        {"IsoWorld", "", nullptr, kWorld},
        {"IsoWorld",
         R"("tileSize": 1, "tileRatio": 0.25, "tileHeight": 2, "stepDepth": 0.5, "startDepth": -3)",
         nullptr,
         {1, 0.25f, 2, 0.5f, -3}},
        {"IsoWorld", R"("tileSize": 0)", "tileSize | Expected a number above 0 but found 0", kWorld},
        {"IsoWorld", R"("tileSize": -0.64)", "tileSize | Expected a number above 0 but found -0.64", kWorld},
        {"IsoWorld", R"("tileSize": 1e300)",
         "tileSize | Expected a number within the range of a float but found 1e+300", kWorld},
        {"IsoWorld", R"("tileSize": "wide")", R"(tileSize | Expected a number but found "wide")", kWorld},
        {"IsoWorld", R"("tileRatio": 0)", "tileRatio | Expected a number above 0 but found 0", kWorld},
        {"IsoWorld", R"("tileRatio": -1)", "tileRatio | Expected a number above 0 but found -1", kWorld},
        {"IsoWorld", R"("tileRatio": -1e300)", "tileRatio | Expected a number above 0 but found -1e+300", kWorld},
        {"IsoWorld", R"("tileRatio": [1])", "tileRatio | Expected a number but found [1]", kWorld},
        {"IsoWorld", R"("tileHeight": 0)", "tileHeight | Expected a number above 0 but found 0", kWorld},
        {"IsoWorld", R"("tileHeight": -2)", "tileHeight | Expected a number above 0 but found -2", kWorld},
        {"IsoWorld", R"("tileHeight": 1e300)",
         "tileHeight | Expected a number within the range of a float but found 1e+300", kWorld},
        {"IsoWorld", R"("tileHeight": true)", "tileHeight | Expected a number but found true", kWorld},
        {"IsoWorld", R"("stepDepth": 0)", "stepDepth | Expected a number above 0 but found 0", kWorld},
        {"IsoWorld", R"("stepDepth": -0.1)", "stepDepth | Expected a number above 0 but found -0.1", kWorld},
        {"IsoWorld", R"("stepDepth": 1e300)",
         "stepDepth | Expected a number within the range of a float but found 1e+300", kWorld},
        {"IsoWorld", R"("stepDepth": "0.1")", R"(stepDepth | Expected a number but found "0.1")", kWorld},
        {"IsoWorld", R"("startDepth": 0)", nullptr, {0.64f, 0.5f, 0.64f, 0.1f, 0}},
        {"IsoWorld", R"("startDepth": -1e300)",
         "startDepth | Expected a number within the range of a float but found -1e+300", kWorld},
        {"IsoWorld", R"("startDepth": {})", "startDepth | Expected a number but found {}", kWorld},
        {"IsoObject", "", nullptr, kObject},
        {"IsoObject", R"("position": [-2, 0, 1.5], "size": [0, 0, 0])", nullptr, {-2, 0, 1.5f, 0, 0, 0}},
        {"IsoObject", R"("position": [1, 1e300, 0])",
         "position | Expected a number within the range of a float but found 1e+300", kObject},
        {"IsoObject", R"("position": "here")", R"(position | Expected an array but found "here")", kObject},
        {"IsoObject", R"("position": [1])", "position | Expected 3 numbers, but found [1].", kObject},
        {"IsoObject", R"("size": [1, -1, 1])", "size | Expected a number of at least 0 but found -1", kObject},
        {"IsoObject", R"("size": [1, 1, 1e300])",
         "size | Expected a number within the range of a float but found 1e+300", kObject},
        {"IsoObject", R"("size": 2)", "size | Expected an array but found 2", kObject},
    };
    for (const auto& [behaviour, members, problem, stored] : cases) {
        // The comma is added only when members follow, since JSON allows none before the closing
        // brace.
        const std::string json = std::string(R"({"behaviours": [{"behaviour": ")") + behaviour + "\"" +
                                 (*members ? ", " : "") + members + "}]}";
        std::vector<std::string> heard;
        const TemplateInspector inspector{[&](const std::string& place, const std::string& text) {
                                              // Keeps what follows the last dot of the place,
                                              // which is the field's name. Without a dot, `rfind`
                                              // gives `npos`, and adding 1 wraps to 0, so the
                                              // whole place is kept.
                                              heard.push_back(place.substr(place.rfind('.') + 1) + " | " + text);
                                          },
                                          nullptr};
        // A refused field is told to the inspector and does not stop the loading, so there is an
        // object to read back in the refused cases too.
        const Ref<SceneObject> made = scene().Instantiate(*Template::FromJson(Json::Parse(json), inspector));
        if (problem) {
            EXPECT_THAT(heard, ElementsAre(problem)) << members;
        } else {
            EXPECT_THAT(heard, testing::IsEmpty()) << members;
        }
        std::vector<float> read;
        // The template has one behaviour, so an empty result here means that the object holds an
        // `IsoObject`.
        if (const Ref<IsoWorld> world = made->GetComponent<IsoWorld>()) {
            read = {world->tileSize(), world->tileRatio(), world->tileHeight(), world->stepDepth(),
                    world->startDepth()};
        } else {
            const Ref<IsoObject> object = made->GetComponent<IsoObject>();
            read = {object->position().x, object->position().y, object->position().z,
                    object->size().x,     object->size().y,     object->size().z};
        }
        // Exact equality is right here, since the floats are stored as read and not computed.
        EXPECT_EQ(read, stored) << members;
        // Removed at once, so that no world or object of this case is left in the scene for the
        // next.
        made->DestroyImmediate();
    }
}

}  // namespace
}  // namespace platform
