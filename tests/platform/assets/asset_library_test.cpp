/*
 * Checks how the asset library finds, shares, remembers and frees assets held in bundles, and how
 * the zip archive refuses damaged files. The library tests write a bundle to a temporary folder,
 * hand it to the library and load small asset types whose decoding shows what was read and how
 * often. Unloading takes two steps: a bundle stops answering at once, while its assets stay until
 * unused ones are freed. The archive tests need no engine and change the bytes of a zip file
 * directly.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "harness/engine_fixture.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"

namespace platform {
namespace {

/// A file that names another asset, or one line of a file by "path#number".
class Note final : public Asset {
public:
    // The text is the file's content followed by the part after "#", so "Icons.atlas#Coins" gives
    // "icons:Coins". A text of "see x" loads x through the same library while this note is still
    // being decoded, which is how the tests build chains and circles. `Require` throws for a
    // missing name, and that makes the outer load fail too.
    static Ref<Note> Decode(const AssetFile& file) {
        const Ref<Note> note = Make<Note>();
        note->text = file.Read() + file.part();
        if (note->text.starts_with("see ")) {
            note->named = file.library().Require<Note>(note->text.substr(4));
        }
        return note;
    }

    std::string text;
    Ref<Note> named;
};

/// A file that is damaged unless it reads "sound", counting the times that it is decoded.
class Counted final : public Asset {
public:
    static Ref<Counted> Decode(const AssetFile& file) {
        // Counted before the check, so that a failed decoding shows in the number as well.
        ++decodings;
        if (file.Read() != "sound") {
            throw FormatException("Not a sound");
        }
        return Make<Counted>();
    }

    static inline int decodings = 0;
};

class AssetLibraryTest : public EngineFixture {
protected:
    // The library keeps its own hold on the bundle, so a caller may drop the returned reference
    // and the assets still load.
    Ref<AssetBundle> Hold(const BundleIndex& index, const std::map<std::string, std::string>& entries = {}) {
        WriteBundle(_folder / index.name, index, entries);
        const Ref<AssetBundle> bundle = Make<AssetBundle>(_folder / index.name);
        Assets().Hold(bundle);
        return bundle;
    }

    TempFolder _folder;
};

TEST_F(AssetLibraryTest, AVariantBundleSharesTheAssetsOfItsPlainBundle) {
    const auto plain = Hold({"art"}, {{"UI/Panel.note", "panel"}, {"Icons.atlas", "icons:"}, {"Other.note", ""}});
    const auto variant = Hold({.name = "art@x2",
                               .aliases = {{"UI/Panel@x2.note", "UI/Panel.note"},
                                           {"Coins@x2.png", "Icons.atlas#Coins"},
                                           {"Icons_en@x2.png", "Icons_en.png"},
                                           {"Icons_en.png", "Icons.atlas"},
                                           {"Icons_en.png#Title", "Icons.atlas#TitleEn"}}});

    const Ref<Note> panel = variant->LoadAsset<Note>("UI/Panel@x2.note");
    // Both names lead to one object, and it's called after the path it was found at, "Panel", not
    // after the alias.
    EXPECT_EQ(panel, plain->LoadAsset<Note>("UI/Panel.note"));
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(variant->LoadAsset<Note>("Coins@x2.png")->name(), "Coins");
    EXPECT_EQ(variant->LoadAsset<Note>("Icons_en@x2.png#Star")->text, "icons:Star");
    EXPECT_EQ(variant->LoadAsset<Note>("Icons_en@x2.png#Title")->text, "icons:TitleEn");
    // A path already loaded as one type can still be loaded as another.
    EXPECT_EQ(plain->LoadAsset<TextAsset>("UI/Panel.note")->text(), "panel");
    EXPECT_FALSE(variant->LoadAsset<Note>("Other.note")) << "a bundle answers only to its own names";
}

// `taken` is still held, so freeing unused assets must leave it and also the means to load "b",
// which it might name, although "b" was never loaded before. The bundle itself no longer answers,
// and its scene is gone.
TEST_F(AssetLibraryTest, UnloadingKeepsWhatWasTakenOutAndWhatThatMayName) {
    const auto bundle =
        Hold({"room", {"Scenes/Room.scene"}}, {{"a", "taken"}, {"b", "named"}, {"Scenes/Room.scene", ""}});
    EXPECT_EQ(Assets().FindScene("Room"), "Scenes/Room.scene");
    Ref<Note> taken = bundle->LoadAsset<Note>("a");

    bundle->Unload();
    Assets().UnloadUnusedAssets();

    EXPECT_FALSE(bundle->LoadAsset<Note>("a"));
    EXPECT_FALSE(Assets().FindScene("Room"));
    EXPECT_EQ(Assets().Load<Note>("a"), taken);
    EXPECT_EQ(Assets().Load<Note>("b")->text, "named");
}

TEST_F(AssetLibraryTest, UnusedAssetsAndTheirUnloadedBundleAreFreedOnRequest) {
    const Weak<AssetBundle> bundle = Hold({"room"}, {{"a", "see b"}, {"b", "leaf"}});
    // The reference to "a" ends with this statement; only the library keeps "a", and through it
    // "b", alive. Weak references let the test watch without holding anything.
    const Weak<Note> leaf = Assets().Load<Note>("a")->named;
    bundle->Unload();
    EXPECT_TRUE(leaf);
    EXPECT_EQ(Assets().ResidentPaths(), (std::vector<std::string>{"a", "b"}));

    // "b" is held by "a" as well as by the library, so one call has to free the whole chain, and
    // then the bundle that nothing needs any more.
    Assets().UnloadUnusedAssets();

    EXPECT_FALSE(leaf);
    EXPECT_EQ(Assets().ResidentPaths(), std::vector<std::string>{});
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(Assets().Contains("a"));
}

// A circle of aliases simply finds nothing, whereas a circle in the files' contents is reported as
// an error. Each expected error is announced before the load that causes it.
TEST_F(AssetLibraryTest, MissingAndCircularNamesLoadNothing) {
    Hold({.name = "bad", .aliases = {{"ping", "pong"}, {"pong", "ping"}}},
         {{"hen", "see egg"}, {"egg", "see hen"}, {"orphan", "see parent"}});

    EXPECT_FALSE(Assets().Load<Note>("absent"));
    EXPECT_FALSE(Assets().Load<Note>("ping"));
    EXPECT_THROW(Assets().Require<Note>("absent"), InvalidOperationException);
    ExpectError("\"hen\" names itself");
    EXPECT_FALSE(Assets().Load<Note>("hen"));
    ExpectError("There is no asset \"parent\"");
    EXPECT_FALSE(Assets().Load<Note>("orphan"));

    // A new file makes the library try "orphan" again instead of repeating its earlier failure.
    Assets().AddFile("parent", "found");
    EXPECT_EQ(Assets().Load<Note>("orphan")->named->text, "found");
}

// A sound that is played many times a second is decoded, and its fault told, once, until the library's files change;
// who requires it hears of the fault each time.
TEST_F(AssetLibraryTest, ADamagedFileIsDecodedAndToldOfOnceUntilTheFilesChange) {
    // The counter is static and would otherwise carry over from another test.
    Counted::decodings = 0;
    Assets().AddFile("Fall.mp3", "damaged");
    ExpectError("Can't load the asset \"Fall.mp3\": Not a sound");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Assets().Load<Counted>("Fall.mp3"));
    }
    // The message holds the original fault though nothing is decoded again: the count below is
    // still 1.
    EXPECT_THAT([] { Assets().Require<Counted>("Fall.mp3"); },
                testing::ThrowsMessage<InvalidOperationException>(testing::HasSubstr("Not a sound")));
    EXPECT_EQ(Counted::decodings, 1);

    // A bundle held meanwhile may hold what the file names.
    Hold({.name = "other"}, {{"Other.mp3", "sound"}});
    ExpectError("Can't load the asset \"Fall.mp3\": Not a sound");
    EXPECT_FALSE(Assets().Load<Counted>("Fall.mp3"));
    EXPECT_EQ(Counted::decodings, 2);
    Assets().AddFile("Fall.mp3", "sound");
    EXPECT_TRUE(Assets().Load<Counted>("Fall.mp3"));
}

// The bundle stays open while the game runs, and a file written over in place, with the same node, may then hold
// other bytes, fewer or none: reading an entry after that gives what was checked or refuses, never other bytes.
TEST(ZipArchive, AFileWrittenOverInPlaceWhileOpenIsReadAsCheckedOrRefused) {
    const TempFolder folder;
    const std::string stored = "a picture's bytes, stored as they are";
    const std::string deflated(100'000, 'z');
    ZipArchive::Write(folder / "zip", {{"Stored.png", stored}, {"Deflated", deflated}});
    const std::string bytes = ReadFile(folder / "zip");
    // Opening with `trunc` empties the existing file and writes into it, so an archive that has it
    // open sees the change.
    const auto overwrite = [&](const std::string& with) {
        std::ofstream file(folder / "zip", std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
        file << with;
    };
    std::string changed = bytes;
    // Same length as before, so offsets and sizes still fit and only the content is wrong. The
    // search works because this entry is stored uncompressed.
    changed.replace(changed.find("picture"), 7, "PICTURE");
    const struct {
        const char* what;
        std::string with;
    } cases[] = {
        {"emptied", ""},
        {"cut in half", bytes.substr(0, bytes.size() / 2)},
        {"with other bytes", changed},
        {"with zeros", std::string(bytes.size(), '\0')},
    };
    for (const auto& [what, with] : cases) {
        WriteFile(folder / "zip", bytes);
        // The archive is opened on the sound bytes, before they are overwritten.
        const ZipArchive archive(folder / "zip", 1 << 20);
        overwrite(with);
        for (const auto& [name, content] : {std::pair{"Stored.png", stored}, std::pair{"Deflated", deflated}}) {
            try {
                EXPECT_EQ(archive.Read(name), content) << what << " " << name;
            } catch (const Exception& refusal) {
                EXPECT_NE(refusal.message().find(name), std::string::npos) << what << ": " << refusal.message();
            }
        }
    }
}

// The limit counts all entries together: two of 100,000 bytes fit exactly into 200,000. One byte
// less is refused on opening, before anything is read.
TEST(ZipArchive, RefusesWhatUnpacksBeyondTheLimit) {
    const TempFolder folder;
    const std::string zeros(100'000, '\0');
    ZipArchive::Write(folder / "zip", {{"a", zeros}, {"b", zeros}});

    EXPECT_EQ(ZipArchive(folder / "zip", 200'000).Read("b"), zeros);
    EXPECT_THROW(ZipArchive(folder / "zip", 199'999), FormatException);
}

TEST(ZipArchive, RefusesANameThatStandsTwice) {
    const TempFolder folder;
    ZipArchive::Write(folder / "zip", {{"Fall.mp3", "first"}, {"Fall.mp4", "second"}});
    std::string bytes = ReadFile(folder / "zip");
    // A zip file gives each name twice, at the entry and in the central directory, so every
    // occurrence is replaced. Both names are 8 bytes long, which keeps the offsets right.
    for (std::size_t at = bytes.find("Fall.mp4"); at != std::string::npos; at = bytes.find("Fall.mp4", at)) {
        bytes.replace(at, 8, "Fall.mp3");
    }
    WriteFile(folder / "twice", bytes);
    EXPECT_THAT([&] { ZipArchive(folder / "twice", 1 << 20); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("\"Fall.mp3\" stands twice")));
}

TEST(ZipArchive, RefusesAnEntryThatClaimsMoreThanItsBytesCanHold) {
    const TempFolder folder;
    const std::string zeros(100'000, '\0');
    ZipArchive::Write(folder / "zip", {{"Stored.png", "1234"}, {"Deflated", zeros}});
    const std::string bytes = ReadFile(folder / "zip");
    // The central directory gives each entry's unpacked size, which a damaged file may inflate.
    const auto claim = [&](std::string_view name, std::uint32_t size) {
        std::string damaged = bytes;
        const std::size_t record = damaged.find(std::string("PK\x01\x02", 4));
        // The search starts at the first central record, to pass over the name at the entry
        // itself. A record's name follows 46 fixed bytes, and its unpacked size stands at byte 24,
        // lowest byte first.
        const std::size_t entry = damaged.find(name, record) - 46;
        for (int i = 0; i < 4; ++i) {
            damaged[entry + 24 + i] = static_cast<char>(size >> (8 * i));
        }
        WriteFile(folder / "damaged", damaged);
        return folder / "damaged";
    };

    // Writing the true sizes changes nothing, which shows that the refusals below come from the
    // false ones.
    EXPECT_EQ(ZipArchive(claim("Deflated", 100'000), 1 << 29).Read("Deflated"), zeros);
    EXPECT_EQ(ZipArchive(claim("Stored.png", 4), 1 << 29).Read("Stored.png"), "1234");
    // 400 << 20 is 419,430,400, below the limit of 1 << 29, or 536,870,912, so the limit isn't
    // what refuses it. Deflate reaches only about a thousand to one, far too little for so few
    // packed bytes.
    const std::pair<const char*, std::uint32_t> lies[] = {{"Stored.png", 5}, {"Deflated", 400 << 20}};
    for (const auto& [name, size] : lies) {
        EXPECT_THROW(ZipArchive(claim(name, size), 1 << 29), FormatException) << name;
    }
}

}  // namespace
}  // namespace platform
