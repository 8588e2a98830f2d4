/*
 * Writes small source trees, builds packs from them and checks what comes out: through the engine
 * where the contents of bundles matter, and straight from the disk for plain files. Sources
 * written in a test stay for its later builds, so a test can change one file, build again and see
 * what the change cost. The summary that the tests read tells of the latest build alone, so it is
 * checked before the next one. Faulty sources go through TryBuild, which hands back the problems
 * as texts, each opening with its place. The last test calls the reader of the sources directly
 * and makes no pack.
 */
#include "base/sha256.h"
#include "content/content_fixture.h"
#include "content/inspect/pack_engine.h"
#include "content/pack/bundle_plan.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_digests.h"
#include "platform/assets/bundle_format.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace calverin::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Adds two shorthands to the fixture, one for the full name of an entry in a bundle and one for a
// bundle of the opened pack.
class Pack : public ContentFixture {
protected:
    static std::string Asset(std::string_view name) { return fmt::format("{}{}", kBundleRoot, name); }
    // Finds a bundle among those already held and loads nothing itself, which is why the tests
    // call OpenPack first. The name is in lower case and carries the variant, as in
    // "0001_harbour@x2".
    static Ref<AssetBundle> Bundle(std::string_view name) { return As<AssetBundle>(Assets().FindHeld(name)); }
};

// Three bundles come of the four sources: one for assets, one for the chapter and one for the
// character, the last named in lower case (characters/Calverin becomes calverin). Each goes by its
// plain name and by @x1, @x2 and @x3, which makes the 12 names expected of the manifest.
TEST_F(Pack, EveryVariantNameLeadsToArtThatIsStoredOnce) {
    Write("assets/Icons/dots.lua", kDotSource);
    Write("assets/Prefabs/UI/windows.lua", R"(template("Shop", {with.SpriteRenderer {sprite = "Icons/Dot"}}))");
    Write("chapters/s01c00_new/Icons/Chapters/s01c00_new/dots.lua", kDotSource);
    Write("characters/Calverin/Emotions/Calverin/dots.lua", kDotSource);
    Build();

    // The engine is given a name though no line uses it again: a temporary would be destroyed at
    // the end of this statement, before the first bundle is looked up.
    const auto engine = OpenPack(pack());
    // The manifest is an entry of the bundle "Android". ElementsAre checks the order as well as
    // the names, so a manifest that lists the same bundles in another order fails here.
    EXPECT_THAT(Bundle("Android")->LoadAsset<AssetBundleManifest>(kManifestEntry)->bundleNames(),
                ElementsAre("assets", "assets@x1", "assets@x2", "assets@x3", "calverin", "calverin@x1", "calverin@x2",
                            "calverin@x3", "s01c00_new", "s01c00_new@x1", "s01c00_new@x2", "s01c00_new@x3"));
    const auto plain = Bundle("calverin")->LoadAsset<Sprite>(Asset("Emotions/Calverin/Dot.png"));
    // The variant has an entry name of its own, yet has to give what the plain bundle gave.
    // Comparing the two references, and not their sizes or pixels, is what shows that the art is
    // stored once.
    EXPECT_EQ(Bundle("calverin@x2")->LoadAsset<Sprite>(Asset("Emotions/Calverin/Dot@x2.png")), plain);
    EXPECT_TRUE(Bundle("s01c00_new@x1")->LoadAsset<Sprite>(Asset("Icons/Chapters/s01c00_new/Dot@x1.png")));
    // The suffix belongs to the name of the entry only. The root inside the template is still
    // called "Shop", as the source declared it.
    EXPECT_EQ(Bundle("assets@x3")->LoadAsset<Template>(Asset("Prefabs/UI/Shop@x3.prefab"))->root().name(), "Shop");
}

