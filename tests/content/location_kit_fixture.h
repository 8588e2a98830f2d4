// A small room made with the kit, or one of the game's locations, loaded headless with the scene views, characters
// and camera that play on it.
// With CALVERIN_SHOTS naming a folder, the tests leave their pictures there.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "app/composition/behaviours.h"
#include "app/engine/engine_bindings.h"
#include "content/pack/bundle_plan.h"
#include "content/pack/pack_builder.h"
#include "content/sources/source_tree.h"
#include "game_harness/task_fixtures.h"
#include "harness/engine_fixture.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_format.h"
#include "platform/render/render_system.h"
#include "platform/scene/behaviour_registry.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/view_bindings.h"
#include "story/camera/camera_borders.h"
#include "story/camera/camera_controller.h"
#include "story/scene/scene_view_bindings.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character_view/character_view_bindings.h"

namespace calverin::content {

// Brings up a headless engine with one location ready to play, and gives tests short ways to reach
// and drive it. The Lua text describes an 8 by 8 room whose names, sizes and positions the tests
// rely on. SetUp turns it into a pack, or takes the built pack for another location, then holds
// the bundles, wires the bindings into the test container, loads the scene and initialises its
// views. After that Named, views and camera go through the container's scene view controller,
// while Finish and Run step the engine until a task is done.
inline constexpr const char* kRoomSource = R"lua(
local c, d, iso = require "kit.palette", require "kit.draw", require "kit.iso"
local location, m, view = require "kit.location", require "kit.motion", require "kit.view"

local function box(name, size, color) return iso.sprite(name, size, iso.block({0, 0}, size, color)) end
local function flat(color) return d.fill(d.rect(-8, -400, 200, 500), color) end
local BIG, SMALL = {2, 2, 1.2}, {1, 1, 1}

sprite("Body", {80, 260}, d.solid(d.rect(-22, -125, 44, 115, 20), c.orange))
sprite("Nose", {40, 120}, d.solid("M-12 0L0-55L12 0Z", c.white))
local rigs = {}
for key, angle in pairs {lf = 0, f = 45, rb = 180, b = 225, lb = 270} do
    rigs[#rigs + 1] = skeleton("Pawn_" .. key, {
        {"body", sprite = "Body", {"nose", sprite = "Nose", y = 100, rotation = -angle}},
        animations = {["Idle_" .. key] = {body = m.bob {time = 5}}, ["Walk_" .. key] = {body = m.bob {time = 3}}},
    })
end

location.scene("Room", {
    size = {8, 8},
    location.floor {iso.tile("Light", flat(c.tan)), iso.tile("Dark", flat(c.wood))},
    location.walls(iso.wall("Wall", 1, 3, flat(c.dusk))),
    location.thing {"Chest", at = {3, 3}, size = BIG, tappable = true,
        states = {{"Shut", box("Shut", BIG, c.walnut)}, {"Open", box("Open", BIG, c.gold), size = {2, 2, 1.8}}}},
    location.thing {"Rug", at = {5, 6}, size = {1, 1, 0}, states = {{"Flat"}, {"Rolled", shift = {0.5, 0, 0}}}},
    location.thing {"Puddle", at = {1, 5}, size = {1, 1, 0}, tappable = true,
        states = {{"Wet", iso.sprite("Wet", {1, 1, 0}, iso.top({0, 0}, d.fill(d.rect(0, -64, 64, 64), c.blue)))}, {"Dry"}}},
    location.thing {"Clock", at = {4, 7.9, 1}, size = {1, 0.1, 1}, blocks = false, look = box("Seven", {1, 0.1, 1}, c.red),
        with.SpriteSwitcher {sprites = {"Seven", box("Eight", {1, 0.1, 1}, c.teal)}, spriteRenderer = "Body/Look"},
        with.Animator {stateMachine = machine("Clock", {triggers = {Strike = {["."] = {["SpriteSwitcher.spriteIndex"] = {{0, 0}, {0.2, 1}}}}}})},
        with.EngineAnimator {}, with.EngineAnimatedView {animator = "."}},
    location.thing {"Stool", at = {7, 0}, size = SMALL, look = box("Old", SMALL, c.grey),
        variants = {box("Red", SMALL, c.red), box("Teal", SMALL, c.teal), box("Blue", SMALL, c.blue)}},
    -- Taller than the widest view: the camera's border has to make room above it.
    location.thing {"Spire", at = {7, 7.9}, size = {1, 0.1, 12}, blocks = false, look = box("Spire", {1, 0.1, 12}, c.grey)},
    location.point {"Door", at = {0, 7}, facing = "NE"},
    location.marker {"Far", at = {14, 2}},
    view.iso {"Pawn", data = rigs, with.IsoObject {position = {1, 1, 0}, size = {0.5, 0.5, 2}}},
    view.figure {"Clerk", data = rigs, with.IsoObject {position = {7, 2, 0}, size = {0.5, 0.5, 2}}, with.IsoCharacter2DView {}},
    node {"Porter", with.IsoObject {position = {7, 7, 0}, size = {0.5, 0.5, 2}}, with.IsoCharacter3DView {}},
})
)lua";

/// Loads the room from a pack of its own, or a location of the game from the built pack (the target `pack`).
class LocationKit : public EngineFixture {
protected:
    /// `source` makes the room in place of the kit's usual one.
    explicit LocationKit(EngineOptions options = {}, std::string scene = "Room", std::string source = kRoomSource)
        : EngineFixture(OverPackOf(scene, std::move(options))), _scene(std::move(scene)), _source(std::move(source)) {}

