#include "platform/assets/bundle_request.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/engine_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/device/device.h"
#include "platform/net/url.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BundleRequestTest : public EngineFixture {
protected:
    void Publish(const std::string& name, const std::string& text) {
        WriteBundle(_pack / name, {name}, {{name + ".png", text}});
    }

    Ref<BundleRequest> Fetch(const std::string& url, int version = 62) {
        const auto request = Make<BundleRequest>(url, version);
        request->Send();
        EXPECT_FALSE(request->isDone());
        Step(2);
        EXPECT_TRUE(request->isDone());
        return request;
    }

    /// Restarts first, so that only the cache is left of earlier loads.
    std::string LoadText(const std::string& baseUrl, const std::string& name, int version = 62) {
        RestartEngine();
        return Fetch(baseUrl + name, version)->GetContent()->LoadAsset<TextAsset>(name + ".png")->text();
    }

    std::string folderUrl() const { return ToAbsoluteUrl((_pack / "").string()); }
    static Path cacheFolder() { return CurrentDevice().persistentDataPath() / "Cache"; }

    TempFolder _pack;
    HttpServer _server{_pack.path()};
};

TEST_F(BundleRequestTest, AServedBundleIsDownloadedOnceForEachVersion) {
    Publish("assets@x2", "first");
    EXPECT_EQ(LoadText(_server.url(), "assets@x2"), "first");

    Publish("assets@x2", "second");
    EXPECT_EQ(LoadText(_server.url(), "assets@x2"), "first");
    EXPECT_THAT(_server.requests(), ElementsAre("assets@x2"));
    EXPECT_EQ(LoadText(_server.url(), "assets@x2", 63), "second");

    CachedBundles().ClearOtherCachedVersions("assets@x2", 63);
    EXPECT_THAT(FilesBelow(cacheFolder()), ElementsAre("Bundles/assets@x2/63"));
    CachedBundles().ClearAllCachedVersions("assets@x2");
    EXPECT_THAT(FilesBelow(cacheFolder()), IsEmpty());
    EXPECT_THROW(CachedBundles().ClearAllCachedVersions(".."), ArgumentException);
}

TEST_F(BundleRequestTest, ABundleInAFolderIsReadInPlace) {
    Publish("assets", "first");
    EXPECT_EQ(LoadText(folderUrl(), "assets"), "first");
    Publish("assets", "rebuilt");
    EXPECT_EQ(LoadText(folderUrl(), "assets"), "rebuilt");
    EXPECT_THAT(FilesBelow(cacheFolder()), IsEmpty());
    EXPECT_NE(Fetch(folderUrl() + "absent")->error(), "");
}

TEST_F(BundleRequestTest, ABundleOfThisMachineIsMissingOrDamagedWhereOneThatIsNotServedIsNeither) {
    using Kind = LocalFault::Kind;
    WriteFile(_pack / "junk", "This is no zip file.");
    const struct {
        std::string url;
        Kind kind;
        Path path;
    } cases[] = {
        {folderUrl() + "absent", Kind::Missing, _pack / "absent"},
        {folderUrl() + "junk", Kind::Damaged, _pack / "junk"},
        {_server.url() + "absent", Kind::None, {}},
    };
    for (const auto& [url, kind, path] : cases) {
        const auto request = Fetch(url);
        EXPECT_NE(request->error(), "") << url;
        EXPECT_EQ(request->localFault().kind, kind) << url;
        EXPECT_EQ(request->localFault().path, path) << url;
    }
}

// A sound bundle that the system has too few files left to open is no damaged one, and is told as what it is.
TEST_F(BundleRequestTest, ABundleOfThisMachineThatTheSystemCannotOpenIsNotDamaged) {
    Publish("assets", "sound");
    const auto request = Make<BundleRequest>(folderUrl() + "assets", 62);
    {
        const NoFilesLeft limit;
        request->Send();
        Step(2);
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->localFault(), (LocalFault{LocalFault::Kind::ResourceLimit, _pack / "assets"}));
    EXPECT_EQ(Fetch(folderUrl() + "assets")->GetContent()->LoadAsset<TextAsset>("assets.png")->text(), "sound");
}