// For a location the names do not all lead to the same contents: the plain bundle holds the
// sprites of the background and no scene, while the @x2 bundle holds the scene.
TEST_F(Pack, ALocationKeepsItsSceneApartFromItsBackground) {
    Write("locations/0001_Harbour/Gameplay/Backgrounds/dots.lua", kDotSource);
    Write("locations/0001_Harbour/harbour.lua", R"(scene("Harbour", {node {"Quay"}}))");
    Build();

    const auto engine = OpenPack(pack());
    EXPECT_FALSE(Bundle("0001_harbour")->holdsScenes());
    EXPECT_TRUE(Bundle("0001_harbour")->LoadAsset<Sprite>(Asset("Gameplay/Backgrounds/Dot.png")));
    EXPECT_TRUE(Bundle("0001_harbour@x2")->holdsScenes());
    // The scene is looked up by the name given to scene(), without a folder or a bundle.
    EXPECT_TRUE(Assets().FindScene("Harbour"));
}

// Covers trimming, the settings given in Lua and in SVG attributes, the sharing of a page between
// sources, and a sheet too large for a single page.
TEST_F(Pack, SpritesAreTrimmedAndKeepTheirPlacePixelsAndSettings) {
    Write("assets/dots.lua", kDotSource);
    // The border stands in single quotes here, which has to work as well as double ones; a border
    // without quotes is refused in the table of faults below.
    Write("assets/Drawn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" data-border='1 2 3 4'>
                                 <rect width="30" height="30" fill="#00f"/></svg>)");
    // Floor is a small circle on a canvas of 64 x 32, so trimming would shrink it if trim = false
    // were ignored. The part after # names a tile in the sheet Titles_en.png. Each tile has a
    // green of its own, from #000100 to #000700, so that a tile read from the wrong place or page
    // shows by its colour.
    Write("assets/tiles.lua", R"(
        local d = require "kit.draw"
        sprite("Floor", {64, 32, trim = false}, d.fill(d.circle(0, 0, 4), "#fff"))
        for i = 1, 7 do
            sprite("Titles_en.png#Tile" .. i, {900, 900}, d.fill(d.box(0, 0, 900, 900), ("#00%02x00"):format(i)))
        end)");
    Build();

    const auto engine = OpenPack(pack());
    // Reads the pixel at the lower left corner of the sprite's rectangle. The rectangle counts y
    // from the bottom of the page and the bitmap counts rows from the top, hence the flip: on a
    // page 64 pixels high, y = 0 is row 63 and y = 10 is row 53.
    const auto cornerOf = [](const Sprite& sprite) {
        const Bitmap page = sprite.texture()->ProducePixels();
        return page.At(static_cast<int>(sprite.rect().x), page.height() - 1 - static_cast<int>(sprite.rect().y));
    };
    // The size stays that of the whole canvas, 40 x 20, while the rectangle on the page covers
    // only the 10 x 10 pixels left after trimming. The offset of (4, 4) is what keeps the trimmed
    // picture in its place on the canvas.
    const auto dot = Assets().Require<Sprite>(Asset("Dot.png"));
    EXPECT_EQ(dot->size(), Vec2(40, 20));
    EXPECT_EQ(dot->rect().size(), Vec2(10, 10));
    EXPECT_EQ(dot->trimOffset(), Vec2(4, 4));
    EXPECT_EQ(dot->pivot(), Vec2(0, 1));
    EXPECT_EQ(cornerOf(*dot), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Assets().Require<Sprite>(Asset("Floor.png"))->rect().size(), Vec2(64, 32));
    const auto drawn = Assets().Require<Sprite>(Asset("Drawn.png"));
    // The source gives the border as '1 2 3 4', so the top is the last of the four numbers.
    EXPECT_EQ(drawn->border().top, 4);
    // Dot comes from a Lua file and Drawn from an SVG file, yet both lie on one texture: sprites
    // of a bundle share a page whatever kind of source they come from.
    EXPECT_EQ(drawn->texture(), dot->texture());

    // The sheet's name takes the suffix of the variant, but the tiles in it keep the names that
    // follow the # in the source.
    const auto sheetOfTwoPages = Bundle("assets@x1")->LoadAsset<SpriteAtlas>(Asset("Titles_en@x1.png"));
    for (std::uint8_t tile = 1; tile <= 7; ++tile) {
        EXPECT_EQ(cornerOf(*sheetOfTwoPages->Find(fmt::format("Tile{}", tile))), (Color32{0, tile, 0, 255}));
    }
}

