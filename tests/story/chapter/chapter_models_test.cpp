/*
 * Builds chapters, comics and locations from in-memory data and checks what the models accept,
 * refuse and release. The fixture's tests start from one valid ChapterData, pass it through the
 * factory, and then read the resulting chapter or spoil one part and read the exception. Texts
 * reach the models by key through the localization manager, whose entry for the shared key the
 * fixture replaces beforehand. The plain tests at the end cover the origin comics parser, the list
 * of locations, the id inside a location's uid and the chapters that have location backgrounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_harness/resource_fixture.h"
#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "outward/notifications/returning_notification.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/chapter_data.h"
#include "story/chapter/chapter_factory.h"
#include "story/chapter/comics.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location_factory.h"
#include "story/chapter/newspaper.h"
#include "story/chapter/origin_comics_data.h"
#include "story/script/character/character.h"
#include "story/script/character/character_factory.h"

namespace calverin {
namespace {

using testing::HasSubstr;

constexpr const char* kKey = "alert_button_ok";
// The placeholder stands twice so that a substitution which stops after the first occurrence would
// be noticed.
constexpr const char* kText = "Ask %mouse_name%, dear %mouse_name%";

class ChapterModels : public ResourceFixture {
protected:
    ChapterModels() {
        container().BindSingleton<ICharacterFactory, CharacterFactory>();
        container().BindSingleton<ILocationFactory, LocationFactory>();
        Shared<ILocalizationManager>().ReplaceString(kKey, kText);
    }

    Ref<ChapterFactory> factory() const { return container().Resolve<ChapterFactory>(); }

    // Returns fresh, fully valid data on each call, so a test can spoil one member and know that
    // the refusal comes from that member alone.
    static ChapterData WholeChapter() {
        ChapterData data;
        data.season = 1;
        data.num = 2;
        data.localizedTitleKey = kKey;
        data.characters.emplace() = {CharacterData{"Calverin", kKey}};
        data.locations.emplace() = {LocationData{"0002_Square", {"Square"}}, LocationData{"0000_Home", {"Home"}}};
        data.newspaper = NewspaperData{"Lantern", kKey, kKey, kKey};
        data.keyPointsComics.emplace().pages.emplace() = {KeyPointComicsPageData{7, kKey, {3, 4}}};
        ReturningNotificationsKeyPointData reminders{5, {}};
        reminders.notifications.emplace() = {ReturningNotificationData{kKey, kKey}};
        // The empty first entry keeps its place in the list: the built chapter has a null at index
        // 0 and the reminders with dependency 5 at index 1.
        data.notifications.emplace() = {std::nullopt, reminders};
        return data;
    }
};

TEST_F(ChapterModels, AChapterIsBuiltInTheScriptsOrderAndOwnsOnlyItsComics) {
    const Ref<IChapter> chapter = factory()->CreateChapter(WholeChapter());

    EXPECT_EQ(chapter->seasonChapter(), (SeasonChapter{1, 2}));
    // Chapter texts keep the raw placeholder; the origin comics further down are where a name is
    // put in.
    EXPECT_EQ(chapter->localizedTitle(), kText);
    EXPECT_EQ(chapter->newspaper()->localizedArticle(), kText);
    EXPECT_FALSE(chapter->notifications().at(0));
    EXPECT_EQ(chapter->notifications().at(1)->dependency(), 5);
    const Ref<IComics> comics = chapter->keyPointsComics();
    const auto page = As<IKeyPointComicsPage>(comics->pages().at(0));
    EXPECT_EQ(comics->chapter(), 2);
    EXPECT_EQ(page->parent(), comics);
    EXPECT_FALSE(page->canShow());
    EXPECT_THAT(page->dependencies(), testing::ElementsAre(3, 4));

    // Held across the disposal to show the difference in ownership: the comics lose their pages,
    // while the location keeps its uid.
    const Ref<ILocation> home = chapter->locations().at(1);
    chapter->Dispose();
    // A disposed chapter can still be asked for its season and chapter through this helper, which
    // then gives the default value.
    EXPECT_EQ(GetSeasonChapter(chapter), SeasonChapter{});
    EXPECT_TRUE(comics->pages().empty());
    EXPECT_EQ(home->uid(), "0000_Home");
}

TEST_F(ChapterModels, FaultyChapterDataIsRefusedByWhatIsWrong) {
    // Each row pairs one way to spoil valid data with a piece of the expected complaint. The first
    // row empties everything, so it also shows that missing locations are reported ahead of
    // missing characters and key points.
    const struct {
        void (*spoil)(ChapterData&);
        const char* complaint;
    } cases[] = {
        {[](ChapterData& d) { d = {}; }, "Locations can't be null."},
        {[](ChapterData& d) { d.characters.reset(); }, "Characters can't be null."},
        {[](ChapterData& d) { d.keyPointsComics.reset(); }, "Key points can't be null."},
        {[](ChapterData& d) { d.season = 0; }, "season must not be equal or less zhen zero.season"},
        {[](ChapterData& d) { d.localizedTitleKey.clear(); }, "localizedTitle"},
        {[](ChapterData& d) { d.characters->clear(); }, "characters"},
        {[](ChapterData& d) { d.locations->front().reset(); }, "data"},
        {[](ChapterData& d) { d.locations->front()->scenes.clear(); }, "scenes"},
        {[](ChapterData& d) { d.newspaper->localizedArticleKey.clear(); }, "localizedArticle"},
        {[](ChapterData& d) { d.keyPointsComics->pages->front()->dependencies.clear(); }, "dependencies"},
        {[](ChapterData& d) { d.notifications->back()->notifications.reset(); }, "notifications"},
    };
    for (const auto& [spoil, complaint] : cases) {
        ChapterData data = WholeChapter();
        spoil(data);
        try {
            factory()->CreateChapter(data);
            ADD_FAILURE() << "accepted: " << complaint;
        } catch (const ArgumentException& refusal) {
            // Message and parameter name are joined because some rows expect a message and others
            // a name. The season row spans both: its text ends in "zero." followed by the name
            // "season".
            EXPECT_THAT(refusal.message() + refusal.paramName(), HasSubstr(complaint));
        }
    }
}

TEST_F(ChapterModels, TheModelRefusesSeasonZeroFirstAndTakesAnyChapterNumber) {
    const ChapterData data = WholeChapter();
    const Ref<IChapter> whole = factory()->CreateChapter(data);
    // Borrows the valid locations of a built chapter, so that season, number, title and characters
    // are the arguments under test.
    const auto build = [&](std::uint16_t season, std::uint16_t num, std::string title,
                           std::vector<Ref<ICharacter>> characters) {
        return Make<Chapter>(season, num, std::move(title), std::move(characters), whole->locations(),
                             Make<Comics>(season, num, std::vector<Ref<IComicsPage>>{}));
    };
    try {
        // Title and characters are invalid here too, so getting the season complaint proves that
        // the season is checked first.
        build(0, 1, "", {});
        ADD_FAILURE() << "season 0 accepted";
    } catch (const ArgumentOutOfRangeException& refusal) {
        EXPECT_EQ(refusal.paramName(), "season");
        EXPECT_EQ(refusal.message(), "season must not be equal or less then zero.");
    }
    try {
        // With a valid season the empty title is reported, although the character list is empty as
        // well.
        build(2, 1, "", {});
        ADD_FAILURE() << "an empty title accepted";
    } catch (const ArgumentException& refusal) {
        EXPECT_EQ(refusal.paramName(), "localizedTitle");
    }
    // Chapter number 0 is accepted, unlike season 0.
    EXPECT_EQ(build(2, 0, "Title", whole->characters())->seasonChapter(), (SeasonChapter{2, 0}));
}

TEST_F(ChapterModels, TheControllerDisposesTheOriginComicsThatItStillHolds) {
    const Ref<ChapterController> controller = Make<ChapterController>();
    // The local reference keeps the comics alive after the controller lets go, so the emptied page
    // list can still be seen.
    const Ref<IComics> comics =
        Make<Comics>(1, 2, std::vector<Ref<IComicsPage>>{Make<OriginComicsPage>(std::vector<Ref<IComicsBalloon>>{})});
    controller->setOriginComics(comics);
    controller->setCurrentChapter(factory()->CreateChapter(WholeChapter()));

    controller->Dispose();
    EXPECT_FALSE(controller->originComics());
    EXPECT_FALSE(controller->currentChapter());
    EXPECT_TRUE(comics->pages().empty());
}

TEST_F(ChapterModels, OriginComicsNameTheAssistantAndNeedTheirBalloons) {
    // The text gives a season but no chapter, so season 2 replaces the 1 of the fallback pair
    // while chapter 3 is taken from it.
    const OriginComicsData data = OriginComicsData::Parse(
        R"({"season": 2, "pages": [{"balloons": []}, {"balloons": [
            {"rect": {"x": 0.25, "y": 0.5, "width": 1, "height": 0.125}, "localizedTextKey": "alert_button_ok"}]}]})",
        {1, 3});
    const auto balloonFor = [&](std::string_view name) {
        // Index 1 is the page with a balloon; page 0 has an empty list, which is accepted.
        return As<IOriginComicsPage>(factory()->CreateOriginComics(name, data)->pages().at(1))->balloons().at(0);
    };

    EXPECT_EQ(data.season, 2);
    EXPECT_EQ(data.chapter, 3);
    EXPECT_EQ(balloonFor("Pip")->localizedText(), "Ask Pip, dear Pip");
    EXPECT_THAT(balloonFor("")->localizedText(), HasSubstr(Lang::mouseDefaultName.ToString()));
    // The far corner is position plus size: 0.25 + 1 = 1.25 and 0.5 + 0.125 = 0.625. These
    // fractions are exact in binary, so plain equality holds.
    EXPECT_EQ(balloonFor("")->rect().max(), Vec2(1.25f, 0.625f));
    // A page that lacks the balloons member is refused, in contrast to the empty list above.
    EXPECT_THROW(factory()->CreateOriginComics("", OriginComicsData::Parse(R"({"pages": [{}]})", {1, 1})),
                 ArgumentException);
}

TEST(OriginComicsFile, AnEmptyObjectHasNoPagesAndAnythingMalformedIsRefused) {
    EXPECT_TRUE(OriginComicsData::Parse("{}", {1, 0}).pages.empty());
    // A row for each member of the file, and for each of a page, a balloon and its rectangle.
    for (const char* text :
         {"{", "[]", R"({"season": 70000})", R"({"season": "2"})", R"({"chapter": -1})", R"({"chapter": 1.5})",
          R"({"pages": 3})", R"({"pages": [5]})", R"({"pages": [{"balloons": 5}]})",
          R"({"pages": [{"balloons": ["one"]}]})", R"({"pages": [{"balloons": [{"rect": 5}]}]})",
          R"({"pages": [{"balloons": [{"rect": {"x": "left"}}]}]})",
          R"({"pages": [{"balloons": [{"rect": {"y": "top"}}]}]})",
          R"({"pages": [{"balloons": [{"rect": {"width": true}}]}]})",
          R"({"pages": [{"balloons": [{"rect": {"height": {}}}]}]})",
          R"({"pages": [{"balloons": [{"rect": {"x": 1e39}}]}]})",
          R"({"pages": [{"balloons": [{"localizedTextKey": 5}]}]})"}) {
        // Besides wrong types, the rows cover numbers that don't fit: 70000 is above the 16-bit
        // limit of 65535, -1 and 1.5 are not unsigned integers, and 1e39 exceeds the largest
        // float, about 3.4e38.
        EXPECT_THROW(OriginComicsData::Parse(text, {1, 0}), FormatException) << text;
    }
}

TEST(Locations, AUidIsTakenOnceUntilTheListIsEmptied) {
    const auto makeHome = [] { return Make<Location>("0000_Home", std::vector<std::string>{"Home"}); };
    const Ref<ILocations> locations = Make<Locations>();
    const Ref<ILocation> home = makeHome();
    locations->AddLocation(home);
    // Adding the very same object again is silently ignored, whereas another object with an equal
    // uid throws; the count stays at 1 either way.
    locations->AddLocation(home);

    EXPECT_THROW(locations->AddLocation(makeHome()), ArgumentException);
    EXPECT_EQ(locations->count(), 1);
    EXPECT_EQ(locations->GetLocation("0000_Home"), home);
    // Lookup is case-sensitive, and a miss gives a null reference instead of an exception.
    EXPECT_FALSE(locations->GetLocation("0000_home"));

    // Disposal empties the list but leaves it usable, so the uid is free again.
    locations->Dispose();
    EXPECT_NO_THROW(locations->AddLocation(makeHome()));
}

TEST(Locations, TheIdIsTheFourDigitsBeforeTheName) {
    // An id needs exactly four digits, an underscore and a non-empty name after it; otherwise the
    // result is -1. "0012_Street" gives 12, while "0012_" has no name and "00123_A" has a fifth
    // digit where the underscore belongs. Since 0 is a valid id, failure can't be tested as zero.
    const std::pair<const char*, int> cases[] = {{"0000_A", 0},  {"0012_Street", 12}, {"9999_A", 9999}, {"0012_", -1},
                                                 {"0012-A", -1}, {"00a2_A", -1},      {"00123_A", -1},  {"", -1}};
    for (const auto& [uid, id] : cases) {
        EXPECT_EQ(GetLocationId(uid), id) << uid;
    }
}

TEST(SeasonChapterBackgrounds, OnlyTheFirstChaptersOfTheFirstSeasonHaveLocationBackgrounds) {
    // The boundary lies between chapters 2 and 3 of season 1; in later seasons even a low chapter
    // number such as 1 gives false.
    const struct {
        SeasonChapter chapter;
        bool hasOwn;
    } cases[] = {{{1, 0}, true}, {{1, 2}, true}, {{1, 3}, false}, {{2, 1}, false}, {{3, 5}, false}};
    for (const auto& each : cases) {
        EXPECT_EQ(each.chapter.hasLocationBackgrounds(), each.hasOwn) << each.chapter.ToString();
    }
}

}  // namespace
}  // namespace calverin
