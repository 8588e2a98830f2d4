/*
 * Checks which bundles a chapter needs, where they stay after a load and in which bundle a sprite
 * is looked up. Some tests load through a local server, so that the list, the cache and the held
 * bundles are seen together; others write a bundle, hold it and add it by hand, which leaves the
 * server out. What they observe is shared state: the bundles that Assets() holds, the cache, and
 * the manifest and added bundles of resources(). SetBundles comes first, as it gives the manifest
 * and the common bundle that the rest builds on.
 */
#include <gmock/gmock.h>

#include "game_harness/log_capture.h"
#include "game_harness/resource_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "match3/model/level/goal.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/render/sprite.h"
#include "resources/bundles/load_chapter_resources_task.h"
#include "resources/loader_factories.h"
#include "resources/path_resolver.h"
#include "resources/resource_task.h"

namespace calverin {
namespace {

// The expectations rest on the fixture starting with variant X3 and the new prologue: a test that
// changes either gets other bundle names.
class ChapterBundles : public ResourceFixture {
protected:
    ChapterBundles() {
        // The gaps matter: harbour has an @x3 and mouse has none, the old prologue s01c00 has no
        // variant, and s01c00_new also has an @x2 that must be passed over at X3.
        const std::vector<std::string> names = {"harbour",       "harbour@x3",    "mouse",      "s01c00", "s01c00_new",
                                                "s01c00_new@x2", "s01c00_new@x3", "s01c01_new", "s01c02"};
        const Path folder = served / "Bundles/62/Android";
        std::filesystem::create_directories(folder);
        for (const std::string& name : names) {
            WriteBundle(folder / name, {.name = name, .scenes = {}, .aliases = {}}, {});
        }
        // Must follow the writing, since the pack publishes only what the folder holds at this
        // moment.
        TrustBundlesOf(served.path());
        resources().SetBundles(Make<AssetBundleManifest>(names), As<AssetBundle>(Assets().FindHeld("assets")), nullptr);
        options.assetsBaseUrl = server.url();
        ApplyOptions();
    }

    // With inMemory the bundles end up held by Assets(); without it they are only brought into the
    // cache.
    Outcome Load(ChapterResources chapter, bool inMemory) {
        return Await(resources().CreateLoadChapterResource(std::move(chapter), ProgressOptions::None, inMemory));
    }
    // The 62 is the one in the served folder's path, and what GetBundleHash gives below; the cache
    // is asked for a name together with it.
    static bool IsCached(std::string_view name) { return CachedBundles().Find(name, 62).has_value(); }

    // Declared before the server, whose initializer reads its path, and so also destroyed after
    // it.
    TempFolder served;
    HttpServer server{served.path()};
};

TEST_F(ChapterBundles, AreChosenByPrologueAndVariant) {
    EXPECT_THAT(resources().GetBundlesForLoadBySeasonAndChapter({1, 0}),
                testing::ElementsAre("s01c00_new", "s01c00_new@x3"));
    prologue->setIsNewPrologue(false);
    EXPECT_THAT(resources().GetBundlesForLoadBySeasonAndChapter({1, 0}), testing::ElementsAre("s01c00"));
}

// The start foresees a chapter by the same list as its load fetches: the chapter's own bundles, then its characters'
// and its locations' that were built, each followed by its variant's, in their order and not de-duplicated. Only the
// load writes an error for a location without a bundle, once. The look-ahead before the player is loaded names the
// prologue itself.
TEST_F(ChapterBundles, TheLoadListIsTheChaptersThenItsCharactersAndLocations) {
    // "Harbour" and "harbour" both lead to the bundle harbour, so its pair is expected twice.
    // Nowhere and Ghost have no bundle: the location is reported in unbuilt, the character is left
    // out without a word.
    const ChapterResources chapter{{1, 0}, {"Harbour", "Nowhere", "harbour"}, {"Mouse", "Ghost"}};
    const std::vector<std::string> expected = {"s01c00_new", "s01c00_new@x3", "mouse",     "harbour",
                                               "harbour@x3", "harbour",       "harbour@x3"};
    std::vector<std::string> unbuilt;
    EXPECT_EQ(GetChapterLoadList(resources(), chapter, &unbuilt), expected);
    EXPECT_THAT(unbuilt, testing::ElementsAre("Nowhere"));
    // Out of a manifest's names, for the prologue named, before the player or the manifest is set.
    EXPECT_EQ(GetChapterLoadList(resources(), resources().GetAllBundles(), true, chapter), expected);
    EXPECT_EQ(GetChapterLoadList(resources(), resources().GetAllBundles(), false, chapter).front(), "s01c00");

    // Capturing starts before the load, or its error would be missed. The list is built once more
    // under the capture, so the count of one below also shows that building it writes nothing.
    const LogCapture log;
    ASSERT_TRUE(Load(chapter, true).succeeded());
    EXPECT_EQ(GetChapterLoadList(resources(), chapter), expected);
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(
                                "[LoadChapterResourcesTask#GetLoadList] Bundle for location Nowhere not found.")));
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& line) { return line.find("Bundle for location") != line.npos; }),
              1);
    for (const std::string& name : expected) {
        EXPECT_TRUE(Assets().FindHeld(name)) << name;
    }
}

