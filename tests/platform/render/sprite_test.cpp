/*
 * Follows pictures from file bytes to pixels on the screen: decoding, atlases and materials,
 * upload and release of textures, and the grouping of draws into batches. Most tests add
 * SpriteRenderers to the fixture's scene, shoot and read pixels, while the batching tests look at
 * the draw list from Compose or fill a DrawList by hand. Loading and decoding are separate stages,
 * so a damaged file may be refused by an exception at the first or become a blank picture with a
 * logged error at the second. Tests that provoke such an error announce it through ExpectError.
 * Handlers and the echo setting on Console are shared by the whole process, so the tests that
 * change them put them back.
 */
#include <GLES3/gl3.h>

#include "base/console.h"
#include "base/text.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/render/render_fixture.h"

namespace platform {
namespace {

using Sprites = RenderFixture;

TEST_F(Sprites, AreDrawnUprightAndFollowFlipsTurnsAndNegativeScale) {
    // Two cells of 10 make the sprite 20 square, so it fills x and y from 50 to 69. The pixels
    // just outside, at 49 and 70, pin its edges.
    const Ref<SpriteRenderer> sprite = AddSprite(PaintedSprite("RG/BW", 10), {50, 50});
    AddSprite(PaintedSprite("R/G/B"), {150, 10});
    Shoot();
    EXPECT_EQ(Pixel(150, 12), kRed);
    EXPECT_EQ(Pixel(150, 11), kGreen) << "the middle row of an odd height stays where it is";
    EXPECT_EQ(Pixel(150, 10), kBlue);
    EXPECT_EQ(Pixel(50, 69), kRed);
    EXPECT_EQ(Pixel(69, 69), kGreen);
    EXPECT_EQ(Pixel(50, 50), kBlue);
    EXPECT_EQ(Pixel(49, 50), kBlack);
    EXPECT_EQ(Pixel(70, 70), kBlack);

    // The flip turns about the pivot at the bottom left, so the sprite moves to x 30 to 50 and its
    // green top right corner becomes the top left.
    sprite->setFlipX(true);
    EXPECT_EQ(ShootPixel(35, 65), kGreen);
    EXPECT_EQ(sprite->bounds(), (Rect{30, 50, 20, 20}));

    // The negative width undoes the flip, and the negative height hangs the sprite below its
    // pivot: green lands at x 60 to 70, y 30 to 40.
    sprite->object().setLocalScale({-1, -1, 1});
    EXPECT_EQ(ShootPixel(65, 35), kGreen);

    // Scale comes before rotation. The green corner lies 10 to 20 right of the pivot and as far
    // below it; a quarter turn to the left carries it 10 to 20 right and above.
    sprite->object().setLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(ShootPixel(65, 65), kGreen);
}

TEST_F(Sprites, AnAtlasPlacesTrimmedPixelsWhereTheyWereBeforeTrimming) {
    // The gem's four colours sit at the page's top, one cell in from the left; the black cells
    // show up if the wrong rectangle is cut.
    Assets().AddFile("Art/Page.png", PaintedBitmap("KRG/KBW/KKK", 10).EncodePng());
    Assets().AddFile("Art/Gems.atlas", R"({"pages": ["Art/Page.png"], "sprites": {
        "Gem": {"rect": [10, 0, 20, 20], "size": [40, 50], "offset": [5, 10], "pivot": [0.5, 0], "pixelsPerUnit": 1}}})");
    const Ref<SceneObject> gem = Build(
        R"({"position": [100, 10], "behaviours": [{"behaviour": "SpriteRenderer", "sprite": "Art/Gems.atlas#Gem"}]})");

    Shoot();
    // The full size of 40 x 50 with its pivot at the middle of the bottom spans x 80 to 120 and y
    // 10 to 60. The offset of 5 and 10 counts from its top left, so the stored pixels fill x 85 to
    // 105 and y 30 to 50.
    EXPECT_EQ(Pixel(85, 49), kRed);
    EXPECT_EQ(Pixel(104, 30), kWhite);
    const Ref<SpriteRenderer> renderer = gem->GetComponent<SpriteRenderer>();
    // The bounds cover the untrimmed size, not just the stored pixels.
    EXPECT_EQ(renderer->bounds(), (Rect{80, 10, 40, 50}));
    EXPECT_EQ(renderer->sprite()->name(), "Gem");
    // The atlas counts rows from the top, the sprite's rect from the bottom: 30 - 0 - 20 = 10.
    EXPECT_EQ(renderer->sprite()->rect(), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(renderer->sprite()->uv()[0], Vec2(1.f / 3, 1));
    EXPECT_FALSE(Assets().Load<Sprite>("Art/Gems.atlas#Missing"));
    // The page loaded on its own shares the texture object of the atlas, so it is not held twice.
    EXPECT_EQ(Assets().Require<Sprite>("Art/Page.png")->texture(), renderer->sprite()->texture());
}

TEST_F(Sprites, DamagedFilesAreRefusedAtLoading) {
    const std::string png = PaintedBitmap("R", 8).EncodePng();
    // Past its header this is no JPEG, and no reader of another format may take it for one.
    ExpectError("Cannot decode");
    // The length is given because the text contains a NUL byte, at which a plain literal would
    // end.
    const std::string notJpeg(
        "\xFF\xD8\xFF\xC0\x07\x4A\x06\x06\x06\x06\x06\x33\x06\x06\x06<svg\x06\x06\x06\x06\x46\0-0I", 28);
    EXPECT_EQ(Texture::FromFileBytes(notJpeg)->ProducePixels().size(), (PixelSize{1, 1}));
    Assets().AddFile("Page.png", png);
    // The first rect reaches to 12 on a page of 8 pixels, the second names page 1 where only page
    // 0 exists, and the third has no rect at all. The message must name the sprite at fault.
    for (const std::string sprite : {R"({"rect": [4, 4, 8, 8]})", R"({"rect": [0, 0, 8, 8], "page": 1})", "{}"}) {
        Assets().AddFile("Bad.atlas", R"({"pages": ["Page.png"], "sprites": {"Gem": )" + sprite + "}}");
        EXPECT_THAT([] { Assets().Require<SpriteAtlas>("Bad.atlas"); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr("Gem")));
    }
}

/// `png` with `bytes` written over its header from the byte `at` of the header's data, and the check sum that follows
/// set to match, as a writer would have set it.
std::string WithPngHeader(std::string png, std::size_t at, std::string_view bytes) {
    // A PNG file starts with 8 signature bytes and the header chunk's 4 length bytes, so the
    // chunk's name is at 12 and its data at 16. Within the 13 data bytes, width is at 0, height at
    // 4, and the five single-byte fields run from 8 to 12.
    constexpr std::size_t kHeaderName = 12;
    constexpr std::size_t kHeaderData = 16;
    constexpr std::size_t kHeaderBytes = 13;
    png.replace(kHeaderData + at, bytes.size(), bytes);
    // This is the CRC-32 that PNG prescribes, taken bit by bit. It covers the chunk's name as well
    // as its data, bytes 12 to 28, but not its length. Without the new sum a case would test the
    // mismatch instead of the field that it changes.
    std::uint32_t sum = 0xFFFFFFFF;
    for (std::size_t i = kHeaderName; i < kHeaderData + kHeaderBytes; ++i) {
        sum ^= static_cast<unsigned char>(png[i]);
        for (int bit = 0; bit < 8; ++bit) {
            // The lowest bit goes out first, so the polynomial is used in its reversed form.
            sum = (sum & 1) != 0 ? (sum >> 1) ^ 0xEDB88320u : sum >> 1;
        }
    }
    sum = ~sum;
    for (int i = 0; i < 4; ++i) {
        // The sum is stored with its most significant byte first, at bytes 29 to 32.
        png[kHeaderData + kHeaderBytes + i] = static_cast<char>((sum >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

/// `count` bytes of `value`, the most significant first.
std::string BigEndian(std::uint32_t value, int count) {
    std::string bytes;
    // For example 16385 in four bytes comes out as 0, 0, 64, 1.
    for (int i = count - 1; i >= 0; --i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

/// `jpeg` with `bytes` written over its first frame header from the byte `at` after its marker.
std::string WithJpegFrame(std::string jpeg, std::size_t at, std::string_view bytes) {
    // Counting starts at the marker's own first byte: after two marker and two length bytes come
    // the sample depth at 4, the height at 5, the width at 7 and the channel count at 9. The file
    // must contain this marker, which baseline JPEG files do.
    return jpeg.replace(jpeg.find("\xFF\xC0") + at, bytes.size(), bytes);
}

// Every field of a picture file's header, each with the values that matter: a file that can't be drawn as it says is
// refused when it is loaded, or, where only decoding tells, drawn as one blank pixel after one error line. Rows that a
// JPEG file lacks are filled in, and those that a PNG file holds beyond its height left out.
TEST_F(Sprites, EveryFieldOfAPictureFileGivesItsSizeOrARefusal) {
    // No picture can have this size, so it stands for a file that must throw while loading.
    const PixelSize kRefused{-1, -1};
    // A failed decoding yields a picture of one pixel, which no case here has as its true size.
    const PixelSize kBlank{1, 1};
    const std::string png = PaintedBitmap("RG/BW", 4).EncodePng();
    const std::string jpeg = ReadFile(SourcePath("tests/platform/render/red.jpg"));
    // A chunk's 4 length bytes come before its name, so this is where the data chunk begins.
    const std::size_t data = png.find("IDAT") - 4;
    // Only the two lower bytes of the length are read, enough as long as the chunk stays under
    // 65536 bytes, as that of an 8 x 8 picture does.
    const std::size_t dataBytes =
        static_cast<unsigned char>(png[data + 2]) * 256u + static_cast<unsigned char>(png[data + 3]);
    // Besides its data a chunk has 12 bytes: length, name and check sum, 4 each.
    const std::string withoutData = std::string(png).erase(data, 12 + dataBytes);
    // Limits apply to the side and to the area separately: 16385 x 1 fails by its side, 4097 x
    // 4096 by its 16,781,312 pixels. Fields that only the decoder examines, such as a PNG file's
    // bit depth, leave the file loadable and give the blank picture.
    const struct {
        const char* what;
        std::string bytes;
        PixelSize size;
    } cases[] = {
        {"a PNG file as it should be", png, {8, 8}},
        {"a JPEG file as it should be", jpeg, {8, 4}},
        {"empty", "", kRefused},
        {"text", "8x8", kRefused},
        {"NUL bytes", std::string(64, '\0'), kRefused},
        {"a picture of another format", "GIF89a", kRefused},
        {"a JPEG file's first bytes", "\xFF\xD8\xFF", kRefused},
        {"PNG: width 0", WithPngHeader(png, 0, BigEndian(0, 4)), kRefused},
        {"PNG: height 0", WithPngHeader(png, 4, BigEndian(0, 4)), kRefused},
        {"PNG: width -1", WithPngHeader(png, 0, BigEndian(0xFFFFFFFF, 4)), kRefused},
        {"PNG: width 2^31", WithPngHeader(png, 0, BigEndian(0x80000000, 4)), kRefused},
        {"PNG: 16385 x 1, a side too long", WithPngHeader(png, 0, BigEndian(16385, 4) + BigEndian(1, 4)), kRefused},
        {"PNG: 4097 x 4096, too many pixels", WithPngHeader(png, 0, BigEndian(4097, 4) + BigEndian(4096, 4)), kRefused},
        // It would take a gigabyte once decoded.
        {"PNG: 16384 x 16384", WithPngHeader(png, 0, BigEndian(16384, 4) + BigEndian(16384, 4)), kRefused},
        {"PNG: more rows than it holds", WithPngHeader(png, 4, BigEndian(16, 4)), kBlank},
        {"PNG: fewer rows than it holds", WithPngHeader(png, 4, BigEndian(4, 4)), {8, 4}},
        {"PNG: 3 bits a sample", WithPngHeader(png, 8, "\x03"), kBlank},
        {"PNG: colour type 5", WithPngHeader(png, 9, "\x05"), kBlank},
        {"PNG: compression 1", WithPngHeader(png, 10, "\x01"), kBlank},
        {"PNG: filter 1", WithPngHeader(png, 11, "\x01"), kBlank},
        {"PNG: interlace 2", WithPngHeader(png, 12, "\x02"), kBlank},
        {"PNG: a header's check sum that does not match", std::string(png).replace(29, 1, "\x55"), kBlank},
        {"PNG: no data", withoutData, kBlank},
        {"PNG: cut within its header", png.substr(0, 20), kRefused},
        {"PNG: cut in half", png.substr(0, png.size() / 2), kRefused},
        {"PNG: cut short of its end", png.substr(0, png.size() - 20), kRefused},
        {"JPEG: height 0", WithJpegFrame(jpeg, 5, BigEndian(0, 2)), kRefused},
        {"JPEG: width 0", WithJpegFrame(jpeg, 7, BigEndian(0, 2)), kRefused},
        {"JPEG: 65535 x 65535", WithJpegFrame(jpeg, 5, BigEndian(65535, 2) + BigEndian(65535, 2)), kRefused},
        {"JPEG: more rows than it holds", WithJpegFrame(jpeg, 5, BigEndian(64, 2)), {8, 64}},
        {"JPEG: no channels", WithJpegFrame(jpeg, 9, "\x00"), {8, 4}},
        {"JPEG: 12 bits a sample", WithJpegFrame(jpeg, 4, "\x0C"), kBlank},
        {"JPEG: cut in half", jpeg.substr(0, jpeg.size() / 2), kRefused},
        {"JPEG: cut short of its end", jpeg.substr(0, jpeg.size() - 10), {8, 4}},
    };
    for (const auto& [what, bytes, size] : cases) {
        int errors = 0;
        // The handler is kept in a variable because the same one has to be handed to Remove later.
        const Event<LogLevel, std::string_view>::Handler count = [&](LogLevel level, std::string_view) {
            errors += level == LogLevel::Error ? 1 : 0;
        };
        Console::lineWritten().Add(count);
        try {
            // Both stages run in one expression: FromFileBytes may refuse the file, and
            // ProducePixels decodes it. A file that should have been refused but was not fails the
            // next check, since no drawn size equals kRefused.
            const PixelSize drawn = Texture::FromFileBytes(bytes)->ProducePixels().size();
            EXPECT_EQ(drawn, size) << what;
            EXPECT_EQ(errors, size == kBlank ? 1 : 0) << what;
        } catch (const FormatException&) {
            // Reached only by a refusal, so a case that expected a size fails here.
            EXPECT_EQ(size, kRefused) << what;
        }
        // It comes after the try block so that it runs on both paths; the handler refers to
        // `errors`, which ends with this round.
        Console::lineWritten().Remove(count);
        if (size == kBlank) {
            ExpectError("Cannot decode");
        }
    }
}

// The renderer's own limit, which it tells, holds for a picture that no file gives: one pixel wider than it takes is
// drawn blank, after an error line.
TEST_F(Sprites, APictureWiderThanTheRendererTakesIsBlankAfterAnError) {
    // Asking for the device sets up the graphics first: glGetIntegerv needs a current context, and
    // without one `side` would keep its 0.
    rendering().device();
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    // One row is enough to pass the limit by its width alone and keeps the picture small.
    const Ref<Texture> texture = Make<Texture>(Bitmap({side + 1, 1}, kRed));
    AddSprite(Make<Sprite>(texture, SpriteLayout{.rect = Rect::FromMinMax({0, 0}, texture->size().ToVec2()),
                                                 .pivot = {0, 0},
                                                 .pixelsPerUnit = 1}),
              {0, 10});
    ExpectError(fmt::format("Cannot show a picture: it is {} x 1 pixels, and the renderer takes at most {} a side",
                            side + 1, side));
    Shoot();
    // The sprite's single row lies at y = 10, so this pixel would be red had the picture been
    // shown.
    EXPECT_EQ(Pixel(50, 10), kBlack);
}

// A picture larger than the renderer takes is drawn as one blank pixel, as one that cannot be decoded is, after one
// error line that names it however often it is drawn, also anew; the pictures that it takes are drawn as before.
TEST_F(Sprites, APictureLargerThanTheRendererTakesIsBlankAfterOneError) {
    // A limit of 16 lets tiny pictures stand on either side of it: 20 is over, 16 just fits, and
    // 17 is one too many.
    rendering().device().LimitTextureSide(16);
    Assets().AddFile("Art/Large.png", PaintedBitmap("R", 20).EncodePng());
    Assets().AddFile("Art/Largest.png", PaintedBitmap("G", 16).EncodePng());
    // The texture comes from the asset store, so it knows its path, which the error line has to
    // give. The one from PaintedSprite has none and is called "a picture".
    const auto fileSprite = [](const char* path) {
        const Ref<Texture> texture = Assets().Require<Texture>(path);
        return Make<Sprite>(texture, SpriteLayout{.rect = Rect::FromMinMax({0, 0}, texture->size().ToVec2()),
                                                  .pivot = {0, 0},
                                                  .pixelsPerUnit = 1});
    };
    const Ref<SpriteRenderer> large = AddSprite(fileSprite("Art/Large.png"), {10, 10});
    AddSprite(fileSprite("Art/Largest.png"), {100, 10});
    AddSprite(PaintedSprite("B", 17), {150, 10});
    // One line is expected for each picture, although three shots follow.
    ExpectError("Cannot show Art/Large.png: it is 20 x 20 pixels, and the renderer takes at most 16 a side");
    ExpectError("Cannot show a picture: it is 17 x 17 pixels, and the renderer takes at most 16 a side");
    for (int shot = 0; shot < 3; ++shot) {
        if (shot == 2) {
            // Before the third shot the texture has to be produced again, which must not repeat
            // the error.
            large->sprite()->texture()->Invalidate();
        }
        Shoot();
        // The three points lie well inside the areas that the sprites would cover, such as x 10 to
        // 30 for the large one.
        EXPECT_EQ(Pixel(20, 20), kBlack) << shot;
        EXPECT_EQ(Pixel(108, 18), kGreen) << shot;
        EXPECT_EQ(Pixel(158, 18), kBlack) << shot;
    }
}

// What the picture reader says of a damaged file goes to the game's log, as a line that names the file, and never to
// the terminal, which shows the player only the game's own notices.
TEST_F(Sprites, TheReaderOfADamagedPictureWritesToTheLogAndNotToTheTerminal) {
    const std::string png = PaintedBitmap("RG/BW", 4).EncodePng();
    const std::size_t data = png.find("IDAT") - 4;
    // A text chunk whose check sum does not match: the reader passes over it and draws the rest.
    const std::string damagedText = std::string(png).insert(data, std::string("\0\0\0\2tEXta\0\0\0\0\0", 14));
    // `logged` holds every line in order, each led by its level; `terminal` is the exact text on
    // the error stream. A warning belongs in the first only, an error in both.
    const struct {
        const char* what;
        std::string bytes;
        PixelSize drawn;
        std::vector<std::string> logged;
        std::string terminal;
    } cases[] = {
        {"a damaged text chunk", damagedText, {8, 8}, {"warning a picture: tEXt: CRC error"}, ""},
        {"more rows than it holds",
         WithPngHeader(png, 4, BigEndian(16, 4)),
         {1, 1},
         {"warning a picture: Not enough image data", "error Cannot decode a picture"},
         "error: Cannot decode a picture\n"},
    };
    // SetEcho hands back the former setting, which is restored after the loop so that later tests
    // print as before.
    const Echo echo = Console::SetEcho(Echo::Notices);
    for (const auto& given : cases) {
        std::vector<std::string> logged;
        const Event<LogLevel, std::string_view>::Handler listen = [&](LogLevel level, std::string_view line) {
            logged.push_back(fmt::format("{} {}", ToLower(EnumName(level)), line));
        };
        Console::lineWritten().Add(listen);
        // Capturing starts right before the decoding and ends in GetCapturedStderr, so nothing but
        // the reader's and the console's output is compared.
        testing::internal::CaptureStderr();
        const PixelSize drawn = Texture::FromFileBytes(given.bytes)->ProducePixels().size();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), given.terminal) << given.what;
        // The handler writes to this round's `logged` and must be gone before the next round.
        Console::lineWritten().Remove(listen);
        EXPECT_EQ(drawn, given.drawn) << given.what;
        EXPECT_EQ(logged, given.logged) << given.what;
    }
    Console::SetEcho(echo);
    // Accounts for the error that the second case has logged.
    ExpectError("Cannot decode");
}

// A picture is read again from its bundle whenever its pixels are needed anew, and loaded again once it has been
// unloaded; a bundle written over in place meanwhile, as a copy is, changes neither.
TEST_F(Sprites, APictureIsDrawnAsItsBundleWasWhenOpened) {
    const TempFolder folder;
    const Path file = folder / "pictures";
    // The bundle holds a red picture of 20 pixels; its replacement has a green one of 40 under the
    // same name, so both colour and size tell which was read.
    WriteBundle(file, {.name = "pictures"}, {{"Gem.png", PaintedBitmap("R", 20).EncodePng()}});
    Assets().Hold(Make<AssetBundle>(file));
    Ref<Sprite> gem = Assets().Require<Sprite>("Gem.png");

    WriteBundle(folder / "other", {.name = "pictures"},
                {{"Gem.png", PaintedBitmap("G", 40).EncodePng()}, {"Other.png", PaintedBitmap("B").EncodePng()}});
    // The bytes of the existing file are overwritten, not a new file put in its place, so the
    // bundle that is already open has its own file changed beneath it.
    WriteInPlace(file, ReadFile(folder / "other"));
    // Invalidate makes the next ProducePixels read the picture again, and it must still come out
    // red.
    gem->texture()->Invalidate();
    EXPECT_EQ(gem->texture()->ProducePixels().At(0, 0), kRed);
    const auto first = gem->texture()->objectId();
    // The sprite holds the texture, so it has to be let go before UnloadUnusedAssets can drop
    // both. The new object id then proves that the picture was really loaded anew and not found in
    // memory.
    gem = nullptr;
    Assets().UnloadUnusedAssets();
    const Ref<Texture> again = Assets().Require<Texture>("Gem.png");
    EXPECT_NE(again->objectId(), first);
    EXPECT_EQ(again->size(), (PixelSize{20, 20}));
    EXPECT_EQ(again->ProducePixels().At(0, 0), kRed);
    // The index is also that of the opened bundle: a file that only the replacement contains is
    // not found.
    EXPECT_FALSE(Assets().Load<Texture>("Other.png"));
}

// Every key of an atlas, each with the values that matter for its type; an empty outcome is a sprite that loads.
TEST_F(Sprites, AnAtlasTakesOrRefusesEveryValueOfEveryKey) {
    // The page is 8 x 8 pixels, which the rects below are measured against.
    Assets().AddFile("Page.png", PaintedBitmap("R", 8).EncodePng());
    // Each pair holds the inside of the atlas record and a part of the message that its loading
    // must give. Errors within a sprite carry its name in front. A rect of three numbers reads its
    // fourth as null. Borders wider than the sprite and pivots outside it are accepted.
    const std::pair<std::string, std::string> cases[] = {
        {R"("pages": [3], "sprites": {})", "Expected a text but found 3"},
        {R"("pages": ["Lost.png"], "sprites": {})", "There is no asset \"Lost.png\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, "8", 8]}})",
         "Sprite \"Gem\": Expected a number but found \"8\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 8]}})",
         "Sprite \"Gem\": Expected a number but found null"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 0, 8]}})",
         "Sprite \"Gem\": The sprite does not lie on its texture"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [-1, 0, 8, 8]}})",
         "Sprite \"Gem\": The sprite does not lie on its texture"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "page": 0.5}})",
         "Sprite \"Gem\": Expected an integer but found 0.5"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "page": -1}})",
         "Sprite \"Gem\": There is no page -1"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "page": "0"}})",
         "Sprite \"Gem\": Expected a number but found \"0\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "pixelsPerUnit": 0}})",
         "Sprite \"Gem\": The pixels per unit must be positive"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "pixelsPerUnit": "many"}})",
         "Sprite \"Gem\": Expected a number but found \"many\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "border": [-1, 0, 0, 0]}})",
         "Sprite \"Gem\": A border cannot be negative"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "border": ["wide"]}})",
         "Sprite \"Gem\": Expected a number but found \"wide\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "border": [9, 9, 9, 9]}})", ""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "size": [2, 2]}})", ""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "size": ["big", 2]}})",
         "Sprite \"Gem\": Expected a number but found \"big\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "offset": [-2, 0]}})",
         "Sprite \"Gem\": The trimmed pixels lie outside the sprite"},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "pivot": "middle"}})",
         "Sprite \"Gem\": Expected an array but found \"middle\""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4], "pivot": [2, -1]}})", ""},
        {R"("pages": ["Page.png"], "sprites": {"Gem": {"rect": [0, 0, 4, 4]}, "Gem": {"rect": [4, 4, 4, 4]}})",
         "Sprite \"Gem\" is named twice"},
    };
    // Each case gets a path of its own, so no atlas is answered from an earlier one. The number in
    // the path is the case's place in the list.
    for (int i = 0; const auto& [json, refusal] : cases) {
        const std::string path = "Atlas" + std::to_string(i++) + ".atlas";
        Assets().AddFile(path, "{" + json + "}");
        if (refusal.empty()) {
            EXPECT_NE(Assets().Require<SpriteAtlas>(path)->Find("Gem"), nullptr) << json;
        } else {
            // Loading runs inside a lambda because ThrowsMessage calls it itself and examines what
            // it throws.
            EXPECT_THAT([&] { Assets().Require<SpriteAtlas>(path); },
                        testing::ThrowsMessage<Exception>(testing::HasSubstr(refusal)))
                << json;
        }
    }
    // The stored pixels keep to the top left of a size that was too small for them.
    const Ref<Sprite> grown = Assets().Require<SpriteAtlas>("Atlas14.atlas")->Find("Gem");
    EXPECT_EQ(grown->size(), Vec2(4, 4));
    EXPECT_EQ(grown->trimOffset(), Vec2(0, 0));
}

