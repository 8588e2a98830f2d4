/*
 * Checks that a file of texts is taken whole or refused, by running made-up texts through the
 * game's own localization tasks. The fixture puts a text into the shared resource of an asset as
 * if it had just been read, then awaits the task for that asset and hands back its outcome. The
 * tests look at the error's code, at the device error found from it, which marks the file as
 * damaged, and at what the localization manager holds afterwards. Groups loaded earlier in a test
 * stay in the manager, so the checks that follow a loop rest on the loads made in it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game_harness/resource_fixture.h"
#include "localization/lang.h"
#include "localization/localization_load_task.h"
#include "localization/localization_manager.h"
#include "localization/localization_parser.h"
#include "resources/path_resolver.h"
#include "resources/resource_task.h"

namespace calverin {
namespace {

using testing::HasSubstr;

/// The lines of `count` texts, and the count that the content build writes after them.
std::string Whole(std::string_view lines, std::size_t count) {
    // The lines must end with a line break, or the count would run on into the last text: "a=A\n"
    // with a count of 1 becomes "a=A\n_texts_in_file=1\n".
    return Concat(lines, kTextCountKey, "=", count, "\n");
}

class LocalizationFileLoad : public ResourceFixture {
protected:
    /// Loads the texts of the chapter as if its file held `text`.
    Outcome LoadChapter(SeasonChapter chapter, std::string text) {
        // Held before the task is created, so that the task finds the text in place of a file's.
        Hold(Asset::ChapterLocalization(chapter, english), std::move(text));
        return Await(Shared<ILocalizationTaskFactory>().CreateLocalizationLoad(chapter, english));
    }
    /// Loads the main texts as if their file held `text`.
    Outcome LoadMain(std::string text) {
        Hold(Asset::MainLocalization(english), std::move(text));
        return Await(Shared<ILocalizationTaskFactory>().CreateStartupLocalizationLoadTask(english));
    }
    /// As if the file held `text`.
    void Hold(const Asset& asset, std::string text) {
        const auto file = resources().GetResource<std::string>(asset);
        // Tests hold several texts in turn for one asset, so what the last one left is cleared,
        // and the resource goes through loading to finished again.
        file->Reset();
        file->setState(RemoteModelLoadState::Loading);
        file->LoadFinished(Result::Success(std::move(text)));
    }
    // A group goes by its file's name with the language after it, such as "s09c01_en.txt_en".
    bool HasGroup(std::string_view name) const { return Shared<ILocalizationManager>().HasStrings(name, english); }

    const Locale english{Language::En};
};

TEST_F(LocalizationFileLoad, AFileBecomesOneWholeGroupOrNone) {
    const struct {
        // A chapter of its own for each row, so that a group left by one row cannot answer for
        // another.
        std::uint16_t chapter;
        // The number in row 11 is 2^64 + 1, which wraps round to 1 in 64 bits, just the count of
        // that file's texts, so a parser that let it overflow would accept the file.
        const char* text;
        // An outcome without an error has the code -1, so a negative code here also means that the
        // group must exist after the load.
        int code;
        const char* description;
    } cases[] = {
        {1, "chapter_text_a=Alpha\r\nchapter_text_b=Beta\r\n_texts_in_file=2", -1, ""},
        {2, "# only a note\n\n// and another", LocalizationErrorCode::PARSE_FAILED, "failed dur to null strings"},
        {3, "", LocalizationErrorCode::PARSE_FAILED, "failed dur to null strings"},
        {4, "chapter_text_c=1\nchapter_text_c=2", LocalizationErrorCode::PARSE_FAILED, "failed dur to exception: "},
        {5, "chapter_text_d=1\nno sign", LocalizationErrorCode::PARSE_FAILED, "at line 2"},
        // The count of the file's texts, which only a whole number of them passes, and only once.
        {6, "chapter_text_e=E\n_texts_in_file=one", LocalizationErrorCode::PARSE_FAILED, "says one"},
        {7, "chapter_text_e=E\n_texts_in_file=", LocalizationErrorCode::PARSE_FAILED, "says "},
        {8, "chapter_text_e=E\n_texts_in_file=-1", LocalizationErrorCode::PARSE_FAILED, "says -1"},
        {9, "chapter_text_e=E\n_texts_in_file=1.0", LocalizationErrorCode::PARSE_FAILED, "says 1.0"},
        {10, "chapter_text_e=E\n_texts_in_file=0x1", LocalizationErrorCode::PARSE_FAILED, "says 0x1"},
        {11, "chapter_text_e=E\n_texts_in_file=18446744073709551617", LocalizationErrorCode::PARSE_FAILED, "says 1"},
        {12, "chapter_text_e=E\n_texts_in_file=1\n_texts_in_file=1", LocalizationErrorCode::PARSE_FAILED,
         "_texts_in_file twice"},
        {13, "_texts_in_file=1\nchapter_text_e=E", LocalizationErrorCode::PARSE_FAILED, "after _texts_in_file"},
        {14, "chapter_text_e=E\n_texts_in_file=1 ", -1, ""},
        // Texts that the file holds as they stand: a malformed byte shows as the sign of one, and a control as itself.
        {15, "chapter_text_f=\xff\xfe\n_texts_in_file=1", -1, ""},
        {16, "chapter_text_g=a\tb\\0\x01\n_texts_in_file=1", -1, ""},
        {17, "chapter_text_h=\n_texts_in_file=1", -1, ""},
    };
    for (const auto& [chapter, text, code, description] : cases) {
        const Outcome outcome = LoadChapter({9, chapter}, text);
        EXPECT_EQ(outcome.code(), code) << text;
        if (outcome.error()) {
            EXPECT_EQ(outcome.error()->domain(), LocalizationErrorCode::kDomain);
            EXPECT_THAT(outcome.error()->description(), HasSubstr(description)) << text;
            // A damaged file of the game, named with its place.
            const Ref<Error> fault = ErrorExtension::FindDeviceError(outcome.error());
            // Stops the test here, as the lines below read through the pointer.
            ASSERT_TRUE(fault) << text;
            EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED) << text;
            EXPECT_THAT(fault->description(),
                        HasSubstr(fmt::format("Localizations/s09c{0:02}/s09c{0:02}_en.txt", chapter)))
                << text;
        }
        EXPECT_EQ(HasGroup(fmt::format("s09c{:02}_en.txt_en", chapter)), code < 0) << text;
    }
    // The file of this text ends its lines with "\r\n", and no "\r" may stay on the value.
    EXPECT_EQ(Shared<ILocalizationManager>().GetString("chapter_text_b"), "Beta");
    // Its line was sound, but the next one in that file was not, and a refused file leaves none of
    // its texts behind.
    EXPECT_FALSE(Shared<ILocalizationManager>().HasString("chapter_text_d"));
    EXPECT_EQ(Shared<ILocalizationManager>().GetString("chapter_text_f"), "\xff\xfe");
    EXPECT_EQ(Shared<ILocalizationManager>().GetString("chapter_text_h"), "");
}

// A main file cut short, or without the lines of some texts that the game shows, would show their keys: it is damaged.
TEST_F(LocalizationFileLoad, AMainFileWithoutATextThatTheGameShowsIsDamaged) {
    std::string lines;
    for (const LocalizedString* entry : Lang::All()) {
        lines += Concat(entry->key(), "=text\n");
    }
    const std::string whole = Whole(lines, Lang::All().size());
    for (const std::string_view left :
         {Lang::All().front()->key(), Lang::deviceErrorTitle.key(), Lang::All().back()->key()}) {
        std::string text = lines;
        // The six characters past the key are "=text\n", so the whole line goes and no empty one
        // stays in its place.
        text.erase(text.find(Concat(left, "=")), left.size() + 6);
        // The count is lowered to match the lines left, so that it agrees and the load can fail
        // just for the missing key.
        const Outcome outcome = LoadMain(Whole(text, Lang::All().size() - 1));
        ASSERT_EQ(outcome.code(), LocalizationErrorCode::PARSE_FAILED) << left;
        EXPECT_THAT(outcome.error()->description(), HasSubstr(Concat("missing 1 texts, such as ", left)));
        const Ref<Error> fault = ErrorExtension::FindDeviceError(outcome.error());
        ASSERT_TRUE(fault) << left;
        EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED) << left;
    }
    // The same asset loads once its text is whole, so the refusals before it leave nothing that
    // blocks a later load.
    EXPECT_TRUE(LoadMain(whole).succeeded());
}

// Whatever file of texts the game reads, one cut short, even at the end of a line, or that has lost a line, would show
// keys in place of words: it is damaged, and named with its place.
TEST_F(LocalizationFileLoad, EveryKindOfTextsFileCutShortIsDamaged) {
    // The main file is refused without these, and the other kinds get them too, so that the same
    // cases serve all three.
    std::string gameTexts;
    for (const LocalizedString* entry : Lang::All()) {
        gameTexts += Concat(entry->key(), "=text\n");
    }
    const SeasonChapter chapter{9, 3};
    const struct {
        const char* kind;
        Asset (*asset)(SeasonChapter, const Locale&);
        // Null for the main texts, whose task takes no chapter and is created by another call.
        Ref<ITask> (ILocalizationTaskFactory::*load)(SeasonChapter, const Locale&);
    } kinds[] = {
        {"main", [](SeasonChapter, const Locale& locale) { return Asset::MainLocalization(locale); }, nullptr},
        {"chapter", &Asset::ChapterLocalization, &ILocalizationTaskFactory::CreateLocalizationLoad},
        {"origin comics", &Asset::ChapterOriginComicsLocalization,
         &ILocalizationTaskFactory::CreateOriginChapterLocalizationLoad},
    };
    for (const auto& kind : kinds) {
        for (const Language language : {Language::En, Language::Ru}) {
            const Locale locale(language);
            const Asset asset = kind.asset(chapter, locale);
            const std::string place = Shared<IPathResolver>().GetPath(asset);
            auto& tasks = Shared<ILocalizationTaskFactory>();
            const auto load = [&](std::string text) {
                Hold(asset, std::move(text));
                return Await(kind.load ? (tasks.*kind.load)(chapter, locale)
                                       : tasks.CreateStartupLocalizationLoadTask(locale));
            };
            const std::string lines = gameTexts + "story_a=A\nstory_b=B\n";
            // The game's texts and the two story lines.
            const std::size_t count = Lang::All().size() + 2;
            // The second case drops the last 10 characters, exactly "story_b=B\n", so the lines
            // left are all sound and just the lack of a count shows the cut. The third lacks
            // story_a while the count still includes it, one more than the file holds.
            const struct {
                std::string text;
                const char* fault;
            } cases[] = {
                {lines, "no _texts_in_file line: cut short after"},
                {lines.substr(0, lines.size() - 10), "no _texts_in_file line"},
                {Whole(gameTexts + "story_b=B\n", count), "texts where _texts_in_file says"},
            };
            for (const auto& [text, fault] : cases) {
                const Outcome outcome = load(text);
                ASSERT_EQ(outcome.code(), LocalizationErrorCode::PARSE_FAILED) << kind.kind << " " << fault;
                EXPECT_THAT(outcome.error()->description(), HasSubstr(fault)) << kind.kind;
                const Ref<Error> damaged = ErrorExtension::FindDeviceError(outcome.error());
                ASSERT_TRUE(damaged) << kind.kind;
                EXPECT_EQ(damaged->code(), DeviceErrorCode::DAMAGED) << kind.kind;
                EXPECT_THAT(damaged->description(), HasSubstr(place)) << kind.kind;
            }
            EXPECT_TRUE(load(Whole(lines, count)).succeeded()) << kind.kind;
            // The count is read from the file but not kept as a text that the game could show.
            EXPECT_FALSE(Shared<ILocalizationManager>().HasString(kTextCountKey));
        }
    }
}

TEST_F(LocalizationFileLoad, AFileLoadedAgainKeepsItsFirstTexts) {
    ASSERT_TRUE(LoadChapter({9, 1}, Whole("chapter_text_a=First\n", 1)).succeeded());
    // The second load succeeds although its text is not taken: the texts already held for the
    // chapter win.
    EXPECT_TRUE(LoadChapter({9, 1}, Whole("chapter_text_a=Second\n", 1)).succeeded());
    EXPECT_EQ(Shared<ILocalizationManager>().GetString("chapter_text_a"), "First");
}

TEST_F(LocalizationFileLoad, AMissingFileFailsWithTheLoadersError) {
    // Nothing is held for this chapter, so the load goes to the loader itself, whose error comes
    // through under its own domain and not the localization's.
    const Outcome outcome = Await(Shared<ILocalizationTaskFactory>().CreateLocalizationLoad({9, 9}, english));
    ASSERT_TRUE(outcome.error());
    EXPECT_EQ(outcome.error()->domain(), ResourceErrorCode::kDomain);
}

}  // namespace
}  // namespace calverin
