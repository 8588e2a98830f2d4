// The location camera on the kit's room and on the game's own locations: scripted motions, flings and pans, and
// what the view shows of the night beyond the room on screens of several shapes.
// With CALVERIN_SHOTS naming a folder, the tests leave their pictures there.
#include "app/engine/coroutine_runner.h"
#include "app/input/input_controller.h"
#include "content/location_kit_fixture.h"
#include "game_harness/log_capture.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/views/iso/iso_adapters.h"
#include "story/camera/dialog_camera.h"
#include "story/camera/drawn_bounds.h"

namespace calverin::content {
namespace {

TEST_F(LocationKit, ScriptedCameraMotionsStayInsideTheBorders) {
    auto& cameras = Get<ICameraController>();
    cameras.ToggleFreeMovement("script", false);
    EXPECT_EQ(Run(cameras.CreateCameraMoveToViewBySpeed("Far", 1, 1.5f, true)), kSucceeded);
    EXPECT_NEAR(camera().zoom(), 1.5f, 1e-4f);
    // The marker lies beyond the room: the view comes to rest against the border on its side.
    EXPECT_NEAR(HeldView().max().x, camera().moveBorders()[2].x, 0.02f);
    ExpectViewInsideBorders();

    // Zooming out by the border, the camera stays where it is and the zoom stops short; only a zoom at once keeps the
    // zoom that the borders refused, and the next move to a view without a zoom of its own reaches it.
    for (const float seconds : {0.0f, 0.5f}) {
        SCOPED_TRACE(seconds);
        camera().setTargetZoom(0);
        ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Far", 0, 1.5f)), kSucceeded);
        const Vec3 nearEdge = camera().position();
        EXPECT_EQ(Run(cameras.CreateCameraZoom(1, seconds)), kSucceeded);
        EXPECT_GT(camera().zoom(), 1.001f);
        EXPECT_EQ(camera().position(), nearEdge);
        EXPECT_EQ(camera().targetZoom(), seconds == 0 ? 1 : 0);
        ExpectViewInsideBorders();
        Run(cameras.CreateCameraMoveToView("Porter", 0));
        EXPECT_EQ(cameras.isDefaultZoom(), seconds == 0);
        ExpectViewInsideBorders();
    }

    // A move to a view that zooms out on the way stops where the view at its present size fits, and zooms out as far
    // as the borders let it there: by the front, not at all; in the middle, all the way.
    for (const auto& [view, zoom] : {std::pair("Pawn", 1.5f), std::pair("Porter", 1.0f)}) {
        SCOPED_TRACE(view);
        ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Chest", 0, 1.5f)), kSucceeded);
        EXPECT_EQ(Run(cameras.CreateCameraMoveToView(view, 0.5f, 1)), kSucceeded);
        EXPECT_NEAR(camera().zoom(), zoom, 1e-4f);
        ExpectViewInsideBorders();
    }

    const Vec3 before = camera().position();
    EXPECT_EQ(Run(cameras.CreateShakeCamera(0.3f, 1, 10, true, true)), kSucceeded);
    EXPECT_EQ(camera().position(), before);
}

// A view that framed a choice holds until the story's next move, which ends where it would have from the story's own
// view, at the story's zoom unless it names one; a zoom of the story's own ends the hold too.
TEST_F(LocationKit, TheStorysNextMoveFromAFramedChoiceEndsAsFromTheStorysOwnView) {
    auto& cameras = Get<ICameraController>();
    cameras.ToggleFreeMovement("script", false);
    const std::vector<std::pair<std::string, std::function<Ref<ITask>()>>> moves{
        {"a move", [&] { return cameras.CreateCameraMoveToView("Chest", 0.5f); }},
        {"a move at once", [&] { return cameras.CreateCameraMoveToView("Far", 0); }},
        {"a move with a zoom", [&] { return cameras.CreateCameraMoveToView("Chest", 0.5f, 1.3f); }},
        {"a move by speed to where the story stood",
         [&] { return cameras.CreateCameraMoveToViewBySpeed("Porter", 1, 0, false); }},
        {"a zoom", [&] { return cameras.CreateCameraZoom(1.2f, 0.3f); }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        std::optional<std::pair<Vec3, float>> fromStory;
        for (const bool framed : {false, true}) {
            camera().setZoom(1);
            camera().setTargetZoom(0);
            ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Porter", 0)), kSucceeded);
            if (framed) {
                // As a choice frames it: a little closer, and higher.
                camera().setZoomBeforeFraming(camera().zoom());
                camera().setZoom(1.12f);
                camera().setPosition(camera().position() + Vec3(0.2f, 0.5f, 0));
            }
            ASSERT_EQ(Run(move()), kSucceeded);
            EXPECT_FALSE(camera().zoomBeforeFraming());
            ExpectViewInsideBorders();
            if (!fromStory) {
                fromStory = {camera().position(), camera().zoom()};
                continue;
            }
            EXPECT_NEAR(camera().zoom(), fromStory->second, 1e-4f);
            if (what != "a zoom") {
                EXPECT_LT(glm::distance(camera().position(), fromStory->first), 1e-3f);
            }
        }
    }
}

// A conversation's end leaves the camera where the story had it, as a return to the location puts it, unless something
// else has moved the camera since its framing left it; the story's zoom is held as it was before the conversation.
TEST_F(LocationKit, AConversationsEndGlidesBackToTheStorysViewUnlessTheCameraMovedSince) {
    auto& cameras = Get<ICameraController>();
    cameras.ToggleFreeMovement("script", false);
    for (const bool movedSince : {false, true}) {
        SCOPED_TRACE(movedSince);
        camera().setZoom(1);
        ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Porter", 0)), kSucceeded);
        const Vec3 story = camera().position();
        const float storySize = camera().orthographicSize();
        // As a line frames it: a little further off, and lower.
        camera().setZoomBeforeFraming(1);
        camera().setZoom(0.9f);
        camera().setPosition(story - Vec3(0.3f, 0.4f, 0));
        camera().setDialogFramingHold(DialogFramingHold{.storyPosition = story,
                                                        .storySize = storySize,
                                                        .framedPosition = camera().position(),
                                                        .framedSize = camera().orthographicSize()});
        if (movedSince) {
            camera().setPosition(story + Vec3(0.5f, 0, 0));
        }
        const Vec3 before = camera().position();
        const float sizeBefore = camera().orthographicSize();
        const RoutineHandle returning = Get<ICoroutineRunner>().InvokeCoroutine(DialogCamera::ReturnToStory(views()));
        ASSERT_TRUE(StepUntil([&] { return !returning.isRunning(); }));
        EXPECT_FALSE(camera().dialogFramingHold());
        if (movedSince) {
            EXPECT_EQ(camera().position(), before);
            EXPECT_EQ(camera().orthographicSize(), sizeBefore);
            EXPECT_EQ(camera().zoomBeforeFraming(), 1);
        } else {
            EXPECT_LT(glm::distance(camera().position(), story), 1e-4f);
            EXPECT_NEAR(camera().orthographicSize(), storySize, 1e-4f);
            EXPECT_FALSE(camera().zoomBeforeFraming());
        }
        camera().setZoomBeforeFraming({});
    }
}

// A window resized while a line is framed keeps the framing's zoom, and the conversation's end glides back to the
// story's view at the story's zoom, sized for the new shape as a start at that shape sizes it.
TEST_F(LocationKit, AConversationsEndAfterTheWindowIsResizedGlidesBackToTheStorysZoomAtTheNewShape) {
    auto& cameras = Get<ICameraController>();
    cameras.ToggleFreeMovement("script", false);
    for (const Vec2 screen : {Vec2(2520, 1080), Vec2(1024, 768), Vec2(1920, 1080)}) {
        SCOPED_TRACE(Concat(screen.x, "x", screen.y));
        camera().setZoom(1);
        ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Porter", 0)), kSucceeded);
        const Vec3 story = camera().position();
        camera().setZoomBeforeFraming(1);
        camera().setZoom(0.9f);
        camera().setPosition(story - Vec3(0.3f, 0.4f, 0));
        camera().setDialogFramingHold(DialogFramingHold{.storyPosition = story,
                                                        .storySize = camera().defaultSize(),
                                                        .framedPosition = camera().position(),
                                                        .framedSize = camera().orthographicSize()});

        engine().host().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Step();
        EXPECT_NEAR(camera().zoom(), 0.9f, 1e-4f);
        const RoutineHandle returning = Get<ICoroutineRunner>().InvokeCoroutine(DialogCamera::ReturnToStory(views()));
        ASSERT_TRUE(StepUntil([&] { return !returning.isRunning(); }));
        EXPECT_LT(glm::distance(camera().position(), story), 1e-4f);
        EXPECT_NEAR(camera().zoom(), 1, 1e-4f);
        EXPECT_FALSE(camera().zoomBeforeFraming());
        camera().setZoomBeforeFraming({});
    }
}

// The story leaves the camera against a border, in the band that a view let go by the player drifts out of, and nearer
// than a pinch may stay. Handed back, as a conversation, a choice or a cut scene ends, or moved while the player may
// move it, the view stays as the story left it, and a fling under way is spent; once the player moves it, it springs
// back out of the band and into the size limits.
TEST_F(LocationKit, TheStorysViewStaysAsTheStoryLeftItUntilThePlayerMovesTheCamera) {
    auto& cameras = Get<ICameraController>();
    auto& input = Get<IInputController>();
    for (const std::string_view handBack : {"unlocked after the move", "moved while unlocked", "moved in a fling"}) {
        SCOPED_TRACE(handBack);
        camera().setZoom(1);
        ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Porter", 0)), kSucceeded);
        if (handBack == "unlocked after the move") {
            cameras.ToggleFreeMovement("scene", false);
        } else if (handBack == "moved in a fling") {
            input.onPointerDrag.Raise({900, 500, 0}, {700, 400, 0});
            Step();
        }
        ASSERT_EQ(Run(cameras.CreateCameraMoveToView("Far", 0.3f, 2)), kSucceeded);
        cameras.ToggleFreeMovement("scene", true);
        const Vec3 story = camera().position();
        const float storySize = camera().orthographicSize();
        const float band = camera().freeSecondaryBordersSize();
        ASSERT_LT(storySize, camera().freeMinSize());
        ASSERT_GT(story.x,
                  camera().moveBorders()[2].x - LocationCameraHelper::HalfExtents(camera(), storySize + band).x + 0.1f);
        StepSeconds(2);
        EXPECT_EQ(camera().position(), story);
        EXPECT_EQ(camera().orthographicSize(), storySize);

        input.onPinch.Raise(1);
        StepSeconds(2);
        EXPECT_NEAR(camera().orthographicSize(), camera().freeMinSize(), 1e-4f);
        EXPECT_NEAR(camera().position().x,
                    camera().moveBorders()[2].x -
                        LocationCameraHelper::HalfExtents(camera(), camera().orthographicSize() + band).x,
                    0.05f);
        ExpectViewInsideBorders();
    }
}

// A room whose border is 20 by 12 units about the origin, seen at a size of 4.
constexpr const char* kHallSource = R"lua(
local c, d, iso = require "kit.palette", require "kit.draw", require "kit.iso"
local location = require "kit.location"
local function flat(color) return d.fill(d.rect(-8, -400, 200, 500), color) end
location.scene("Room", {
    size = {8, 8},
    camera = {size = 4, border = {{-10, -6}, {-10, 6}, {10, 6}, {10, -6}}},
    location.floor {iso.tile("Light", flat(c.tan)), iso.tile("Dark", flat(c.wood))},
    location.walls(iso.wall("Wall", 1, 3, flat(c.dusk))),
    location.marker {"Front", at = {0, 0}},
})
)lua";

class LocationKitHall : public LocationKit {
protected:
    LocationKitHall() : LocationKit({}, "Room", kHallSource) {}
};

TEST_F(LocationKitHall, AZoomOutStopsWhereTheViewMeetsTheBorderAndRemembersTheRestWithoutMoving) {
    auto& cameras = Get<ICameraController>();
    cameras.ToggleFreeMovement("script", false);
    // At 0.5 the view would be 28.4 by 16 units; it stops where its width meets the border, at a size of 5.625.
    for (const float seconds : {0.0f, 0.5f}) {
        SCOPED_TRACE(seconds);
        camera().setZoom(1);
        camera().setTargetZoom(0);
        camera().setPosition({0, 0, 0});
        EXPECT_EQ(Run(cameras.CreateCameraZoom(0.5f, seconds)), kSucceeded);
        EXPECT_NEAR(camera().orthographicSize(), 5.625f, 1e-3f);
        EXPECT_NEAR(camera().zoom(), 0.7111f, 1e-4f);
        EXPECT_EQ(camera().position(), Vec3(0, 0, 0));
        // Only a zoom at once keeps what the borders refused.
        EXPECT_EQ(camera().targetZoom(), seconds == 0 ? 0.5f : 0);
    }
}

/// The kit's room with `line` in place of the line that gives its size.
std::string KitRoomWith(std::string_view line) {
    constexpr std::string_view kSizeLine = "    size = {8, 8},";
    std::string source = kRoomSource;
    source.replace(source.find(kSizeLine), kSizeLine.size(), line);
    return source;
}

// The kit's room asking for a view of its own size, wider than the room at 16:9 (a half-width of 7.1 against a border
// of 5.1 either side of the middle).
class LocationKitLargeView : public LocationKit {
protected:
    LocationKitLargeView() : LocationKit({}, "Room", KitRoomWith("    size = {8, 8}, camera = {size = 4},")) {}
};

TEST_F(LocationKitLargeView, AViewLargerThanTheRoomStillFitsItsBorderAndWritesNoWarnings) {
    const LogCapture log;
    StepSeconds(1);
    ExpectViewInsideBorders();
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// The kit's room twice as wide: its largest view is larger than its usual one.
class LocationKitWideRoom : public LocationKit {
protected:
    LocationKitWideRoom() : LocationKit({}, "Room", KitRoomWith("    size = {16, 16},")) {}
};

TEST_F(LocationKitWideRoom, AtTheLargestSizeACameraLetGoInTheBandDriftsBackToWhereViewAndBandFit) {
    auto& input = Get<IInputController>();
    ASSERT_GT(camera().freeMaxSize(), camera().defaultSize());
    for (int frame = 0; frame < 30; ++frame) {
        input.onPinch.Raise(0.9f);
        Step();
    }
    StepSeconds(1);
    ASSERT_NEAR(camera().orthographicSize(), camera().freeMaxSize(), 1e-4f);
    const LogCapture log;
    for (int drag = 0; drag < 30; ++drag) {
        input.onPointerDrag.Raise({100, 400, 0}, {900, 400, 0});
        Step();
    }
    StepSeconds(3);
    ExpectViewInsideBorders();
    EXPECT_NEAR(camera().position().x, RestAtTheLeftBorder(), 0.05f);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(LocationKit, AFlingCoastsToTheBorderUnlessSomebodyHoldsTheCamera) {
    auto& cameras = Get<ICameraController>();
    auto& input = Get<IInputController>();
    const auto fling = [&] {
        input.onPointerDrag.Raise({900, 500, 0}, {700, 400, 0});
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            ExpectViewInsideBorders();
        }
    };
    cameras.ToggleFreeMovement("scene", false);
    cameras.ToggleFreeMovement("stranger", true);
    fling();
    EXPECT_EQ(camera().position().x, 0);
    cameras.ToggleFreeMovement("scene", true);
    fling();
    // It comes to rest where a view wider by the band that it drifts out of meets the border.
    const float band = camera().freeSecondaryBordersSize();
    EXPECT_NEAR(camera().position().x,
                camera().moveBorders()[2].x - (camera().orthographicSize() + band) * camera().aspect(), 0.05f);

    input.onPinch.Raise(10);
    Step();
    EXPECT_NEAR(camera().orthographicSize(), 0.89f * camera().freeMinSize(), 1e-4f);
    StepSeconds(1);
    EXPECT_NEAR(camera().orthographicSize(), camera().freeMinSize(), 1e-4f);
}

// The same room on a 16:9, a 21:9 and a 4:3 screen.
class LocationKitScreens : public LocationKit, public testing::WithParamInterface<Vec2> {
protected:
    LocationKitScreens() : LocationKit(Screen(GetParam())) {}
};

TEST_P(LocationKitScreens, ACameraSentToTheFrontRestsWithTheFloorsEdgeAtTheFootOfTheView) {
    const Vec3 start = camera().position();
    StepSeconds(1);
    EXPECT_EQ(camera().position(), start) << "the camera drifted at load";

    // Whatever the screen, the view shows the front corner with only a strip of night below it, so that its height
    // goes to the walls and what stands against them: the story's view with the band, and once the player moves it,
    // without.
    const float frontCorner = views().view()->world()->IsoToScreen({0, 0, 0}).y;
    ASSERT_EQ(Run(Get<ICameraController>().CreateCameraMoveToView("Pawn", 0, 1)), kSucceeded);
    for (const float band : {camera().freeSecondaryBordersSize(), 0.0f}) {
        SCOPED_TRACE(band);
        if (band == 0) {
            Get<IInputController>().onPinch.Raise(1);
        }
        StepSeconds(1);
        ExpectViewInsideBorders();
        const float night = frontCorner - HeldView().min().y;
        EXPECT_GT(night, band);
        EXPECT_LT(night, band + 0.5f);
    }
}

TEST_P(LocationKitScreens, ACameraPannedToTheBackShowsTheTallestThingWholeUnderAStripOfNight) {
    auto& input = Get<IInputController>();
    const float middle = static_cast<float>(camera().pixelWidth()) / 2;
    for (int drag = 0; drag < 20; ++drag) {
        input.onPointerDrag.Raise({middle, 600, 0}, {middle, 100, 0});
        Step();
    }
    StepSeconds(3);
    ExpectViewInsideBorders();
    const float spireTop = views().view()->world()->IsoToScreen({8, 8, 12}).y;
    const float night = HeldView().max().y - spireTop;
    EXPECT_GT(night, 0);
    EXPECT_LT(night, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LocationKitScreens,
                         testing::Values(Vec2(1920, 1080), Vec2(2520, 1080), Vec2(1024, 768)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return Concat(static_cast<int>(info.param.x), "x", static_cast<int>(info.param.y));
                         });

// The game's own locations on the same screens, panned as far as the player can to the back and to the front.
struct PannedLocation {
    const char* scene;
    Vec2 floor;    // in tiles
    Vec3 highest;  // the iso point of the wall or thing that reaches highest up the screen
    Vec2 screen;
};

constexpr PannedLocation kPannedLocations[] = {
    {"0000_CalverinApartment", {11, 10}, {11, 10.1f, 4}},
    {"0001_TockWorkshop", {11, 10}, {11, 10.1f, 4.5f}},
    {"0002_LanternSquare", {13, 12}, {13, 12, 6.2f}},
};

class LocationsPanned : public LocationKit, public testing::WithParamInterface<PannedLocation> {
protected:
    LocationsPanned() : LocationKit(Screen(GetParam().screen), GetParam().scene) {}

    /// Drags up or down the middle of the screen.
    void Pan(float fromY, float toY) {
        const float middle = static_cast<float>(camera().pixelWidth()) / 2;
        Pan({middle, fromY}, {middle, toY});
    }
    void Pan(Vec2 from, Vec2 to) {
        auto& input = Get<IInputController>();
        for (int drag = 0; drag < 30; ++drag) {
            input.onPointerDrag.Raise({from, 0}, {to, 0});
            Step();
        }
        StepSeconds(3);
        ExpectViewInsideBorders();
        ExpectNothingBesideTheRoom(HeldView());
    }

    float LeftCorner() { return views().view()->world()->IsoToScreen({0, GetParam().floor.y, 0}).x; }
    float RightCorner() { return views().view()->world()->IsoToScreen({GetParam().floor.x, 0, 0}).x; }

    /// The view reaches no further to either side than the floor's side corners.
    void ExpectNothingBesideTheRoom(const Rect& view) {
        EXPECT_GE(view.min().x, LeftCorner() - 0.01f);
        EXPECT_LE(view.max().x, RightCorner() + 0.01f);
    }
};

// However wide the screen, the room fills it, as the screen's controls stand over it: a wider one sees less height.
TEST_P(LocationsPanned, FillTheWholeScreen) {
    const Vec2 screen = GetParam().screen;
    const Rect drawn = camera().GetCamera()->pixelRect();
    EXPECT_EQ(drawn.min(), Vec2(0));
    EXPECT_EQ(drawn.max(), screen);
    EXPECT_FLOAT_EQ(camera().aspect(), screen.x / screen.y);
    ExpectViewInsideBorders();

    // A conversation sees the room between side bars beyond 43:18, at the zoom that it found, and gives the screen back
    // at its end.
    const float zoom = camera().zoom();
    camera().HoldConversationPicture(true);
    const float shown = std::min(screen.x, std::round(screen.y * kWidestLocationAspect));
    EXPECT_EQ(camera().GetCamera()->pixelRect().width, shown);
    EXPECT_NEAR(camera().GetCamera()->pixelRect().center().x, screen.x / 2, 0.5f);
    EXPECT_NEAR(camera().zoom(), zoom, 1e-4f);
    camera().HoldConversationPicture(false);
    EXPECT_EQ(camera().GetCamera()->pixelRect().max(), screen);
    EXPECT_NEAR(camera().zoom(), zoom, 1e-4f);
}

TEST_P(LocationsPanned, ShowTheirWallsAndFloorWholeWithOnlyAStripOfNightBeyond) {
    const IIsoWorld& world = *views().view()->world();
    Pan(600, 100);
    Photograph(Concat(GetParam().scene, "-back-", camera().pixelWidth(), "x", camera().pixelHeight()));
    // The flat view of a screen wider than 21:9 meets the slanted borders a little further out: it still shows only
    // the room's own walls there, and none of the night beyond them.
    const float strip = camera().aspect() > 21.0f / 9 + 0.01f ? 0.6f : 0.5f;
    const float above = HeldView().max().y - world.IsoToScreen(GetParam().highest).y;
    EXPECT_GT(above, 0);
    EXPECT_LT(above, strip);

    Pan(100, 600);
    Photograph(Concat(GetParam().scene, "-front-", camera().pixelWidth(), "x", camera().pixelHeight()));
    const float below = world.IsoToScreen({0, 0, 0}).y - HeldView().min().y;
    EXPECT_GT(below, 0);
    EXPECT_LT(below, strip);
    // Panned to the side, it shows the side corner and nothing beyond it.
    Pan({900, 400}, {100, 400});

    // The border leaves room for a pinch to spread the view past the largest size, as far as a pinch may, at the edge.
    const LogCapture log;
    auto& input = Get<IInputController>();
    for (int frame = 0; frame < 30; ++frame) {
        input.onPinch.Raise(0.9f);
        Step();
        ExpectViewInsideBorders();
    }
    EXPECT_NEAR(camera().orthographicSize(), 1.11f * camera().freeMaxSize(), 1e-3f);

    // At the largest size too, a camera let go in the band beside the room drifts back to where view and band fit.
    StepSeconds(1);
    ASSERT_NEAR(camera().orthographicSize(), camera().freeMaxSize(), 1e-4f);
    Pan({100, 400}, {900, 400});
    EXPECT_NEAR(camera().position().x, RestAtTheLeftBorder(), 0.05f);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_P(LocationsPanned, ShowNothingBesideTheRoomAndNearlyAllOfItsWidthAtTheStart) {
    // A screen narrower than 16:9 sees as wide as a 16:9 one, and more of the night above and below, rather than a
    // view cut at the sides.
    StepSeconds(1);
    const Rect view = CameraExtension::GetWorldBounds(camera());
    ExpectNothingBesideTheRoom(view);
    EXPECT_GT(view.size().x, 0.85f * (RightCorner() - LeftCorner()));
}

// A window resized while the room shows refits the view to the new shape at the zoom that play left, as a start at that
// shape would have it: nothing beside the room, nearly all of its width, whether it grew wider or narrower.
TEST_P(LocationsPanned, ShowNothingBesideTheRoomAndNearlyAllOfItsWidthAfterTheWindowIsResized) {
    StepSeconds(1);
    const float zoom = camera().zoom();
    for (const Vec2 screen : {Vec2(2520, 1080), Vec2(1024, 768), Vec2(1920, 1080), GetParam().screen}) {
        SCOPED_TRACE(Concat(screen.x, "x", screen.y));
        engine().host().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        StepSeconds(1);
        EXPECT_NEAR(camera().zoom(), zoom, 1e-4f);
        const Rect view = CameraExtension::GetWorldBounds(camera());
        ExpectNothingBesideTheRoom(view);
        EXPECT_GT(view.size().x, 0.85f * (RightCorner() - LeftCorner()));
        ExpectViewInsideBorders();
    }
}

// Whatever the screen's shape, the player can pan each thing of the room that the story restyles, and a figure at each
// place where somebody stands, wholly into the view that a camera let go comes to rest at: a wider screen, which
// sees as wide a view as a 16:9 one, reaches as far to either side.
TEST_P(LocationsPanned, BringEveryThingAndEveryStandingPlaceWhollyIntoViewAtRest) {
    // About the tallest and widest figure of the cast, in world units, standing on its place.
    constexpr Vec2 kFigure{1.2f, 2.4f};
    StepSeconds(1);
    std::vector<std::pair<std::string, Rect>> wanted;
    for (const Ref<ICustomizableObject>& thing : views().view()->GetViews<ICustomizableObject>()) {
        if (const std::optional<Rect> drawn = DrawnByRenderers(*thing->gameObject(), true)) {
            wanted.emplace_back(thing->name(), *drawn);
        }
    }
    for (const Ref<IMovePoint>& place : views().view()->GetViews<IMovePoint>()) {
        const Vec2 feet(place->position());
        wanted.emplace_back(place->name(),
                            Rect::FromMinMax(feet - Vec2(kFigure.x / 2, 0), feet + Vec2(kFigure.x / 2, kFigure.y)));
    }
    ASSERT_FALSE(wanted.empty());
    auto& input = Get<IInputController>();
    for (const auto& [name, bounds] : wanted) {
        SCOPED_TRACE(name);
        // Drags the middle of the thing to the middle of the screen, as far as the borders let the camera go.
        const Vec3 middle(camera().pixelWidth() / 2.0f, camera().pixelHeight() / 2.0f, 0);
        for (int drag = 0; drag < 20; ++drag) {
            const Vec3 at = camera().WorldToScreenPoint(Vec3(bounds.center(), 0));
            input.onPointerDrag.Raise({at.x, at.y, 0}, middle);
            Step();
        }
        // The finger rests before it lifts, so that the camera does not fling on.
        for (int rest = 0; rest < 90; ++rest) {
            input.onPointerDrag.Raise(middle, middle);
            Step();
        }
        StepSeconds(3);
        const Rect view = CameraExtension::GetWorldBounds(camera());
        constexpr float kTolerance = 0.01f;
        EXPECT_TRUE(view.min().x <= bounds.min().x + kTolerance && bounds.max().x <= view.max().x + kTolerance &&
                    view.min().y <= bounds.min().y + kTolerance && bounds.max().y <= view.max().y + kTolerance)
            << "from " << bounds.min().x << ", " << bounds.min().y << " to " << bounds.max().x << ", " << bounds.max().y
            << " in a view from " << view.min().x << ", " << view.min().y << " to " << view.max().x << ", "
            << view.max().y;
    }
}

INSTANTIATE_TEST_SUITE_P(Game, LocationsPanned, testing::ValuesIn([] {
                             std::vector<PannedLocation> cases;
                             for (const PannedLocation& location : kPannedLocations) {
                                 for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2520, 1080), Vec2(2560, 1080),
                                                           Vec2(3840, 1080), Vec2(1024, 768)}) {
                                     cases.push_back({location.scene, location.floor, location.highest, screen});
                                 }
                             }
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<PannedLocation>& info) {
                             return Concat(std::string_view(info.param.scene).substr(5), "_",
                                           static_cast<int>(info.param.screen.x), "x",
                                           static_cast<int>(info.param.screen.y));
                         });

// On a screen held upright the room fills the screen as on a 4:3 one: it sees the height of a 4:3 view, and the player
// pans to see the rest of the width, rather than the whole width between bands of night above and below the room.
class LocationsUpright : public LocationsPanned {};

TEST_P(LocationsUpright, FillTheScreenWithTheRoomAndPanAcrossIt) {
    StepSeconds(1);
    const std::optional<Rect> drawn = DrawnByRenderers(*scene().Find("SceneView"));
    ASSERT_TRUE(drawn);
    const auto expectWithin = [&](const Rect& view, float above) {
        EXPECT_GE(view.min().x, drawn->min().x - 0.01f);
        EXPECT_LE(view.max().x, drawn->max().x + 0.01f);
        EXPECT_GE(view.min().y, drawn->min().y - 0.01f);
        EXPECT_LE(view.max().y, drawn->max().y + above);
    };
    const Rect start = CameraExtension::GetWorldBounds(camera());
    Photograph(Concat(GetParam().scene, "-start-", camera().pixelWidth(), "x", camera().pixelHeight()));
    expectWithin(start, 0.01f);
    EXPECT_NEAR(start.size().y, 2 * camera().defaultSize(), 1e-3f);

    // As tall as a 4:3 view of the same room, with the width of the screen's shape.
    const float ofFourByThree = 2 * camera().orthographicSize() / LocationCameraHelper::NarrowScale(4.0f / 3) *
                                LocationCameraHelper::NarrowScale(camera().aspect());
    EXPECT_NEAR(start.size().y, ofFourByThree, 1e-3f);

    // Panned to either side and to the back, it shows the side corner, and no more night above the walls than a 4:3
    // screen does.
    const float spill = camera().orthographicSize() - HeldView().size().y / 2;
    const Vec2 screen = GetParam().screen;
    const Vec2 left(0.1f * screen.x, screen.y / 2), right(0.9f * screen.x, screen.y / 2);
    const Vec2 top(screen.x / 2, 0.2f * screen.y), bottom(screen.x / 2, 0.8f * screen.y);
    for (const auto& [from, to] : {std::pair(right, left), std::pair(left, right), std::pair(bottom, top)}) {
        Pan(from, to);
        expectWithin(CameraExtension::GetWorldBounds(camera()), spill + 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, LocationsUpright, testing::ValuesIn([] {
                             std::vector<PannedLocation> cases;
                             for (const PannedLocation& location : kPannedLocations) {
                                 for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(768, 1024)}) {
                                     cases.push_back({location.scene, location.floor, location.highest, screen});
                                 }
                             }
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<PannedLocation>& info) {
                             return Concat(std::string_view(info.param.scene).substr(5), "_",
                                           static_cast<int>(info.param.screen.x), "x",
                                           static_cast<int>(info.param.screen.y));
                         });

// How far the player can zoom the study, whose usual view is its largest: a pinch comes 1.8 times closer on a 16:9
// screen. A wider one starts closer by its width, with the same closest view, so that at 21:9 the closest is
// 1.8 × 16/21 times closer, and at 43:18, the widest picture that a conversation holds, 1.8 × 32/43. Past 43:18, where
// the room still fills the screen, the closest view comes closer with the usual one, and stays as much closer as at
// 43:18.
struct StudyZoomRange {
    Vec2 screen;
    float closest;
};

class StudyZoom : public LocationKit, public testing::WithParamInterface<StudyZoomRange> {
protected:
    StudyZoom() : LocationKit(Screen(GetParam().screen), "0000_CalverinApartment") {}
};

TEST_P(StudyZoom, ThePlayerCanZoomInAndBackOutOnEveryShapeOfScreen) {
    auto& input = Get<IInputController>();
    StepSeconds(1);
    EXPECT_NEAR(camera().zoom(), 1, 1e-4f);
    // Spread as far as a pinch may, the view springs back to the closest; pinched together, to the usual one.
    for (const auto& [spread, zoom] : {std::pair(10.0f, GetParam().closest), std::pair(0.1f, 1.0f)}) {
        SCOPED_TRACE(spread);
        input.onPinch.Raise(spread);
        StepSeconds(1);
        EXPECT_NEAR(camera().zoom(), zoom, 1e-3f);
        ExpectViewInsideBorders();
    }
}

INSTANTIATE_TEST_SUITE_P(Game, StudyZoom,
                         testing::Values(StudyZoomRange{{1920, 1080}, 1.8f}, StudyZoomRange{{2520, 1080}, 1.3714f},
                                         StudyZoomRange{{3440, 1440}, 1.3395f}, StudyZoomRange{{2880, 1080}, 1.3395f},
                                         StudyZoomRange{{3840, 1080}, 1.3395f}, StudyZoomRange{{5120, 1080}, 1.3395f}),
                         [](const testing::TestParamInfo<StudyZoomRange>& info) {
                             return Concat(static_cast<int>(info.param.screen.x), "x",
                                           static_cast<int>(info.param.screen.y));
                         });

}  // namespace
}  // namespace calverin::content