TEST_F(ChapterBundles, AChapterInMemoryKeepsOnlyItselfAndTheNextInTheCache) {
    // These two loads only fill the cache, which gives the load in memory below one chapter to
    // keep and one to drop.
    ASSERT_TRUE(Load({{1, 1}, {}, {}}, false).succeeded());
    ASSERT_TRUE(Load({{1, 2}, {}, {}}, false).succeeded());
    EXPECT_TRUE(IsCached("s01c02"));
    EXPECT_FALSE(Assets().FindHeld("s01c02"));

    // Chapter {1, 0} is now in memory, so {1, 1} is the next and stays cached while {1, 2} goes.
    // Extra has no bundle, which does not fail the load.
    ASSERT_TRUE(Load({{1, 0}, {"Harbour"}, {"Mouse", "Extra"}}, true).succeeded());
    for (const char* name : {"s01c00_new", "s01c00_new@x3", "harbour", "harbour@x3", "mouse"}) {
        EXPECT_TRUE(Assets().FindHeld(name)) << name;
    }
    EXPECT_TRUE(IsCached("s01c01_new"));
    EXPECT_FALSE(IsCached("s01c02"));

    // Moving on to the next chapter releases the bundles of the last one, but not the common
    // bundle given to SetBundles.
    ASSERT_TRUE(Load({{1, 1}, {}, {}}, true).succeeded());
    EXPECT_FALSE(Assets().FindHeld("harbour"));
    EXPECT_TRUE(Assets().FindHeld("assets"));
}

TEST_F(ChapterBundles, SpritesComeFromTheBundleThatTheirDescriptorNames) {
    // Makes a bundle whose index maps the sprite's resolved path to a picture, and holds it. The
    // path comes from the same resolver as the lookup's, so the two cannot drift apart.
    const auto bundleWith = [&](const std::string& name, const Asset& sprite) {
        const BundleIndex index{name, {}, {{Shared<IPathResolver>().GetPath(sprite), "Kit/Coin.png"}}};
        WriteBundle(served / name, index, {});
        const auto bundle = Make<AssetBundle>(served / name);
        Assets().Hold(bundle);
        return bundle;
    };
    const Asset emotion = Asset::Emotion("glad", "Badger", {1, 2});
    const Asset cover = Asset::ChapterCover({1, 2});
    const Ref<IGoal> goal = Make<ElementGoal>(GoalType::Collect, ElementType::Crate, 3);
    // The manifest is empty, so whatever is found below comes from the common bundle or from one
    // added by hand.
    resources().SetBundles(Make<AssetBundleManifest>(std::vector<std::string>()),
                           bundleWith("icons", Asset::GoalIcon(*goal)), nullptr);
    EXPECT_FALSE(resources().GetEmotion(emotion, {1, 2}));
    // The emotion is looked up in its character's bundle, by the lower-case name and here in its
    // x3 variant, though the chapter {1, 2} is passed too.
    resources().AddBundle(bundleWith("badger@x3", emotion));
    resources().AddBundle(bundleWith("s01c02", cover));

    EXPECT_TRUE(resources().GetEmotion(emotion, {1, 2}));
    EXPECT_TRUE(Await(resources().CreateLoadResource<Sprite>(cover)).succeeded());
    // A null goal in the list is skipped rather than failing the load.
    EXPECT_TRUE(Await(resources().iconLoaderFactory().CreateGoalIconsLoader({goal, nullptr})).succeeded());
    EXPECT_TRUE(goal->iconRes()->data());
    // The goal has its icon by now, so there is nothing to load and no task is made.
    EXPECT_FALSE(resources().iconLoaderFactory().CreateGoalIconsLoader({goal}));
}