TEST(TextureAlpha, IsReadOnceForEveryReaderUntilThePictureChanges) {
    Bitmap picture({3, 2});
    // The top row gets the alphas 0, 10 and 20, the lower one 100, 101 and 102, so a swapped row
    // or column shows.
    for (int x = 0; x < 3; ++x) {
        picture.Row(0)[x].a = static_cast<std::uint8_t>(10 * x);
        picture.Row(1)[x].a = static_cast<std::uint8_t>(100 + x);
    }
    int reads = 0;
    // The function refers to `picture` and `reads`, so later changes to the picture are seen by
    // the next read, and every production is counted.
    const Ref<Texture> texture = Make<Texture>(PixelSize{3, 2}, [&] {
        ++reads;
        return picture;
    });
    EXPECT_EQ(texture->alpha().size, (PixelSize{3, 2}));
    EXPECT_EQ(texture->alpha().values, (std::vector<std::uint8_t>{0, 10, 20, 100, 101, 102})) << "rows from the top";
    EXPECT_EQ(texture->alpha().At(2, 1), 102);
    // Three calls of alpha() have cost a single production.
    EXPECT_EQ(reads, 1);

    // Changing the source alone is not noticed; Invalidate is what discards the values kept.
    picture.Row(0)[0].a = 7;
    texture->Invalidate();
    EXPECT_EQ(texture->alpha().At(0, 0), 7) << "a changed picture is read again";
    // Pixels that are set directly are the picture from now on, so the function is not asked again
    // and the count stays at 2.
    texture->SetPixels(Bitmap({1, 1}, {0, 0, 0, 200}));
    EXPECT_EQ(texture->alpha().values, (std::vector<std::uint8_t>{200}));
    EXPECT_EQ(reads, 2);

    // Kept from the pixels that the device produces to upload the picture, with no read of its own.
    int decodes = 0;
    const Ref<Texture> kept = Make<Texture>(PixelSize{3, 2}, [&] {
        ++decodes;
        return picture;
    });
    // KeepAlpha must come before ProducePixels, which then stores the alpha in passing. The count
    // of 2 at the end matches the two ProducePixels calls, so alpha() added none.
    kept->KeepAlpha();
    kept->ProducePixels();
    EXPECT_EQ(kept->alpha().At(0, 0), 7);
    picture.Row(0)[0].a = 9;
    // Invalidate also discards kept alpha: the next production gives 9 instead of the former 7.
    kept->Invalidate();
    kept->ProducePixels();
    EXPECT_EQ(kept->alpha().At(0, 0), 9);
    EXPECT_EQ(decodes, 2);

    // As a file that cannot be decoded gives: nothing that could stand for the picture.
    EXPECT_TRUE(Make<Texture>(PixelSize{4, 4}, [] { return Bitmap({1, 1}, {0, 0, 0, 255}); })->alpha().empty());
}