// Follows each kind of loose file from its source to the path in the pack where it is expected,
// with the exact bytes for texts and scripts.
TEST_F(Pack, TextsScriptsAndLoosePicturesLandWhereTheGameAsks) {
    // The comment and the carriage returns must not reach the game. Only the first = parts the key
    // from the text, so the key is buy and its text is "Buy = pay".
    Write("texts/shop.en.txt", "# The shop\r\nbuy=Buy = pay\r\n");
    // Opens with the UTF-8 byte order mark. If it were kept, it would become a part of the key
    // stay. The subfolder windows does not show in the result: this text joins that of shop.en.txt
    // in one file.
    Write("texts/windows/exit.en.txt", "\xEF\xBB\xBFstay=Stay");
    Write("texts/s01c00_new/dialogs.ru.txt", "hello=Привет");
    Write("texts/s01c00_new/origin.ru.txt", "once=Однажды");
    // A script is not run by the build, so a call of a function that exists nowhere passes. A
    // syntax error does not, as a case for scripts/common.lua shows further down.
    Write("scripts/s01c00_new/script.lua", "Unknown()");
    Write("streaming/UI/Images/dots.lua", kDotSource);
    Write("remote/Comics/s01c01/Origin_1.jpg.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Build();

    // Each file ends with the count of its texts, for the game to know one cut short.
    EXPECT_EQ(ReadFile(pack() / "Streaming/Localizations/calverin_en.txt"),
              "buy=Buy = pay\nstay=Stay\n_texts_in_file=2\n");
    // The folder keeps the full name s01c00_new, but the file is named s01c00 without the ending.
    // The texts of origin.ru.txt go to a file of their own, with a count of their own.
    EXPECT_EQ(ReadFile(pack() / "Streaming/Localizations/s01c00_new/s01c00_ru.txt"),
              "hello=Привет\n_texts_in_file=1\n");
    EXPECT_EQ(ReadFile(pack() / "Streaming/Localizations/s01c00_new/s01c00_origin_ru.txt"),
              "once=Однажды\n_texts_in_file=1\n");
    EXPECT_EQ(ReadFile(pack() / "Streaming/Scripts/s01c00_new/script.txt"), "Unknown()");
    // A loose picture keeps its whole canvas of 40 x 20; the trimming to 10 x 10 is for sprites in
    // bundles.
    EXPECT_EQ(Bitmap::Measure(ReadFile(pack() / "Streaming/UI/Images/Dot.png")), (PixelSize{40, 20}));
    // The source Origin_1.jpg.svg loses its last extension, and the one left decides the format:
    // FF D8 are the bytes that open a JPEG file.
    EXPECT_THAT(ReadFile(pack() / "Remote/Comics/s01c01/Origin_1.jpg"), StartsWith("\xFF\xD8"));

    // The game takes each remote file from a server only as the pack publishes it.
    const BundleDigests digests(pack());
    const std::vector<std::string> remoteFiles = FilesBelow(pack() / kRemoteFolderName);
    // Without this check an empty list would let the loop below pass with nothing compared.
    EXPECT_THAT(remoteFiles, testing::Contains("Comics/s01c01/Origin_1.jpg"));
    for (const std::string& file : remoteFiles) {
        // FilesBelow gives paths relative to the remote folder, while the digests are kept under
        // paths from the root of the pack, so the folder's name is put back in front.
        const Path path = Path(kRemoteFolderName) / file;
        EXPECT_EQ(digests.FindRemoteFile(path.generic_string()), Sha256::HexOfFile(pack() / path)) << path;
    }
}

// Runs five builds on the same sources, each compared with the one before, so the order of the
// steps matters.
TEST_F(Pack, OnlyWhatChangedIsMadeAgain) {
    // Makes three sprites of which only C depends on `size`; the doubled braces are how fmt writes
    // a single one. The source draws on math.random and on the order of pairs, so the counts below
    // hold only if both come out the same in every build.
    const auto dots = [](int size) {
        return fmt::format(R"(local d = require "kit.draw"
                              for name, size in pairs {{A = 8, B = 9, C = {}}} do
                                  sprite(name, {{32, 32}}, d.shadow(d.ball(math.random(), 0, size, "#d9a441")))
                              end)",
                           size);
    };
    Write("assets/dots.lua", dots(10));
    Write("scripts/common.lua", "");
    Build();
    EXPECT_EQ(summary.assetsMade, 3U);

    // The declarations move from one line to the next but make the same sprites. The source has
    // changed and the pack has not, so no file is written.
    Write("assets/dots.lua", "-- Moved down a line.\n" + dots(10));
    Build();
    EXPECT_EQ(summary.filesWritten, 0U);

    // Only C differs now, 11 instead of 10, so one asset is made and A and B are reused. The one
    // file written is the bundle; the script that disappears from the pack is not counted.
    Write("assets/dots.lua", dots(11));
    std::filesystem::remove(sources() / "scripts/common.lua");
    Build();
    EXPECT_EQ(summary.assetsMade, 1U);
    EXPECT_EQ(summary.filesWritten, 1U);
    EXPECT_FALSE(std::filesystem::exists(pack() / "Streaming/Scripts/common.txt"));

    // Read before the pack is deleted, for the comparison at the end. With the pack gone, a build
    // that makes no asset must take them from somewhere outside it, and has to put together the
    // same bundle byte for byte.
    const std::string bundle = ReadFile(pack() / kBundlesFolder / "assets");
    std::filesystem::remove_all(pack());
    Build();
    EXPECT_EQ(summary.assetsMade, 0U);
    EXPECT_EQ(ReadFile(pack() / kBundlesFolder / "assets"), bundle);
}