TEST_F(ChapterBundles, AnUnloadDropsTheAddedBundlesAndKeepsTheCommonOnes) {
    const auto bundleWith = [&](const std::string& name, const Asset& sprite) {
        const BundleIndex index{name, {}, {{Shared<IPathResolver>().GetPath(sprite), "Kit/Coin.png"}}};
        WriteBundle(served / name, index, {});
        const auto bundle = Make<AssetBundle>(served / name);
        Assets().Hold(bundle);
        return bundle;
    };
    const Asset coins = Asset::CoinPackIcon(2);
    const Asset cover = Asset::ChapterCover({1, 2});
    const auto sprite = [&](const Asset& asset) {
        return resources().GetSprite(Shared<IPathResolver>().GetPath(asset), asset, asset.seasonChapter());
    };
    resources().SetBundles(Make<AssetBundleManifest>(std::vector<std::string>{"s01c02"}), bundleWith("icons", coins),
                           nullptr);
    // Being listed in the manifest is not enough: the sprite is found only once its bundle is
    // added.
    EXPECT_FALSE(sprite(cover));
    const auto chapter = bundleWith("s01c02", cover);
    resources().AddBundle(chapter);
    // Added twice on purpose: a single unload must still drop it.
    resources().AddBundle(chapter);
    EXPECT_TRUE(sprite(cover));
    EXPECT_EQ(resources().GetBundleHash("any"), 62);

    resources().UnloadBundles();
    EXPECT_FALSE(sprite(cover));
    EXPECT_TRUE(sprite(coins));
    resources().SetResourceVariant(ResourceVariant::X1);
    EXPECT_EQ(resources().GetCommonVariantBundleName(), "assets@x1");
}

TEST_F(ChapterBundles, ABundleThatHoldsScenesIsNeverSearchedForAssets) {
    const Asset cover = Asset::ChapterCover({1, 2});
    const auto add = [&](const BundleIndex& index) {
        // Both bundles get the scene as an entry, but only the first lists it in its index, and
        // that list is what makes it a bundle of scenes.
        WriteBundle(served / index.name, index, {{"Assets/Scenes/Study.scene", "{}"}});
        const auto bundle = Make<AssetBundle>(served / index.name);
        Assets().Hold(bundle);
        resources().AddBundle(bundle);
    };
    // Added first and named for the cover's own chapter, so a search that did not pass over it
    // could come to it before the bundle that has the cover.
    add({"s01c02@x1", {"Assets/Scenes/Study.scene"}, {}});
    add({"s01c02", {}, {{Shared<IPathResolver>().GetPath(cover), "Kit/Coin.png"}}});

    EXPECT_TRUE(Await(resources().CreateLoadResource<Sprite>(cover)).succeeded());
    resources().UnloadBundles();
    // Though never searched, it is still released with the other added bundles.
    EXPECT_FALSE(Assets().FindHeld("s01c02@x1"));
}

TEST_F(ChapterBundles, AFailedRequestIsANetworkErrorEvenInAPreload) {
    // The fault is set on the folder, so it meets whichever bundle the load asks for first.
    server.SetFault("Bundles/", HttpServer::Fault::ServerError);
    for (const bool inMemory : {false, true}) {
        EXPECT_EQ(Load({{1, 2}, {}, {}}, inMemory).code(), ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR);
    }
    // Neither failure, in memory or not, may leave an analytics event.
    EXPECT_THAT(analytics.events, testing::IsEmpty());
}

}  // namespace
}  // namespace calverin