TEST_F(Sprites, APreparedPictureIsUpBeforeItsFirstDrawAsItIsThen) {
    Shoot();
    const auto drawn = [](const Ref<Texture>& texture) {
        return Make<Sprite>(texture, SpriteLayout{.rect = {0, 0, 20, 10}, .pivot = {0, 0}, .pixelsPerUnit = 1});
    };
    Assets().AddFile("Page.png", PaintedBitmap("R.", 10).EncodePng());
    const Ref<Texture> page = Assets().Require<Sprite>("Page.png")->texture();
    // Asked for before the upload, so the alpha is taken from the pixels on their way to the
    // device.
    page->KeepAlpha();
    rendering().Prepare(page);
    // Preparing a picture a second time while the first is under way is allowed.
    rendering().Prepare(page);
    EXPECT_FALSE(rendering().device().IsResident(*page)) << "decoded on the background thread first";
    // The step and the shot give the finished decoding its chance to be uploaded, although no
    // sprite uses the page yet.
    Step();
    Shoot();
    EXPECT_TRUE(rendering().device().IsResident(*page)) << "up before anything has drawn it";
    EXPECT_EQ(page->alpha().At(0, 0), 255) << "kept from the pixels uploaded";
    EXPECT_EQ(page->alpha().At(19, 9), 0);
    AddSprite(drawn(page), {10, 10});
    // The sprite spans x 10 to 30: its left cell is red and its right one transparent, so the
    // background shows at 25.
    EXPECT_EQ(ShootPixel(12, 12), kRed);
    EXPECT_EQ(Pixel(25, 12), kBlack);

    // A picture that changes while it is decoded is drawn as it is now, and one that is up is not decoded again.
    Assets().AddFile("Other.png", PaintedBitmap("BB", 10).EncodePng());
    const Ref<Texture> changing = Assets().Require<Sprite>("Other.png")->texture();
    rendering().Prepare(changing);
    // The pixels change after Prepare has been called for the file's blue ones. The outdated
    // result must not reach the device, so the texture is still absent after the shot and green
    // when drawn.
    changing->SetPixels(PaintedBitmap("GG", 10));
    Step();
    Shoot();
    EXPECT_FALSE(rendering().device().IsResident(*changing));
    AddSprite(drawn(changing), {10, 40});
    EXPECT_EQ(ShootPixel(25, 42), kGreen);
    // By now the changed texture is resident, so preparing it again must leave the number of
    // textures as it is.
    const std::size_t resident = rendering().device().residentTextureCount();
    rendering().Prepare(changing);
    Step();
    Shoot();
    EXPECT_EQ(rendering().device().residentTextureCount(), resident);
}