    // The order matters: the pack must exist before its bundles are held, and views() needs the
    // bindings, so InitScene comes last. A fatal assertion here makes GoogleTest skip the test's
    // body, so a test can take the scene view as present.
    void SetUp() override {
        Path pack = DefaultPackFolder();
        // The scene's name alone decides: a test with its own source must keep the name Room,
        // since under another name the source goes unused and the built pack is loaded.
        if (_scene == "Room") {
            WriteFile(_folder / "content/locations/Room/room.lua", _source);
            Problems problems;
            const Catalogue catalogue = ReadSources({_folder / "content", {SourcePath("content")}}, problems);
            pack = _folder / "pack";
            BuildPack(catalogue, Products(Cache(_folder / "cache")), pack, problems);
            ASSERT_THAT(problems.Describe(), testing::IsEmpty());
        }
        RegisterGameBehaviours(engine().behaviours());
        // The directory is listed in no set order, so nothing may depend on which bundle is held
        // first.
        for (const auto& file : std::filesystem::directory_iterator(pack / kBundlesFolder)) {
            Assets().Hold(Make<AssetBundle>(file.path()));
        }
        for (const auto wire : {BindEngineManagers, BindEngineControllers, BindAnimations, BindLocationScene,
                                BindCharacterViews, SetupSceneViewController, SetupCameraController}) {
            wire(*_container);
        }
        scene().LoadAsync(_scene);
        // Loading goes on over later steps, so the engine is stepped until an object named
        // SceneView turns up; only then is there a view to initialise.
        ASSERT_TRUE(StepUntil([&] { return IsShown("SceneView"); })) << _scene;
        views().InitScene();
    }

    template <class T>
    T& Get() {
        return _container->Shared<T>();
    }
    IDependencyContrainer& container() { return *_container; }
    // Takes a name such as Pawn or a path such as Stool/Variant2, and finds hidden variants too; T
    // picks the kind of view wanted.
    template <class T>
    Ref<T> Named(std::string_view path) {
        return views().view()->GetViewByPath<T>(path);
    }
    ISceneViewController& views() { return Get<ISceneViewController>(); }
    ILocationCamera& camera() { return *views().view()->locationCamera(); }
    bool IsShown(std::string_view name) { return scene().Find(name) != nullptr; }

    int Finish(const Outcome& outcome) {
        StepUntil([&] { return outcome.isDone(); });
        return outcome.code();
    }
    int Run(const Ref<ITask>& task) { return Finish(Outcome(task)); }

    void Photograph(std::string_view name) {
        // Without the variable this does nothing, so a test may call it freely. The name
        // "switched" gives location-switched.png, and a second picture of the same name goes to
        // the same path.
        if (const char* folder = std::getenv("CALVERIN_SHOTS")) {
            engine().Get<RenderSystem>().SavePicture(Concat(folder, "/location-", name, ".png"));
        }
    }

    /// What the borders hold of the view: all of it, but of a screen narrower than 16:9 the height of a 16:9 view.
    Rect HeldView() {
        // HalfExtents measures from the centre to the edges, hence the doubling: half extents of
        // (8, 4.5) give a rectangle 16 by 9 round the camera.
        const Vec2 half = LocationCameraHelper::HalfExtents(camera(), camera().orthographicSize());
        return Rect::FromCenter(Vec2(camera().position()), half * 2.0f);
    }

    /// Where a camera let go against the left border comes to rest: where its view, wider by the band, just fits.
    float RestAtTheLeftBorder() {
        // The band is added to the orthographic size, not to the width: with size 4, band 0.5 and
        // the border at x = -10, the camera rests at -10 plus half the width of a view of size
        // 4.5.
        const float band = camera().freeSecondaryBordersSize();
        return camera().moveBorders()[0].x +
               LocationCameraHelper::HalfExtents(camera(), camera().orthographicSize() + band).x;
    }

    void ExpectViewInsideBorders() {
        const Rect view = HeldView();
        const std::vector<Vec2>& borders = camera().moveBorders();
        // Corner 0 is the least and corner 2 the greatest. The slack of 0.01 forgives rounding:
        // with a border at 0, a view starting at -0.005 passes and one at -0.02 fails.
        EXPECT_TRUE(glm::all(glm::greaterThan(view.min() + 0.01f, borders[0])));
        EXPECT_TRUE(glm::all(glm::lessThan(view.max() - 0.01f, borders[2])));
    }

    static constexpr int kSucceeded = -1;

    /// A screen of `size` pixels.
    static EngineOptions Screen(Vec2 size) {
        EngineOptions options;
        options.width = static_cast<int>(size.x);
        options.height = static_cast<int>(size.y);
        return options;
    }

private:
    // Runs while the base class is being built, before the members exist, so it is static and
    // takes the name as an argument. The constructor's string is still whole then, because it is
    // moved into _scene only afterwards.
    static EngineOptions OverPackOf(std::string_view scene, EngineOptions options) {
        if (scene != "Room") {
            options.contentFolder = DefaultPackFolder();
        }
        return options;
    }

    std::string _scene;
    std::string _source;
    // Holds the room's content, cache and pack side by side. Members go in reverse order, so the
    // container is destroyed before this folder, and both before the engine's base.
    TempFolder _folder;
    TestContainer _container;
};

}  // namespace calverin::content
