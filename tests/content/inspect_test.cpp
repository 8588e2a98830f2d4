/*
 * Runs the content check and the preview renderer over small trees of Lua sources and text files.
 * A checking test writes its files first, then calls Check, which builds the tree, checks the
 * paths in its scope and returns the problems as strings. The expectations match a problem by the
 * place that it starts with, or by words of its message. The preview test builds the tree itself
 * and counts pixels of the picture that it gets back.
 */
#include "content/content_fixture.h"
#include "content/inspect/check.h"
#include "content/inspect/preview.h"
#include "platform/render/bitmap.h"

namespace calverin::content {
namespace {

using testing::AllOf;

class Inspect : public ContentFixture {
protected:
    // Builds first, so that the check sees what the test has just written. The problems start
    // empty at every call, so a second check in one test does not repeat what the first one found.
    std::vector<std::string> Check(const std::vector<Path>& scope) {
        Build();
        Problems problems;
        CheckContent(catalogue, pack(), scope, problems);
        return problems.Describe();
    }

    static auto Says(const char* place, const char* message) {
        return AllOf(testing::StartsWith(place), testing::HasSubstr(message));
    }
};

TEST_F(Inspect, CheckFindsWhatTheGameWouldRefuse) {
    Write("assets/things.lua", R"(template("Thing", {
        with.Lanturn {},
        node {"Child",
            with.SpriteRenderer {colour = "#ffffff"}},
    })
    document("Rig.asset", {bones = {{name = "arm", parent = "body"}}})
    local slide = document("Slide.machine", {
        states = {{name = "Slide", clip = "Slide"}},
        clips = {{name = "Slide", tracks = {{path = "Lid", property = "rotation", keys = {{0, 1}}}}}}})
    template("Chest", {with.Animator {stateMachine = slide}})
    sprite("Titles_en.png#Win", {4, 4}, ""))");
    Write("assets/dots.lua", kDotSource);
    Write("assets/lamp.lua", R"(local rig = document("Lamp.asset", {
        slots = {{name = "dot", sprite = "Dot"}}, animations = {{name = "Glow", bones = {}}}})
    template("Lamp", {with.SkeletonAnimation {skeletonData = rig, animation = "Shine"}}))");
    Write("texts/shop.en.txt", "buy=Buy\nsell=Sell");
    Write("texts/shop.ru.txt", "buy=Купить");

    // ElementsAre holds the order of the problems too. The one wrong name, Shine, gives two
    // problems at the same place, and week_1 comes up although none of the files written here
    // names it.
    EXPECT_THAT(Check({}), testing::ElementsAre(
                               Says("assets/lamp.lua:3: ", "Animation not found: Shine"),
                               Says("assets/lamp.lua:3: ", "there is no animation \"Shine\""),
                               Says("assets/things.lua:1: ", "Lanturn"), Says("assets/things.lua:4: ", "colour"),
                               Says("assets/things.lua:6: ", "body"), Says("assets/things.lua:10: ", "Lid"),
                               Says("assets/things.lua:11: ", "Titles_ru.png#Win is missing"),
                               Says("texts: ", "week_1"), Says("texts/shop.en.txt:2: ", "sell has no text in \"ru\"")));
    // The missing Russian text of sell is put down to the English line that has the key, so a
    // scope of the Russian file alone has nothing to report.
    EXPECT_THAT(Check({"texts/shop.ru.txt"}), testing::IsEmpty());
}

// An event at time 0 does not count as raised while playing, so Shuffle and Chain are reported,
// while ComboGrid at 0.3 and Crate at 0.5 pass. Key raises an event, but Hit instead of the Ready
// that its coupling names. The plain Label plays ShowLabel with no events and passes, as it has no
// coupling and is not the Shuffle template.
TEST_F(Inspect, TheAnimationsThatTheBoardWaitsOnRaiseTheirEventsWhilePlaying) {
    Write("assets/Prefabs/Gameplay/dots.lua", kDotSource);
    Write("assets/Prefabs/Gameplay/board.lua", R"(
        local function rig(name, animation, events)
            return document(name .. ".asset", {slots = {{name = "dot", sprite = "Dot"}},
                animations = {{name = animation, duration = 1, events = events}}})
        end
        local function coupled(name, events)
            return {with.SkeletonAnimation {skeletonData = rig(name, "Destroy", events)},
                with.AnimationToEventCoupling {animationId = "Destroy", eventId = "Ready"}}
        end
        template("Animations/Shuffle", {with.SkeletonAnimation {skeletonData = rig("Label", "ShowLabel", {{0, "Ready"}})}})
        template("Animations/ComboGrid", {with.SkeletonAnimation {skeletonData = rig("Grid", "ComboGridMainElement", {{0.3, "Ready"}})}})
        template("Elements/Crate", coupled("Crate", {{0.5, "Ready"}}))
        template("Elements/Chain", coupled("Chain", {{0, "Ready"}}))
        template("Elements/Key", coupled("Key", {{0.5, "Hit"}}))
        template("Label", {with.SkeletonAnimation {skeletonData = rig("Other", "ShowLabel", {})}}))");

    const auto waitsFor = [](const char* event, const char* animation) {
        return testing::HasSubstr(fmt::format("waits for \"{}\" of the animation \"{}\"", event, animation));
    };
    EXPECT_THAT(Check({"assets"}),
                testing::UnorderedElementsAre(AllOf(testing::HasSubstr("Shuffle"), waitsFor("Ready", "ShowLabel")),
                                              AllOf(testing::HasSubstr("Chain"), waitsFor("Ready", "Destroy")),
                                              AllOf(testing::HasSubstr("Key"), waitsFor("Ready", "Destroy"))));
}