TEST_F(Sprites, SlicingKeepsTheBordersAndShrinksThemOnlyWhenTheyDoNotFit) {
    // The picture is 30 pixels square, with a border of 10 on every side and one cell for each of
    // the nine parts.
    const Ref<SpriteRenderer> panel = AddSprite(PaintedSprite("RGR/BWB/RGR", 10, {10, 10, 10, 10}));
    panel->setDrawMode(SpriteDrawMode::Sliced);
    panel->setSize({150, 80});
    Shoot();
    // Corners keep their 10 pixels: red at the bottom left and from (140, 70) on at the top right.
    // Edges stretch along one axis, green above and blue at the side, and the white middle along
    // both.
    EXPECT_EQ(Pixel(9, 9), kRed);
    EXPECT_EQ(Pixel(140, 70), kRed);
    EXPECT_EQ(Pixel(20, 75), kGreen);
    EXPECT_EQ(Pixel(145, 20), kBlue);
    EXPECT_EQ(Pixel(20, 20), kWhite);
    EXPECT_EQ(Pixel(150, 40), kBlack);

    // The borders need 10 + 10 pixels but only 10 are there, so each shrinks to 5: pixel 2 shows
    // the left one, pixel 7 the right one, and nothing is left of the middle.
    panel->setSize({10, 80});
    Shoot();
    EXPECT_THAT(Pixel(2, 40), LooksLike(kBlue));
    EXPECT_THAT(Pixel(7, 40), LooksLike(kBlue));
    EXPECT_EQ(Pixel(10, 40), kBlack);
}