// Each case adds one faulty source to a tree that builds, and expects a problem with the right
// place and words. The pack must come through the failed build unchanged.
TEST_F(Pack, AFaultNamesItsFileAndLineAndLeavesThePackAlone) {
    const struct {
        const char* file;
        // A string_view, since one text holds a NUL: "buy=B\0y" is given with its length of 7,
        // where a plain literal would end after the B.
        std::string_view text;
        // The start of the problem: file and line where the line is known, otherwise the file
        // alone. Bytes of a path that are not UTF-8 appear escaped, as in caf\xe9.
        const char* place;
        const char* message;
    } cases[] = {
        {"assets/a.lua", "\nx = = 1", "assets/a.lua:2: ", "unexpected symbol"},
        {"assets/a.lua", "\n\nspirte()", "assets/a.lua:3: ", "no global \"spirte\""},
        {"assets/a.lua", "local d = require 'kit.draw'\nd.solid(d.circle(0, 0, 5), 'red')",
         "assets/a.lua:2: ", "colour"},
        {"assets/a.lua", "template('A', {\nnode {postion = {1, 1}}})", "assets/a.lua:2: ", "no option \"postion\""},
        {"assets/a.lua", "template('A', {\n\nwith.Image {sprite = 'Icons/Dit'}})",
         "assets/a.lua:3: ", "no asset Icons/Dit.png"},
        {"assets/a.lua", "\ntemplate('A', {with.Image {color = print}})",
         "assets/a.lua:2: ", "function cannot be stored"},
        {"assets/a.lua", "require '_helper'.Fail()", "assets/_helper.lua:2: ", "helper failed"},
        {"assets/a.lua", "file('../../Escape.txt', '')", "assets/a.lua:1: ", "cannot be the name"},
        {"assets/a.lua", "scene('Lost', {})", "assets/a.lua:1: ", "a scene must lie"},
        {"assets/z.lua", "file('/Icons/Dot.png', '')",
         "assets/z.lua:1: ", "already declared at assets/Icons/dots.lua:3"},
        {"builtin/a.lua", "template('A', {with.Image {sprite = 'Icons/Dot'}})",
         "builtin/a.lua:1: ", "need not be loaded"},
        {"assets/a.lua", "declare('picture', 'A', '')", "assets/a.lua:1: ", "not \"picture\""},
        {"assets/a.lua", "file('A\\0.txt', '')", "assets/a.lua:1: ", "\"A\\x00.txt\" cannot be the name"},
        {"assets/a.lua", "file('\\255.txt', '')", "assets/a.lua:1: ", "\"\\xff.txt\" cannot be the name"},
        {"assets/a.lua", "document('A.json', {name = 'caf\\233'})", "assets/a.lua:1: ", "\"caf\\xe9\" is not UTF-8"},
        {"assets/a.lua", "document('A.json', {['\\0'] = 1})", "assets/a.lua:1: ", "holds a NUL"},
        {"assets/a.lua", "document('A.json', {[1.5] = 'a'})", "assets/a.lua:1: ", "the key 1.5, where a list"},
        {"assets/a.lua", "document('A.json', {[0] = 'a', 'b'})", "assets/a.lua:1: ", "the key 0, where a list"},
        {"assets/a.lua", "document('A.json', {[true] = 1})", "assets/a.lua:1: ", "a boolean for a key"},
        {"assets/a.lua", "document('A.json', {size = 1e300})", "assets/a.lua:1: ", "cannot be stored"},
        {"assets/a.lua", "sprite('A', {'wide', 8}, '')", "assets/a.lua:1: ", "size in whole pixels"},
        {"assets/a.lua", "sprite('A', {8.5, 8}, '')", "assets/a.lua:1: ", "size in whole pixels"},
        {"assets/a.lua", "sprite('A', {8, -8}, '')", "assets/a.lua:1: ", "size in whole pixels"},
        {"assets/a.lua", "sprite('A', {8, 8, pivot = {'left', 0}}, '')", "assets/a.lua:1: ", "pivot is two numbers"},
        {"assets/a.lua", "sprite('A', {8, 8, border = -2}, '')", "assets/a.lua:1: ", "data-border holds -2"},
        {"assets/a.lua", "sprite('A', {8, 8, border = 1.5}, '')", "assets/a.lua:1: ", "data-border holds 1.5"},
        {"assets/a.lua", "sprite('A', {8, 8, pixelsPerUnit = 0}, '')", "assets/a.lua:1: ", "above 0"},
        {"assets/a.lua", "sprite('A', {8, 8, pixelsPerUnit = 'many'}, '')",
         "assets/a.lua:1: ", "\"many\", which is no"},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5'}, gain = 'loud'})",
         "assets/a.lua:2: ", "gain takes a number from -60 to 60, not \"loud\""},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5', at = -1}})",
         "assets/a.lua:2: ", "at takes a number from 0 to 600, not -1"},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5', at = 1e7}})",
         "assets/a.lua:2: ", "at takes a number from 0 to 600"},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5'}, loop = 'yes'})",
         "assets/a.lua:2: ", "loop is true or false, not \"yes\""},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5'}, effects = 20})",
         "assets/a.lua:2: ", "effects takes a text, not 20"},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5', length = 'long'}})",
         "assets/a.lua:2: ", "length is seconds above 0"},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.noise {length = -1}})",
         "assets/a.lua:2: ", "length is seconds above 0"},
        {"assets/a.lua", "local a = require 'kit.audio'\nsound('S', {a.tone {'C5', length = 0.1, attack = 0.5}})",
         "assets/a.lua:2: ", "shorter than its length"},
        {"assets/a.lua", "video('V', function() return {{seconds = -1}} end)", "assets/a.lua:1: ", "shot's seconds"},
        {"assets/a.lua", "video('V', function() return {{seconds = 1e9}} end)", "assets/a.lua:1: ", "at most 600"},
        {"assets/a.lua", "video('V', function() return {{seconds = 1}, fade = 2} end)",
         "assets/a.lua:1: ", "at least the video's fade"},
        {"assets/a.lua", "video('V', function() return {{}, fade = 'slow'} end)",
         "assets/a.lua:1: ", "fade is seconds"},
        {"assets/a.lua", "video('V', function() return {{zoom = {0, 1}}} end)", "assets/a.lua:1: ", "zoom is two"},
        {"assets/a.lua", "video('V', function() return {{focus = 'door'}} end)", "assets/a.lua:1: ", "focus is two"},
        {"assets/A.svg", "<svg>\n<g></svg>", "assets/A.svg: ", "line 2"},
        {"assets/A.svg", "", "assets/A.svg: ", "XML parse error"},
        {"assets/A.svg", "\x89PNG\r\n\x1a\n", "assets/A.svg: ", "XML parse error"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" height="8"/>)", "assets/A.svg: ", "needs a width"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8.5" height="8"/>)",
         "assets/A.svg: ", "8.5 x 8 pixels"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="8"/>)",
         "assets/A.svg: ", "at most 4096"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-pivot="0.5"/>)",
         "assets/A.svg: ", "data-pivot takes 2 numbers"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-pivot="nan 0"/>)",
         "assets/A.svg: ", "\"nan\", which is no number"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-border=4/>)",
         "assets/A.svg: ", "data-border takes its numbers in quotes"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-border="1 2 3 inf"/>)",
         "assets/A.svg: ", "\"inf\", which is no number"},
        {"assets/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-trim="2"/>)",
         "assets/A.svg: ", "data-trim holds 2, where it takes 0 or 1"},
        {"assets/A.abc", "X:1\nK:C\nCD ?? E|", "assets/A.abc: ", "line-char 3"},
        {"assets/A.abc", "X:1\nK:C\n%%MIDI program harp\nC|", "assets/A.abc: ", "line 3: %%MIDI program takes"},
        {"assets/A.abc", "X:1\nK:C\n%%MIDI program 128\nC|", "assets/A.abc: ", "not \"128\""},
        {"assets/A.abc", "X:1\nK:C\n%%MIDI program 17 5\nC|", "assets/A.abc: ", "not \"17 5\""},
        {"assets/A.abc", "X:1\nK:C\n%%MIDI program 4.5\nC|", "assets/A.abc: ", "not \"4.5\""},
        {"assets/A.abc", "X:1\nK:C\n%%MIDI program\nC|", "assets/A.abc: ", "not \"\""},
        {"assets/A.abc", "", "assets/A.abc: ", "No tune processed"},
        {"assets/A.psd", "", "assets/A.psd: ", "no kind of source"},
        {"assets/a.lua", "file('X.png', 'abc')\ndocument('D.json', {size = spriteSize('X')})",
         "assets/a.lua:2: ", "X.png is no picture, so it has no size"},
        {"assets/a.lua", "document('D.json', {size = spriteSize('Icons/Nothing')})",
         "assets/a.lua:1: ", "there is no asset Icons/Nothing.png"},
        {"streaming/Data/a.json", "{\"a\": 1,,}", "streaming/Data/a.json: ", "Malformed JSON"},
        {"streaming/Data/a.json", "", "streaming/Data/a.json: ", "Malformed JSON"},
        {"streaming/Data/a.json", "{\"a\": \"\xff\"}", "streaming/Data/a.json: ", "Malformed JSON"},
        {"assets/a.lua", "\x1bLua", "assets/a.lua: ", "binary chunk"},
        {"assets/O'Hara Street/a:b.lua", "\nx = = 1", "assets/O'Hara Street/a:b.lua:2: ", "unexpected symbol"},
        {"assets/O'Hara Street/a:1.lua", "\n\nspirte()", "assets/O'Hara Street/a:1.lua:3: ", "no global"},
        {"assets/back\\slash/a.lua", "", "assets/back\\slash/a.lua: ", "the folder \"back\\slash\" cannot land"},
        {"chapters/s01c\xe9/a.lua", "", "chapters/s01c\\xe9/a.lua: ", "the folder \"s01c\\xe9\" cannot land"},
        {"assets/caf\xe9/a.lua", "", "assets/caf\\xe9/a.lua: ", "the folder \"caf\\xe9\" cannot land"},
        {"stray/a.lua", "", "stray/a.lua: ", "nothing in this folder"},
        {"scripts/common.lua", "\nfunction (", "scripts/common.lua:2: ", "expected"},
        {"levels/016.level", "", "levels/016.level: ", "needs the line \"level N\""},
        {"levels/016.level", "level -16\nmoves 5\n\n. .", "levels/016.level: ", "needs the line \"level N\""},
        {"levels/016.level", "level 17\nmoves 5\n\n. .",
         "levels/016.level: ", "named for level 016, but holds level 17"},
        {"levels/first.level", "level 1\nmoves 5\n\n. .", "levels/first.level: ", "named after its number"},
        {"levels/016.level", "level 16\nmoves 5", "levels/016.level: ", "has no board"},
        {"levels/016.level", "level 16\nmoves five", "levels/016.level:2: ", "expected a number but found \"five\""},
        {"levels/016.level", "level 16\nmoves 5.5", "levels/016.level:2: ", "found \"5.5\""},
        {"levels/016.level", "level 16\nlevel 16", "levels/016.level:2: ", "given twice"},
        {"texts/b.en.txt", "\nbuy = Buy", "texts/b.en.txt:2: ", "key=value"},
        {"texts/b.en.txt", "ok=Fine", "texts/b.en.txt:1: ", "already written at texts/a.en.txt:1"},
        {"texts/b.en.txt", "_texts_in_file=9", "texts/b.en.txt:1: ", "the build's own"},
        {"texts/b.de.txt", "", "texts/b.de.txt: ", "is named"},
        {"texts/b.en.txt", "buy=Buy\rstay=Stay", "texts/b.en.txt:1: ", "control character"},
        {"texts/b.en.txt", "\nbuy=Bu\xff", "texts/b.en.txt:2: ", "not UTF-8"},
        {"texts/b.en.txt", std::string_view("buy=B\0y", 7), "texts/b.en.txt:1: ", "holds a NUL"},
        {"texts/b.en.txt", "buy=", "texts/b.en.txt:1: ", "the key buy has no text"},
        {"texts/b.en.txt", "купить=Buy", "texts/b.en.txt:1: ", "key=value"},
    };
    Write("assets/Icons/dots.lua", kDotSource);
    Write("assets/_helper.lua", "return {Fail = function()\nerror('helper failed') end}");
    Write("texts/a.en.txt", "ok=OK");
    // Sets the state that every later count of written files is measured against.
    Build();
    for (const auto& [file, text, place, message] : cases) {
        // Some texts hold control characters or bytes that are not UTF-8, so they are escaped
        // before they go into the trace.
        SCOPED_TRACE(EscapeControls(fmt::format("{}: {}", file, text)));
        Write(file, text);
        // An exception from TryBuild counts as a failure of this case alone, and the loop goes on
        // to the next. Contains allows further problems beside the expected one, since one fault
        // may bring others.
        EXPECT_NO_THROW(
            EXPECT_THAT(TryBuild(), testing::Contains(testing::AllOf(StartsWith(place), HasSubstr(message)))));
        // Takes away the file but not its folder, so the build that follows also meets empty
        // folders such as stray, which it has to accept.
        std::filesystem::remove(sources() / file);
        Build();
        // The sources are again those of the first build. Had the failed one altered or removed a
        // file of the pack, this build would have to write it anew.
        EXPECT_EQ(summary.filesWritten, 0U);
    }
}

