#include "content/content_fixture.h"
#include "content/media/process.h"
#include "content/pack/bundle_plan.h"
#include "content/pack/cache.h"
#include "content/sources/digest.h"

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
        EXPECT_NE(cache.Look(key), Cache::Found::Whole) << key;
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

// However an entry of the cache comes to be damaged, the next build makes it anew rather than copy it into the pack,
// and tells so in one line that names what was made and the entry. The build runs as an ordinary user, whom a file
// that may not be read stops.
TEST_F(PackCache, ADamagedEntryIsMadeAnewAndTold) {
    using std::filesystem::perms;
    Write("assets/dots.lua", kDotSource);
    Build();
    const std::string bundle = ReadFile(pack() / kBundlesFolder / "assets");
    const Path pristine = work / "pristine";
    std::filesystem::copy(cache(), pristine, std::filesystem::copy_options::recursive);
    // The atlas's index, its one page beside it, and the sprite that the page was packed from.
    Path index;
    Path page;
    Path sprite;
    for (const std::string& file : FilesBelow(cache())) {
        if (file.ends_with(".0")) {
            page = cache() / file;
            index = cache() / file.substr(0, file.size() - 2);
        }
    }
    for (const std::string& file : FilesBelow(cache())) {
        if (!file.ends_with(".sum") && cache() / file != index && cache() / file != page) {
            sprite = cache() / file;
        }
    }
    ASSERT_FALSE(page.empty());
    ASSERT_FALSE(sprite.empty());
    const std::string pageBytes = ReadFile(page);
    const std::string indexBytes = ReadFile(index);
    const std::string spriteBytes = ReadFile(sprite);
    const Path record = page.string() + ".sum";
    const auto told = [](const char* path, const Path& entry, const std::string& why) {
        return fmt::format("Assets/BundlesContent/{} is made anew, since the cache held it damaged: {} ({})", path, why,
                           entry.string());
    };
    const auto shorter = [](std::size_t held, std::size_t recorded) {
        return fmt::format("it holds {} bytes where its record gives {}", held, recorded);
    };
    const struct {
        const char* what;
        std::function<void()> damage;
        std::string note;
    } cases[] = {
        {"a page cut short", [&] { WriteInPlace(page, pageBytes.substr(0, pageBytes.size() / 2)); },
         told("assets.atlas.0.png", page, shorter(pageBytes.size() / 2, pageBytes.size()))},
        {"a page emptied", [&] { WriteInPlace(page, ""); },
         told("assets.atlas.0.png", page, shorter(0, pageBytes.size()))},
        {"one byte of a page changed",
         [&] { WriteInPlace(page, std::string(1, static_cast<char>(pageBytes[60] ^ 1)), 60, false); },
         told("assets.atlas.0.png", page, "its bytes are not those whose digest its record gives")},
        {"a folder in the place of a page",
         [&] {
             std::filesystem::remove(page);
             WriteFile(page / "inside/file", "");
         },
         told("assets.atlas.0.png", page, "it is no plain file")},
        {"a page that may not be read", [&] { MakeUnreadable(page); },
         told("assets.atlas.0.png", page, "it cannot be read: Permission denied")},
        {"the record of a page missing", [&] { std::filesystem::remove(record); },
         told("assets.atlas.0.png", page, "it has no record of its size and digest")},
        {"the record of a page damaged", [&] { WriteInPlace(record, "junk"); },
         told("assets.atlas.0.png", page, "its record is damaged")},
        {"the index of the atlas cut short", [&] { WriteInPlace(index, indexBytes.substr(0, 10)); },
         told("assets.atlas", index, shorter(10, indexBytes.size()))},
        // Without its index, the atlas is packed anew, from the sprite.
        {"a sprite cut short, of an atlas without its index",
         [&] {
             std::filesystem::remove(index);
             WriteInPlace(sprite, spriteBytes.substr(0, 8));
         },
         told("Dot.png", sprite, shorter(8, spriteBytes.size()))},
    };
    // Everything that the build writes is the ordinary user's.
    const auto giveAway = [](const Path& folder) {
        if (geteuid() != 0) {
            return;
        }
        constexpr uid_t kNobody = 65534;
        EXPECT_EQ(lchown(folder.c_str(), kNobody, kNobody), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        }
    };
    const Path seen = work / "seen";
    for (const auto& [what, damage, note] : cases) {
        std::filesystem::remove_all(cache());
        std::filesystem::remove_all(pack());
        std::filesystem::copy(pristine, cache(), std::filesystem::copy_options::recursive);
        damage();
        giveAway(cache());
        permissions(sources().parent_path(), perms::all);
        EXPECT_TRUE(RunAsOrdinaryUser(work.path(), [&] {
            Problems problems;
            BuildPack(catalogue, products(), pack(), problems);
            WriteFile(seen, Join(problems.Describe(), "\n") + "|" + Join(notes, "\n"));
        })) << what;
        EXPECT_EQ(ReadFile(seen), "|" + note) << what;
        EXPECT_EQ(ReadFile(pack() / kBundlesFolder / "assets"), bundle) << what;
        for (const Path& entry : {index, page}) {
            EXPECT_EQ(Cache(cache()).Look(entry.filename()), Cache::Found::Whole) << what << " " << entry;
        }
    }

    // The line is the tool's own, among what it prints.
    std::filesystem::remove_all(cache());
    std::filesystem::remove_all(pack());
    std::filesystem::copy(pristine, cache(), std::filesystem::copy_options::recursive);
    WriteInPlace(page, "");
    const std::string output = RunProgram({(ProgramFolder() / "calverin-pack").string(), "build", "--sources",
                                           sources().string(), "--pack", pack().string(), "--cache", cache().string()});
    EXPECT_THAT(output, HasSubstr("note: " + told("assets.atlas.0.png", page, shorter(0, pageBytes.size())) + "\n"));
    EXPECT_EQ(ReadFile(pack() / kBundlesFolder / "assets"), bundle);
}

// An entry changed together with its record, as only a person would, is still refused where it is read: a sprite that
// an atlas is made anew from must be a picture, and the failure names the cache, which may be deleted.
TEST_F(PackCache, AnEntryChangedWithItsRecordNamesTheCacheThatMayBeDeleted) {
    Write("assets/dots.lua", kDotSource);
    Build();
    for (const std::string& file : FilesBelow(cache())) {
        const Path entry = cache() / file;
        if (file.ends_with(".0")) {
            std::filesystem::remove(entry.string().substr(0, entry.string().size() - 2));
        } else if (!file.ends_with(".sum") && !std::filesystem::exists(entry.string() + ".0")) {
            WriteFile(entry, "junk");
            WriteFile(entry.string() + ".sum", "4 " + Digest({"junk"}) + "\n");
        }
    }
    std::filesystem::remove_all(pack());
    EXPECT_THAT([&] { TryBuild(); },
                testing::ThrowsMessage<ContentError>(HasSubstr(
                    fmt::format("the cache in {} holds a damaged Assets/BundlesContent/Dot.png", cache().string()))));

    std::filesystem::remove_all(cache());
    Build();
}

}  // namespace
}  // namespace calverin::content
