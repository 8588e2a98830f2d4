#include "platform/assets/bundle_request.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/console.h"
#include "base/format.h"
#include "base/text.h"
#include "harness/engine_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_digests.h"
#include "platform/device/device.h"
#include "platform/net/url.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BundleRequestTest : public EngineFixture {
protected:
    /// Puts the bundle into the pack, which publishes its digest.
    void Publish(const std::string& name, const std::string& text, int version = 62) {
        Serve(name, text, version);
        WriteBundleDigests(_pack.path());
    }
    /// Changes only what the server gives, as a server that someone else controls may.
    void Serve(const std::string& name, const std::string& text, int version = 62) {
        WriteBundle(FolderOf(version) / name, {name}, {{name + ".png", text}});
    }

    /// The engine trusts what the pack publishes at the time.
    Ref<BundleRequest> Fetch(const std::string& url, int version = 62) {
        PublishedBundleDigests().Read(_pack.path());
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

    Path FolderOf(int version = 62) const { return _pack / fmt::format("Bundles/{}/Android", version); }
    std::string folderUrl() const { return ToAbsoluteUrl((FolderOf() / "").string()); }
    std::string servedUrl(int version = 62) const {
        return fmt::format("{}Bundles/{}/Android/", _server.url(), version);
    }
    static Path cacheFolder() { return CurrentDevice().persistentDataPath() / "Cache"; }

    TempFolder _pack;
    HttpServer _server{_pack.path()};
};

TEST_F(BundleRequestTest, AServedBundleIsDownloadedOnceForEachVersion) {
    Publish("assets@x2", "first");
    EXPECT_EQ(LoadText(servedUrl(), "assets@x2"), "first");

    Serve("assets@x2", "second");
    EXPECT_EQ(LoadText(servedUrl(), "assets@x2"), "first");
    EXPECT_THAT(_server.requests(), ElementsAre("Bundles/62/Android/assets@x2"));
    Publish("assets@x2", "second", 63);
    EXPECT_EQ(LoadText(servedUrl(63), "assets@x2", 63), "second");

    CachedBundles().ClearOtherCachedVersions("assets@x2", 63);
    EXPECT_THAT(FilesBelow(cacheFolder()), ElementsAre("Bundles/assets@x2/63"));
    CachedBundles().ClearAllCachedVersions("assets@x2");
    EXPECT_THAT(FilesBelow(cacheFolder()), IsEmpty());
    EXPECT_THROW(CachedBundles().ClearAllCachedVersions(".."), ArgumentException);
}

TEST_F(BundleRequestTest, ABundleInAFolderIsReadInPlace) {
    // A file address's scheme may be written in any case.
    for (const std::string& folder : {folderUrl(), "FILE" + folderUrl().substr(4)}) {
        Publish("assets", "first");
        EXPECT_EQ(LoadText(folder, "assets"), "first") << folder;
        Publish("assets", "rebuilt");
        EXPECT_EQ(LoadText(folder, "assets"), "rebuilt") << folder;
        EXPECT_THAT(FilesBelow(cacheFolder()), IsEmpty()) << folder;
        EXPECT_NE(Fetch(folder + "absent")->error(), "") << folder;
    }
}