TEST_F(Sprites, TilingRepeatsTheMiddleAndCutsTheLastTile) {
    // With its first and last cell as borders, the repeated middle is red and green, 20 pixels
    // wide.
    const Ref<SpriteRenderer> strip = AddSprite(PaintedSprite("WRGW", 10, {.left = 10, .right = 10}));
    strip->setDrawMode(SpriteDrawMode::Tiled);
    strip->setSize({70, 10});
    Shoot();
    // The borders leave 70 - 20 = 50 pixels for the middle: two tiles and the red half of a third.
    // The last cell lies past the strip.
    const Color32 expected[] = {kWhite, kRed, kGreen, kRed, kGreen, kRed, kWhite, kBlack};
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_EQ(Pixel(cell * 10 + 5, 5), expected[cell]) << cell;
    }
}

TEST_F(Sprites, AlphaBlendsWithoutDarkFringesAndAdditiveAdds) {
    AddBox({0, 0, 200, 100}, {0, 0, 1});
    AddBox({0, 0, 10, 10}, {1, 0, 0, 0.5f});
    AddBox({10, 0, 10, 10}, {1, 0, 0, 0.5f})->material().setBlendMode(BlendMode::Additive);
    // Alphas of the box and of its material multiply to 0.25, so a quarter of the red, 64, lies
    // over three quarters of the blue, 191.
    AddBox({20, 0, 10, 10}, {1, 0, 0, 0.5f})->material().SetColor("_Color", {1, 1, 1, 0.5f});
    // One blue and one transparent pixel are stretched to 100. Filtering at x = 50 gives half of
    // each, and blending that over the blue ground must return full blue; a darker value would
    // mean that the transparent pixel's black had leaked in.
    AddSprite(PaintedSprite("B."), {0, 50})->object().setLocalScale({50, 10, 1});
    Shoot();
    // Half a red on blue keeps half the blue; the additive box next to it adds the same red and
    // keeps the blue whole.
    EXPECT_THAT(Pixel(5, 5), LooksLike({128, 0, 127}));
    EXPECT_THAT(Pixel(15, 5), LooksLike({128, 0, 255}));
    EXPECT_THAT(Pixel(25, 5), LooksLike({64, 0, 191}));
    EXPECT_THAT(Pixel(50, 55), LooksLike(kBlue));
    // The four boxes share one texture and one call despite their different blends and colours;
    // the blue sprite takes the second.
    EXPECT_EQ(rendering().device().drawCallCount(), 2U);
}

TEST_F(Sprites, FineStripesTurnEvenWhenShrunk) {
    std::string row;
    // The picture is 256 pixels square, with columns of white and black one pixel wide.
    for (int i = 0; i < 128; ++i) {
        row += "WK";
    }
    std::string rows = row;
    for (int i = 1; i < 256; ++i) {
        rows += "/" + row;
    }
    // At 0.19 the picture is about 48 pixels wide and each screen pixel spans more than five
    // columns. Without averaged smaller levels the result would vary from pixel to pixel instead
    // of being an even grey.
    AddSprite(PaintedSprite(rows))->object().setLocalScale(Vec3(0.19f));
    Shoot();
    // The range keeps away from the edges, where the background would mix in.
    for (int x = 5; x < 40; ++x) {
        EXPECT_THAT(Pixel(x, 20), LooksLike({128, 128, 128})) << x;
    }
}

TEST_F(Sprites, AShrunkOneLeavesLargeNeighboursToTheCheaperFilter) {
    const Ref<Sprite> sprite = PaintedSprite("W", 100);
    // A shrunk draw needs the filter for smaller levels. The one at its natural size looks the
    // same with either and so joins its batch.
    AddSprite(sprite)->object().setLocalScale(Vec3(0.2f));
    AddSprite(sprite, {0, 90});
    // Compose builds the draw list without taking a picture, which is enough to count batches.
    EXPECT_EQ(rendering().Compose().batches().size(), 1U);

    // Enlarged to twice its size, the third piece gets a batch of its own with the plain filter,
    // and it stays behind the other two in the order.
    AddSprite(sprite)->object().setLocalScale(Vec3(2));
    EXPECT_THAT(rendering().Compose().batches(), testing::ElementsAre(testing::Field(&DrawBatch::minifies, true),
                                                                      testing::Field(&DrawBatch::minifies, false)));
}