// The order of placeholders is free: lot swaps {0} and {1} and passes. The price fails because its
// number differs, and the sale because of its format, X, where the English D2 passes.
TEST_F(Inspect, ATranslationFillsThePlaceholdersOfTheFirstLanguage) {
    Write("texts/shop.en.txt", "price={0} coins\nsale={0:D2}% off\nlot={0} of {1}");
    Write("texts/shop.ru.txt", "price={1} монет\nsale=скидка {0:X}%\nlot={1} из {0}");
    EXPECT_THAT(Check({}), testing::ElementsAre(
                               Says("texts: ", "week_1"),
                               Says("texts/shop.ru.txt:1: ", "price fills {1} in \"ru\" but {0} in \"en\""),
                               Says("texts/shop.ru.txt:2: ", "sale has a placeholder that the game cannot fill")));
}

TEST_F(Inspect, ANameThatStatesACountAgreesWithWhatItGives) {
    // The game sells the bombs booster three at a time, one places two bombs, and a kit of moves adds five.
    Write("texts/level.en.txt",
          "booster_bombs=Pair of Bombs\nbooster_hammer=Hammer\nbooster_moves=Five Moves\n"
          "kit_of_moves_extended_tier_1_desc=5 more moves\nkit_of_moves_extended_tier_2_desc=Two more moves");
    // A name that states no count, as the Russian one for the bombs, has nothing to disagree with.
    // Both texts of the first tier say 5 and pass; "пара" is read as 2, as "pair" is.
    Write("texts/level.ru.txt",
          "booster_bombs=Бомбы\nbooster_hammer=Один молоток\nbooster_moves=Пять ходов\n"
          "kit_of_moves_extended_tier_1_desc=Ещё 5 ходов\nkit_of_moves_extended_tier_2_desc=Ещё пара ходов");
    EXPECT_THAT(
        Check({"texts/level.en.txt", "texts/level.ru.txt"}),
        testing::UnorderedElementsAre(
            Says("texts/level.en.txt:1: ", "booster_bombs says \"pair\", 2, but calverin.booster.bombs gives 3"),
            Says("texts/level.ru.txt:2: ", "booster_hammer says \"один\", 1, but the prize for its unlocking"),
            Says("texts/level.en.txt:3: ", "booster_moves says \"five\", 5, but the prize"),
            Says("texts/level.ru.txt:3: ", "booster_moves says \"пять\", 5, but the prize"),
            Says("texts/level.en.txt:5: ", "says \"two\", 2, but calverin.add_moves.pack_2 gives 5"),
            Says("texts/level.ru.txt:5: ", "says \"пара\", 2, but calverin.add_moves.pack_2 gives 5")));
}

TEST_F(Inspect, ARussianDashBetweenWordsHoldsToTheWordBeforeIt) {
    Write("texts/story.en.txt", "a=Patience - a method too.\nb=Patience is a method.\nc=Hello\nd=x\ne=y");
    // Line b passes by its no-break space, written as an escape because it would look like a plain
    // one, and line c because no word stands before its dash. The short dash of d and the hyphen
    // of e are reported too, while the hyphen in the English line a is not.
    Write("texts/story.ru.txt",
          "a=Терпение — тоже метод.\nb=Терпение\u00a0— тоже метод.\nc=— Привет!\nd=Лот – зонты\ne=Лот - зонты");
    EXPECT_THAT(Check({"texts/story.ru.txt", "texts/story.en.txt"}),
                testing::ElementsAre(Says("texts/story.ru.txt:1: ", "a has a dash after a plain space"),
                                     Says("texts/story.ru.txt:4: ", "d has a dash"),
                                     Says("texts/story.ru.txt:5: ", "e has a dash")));
}

TEST_F(Inspect, TheKitPassesTheCheck) {
    // The copy below makes the last folder of its target but not the folders above it, so builtin
    // has to exist first.
    std::filesystem::create_directories(sources() / "builtin");
    for (const char* folder : {"builtin/Kit", "builtin/Fonts"}) {
        std::filesystem::copy(SourcePath("content") / folder, sources() / folder);
    }
    // Uses the kit from outside as well, so that what its helpers produce is checked along with
    // its own sources.
    Write("assets/things.lua", R"(
        local world = require "kit.world"
        template("Thing", world.group {order = 2, world.sprite {sprite = "Kit/Glow", additive = true}, world.sparks {}}))");
    EXPECT_THAT(Check({"builtin", "assets"}), testing::IsEmpty());
}

// The animation carries the dot 5000 units from where it starts and triples its size, so a picture
// framed about the starting pose would miss it.
TEST_F(Inspect, PreviewFramesASkeletonWhereItsAnimationTakesIt) {
    Write("assets/dots.lua", kDotSource);
    Write("assets/rig.lua", R"(document("Rig.asset", {
        slots = {{name = "dot", sprite = "Dot"}},
        animations = {{name = "Grow", bones = {root = {x = {{0, 0}, {1, 5000}}, scale = {{0, 1}, {1, 3}}}}}}}))");
    Build();

    const Bitmap picture = *Bitmap::Decode(RenderPreview(catalogue, pack(), {.name = "Rig", .frames = 1}));
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Counts pixels of exactly this opaque red; blended ones at the dot's edges are left out.
        red += std::count(picture.Row(y), picture.Row(y) + picture.width(), Color32{255, 0, 0, 255});
    }
    // A square of about 30 by 30 pixels is 900, so counts from 770 to 1030 pass; a dot outside the
    // picture would give 0.
    EXPECT_NEAR(red, 30 * 30, 130);
    // A name that the skeleton has no animation for is an error, not a picture of some other pose.
    EXPECT_THROW(RenderPreview(catalogue, pack(), {.name = "Rig", .animations = {"Shrink"}}), ContentError);
}

}  // namespace
}  // namespace calverin::content