TEST_F(BundleRequestTest, LoadingAHeldBundleAgainGivesTheSameOne) {
    WriteBundle(_pack / "Android", {"Android"}, {{"AssetBundleManifest", ManifestToJson({"assets", "assets@x1"})}});
    const auto request = Fetch(_server.url() + "Android");
    EXPECT_FALSE(Assets().FindHeld("Android")) << "without taking the content, it is only cached";

    const Ref<AssetBundle> bundle = request->GetContent();
    EXPECT_EQ(Fetch(_server.url() + "Android")->GetContent(), bundle);
    EXPECT_THAT(bundle->LoadAsset<AssetBundleManifest>(kManifestEntry)->bundleNames(),
                ElementsAre("assets", "assets@x1"));
}

// A request that fails has an error; a download that arrives whole and holds no bundle has none, but no content
// either. Neither leaves a file.
TEST_F(BundleRequestTest, ABadDownloadFailsAndLeavesNoFile) {
    Publish("cut", "text");
    _server.SetFault("cut", HttpServer::Fault::Cut);
    WriteFile(_pack / "junk", "This is no zip file.");
    Publish("flipped", "intact");
    WriteFile(_pack / "flipped", ReplaceAll(ReadFile(_pack / "flipped"), "intact", "broken"));
    Publish("halved", "intact");
    const std::string halved = ReadFile(_pack / "halved");
    WriteFile(_pack / "halved", halved.substr(0, halved.size() / 2));
    WriteBundle(_pack / "escape", {"escape"}, {{"../x", "text"}});
    WriteBundle(_pack / "renamed", {"other"}, {});

    const struct {
        const char* name;
        const char* error;
        bool isRequestError;
    } cases[] = {
        {"absent", "404", true},
        {"cut", "partial", true},
        {"..%2Fx", "Not a bundle name", true},
        {"junk", "Not a zip", false},
        {"halved", "Not a zip", false},
        {"flipped", "damaged", false},
        {"escape", "leaves its folder", false},
        {"renamed", "holds the bundle \"other\"", false},
    };
    for (const auto& [name, error, isRequestError] : cases) {
        const auto request = Fetch(_server.url() + name);
        if (isRequestError) {
            EXPECT_THAT(request->error(), HasSubstr(error)) << name;
            EXPECT_FALSE(request->contentFailure()) << name;
            EXPECT_THROW(request->GetContent(), InvalidOperationException) << name;
        } else {
            EXPECT_EQ(request->error(), "") << name;
            try {
                request->GetContent();
                ADD_FAILURE() << name << " gave content";
            } catch (const Exception& failure) {
                EXPECT_THAT(failure.message(), HasSubstr(error)) << name;
            }
        }
        EXPECT_THAT(FilesBelow(CurrentDevice().persistentDataPath()), IsEmpty()) << name;
    }
}

TEST_F(BundleRequestTest, ADamagedCacheFileIsReplaced) {
    Publish("assets", "intact");
    LoadText(_server.url(), "assets");
    const Path cached = *CachedBundles().Find("assets", 62);
    WriteFile(cached, ReplaceAll(ReadFile(cached), "intact", "broken"));

    EXPECT_EQ(LoadText(_server.url(), "assets"), "intact");
}

TEST_F(BundleRequestTest, ABundleThatLayUnusedExpiresWhenAnotherIsCached) {
    for (const char* name : {"old", "used", "new"}) {
        Publish(name, "text");
    }
    for (const std::string name : {"old", "used"}) {
        Fetch(_server.url() + name);
        last_write_time(*CachedBundles().Find(name, 62), std::chrono::file_clock::now() - std::chrono::days(31));
    }
    CachedBundles().setExpirationDelay(std::chrono::days(30));

    Fetch(_server.url() + "used");
    Fetch(_server.url() + "new");

    EXPECT_THAT(FilesBelow(cacheFolder()), ElementsAre("Bundles/new/62", "Bundles/used/62"));
}

}  // namespace
}  // namespace platform