TEST_F(Sprites, ACrowdOfGrowingAndShrunkPiecesKeepsToTheBudgetOfCalls) {
    // Each large piece covers the whole picture and each shrunk one lies on it, so no draw may pass another, and every
    // change of filtering would be a call.
    const Ref<Sprite> sprite = PaintedSprite("W", 100);
    constexpr int kPieces = 40;
    for (int i = 0; i < kPieces; ++i) {
        const bool isLarge = i % 2 == 0;
        // Large pieces cover 200 x 200 from the origin. Shrunk ones are 20 square and move 4
        // pixels to the right with each index, so the last, number 39, lies at x 156 to 176.
        const Ref<SpriteRenderer> piece = AddSprite(sprite, isLarge ? Vec2{} : Vec2{static_cast<float>(i * 4), 10});
        piece->object().setLocalScale(Vec3(isLarge ? 2.f : 0.2f));
        // Shrunk pieces are green. Large ones take turns between red and blue, and number 38, the
        // last, is blue because 38 / 2 is odd.
        piece->setColor(!isLarge ? Color{0, 1, 0} : i / 2 % 2 ? Color{0, 0, 1} : Color{1, 0, 0});
    }
    Shoot();
    // Keeping the filters strictly apart would take 40 calls, one for each piece.
    EXPECT_LE(rendering().device().drawCallCount(), 24U);
    EXPECT_EQ(Pixel(190, 90), kBlue) << "the last large piece, filtered as before";
    EXPECT_EQ(Pixel(160, 20), kGreen) << "the last shrunk one, on it";
    EXPECT_EQ(Pixel(150, 20), kBlue) << "the one before, under it";
}

TEST_F(Sprites, APieceSqueezedAlongOneAxisSharesTheBatchOfAShrunkOneOnlyWhereItLooksTheSame) {
    // Rows of white and black, a texel each: squeezed in width and not in height they stay white and black, whereas
    // any of the smaller levels that a shrunk piece of the same texture needs would grey them.
    std::string rows;
    for (int row = 0; row < 64; ++row) {
        // Row 0, at the top, is black and row 63, at the bottom, is white.
        rows += (row ? "/" : "") + std::string(64, row % 2 ? 'W' : 'K');
    }
    const Ref<Sprite> stripes = PaintedSprite(rows);
    const Ref<Sprite> red = PaintedSprite("R", 20);
    const Ref<Sprite> green = PaintedSprite("G", 20);
    // The area lies inside the squeezed piece at both widths, which reaches to x = 132 or 138, and
    // takes in all 64 of its rows.
    const PixelRect squeezedArea{100, 10, 130, 74};
    // The pixels come row by row from the bottom, 30 to a row.
    const auto shootSqueezed = [&] {
        Shoot();
        std::vector<Color32> pixels;
        for (int y = squeezedArea.bottom; y < squeezedArea.top; ++y) {
            for (int x = squeezedArea.left; x < squeezedArea.right; ++x) {
                pixels.push_back(Pixel(x, y));
            }
        }
        return pixels;
    };

    // Half the width is beyond the limit of shrinking, 0.6 within it. Few batches, where a piece this small may join
    // one of the other filtering, and past the count at which any may; the shrunk piece either before, so that the
    // squeezed one might join its batch, or after, joining that of the squeezed one.
    for (const float width : {0.5f, 0.6f}) {
        for (const int fillers : {0, 26}) {
            for (const bool isShrunkFirst : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "width " << width << ", " << fillers << " fillers, shrunk first " << isShrunkFirst);
                // The fillers and the shrunk piece hang on one parent, so they can be hidden and
                // removed together while the squeezed piece stays.
                const Ref<SceneObject> others = scene().Create("Others");
                // One on another, in turn, so that each is a batch.
                for (int i = 0; i < fillers; ++i) {
                    AddSprite(i % 2 ? green : red, {0, 80}, others.get());
                }
                const auto addShrunk = [&] {
                    // At x = 150 it lies clear of the compared area, so it can change those pixels
                    // only through a shared batch.
                    AddSprite(stripes, {150, 10}, others.get())->object().setLocalScale(Vec3(0.2f));
                };
                if (isShrunkFirst) {
                    addShrunk();
                }
                const Ref<SpriteRenderer> squeezed = AddSprite(stripes, {100, 10});
                squeezed->object().setLocalScale({width, 1, 1});
                if (!isShrunkFirst) {
                    addShrunk();
                }
                // The limit is a number of texels for each pixel. A width of 0.6 passes 1 / 0.6 =
                // 1.67 and is within it, 0.5 passes 2 and is not.
                const bool isWithinLimit = width * kMinificationLimit >= 1;
                // Every filler is a batch. The two striped pieces share one within the limit and
                // take two beyond it.
                EXPECT_EQ(rendering().Compose().batches().size(), fillers + (isWithinLimit ? 1U : 2U));
                const std::vector<Color32> together = shootSqueezed();
                // The same piece is now shot by itself, as the picture that it should have given
                // in company.
                others->SetActive(false);
                const std::vector<Color32> alone = shootSqueezed();
                // These two make sure that the reference is sharp. If it were grey as well, the
                // comparison below would pass and prove nothing.
                ASSERT_EQ(alone[0], kWhite);
                ASSERT_EQ(alone[squeezedArea.right - squeezedArea.left], kBlack);
                // Both lists have the same length; the first pixel that differs is what the
                // message reports.
                const auto differing = std::mismatch(together.begin(), together.end(), alone.begin());
                EXPECT_TRUE(differing.first == together.end())
                    << "at " << differing.first - together.begin() << ": " << testing::PrintToString(*differing.first)
                    << " instead of " << testing::PrintToString(*differing.second);
                // Removal is immediate, because pieces left over would count in the next round's
                // batches.
                others->DestroyImmediate();
                squeezed->object().DestroyImmediate();
            }
        }
    }
}

TEST_F(Sprites, ADrawIsSqueezedWhereItShrinksTheTextureBeyondTheLimitAlongARowOrAColumnOfPixels) {
    const Ref<Sprite> sprite = PaintedSprite("W", 64);
    // Scales first and then turns to the left, with the two columns as the images of the x and y
    // axes.
    const auto turned = [](Vec2 scale, float degrees) {
        const float turn = degrees * kPi / 180;
        return Affine{{std::cos(turn) * scale.x, std::sin(turn) * scale.x},
                      {-std::sin(turn) * scale.y, std::cos(turn) * scale.y},
                      {100, 50}};
    };
    // 40 pixels square, whose texture coordinates move 1.3 texels along both axes of the texture for each pixel to the
    // right and stand still going up: no texels by area, yet each row of pixels runs across the texture.
    constexpr float kDiagonal = 1.3f * 40 / 64;
    const std::array<Vertex, 4> diagonal{Vertex{{0, 0}, {0, 0}}, Vertex{{40, 0}, {kDiagonal, kDiagonal}},
                                         Vertex{{40, 40}, {kDiagonal, kDiagonal}}, Vertex{{0, 40}, {0, 0}}};
    struct Case {
        const char* name;
        Affine toWorld;
        bool isSqueezed;
        std::array<Vertex, 4> vertices;
    };
    const std::array<Vertex, 4>& quad = sprite->quad();
    // Counted is the way through the texture that one pixel to the right or up takes. Turned by an
    // eighth at 0.4 of the width that is 0.707 times the length of (2.5, 1), about 1.9 texels,
    // which is too many. On the diagonal it is 1.3 times the root of 2, about 1.84, also too many.
    const std::vector<Case> cases{
        {"half as wide", turned({0.5f, 1}, 0), true, quad},
        {"within the limit", turned({0.6f, 1}, 0), false, quad},
        {"half as wide and turned a quarter", turned({0.5f, 1}, 90), true, quad},
        {"half as wide and mirrored", turned({-0.5f, 1}, 0), true, quad},
        // Each pixel to the right or up passes 1.47 texels, although the texture's width shrinks by 1.8.
        {"0.55 as wide and turned an eighth", turned({0.55f, 1}, 45), false, quad},
        {"0.4 as wide and turned an eighth", turned({0.4f, 1}, 45), true, quad},
        {"along a diagonal", Affine{}, true, diagonal},
    };
    DrawList list;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The list is used for all cases, so each starts by emptying it.
        list.Reset({kWidth, kHeight}, Color::Clear());
        list.Add(test.vertices, kQuadIndices, test.toWorld, {.texture = sprite->texture().get()});
        ASSERT_EQ(list.batches().size(), 1U);
        // Neither outcome switches the filter. The squeeze is only noted on the batch, for a
        // shrunk draw that might want to join it.
        EXPECT_FALSE(list.batches()[0].minifies);
        EXPECT_EQ(list.batches()[0].hasSqueezedPlainDraws, test.isSqueezed);
    }
}