TEST_F(Pack, ASourceThatNeverEndsIsStoppedAtItsLine) {
    // 64 << 20 is 67,108,864 bytes, the 64 MB of the messages below. Both limits are set low so
    // that the endless sources stop soon.
    limits = {.steps = 20'000'000, .bytes = 64 << 20};
    // Steps stop the bare loop, and its line is named. The other two run out of memory first, and
    // their place is the file alone: a text that doubles from one byte reaches 64 MB after 26
    // rounds, far short of 20 million steps.
    const struct {
        const char* text;
        const char* place;
        const char* message;
    } cases[] = {
        {"\nwhile true do end", "assets/a.lua:2: ", "past 20 million steps"},
        {"local t = {}\nfor i = 1, math.huge do t[i] = {} end", "assets/a.lua: ", "more than 64 MB"},
        {"local s = 'x'\nwhile true do s = s .. s end", "assets/a.lua: ", "more than 64 MB"},
    };
    for (const auto& [text, place, message] : cases) {
        SCOPED_TRACE(text);
        Write("assets/a.lua", text);
        // Stricter than the table above: the stopped source has to be the only problem. The next
        // case writes over the same file, so nothing needs removing.
        EXPECT_THAT(TryBuild(), testing::ElementsAre(testing::AllOf(StartsWith(place), HasSubstr(message))));
    }
    // An ordinary source still builds under the same limits, so a source that was stopped leaves
    // nothing behind that hinders the next.
    Write("assets/a.lua", kDotSource);
    Build();
}

