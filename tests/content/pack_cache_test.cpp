#include "content/content_fixture.h"
#include "content/media/process.h"
#include "content/pack/bundle_plan.h"
#include "content/pack/cache.h"

namespace calverin::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PackCache : public ContentFixture {
protected:
    /// Runs the pack tool as a user whose home folder cannot be written and who sets no cache folder, with a
    /// temporary folder of the test's, and returns what it printed.
    std::string BuildWithoutACacheFolder() const {
        return RunProgram({"env", "-u", "CALVERIN_CONTENT_CACHE", "-u", "XDG_CACHE_HOME",
                           "HOME=" + (work / "none").string(), "TMPDIR=" + temporary.string(),
                           (ProgramFolder() / "calverin-pack").string(), "build", "--sources", sources().string(),
                           "--pack", pack().string()});
    }

    TempFolder work;
    const Path temporary = work / "tmp";
    const Path elsewhere = work / "elsewhere";
};

// Another user may have made the folder where a cache of a fixed name would be, or a link there to one of his, with
// something of his own under every key: none of it is read, nothing is written there, and the folder that the tool
// kept for the run is gone afterwards.
TEST_F(PackCache, WithoutAFolderOfItsOwnTheToolTrustsNoneOfAFixedNameInTheTemporaryFolder) {
    Write("assets/Icons/dots.lua", kDotSource);
    Build();
    const std::string bundle = ReadFile(pack() / kBundlesFolder / "assets");
    const std::vector<std::string> keys = FilesBelow(cache());
    ASSERT_THAT(keys, testing::Not(IsEmpty()));

    const auto plant = [&](const Path& folder) {
        for (const std::string& key : keys) {
            WriteFile(folder / key, "planted");
        }
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"nothing", [] {}},
        {"a folder", [&] { plant(temporary / "calverin-content"); }},
        {"a link",
         [&] {
             plant(elsewhere);
             std::filesystem::create_symlink(elsewhere, temporary / "calverin-content");
         }},
    };
    for (const auto& [what, prepare] : cases) {
        std::filesystem::remove_all(temporary);
        std::filesystem::remove_all(elsewhere);
        std::filesystem::remove_all(pack());
        std::filesystem::create_directories(temporary);
        prepare();
        const std::vector<std::string> before = FilesBelow(temporary);

        EXPECT_THAT(BuildWithoutACacheFolder(), HasSubstr("set CALVERIN_CONTENT_CACHE or XDG_CACHE_HOME")) << what;
        EXPECT_EQ(ReadFile(pack() / kBundlesFolder / "assets"), bundle) << what;
        EXPECT_EQ(FilesBelow(temporary), before) << what;
        for (const std::string& file : FilesBelow(temporary)) {
            EXPECT_EQ(ReadFile(temporary / file), "planted") << what << " " << file;
        }
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(FilesBelow(elsewhere), keys) << what;
        }
    }
}

// A link below the folder, whether in place of a folder of keys or of a key, is not followed to read or to write.
TEST_F(PackCache, FollowsNoLinkBelowItsFolder) {
    const Path folder = work / "cache";
    const Cache cache(folder);
    WriteFile(elsewhere / "abcd", "planted");
    std::filesystem::create_directories(folder / "ef");
    std::filesystem::create_symlink(elsewhere, folder / "ab");
    std::filesystem::create_symlink(elsewhere / "abcd", folder / "ef/efgh");

    for (const char* key : {"abcd", "efgh"}) {
        EXPECT_FALSE(cache.Contains(key)) << key;
        EXPECT_THROW(cache.Read(key), FileException) << key;
    }
    EXPECT_THROW(cache.Write("abcd", "made"), FileException);
    cache.Write("efgh", "made");
    EXPECT_EQ(cache.Read("efgh"), "made");
    EXPECT_EQ(ReadFile(elsewhere / "abcd"), "planted");
    EXPECT_THAT(FilesBelow(elsewhere), ElementsAre("abcd"));
}

// A cache whose folder cannot be made, or the folder of a key in it, names the folder and the system's reason.
TEST_F(PackCache, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    using std::filesystem::perms;
    const Path plain = work / "plain";
    const Path closed = work / "closed";
    WriteFile(plain, "");
    create_directories(closed / "cache");
    for (const Path& folder : {closed, closed / "cache"}) {
        permissions(folder, kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec);
    }
    const struct {
        Path cache;
        std::string told;
    } cases[] = {
        {plain / "cache", fmt::format("Cannot make the folder {}: Not a directory", (plain / "cache").string())},
        {closed / "new", fmt::format("Cannot make the folder {}: Permission denied", (closed / "new").string())},
        {closed / "cache", fmt::format("Cannot make the folder {}: Permission denied", (closed / "cache/ab").string())},
    };
    const Path seen = work / "seen";
    EXPECT_TRUE(RunAsOrdinaryUser(work.path(), [&] {
        std::string told;
        for (const auto& given : cases) {
            try {
                Cache(given.cache).Write("abcd", "made");
                told += "written\n";
            } catch (const FileException& failure) {
                told += std::string(failure.what()) + "\n";
            }
        }
        WriteFile(seen, told);
    }));
    for (const Path& folder : {closed, closed / "cache"}) {
        permissions(folder, perms::all);
    }
    std::string expected;
    for (const auto& given : cases) {
        expected += given.told + "\n";
    }
    EXPECT_EQ(ReadFile(seen), expected);
}

// What the cache gives back is checked where it is read: an atlas's index must parse, and a sprite that an atlas is
// made anew from must be a picture. Either damaged names the cache, which may be deleted.
TEST_F(PackCache, ADamagedEntryNamesTheCacheThatMayBeDeleted) {
    Write("assets/dots.lua", kDotSource);
    Build();
    std::vector<Path> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache())) {
        if (entry.is_regular_file()) {
            WriteFile(entry.path(), "junk");
            entries.push_back(entry.path());
        }
    }
    std::filesystem::remove_all(pack());
    EXPECT_THAT([&] { TryBuild(); },
                testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format(
                    "the cache in {} holds a damaged Assets/BundlesContent/assets.atlas", cache().string()))));

    // Without its atlas, the atlas is made again, from the damaged sprite.
    for (const Path& entry : entries) {
        if (std::filesystem::exists(entry.string() + ".0")) {
            std::filesystem::remove(entry);
        }
    }
    EXPECT_THAT([&] { TryBuild(); },
                testing::ThrowsMessage<ContentError>(HasSubstr("holds a damaged Assets/BundlesContent/Dot.png")));

    std::filesystem::remove_all(cache());
    Build();
}

}  // namespace
}  // namespace calverin::content
