#include <gmock/gmock.h>

#include "game_harness/resource_fixture.h"
#include "localization/lang.h"
#include "localization/localization_load_task.h"
#include "localization/localization_manager.h"
#include "resources/resource_task.h"

namespace calverin {
namespace {

using testing::HasSubstr;

class LocalizationFileLoad : public ResourceFixture {
protected:
    /// Loads the texts of the chapter as if its file held `text`.
    Outcome LoadChapter(SeasonChapter chapter, std::string text) {
        const auto file = resources().GetResource<std::string>(Asset::ChapterLocalization(chapter, english));
        file->Reset();
        file->setState(RemoteModelLoadState::Loading);
        file->LoadFinished(Result::Success(std::move(text)));
        return Await(Shared<ILocalizationTaskFactory>().CreateLocalizationLoad(chapter, english));
    }
    /// Loads the main texts as if their file held `text`.
    Outcome LoadMain(std::string text) {
        const auto file = resources().GetResource<std::string>(Asset::MainLocalization(english));
        file->Reset();
        file->setState(RemoteModelLoadState::Loading);
        file->LoadFinished(Result::Success(std::move(text)));
        return Await(Shared<ILocalizationTaskFactory>().CreateStartupLocalizationLoadTask(english));
    }
    bool HasGroup(std::string_view name) const { return Shared<ILocalizationManager>().HasStrings(name, english); }

    const Locale english{Language::En};
};

TEST_F(LocalizationFileLoad, AFileBecomesOneWholeGroupOrNone) {
    const struct {
        std::uint16_t chapter;
        const char* text;
        int code;
        const char* description;
    } cases[] = {
        {1, "chapter_text_a=Alpha\r\nchapter_text_b=Beta", -1, ""},
        {2, "# only a note\n\n// and another", LocalizationErrorCode::PARSE_FAILED, "failed dur to null strings"},
        {3, "", LocalizationErrorCode::PARSE_FAILED, "failed dur to null strings"},
        {4, "chapter_text_c=1\nchapter_text_c=2", LocalizationErrorCode::PARSE_FAILED, "failed dur to exception: "},
        {5, "chapter_text_d=1\nno sign", LocalizationErrorCode::PARSE_FAILED, "at line 2"},
    };
    for (const auto& [chapter, text, code, description] : cases) {
        const Outcome outcome = LoadChapter({9, chapter}, text);
        EXPECT_EQ(outcome.code(), code) << text;
        if (outcome.error()) {
            EXPECT_EQ(outcome.error()->domain(), LocalizationErrorCode::kDomain);
            EXPECT_THAT(outcome.error()->description(), HasSubstr(description)) << text;
            // A damaged file of the game, named with its place.
            const Ref<Error> fault = ErrorExtension::FindDeviceError(outcome.error());
            ASSERT_TRUE(fault) << text;
            EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED) << text;
            EXPECT_THAT(fault->description(),
                        HasSubstr(Concat("Localizations/s09c0", chapter, "/s09c0", chapter, "_en.txt")))
                << text;
        }
        EXPECT_EQ(HasGroup(Concat("s09c0", chapter, "_en.txt_en")), code < 0) << text;
    }
    EXPECT_EQ(Shared<ILocalizationManager>().GetString("chapter_text_b"), "Beta");
    EXPECT_FALSE(Shared<ILocalizationManager>().HasString("chapter_text_d"));
}

// A main file cut short, or without the lines of some texts that the game shows, would show their keys: it is damaged.
TEST_F(LocalizationFileLoad, AMainFileWithoutATextThatTheGameShowsIsDamaged) {
    std::string whole;
    for (const LocalizedString* entry : Lang::All()) {
        whole += Concat(entry->key(), "=text\n");
    }
    for (const std::string_view left :
         {Lang::All().front()->key(), Lang::deviceErrorTitle.key(), Lang::All().back()->key()}) {
        std::string text = whole;
        text.erase(text.find(Concat(left, "=")), left.size() + 6);
        const Outcome outcome = LoadMain(text);
        ASSERT_EQ(outcome.code(), LocalizationErrorCode::PARSE_FAILED) << left;
        EXPECT_THAT(outcome.error()->description(), HasSubstr(Concat("missing 1 texts, such as ", left)));
        const Ref<Error> fault = ErrorExtension::FindDeviceError(outcome.error());
        ASSERT_TRUE(fault) << left;
        EXPECT_EQ(fault->code(), DeviceErrorCode::DAMAGED) << left;
    }
    EXPECT_TRUE(LoadMain(whole).succeeded());
}

TEST_F(LocalizationFileLoad, AFileLoadedAgainKeepsItsFirstTexts) {
    ASSERT_TRUE(LoadChapter({9, 1}, "chapter_text_a=First").succeeded());
    EXPECT_TRUE(LoadChapter({9, 1}, "chapter_text_a=Second").succeeded());
    EXPECT_EQ(Shared<ILocalizationManager>().GetString("chapter_text_a"), "First");
}

TEST_F(LocalizationFileLoad, AMissingFileFailsWithTheLoadersError) {
    const Outcome outcome = Await(Shared<ILocalizationTaskFactory>().CreateLocalizationLoad({9, 9}, english));
    ASSERT_TRUE(outcome.error());
    EXPECT_EQ(outcome.error()->domain(), ResourceErrorCode::kDomain);
}

}  // namespace
}  // namespace calverin