TEST_F(Sprites, DrawsOfTwoTexturesShareCallsWhereTheOrderCannotShow) {
    const Ref<Sprite> red = PaintedSprite("R", 10);
    const Ref<Sprite> green = PaintedSprite("G", 10);
    const Ref<Sprite> blue = PaintedSprite("B", 10);
    // All the adding sprites share this material, so a difference of material is not what
    // separates them.
    const Ref<Material> adding = Make<Material>();
    adding->setBlendMode(BlendMode::Additive);
    const auto add = [&](const Ref<Sprite>& sprite, Vec2 at, bool isAdditive = false) {
        AddSprite(sprite, at)->setSharedMaterial(isAdditive ? adding : nullptr);
    };
    // Apart, in turn: two calls, one a texture.
    for (int i = 0; i < 4; ++i) {
        add(i % 2 ? green : red, {static_cast<float>(i) * 20, 0});
    }
    // The sprites are 10 wide and 20 apart, so reds and greens can be gathered without any visible
    // change.
    Shoot();
    EXPECT_EQ(rendering().device().drawCallCount(), 2U);
    EXPECT_EQ(Pixel(65, 5), kGreen);

    // A green on a red, then a red on that green: the order shows, so a third call.
    add(red, {100, 0});
    // A green on a red can still join the earlier green batch, which is drawn after the first
    // reds. Only the red on top of it has to come later.
    add(green, {105, 0});
    add(red, {110, 0});
    Shoot();
    EXPECT_EQ(rendering().device().drawCallCount(), 3U);
    // The green spans x 105 to 115 and the last red 110 to 120, so 108 must be green and 112 red.
    EXPECT_EQ(Pixel(108, 5), kGreen);
    EXPECT_EQ(Pixel(112, 5), kRed);

    // Sums come out the same in any order; a blend does not, so it stays between the red ones.
    add(red, {140, 0}, true);
    add(green, {140, 0}, true);
    add(red, {140, 5}, true);
    add(blue, {170, 0});
    add(red, {170, 5}, true);
    add(green, {170, 5}, true);
    Shoot();
    EXPECT_EQ(rendering().device().drawCallCount(), 7U);
    // At y = 2 red and green add up to yellow, while at y = 12 only the second red reaches. On the
    // blue sprite the sums start at y = 5: below it is plain blue, above it red, green and blue
    // make white.
    EXPECT_THAT(Pixel(145, 2), LooksLike({255, 255, 0}));
    EXPECT_THAT(Pixel(145, 12), LooksLike(kRed));
    EXPECT_THAT(Pixel(175, 2), LooksLike(kBlue));
    EXPECT_THAT(Pixel(175, 8), LooksLike({255, 255, 255}));
}

TEST_F(Sprites, ADrawJoinsAnEarlierBatchOnlyPastWhatCannotShowTheChangeOfOrder) {
    const Ref<Sprite> red = PaintedSprite("R", 10);
    // Sixteen separate textures, so that each one drawn between the reds forms a batch of its own.
    std::vector<Ref<Sprite>> others;
    for (int i = 0; i < 16; ++i) {
        others.push_back(PaintedSprite("G", 10));
    }
    // Gives the place of the sprite's bottom left corner and a turn about it, in radians.
    const auto at = [](Vec2 origin, float turn = 0) {
        return Affine{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, origin};
    };
    const auto apart = [&](int count) {
        // The count is copied because the returned function is called long after apart has ended.
        // The greens stand 12 apart along the bottom and do not touch.
        return [&, count](DrawList& list) {
            for (int i = 0; i < count; ++i) {
                list.AddSprite(*others[static_cast<std::size_t>(i)], at({static_cast<float>(i) * 12, 0}));
            }
        };
    };
    const auto tenBoxes = [&](DrawList& list) {
        // One texture throughout, so all ten form a single batch with gaps of 10 pixels between
        // the boxes.
        for (int i = 0; i < 10; ++i) {
            list.AddSprite(*others[0], at({static_cast<float>(i) * 20, 0}));
        }
    };
    // `batches` is the total after the second red: one more than what lies between if it joined
    // the first batch, two more if it did not.
    struct Case {
        const char* name;
        std::function<void(DrawList&)> between;
        Vec2 redAgain;
        std::size_t batches;
        BlendMode redAgainBlend = BlendMode::Normal;
    };
    // A red first, away from all else; then what lies between; then a red again, which either joins the first batch
    // or starts another.
    const std::vector<Case> cases{
        {"past a draw elsewhere", apart(1), {50, 0}, 2},
        {"onto it", apart(1), {5, 0}, 3},
        // The turned quad reaches x+y = 74.1 at most, and the red lies beyond, but within its box.
        {"by the corner of a turned quad",
         [&](DrawList& list) {
             list.AddSprite(*others[0], at({60, 0}, kPi / 4));
         },
         {64, 11},
         3},
        {"past a draw where its clip hides it",
         [&](DrawList& list) {
             list.PushClip(Rect::FromMinMax({40, 0}, {45, 100}));
             list.AddSprite(*others[0], at({40, 0}));
             list.PopClip();
         },
         {46, 0},
         2},
        {"past a mask",
         [&](DrawList& list) {
             list.BeginMask();
             list.AddSprite(*others[0], at({0, 50}));
             list.ApplyMask();
             list.AddSprite(*others[1], at({0, 50}));
             list.PopMask();
         },
         {100, 0},
         4},
        {"between the first of ten boxes of a batch", tenBoxes, {10, 0}, 2},
        {"between the last of ten boxes, which share a box", tenBoxes, {170, 0}, 3},
        // Sums come out the same in either order, but for rounding; a blend on a sum does not.
        {"an added red past an added green that it lies on",
         [&](DrawList& list) {
             list.AddSprite(*others[0], at({5, 0}), {.blend = BlendMode::Additive});
         },
         {5, 0},
         2,
         BlendMode::Additive},
        {"a blended red past an added green that it lies on",
         [&](DrawList& list) {
             list.AddSprite(*others[0], at({5, 0}), {.blend = BlendMode::Additive});
         },
         {5, 0},
         3},
        {"past fifteen batches", apart(15), {100, 30}, 16},
        {"past sixteen", apart(16), {100, 30}, 18},
    };
    // In the last two cases the red lies above every green, so only distance decides: the search
    // goes back sixteen batches. With fifteen between, the first red is the sixteenth and is
    // found; with sixteen it is out of reach.
    DrawList list;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        list.Reset({kWidth, kHeight}, Color::Clear());
        list.AddSprite(*red, at({0, 80}));
        test.between(list);
        list.AddSprite(*red, at(test.redAgain), {.blend = test.redAgainBlend});
        EXPECT_EQ(list.batches().size(), test.batches);
    }
}