TEST_F(BundleRequestTest, ABundleOfThisMachineIsMissingOrDamagedWhereOneThatIsNotServedIsNeither) {
    using Kind = LocalFault::Kind;
    WriteFile(FolderOf() / "junk", "This is no zip file.");
    const struct {
        std::string url;
        Kind kind;
        Path path;
    } cases[] = {
        {folderUrl() + "absent", Kind::Missing, FolderOf() / "absent"},
        {folderUrl() + "junk", Kind::Damaged, FolderOf() / "junk"},
        {servedUrl() + "absent", Kind::None, {}},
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
    EXPECT_EQ(request->localFault(), (LocalFault{LocalFault::Kind::ResourceLimit, FolderOf() / "assets"}));
    EXPECT_EQ(Fetch(folderUrl() + "assets")->GetContent()->LoadAsset<TextAsset>("assets.png")->text(), "sound");
}

TEST_F(BundleRequestTest, LoadingAHeldBundleAgainGivesTheSameOne) {
    WriteBundle(FolderOf() / "Android", {"Android"},
                {{"AssetBundleManifest", ManifestToJson({"assets", "assets@x1"})}});
    WriteBundleDigests(_pack.path());
    const auto request = Fetch(servedUrl() + "Android");
    EXPECT_FALSE(Assets().FindHeld("Android")) << "without taking the content, it is only cached";

    const Ref<AssetBundle> bundle = request->GetContent();
    EXPECT_EQ(Fetch(servedUrl() + "Android")->GetContent(), bundle);
    EXPECT_THAT(bundle->LoadAsset<AssetBundleManifest>(kManifestEntry)->bundleNames(),
                ElementsAre("assets", "assets@x1"));
}

// A request that fails has an error; a download that arrives whole and holds no bundle has none, but no content
// either. Neither leaves a file. The pack publishes the digests of these files, as a pack that was itself damaged
// would, so that the download is read as a bundle.
TEST_F(BundleRequestTest, ABadDownloadFailsAndLeavesNoFile) {
    const Path folder = FolderOf();
    Publish("cut", "text");
    _server.SetFault("Bundles/62/Android/cut", HttpServer::Fault::Cut);
    WriteFile(folder / "junk", "This is no zip file.");
    Publish("flipped", "intact");
    WriteFile(folder / "flipped", ReplaceAll(ReadFile(folder / "flipped"), "intact", "broken"));
    Publish("halved", "intact");
    const std::string halved = ReadFile(folder / "halved");
    WriteFile(folder / "halved", halved.substr(0, halved.size() / 2));
    WriteBundle(folder / "escape", {"escape"}, {{"../x", "text"}});
    WriteBundle(folder / "renamed", {"other"}, {});
    WriteBundleDigests(_pack.path());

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
        const auto request = Fetch(servedUrl() + name);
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

// A well-formed bundle of the right name whose bytes are not those that the pack publishes, with an entry of its own,
// is refused whether it comes from the server or lies in the cache at a later start, and so is one that the pack
// publishes nothing of.
TEST_F(BundleRequestTest, OnlyTheBundleThatThePackPublishesIsUsedAndCached) {
    const auto refusal = [](BundleRequest& request) -> std::string {
        EXPECT_EQ(request.error(), "");
        try {
            request.GetContent();
        } catch (const FormatException& failure) {
            return failure.message();
        }
        return "content";
    };
    const auto forge = [](const Path& file) {
        WriteBundle(file, {"assets"}, {{"assets.png", "forged"}, {"evil.txt", "planted"}});
    };
    Publish("assets", "intact");
    forge(FolderOf() / "assets");
    Serve("unpublished", "text");

    EXPECT_THAT(refusal(*Fetch(servedUrl() + "assets")), HasSubstr("is not the one that the pack publishes"));
    EXPECT_THAT(refusal(*Fetch(servedUrl() + "unpublished")), HasSubstr("publishes no digest"));
    EXPECT_THAT(FilesBelow(CurrentDevice().persistentDataPath()), IsEmpty());

    Serve("assets", "intact");
    EXPECT_EQ(LoadText(servedUrl(), "assets"), "intact");
    forge(*CachedBundles().Find("assets", 62));
    EXPECT_EQ(LoadText(servedUrl(), "assets"), "intact");
    EXPECT_EQ(_server.requests().size(), 4U) << "the forged copy in the cache is fetched again";
    EXPECT_THAT(FilesBelow(cacheFolder()), ElementsAre("Bundles/assets/62"));
}

// Another program may put a forged bundle in the cache at any time, also between the check and the reading.
TEST_F(BundleRequestTest, WhatIsReadOfACachedBundleIsWhatWasChecked) {
    Publish("assets", "intact");
    LoadText(servedUrl(), "assets");
    const Path cached = *CachedBundles().Find("assets", 62);
    int swapCount = 0;
    const auto swap = [&](const Path& checked) {
        if (checked == cached) {
            WriteBundle(cached, {"assets"}, {{"assets.png", "forged"}});
            ++swapCount;
        }
    };

    RestartEngine();
    PublishedBundleDigests().setOnBundleChecked(swap);
    EXPECT_EQ(Fetch(servedUrl() + "assets")->GetContent()->LoadAsset<TextAsset>("assets.png")->text(), "intact");
    EXPECT_EQ(swapCount, 1);
    EXPECT_THAT(_server.requests(), ElementsAre("Bundles/62/Android/assets"));
}

// A pack may hold the bundles of several platforms, each under the same names.
TEST_F(BundleRequestTest, ABundleIsCheckedAgainstItsOwnPlatformsDigest) {
    Publish("assets", "for Android");
    WriteBundle(_pack / "Bundles/62/iOS/assets", {"assets"}, {{"assets.png", "for iOS"}});
    WriteBundleDigests(_pack.path());
    EXPECT_EQ(LoadText(servedUrl(), "assets"), "for Android");
}

TEST_F(BundleRequestTest, ADamagedCacheFileIsReplaced) {
    Publish("assets", "intact");
    LoadText(servedUrl(), "assets");
    const Path cached = *CachedBundles().Find("assets", 62);
    WriteFile(cached, ReplaceAll(ReadFile(cached), "intact", "broken"));

    EXPECT_EQ(LoadText(servedUrl(), "assets"), "intact");
}

// A file in the cache larger than any bundle, such as one that another program keeps writing to, is no bundle of the
// pack's, and is fetched again without being read through first.
TEST_F(BundleRequestTest, ACacheFileLargerThanAnyBundleIsFetchedAgainUnread) {
    Publish("assets", "intact");
    LoadText(servedUrl(), "assets");
    const Path cached = *CachedBundles().Find("assets", 62);
    std::filesystem::resize_file(cached, kMaxBundleBytes + 1);

    std::vector<std::string> warnings;
    const Event<LogLevel, std::string_view>::Handler listen = [&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    };
    Console::lineWritten().Add(listen);
    EXPECT_EQ(LoadText(servedUrl(), "assets"), "intact");
    Console::lineWritten().Remove(listen);
    EXPECT_THAT(warnings,
                testing::Contains(HasSubstr(fmt::format("is larger than any bundle: {} bytes", kMaxBundleBytes + 1))));
    EXPECT_EQ(_server.requests().size(), 2U);
}

// A download that fills the disk is the disk's fault, named by the folder that it was stored in, and leaves nothing
// behind; a bundle that fits is cached as ever.
TEST_F(BundleRequestTest, ADownloadThatFillsTheDiskLeavesNothingAndNamesTheFolder) {
    WriteBundle(FolderOf() / "large", {"large"}, {{"large.png", std::string(400 << 10, 'x')}});
    Publish("small", "text");
    const Path data = CurrentDevice().persistentDataPath();
    const Path seen = data / "seen";
    create_directories(cacheFolder());
    permissions(_pack.path(), std::filesystem::perms::all);
    // Where the system allows no small file system of a process's own, `RunOnSmallDisk` throws and the test fails.
    EXPECT_TRUE(RunOnSmallDisk(data, cacheFolder(), [&] {
        const auto large = Fetch(servedUrl() + "large");
        const std::string afterLarge = Join(FilesBelow(cacheFolder()), ",");
        const auto small = Fetch(servedUrl() + "small");
        WriteFile(seen, Concat(KindAndPlace(large->localFault()), "|", afterLarge, "|", small->error(), "|",
                               Join(FilesBelow(cacheFolder()), ",")));
    }));
    EXPECT_EQ(ReadFile(seen),
              Concat(KindAndPlace({LocalFault::Kind::NoRoom, cacheFolder() / "Incoming"}), "||", "|Bundles/small/62"));
}

TEST_F(BundleRequestTest, ABundleThatLayUnusedExpiresWhenAnotherIsCached) {
    for (const char* name : {"old", "used", "new"}) {
        Publish(name, "text");
    }
    for (const std::string name : {"old", "used"}) {
        Fetch(servedUrl() + name);
        last_write_time(*CachedBundles().Find(name, 62), std::chrono::file_clock::now() - std::chrono::days(31));
    }
    CachedBundles().setExpirationDelay(std::chrono::days(30));

    Fetch(servedUrl() + "used");
    Fetch(servedUrl() + "new");

    EXPECT_THAT(FilesBelow(cacheFolder()), ElementsAre("Bundles/new/62", "Bundles/used/62"));
}

// What stands in the place of the cache's file or of its folder, and keeps the download out, is named.
TEST_F(BundleRequestTest, WhatStandsWhereTheCacheFileBelongsIsNamed) {
    using Kind = LocalFault::Kind;
    Publish("assets", "served");
    const Path folder = cacheFolder() / "Bundles/assets";
    const struct {
        Path made;
        bool isFolder;
        LocalFault fault;
    } cases[] = {
        {folder / "62", true, {Kind::NotAFile, folder / "62"}},
        {folder, false, {Kind::NotAFolder, folder}},
        {cacheFolder() / "Bundles", false, {Kind::NotAFolder, cacheFolder() / "Bundles"}},
        {cacheFolder(), false, {Kind::NotAFolder, cacheFolder()}},
    };
    for (const auto& [made, isFolder, fault] : cases) {
        std::filesystem::remove_all(cacheFolder());
        if (isFolder) {
            std::filesystem::create_directories(made / "inside");
        } else {
            WriteFile(made, "a file");
        }
        RestartEngine();
        const auto request = Fetch(servedUrl() + "assets");
        EXPECT_NE(request->error(), "") << made;
        EXPECT_EQ(request->localFault().kind, fault.kind) << made;
        EXPECT_EQ(request->localFault().path, fault.path) << made;
    }
}

}  // namespace
}  // namespace platform