// One closed file beside a readable one, and one closed folder: each has to be reported once, and
// neither may keep the readable source from being read.
TEST_F(Pack, AFolderOrFileThatMayNotBeReadIsNamedAndTheRestIsRead) {
    Write("assets/Open/dots.lua", kDotSource);
    Write("assets/Open/closed.lua", "file('C.txt', '')");
    Write("assets/Closed/b.lua", "file('B.txt', '')");
    MakeUnreadable(sources() / "assets/Open/closed.lua");
    MakeUnreadable(sources() / "assets/Closed");
    // The other user is given a kit of its own, since it may reach nothing of the checkout.
    const Path library = sources().parent_path() / "library";
    create_directories(library);
    std::filesystem::copy(SourcePath("content/kit"), library / "kit", std::filesystem::copy_options::recursive);
    // What the other user's run finds comes back through this file, and not through a variable
    // caught by the lambda.
    const Path seen = sources().parent_path() / "seen.txt";
    // Permissions do not hold back root, so the reading is done as an ordinary user; otherwise the
    // test would find nothing closed when root runs it.
    EXPECT_TRUE(RunAsOrdinaryUser(sources().parent_path(), [&] {
        Problems problems;
        const Catalogue read = ReadSources({sources(), {library}}, problems);
        WriteFile(seen, fmt::format("{}\n{}", fmt::join(problems.Describe(), "\n"), read.assets.size()));
    }));
    // The problems come one to a line with the folder first, then the number of assets read: 1,
    // the Dot of the file left open.
    EXPECT_EQ(ReadFile(seen), fmt::format("assets/Closed: Cannot read this folder: Permission denied\n"
                                          "assets/Open/closed.lua: Cannot read {}: Permission denied\n"
                                          "1",
                                          (sources() / "assets/Open/closed.lua").string()));
    // Gives the folder its rights back so that its contents can be deleted afterwards. The closed
    // file needs no such step, since deleting a file takes rights on its folder and not on the
    // file.
    std::filesystem::permissions(sources() / "assets/Closed", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace calverin::content