TEST_F(Sprites, ATextureIsDecodedOnceWhenFirstSeenAndFreedWithItsLastUser) {
    int decodes = 0;
    const Ref<SpriteRenderer> sprite = AddSprite(
        Make<Sprite>(Make<Texture>(PixelSize{8, 8}, [&] { return PaintedBitmap(++decodes == 1 ? "R" : "G", 8); })),
        {-50, 50});
    sprite->object().setLocalScale(Vec3(100));
    Step(3);
    // Stepping alone does not set up any graphics.
    EXPECT_FALSE(engine().host().hasGraphics());
    Shoot();
    // The sprite lies left of the screen, so it is neither drawn nor decoded.
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(rendering().device().drawCallCount(), 0U);

    sprite->object().setPosition({50, 50, 0});
    Shoot();
    // This is the second shot with the sprite in view. It is still red, so the texture was kept
    // between the two.
    EXPECT_EQ(ShootPixel(50, 50), kRed);
    sprite->sprite()->texture()->Invalidate();
    EXPECT_EQ(ShootPixel(50, 50), kGreen);

    // The sprite held the only reference to the texture. The next shot then finds nothing in use
    // and the device frees its copy.
    sprite->setSprite(nullptr);
    Shoot();
    EXPECT_EQ(rendering().device().residentTextureCount(), 0U);
}

/// Gives its one picture once, and then reports it damaged.
class FailingSource final : public AssetSource {
public:
    const BundleIndex& index() const override { return _index; }
    bool Stores(std::string_view path) const override { return path == "Failing.png"; }
    std::string Read(std::string_view) const override {
        // The first call returns false from exchange and hands out the picture, which lets the
        // asset load; the call at drawing time then fails. The flag is mutable because Read is
        // const.
        if (std::exchange(_isRead, true)) {
            throw FormatException("The entry is damaged");
        }
        return PaintedBitmap("R", 8).EncodePng();
    }

private:
    BundleIndex _index{"failing"};
    mutable bool _isRead = false;
};

TEST_F(Sprites, APictureIsReadFromItsBundleWhenFirstDrawnAndAFailedReadDrawsNothing) {
    const TempFolder folder;
    WriteBundle(folder / "art", {"art"}, {{"Red.png", PaintedBitmap("R", 8).EncodePng()}});
    Assets().Hold(Make<AssetBundle>(folder / "art"));
    Assets().Hold(Make<FailingSource>());
    AddSprite(Assets().Require<Sprite>("Red.png"), {10, 10})->object().setLocalScale(Vec3(100));
    AddSprite(Assets().Require<Sprite>("Failing.png"), {30, 10})->object().setLocalScale(Vec3(100));
    // The file disappears after loading but before the first draw, when its pixels are read.
    std::filesystem::remove(folder / "art");

    // The failed read ends as an error line at the shot, not as an exception out of Shoot, and the
    // other sprite is still drawn.
    ExpectError("Cannot read Failing.png: The entry is damaged");
    Shoot();
    EXPECT_EQ(Pixel(10, 10), kRed) << "an open bundle reads the file that it opened";
    EXPECT_EQ(Pixel(30, 10), kBlack);
}

// Every key of a material, each with the values that matter for its type; an empty outcome is a material that loads.
TEST_F(Sprites, AMaterialTakesOrRefusesEveryValueOfEveryKey) {
    Assets().AddFile("Page.png", PaintedBitmap("R", 8).EncodePng());
    // Here the pair holds the whole file. Blend modes are taken by name only where that name
    // exists, numbers are checked against the known modes, and a list is refused because a single
    // one is wanted. Properties take a number or a list of numbers, but neither an empty list nor
    // the same name twice.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shader": "UI/Shiny"})", "Unknown shader \"UI/Shiny\""},
        {R"({"shader": 3})", "Expected a text but found 3"},
        {R"({"color": "#zzzzzz"})", "\"#zzzzzz\" is no colour"},
        {R"({"color": 7})", "Expected an array but found 7"},
        {R"({"blend": "Glow"})", "\"Glow\" is no BlendMode"},
        {R"({"blend": 99})", "99 is no BlendMode"},
        {R"({"blend": ["Normal", "Additive"]})", "One BlendMode is expected, not [\"Normal\",\"Additive\"]"},
        {R"({"texture": "Lost.png"})", "There is no asset \"Lost.png\""},
        {R"({"texture": 1})", "Expected a text but found 1"},
        {R"({"texture": "Page.png"})", ""},
        {R"({"properties": {"_Hole": "wide"}})", "Expected an array but found \"wide\""},
        {R"({"properties": {"_Hole": true}})", "Expected an array but found true"},
        {R"({"properties": {"_Hole": [[1]]}})", "Expected a number but found [1]"},
        {R"({"properties": {"_Hole": []}})", "The property \"_Hole\" has no value"},
        {R"({"properties": {"_Hole": 1, "_Hole": 2}})", "The property \"_Hole\" is given twice"},
        {R"({"properties": [1]})", "Expected a record but found [1]"},
    };
    // Numbered paths keep the cases apart, so each file is really parsed.
    for (int i = 0; const auto& [json, refusal] : cases) {
        const std::string path = "Material" + std::to_string(i++) + ".mat";
        Assets().AddFile(path, json);
        if (refusal.empty()) {
            EXPECT_NE(Assets().Require<Material>(path), nullptr) << json;
        } else {
            EXPECT_THAT([&] { Assets().Require<Material>(path); },
                        testing::ThrowsMessage<Exception>(testing::HasSubstr(refusal)))
                << json;
        }
    }
}

TEST_F(Sprites, AnOwnMaterialLeavesTheSharedOneAlone) {
    // The shader turns colours to grey, and the property is there to show whether a change leaks
    // into the shared material.
    Assets().AddFile("Grey.mat", R"({"shader": "UI/Grey", "properties": {"_Hole": [1, 2, 3, 4]}})");
    const Ref<Material> shared = Assets().Require<Material>("Grey.mat");
    const Ref<SpriteRenderer> faded = AddBox({0, 0, 10, 10}, {0, 1, 0});
    faded->setSharedMaterial(shared);
    AddBox({10, 0, 10, 10}, {0, 1, 0})->setSharedMaterial(shared);
    // material() gives this renderer a material of its own, so the changes stop there, whereas
    // setSharedMaterial had both boxes use the same object.
    faded->material().setColor({1, 1, 1, 0.5f});
    faded->material().SetVector("_Hole", Vec4(0));
    Shoot();
    // The shared material turns full green into a grey of 150. Half alpha over black makes it 75
    // on the first box alone.
    EXPECT_THAT(Pixel(5, 5), LooksLike({75, 75, 75}));
    EXPECT_THAT(Pixel(15, 5), LooksLike({150, 150, 150}));
    EXPECT_EQ(shared->GetVector("_Hole"), Vec4(1, 2, 3, 4));
}

TEST_F(Sprites, APictureIsSavedAsPng) {
    AddBox({0, 90, 10, 10}, {1, 0, 0});
    const TempFolder folder;
    // SavePicture takes its own shot, so none is needed before, and it makes the folder "shots",
    // which a new temporary folder does not have.
    rendering().SavePicture(folder / "shots/one.png");
    const Bitmap saved = Bitmap::Decode(ReadFile(folder / "shots/one.png")).value();
    EXPECT_EQ(saved.size(), (PixelSize{kWidth, kHeight}));
    // The box fills the screen's top left corner from y = 90 up. Bitmaps count rows from the top,
    // so it is found at row 0, and row 99 is the empty bottom.
    EXPECT_EQ(saved.At(0, 0), kRed);
    EXPECT_EQ(saved.At(0, 99), kBlack);
}

}  // namespace
}  // namespace platform
