/*
 * Checks how texts are stored in groups by locale, looked up through the current language and
 * stood in for when there is none. The fixture makes its manager the one that Lang entries and
 * LocalizedString read from, so a test adds groups, sets the current locale and then reads an
 * entry. The last tests use no manager and check the reading of locale texts and the table of
 * keys.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "game_harness/log_capture.h"
#include "harness/test_files.h"
#include "localization/built_in_texts.h"
#include "localization/lang.h"
#include "localization/lang_util.h"
#include "localization/localization_manager.h"
#include "localization/localized_strings.h"

namespace calverin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Localization : public testing::Test {
protected:
    Localization() { LocalizationManager::SetLocalizationManager(manager); }
    // This also runs after a test that has disposed the manager itself, so a second Dispose has to
    // be tolerated.
    ~Localization() override { manager->Dispose(); }

    Ref<LocalizedStrings> AddGroup(Locale locale, std::string name, std::string_view key, std::string text) {
        auto group = Make<LocalizedStrings>(locale, std::move(name));
        group->AddString(key, std::move(text));
        manager->AddStrings(group);
        return group;
    }

    const Locale english{Language::En};
    const Locale russian{Language::Ru};
    LogCapture log;
    Ref<LocalizationManager> manager = Make<LocalizationManager>();
};

TEST_F(Localization, AKeyReadsFromTheFirstGroupOfTheCurrentLanguage) {
    AddGroup(russian, "main", "error_title", "Ошибка {0}");
    const auto first = AddGroup(english, "main", "error_title", "Error {0}");
    AddGroup(english, "chapter", "error_title", "Oops");

    manager->setCurrentLocale(russian);
    EXPECT_EQ(Lang::errorTitle.Format(7), "Ошибка 7");
    // The texts were added for en-US and the current locale is English with another region. The
    // lookup goes by language and still finds them, while HasStrings below compares the region
    // too.
    manager->setCurrentLocale(Locale(Language::En, LocaleRegion::Ru));
    EXPECT_EQ(LocalizedString("error_title").ToString(), "Error {0}");
    EXPECT_FALSE(manager->HasStrings("main", *manager->currentLocale()));

    // With the first group gone the later English group answers for the same key, so the order of
    // adding decides which text wins.
    manager->RemoveStrings(first);
    EXPECT_EQ(Lang::errorTitle.ToString(), "Oops");
    manager->RemoveStrings(english);
    EXPECT_FALSE(manager->HasString("error_title"));
    EXPECT_TRUE(manager->HasStrings("main", russian));
    manager->RemoveStrings("main");
    EXPECT_FALSE(manager->HasStrings("main", russian));
}

TEST_F(Localization, AKeyWithoutATextStandsForItselfAndIsLogged) {
    AddGroup(russian, "main", "hh", "ч");
    // No current locale is set yet, so the Russian group that holds the key does not help. The
    // next read fails for another reason, the key missing from English, and the two messages tell
    // these apart.
    EXPECT_EQ(Lang::hh.ToString(), "hh");
    manager->setCurrentLocale(english);
    EXPECT_EQ(Lang::hh.ToString(), "hh");
    EXPECT_THAT(log.errors, ElementsAre(EndsWith("Trying get string for 'hh' when current locale is not set"),
                                        EndsWith("String for key 'hh' not found, locale: en-US")));

    EXPECT_THROW(LocalizedString(""), ArgumentNullOrEmptyException);
    manager->Dispose();
    EXPECT_THROW(Lang::hh.ToString(), InvalidOperationException);
}

// Without its texts the start can still say what is wrong and where: the texts of the alerts about files are built in,
// in each language as its file has them.
TEST_F(Localization, TheTextsOfTheAlertsAboutFilesAreBuiltInAsTheFilesHaveThem) {
    manager->setCurrentLocale(russian);
    EXPECT_EQ(Lang::deviceErrorDamagedMsg.Format("/pack/calverin_ru.txt"),
              "Повреждён файл игры: /pack/calverin_ru.txt. Переустановите игру и повторите.");
    // The reader got the built-in text, yet the gap in the loaded texts is still logged.
    EXPECT_THAT(log.errors,
                ElementsAre(EndsWith("String for key 'device_error_damaged_msg' not found, locale: ru-RU")));
    AddGroup(russian, "main", "device_error_damaged_msg", "Повреждён файл игры: {0}.");
    EXPECT_EQ(Lang::deviceErrorDamagedMsg.Format("/x"), "Повреждён файл игры: /x.");

    for (const auto& [language, code] : {std::pair(Language::En, "en"), std::pair(Language::Ru, "ru")}) {
        const std::string file =
            platform::ReadFile(platform::SourcePath(Concat("content/texts/errors.", code, ".txt")));
        for (const LocalizedString* entry : Lang::All()) {
            const std::string_view key = entry->key();
            // The entry is compared by address, which works because Lang::All gives pointers to
            // the members themselves.
            if (!key.starts_with("device_error_") && entry != &Lang::startupFailedErrorMessage) {
                continue;
            }
            const std::optional<std::string_view> builtIn = BuiltInText(key, language);
            ASSERT_TRUE(builtIn) << key << " " << code;
            // The line breaks on both sides force a match of a whole line, so a built-in text that
            // is merely the beginning of the one in the file fails. An entry on the very first
            // line of the file would fail too.
            EXPECT_NE(file.find(Concat("\n", key, "=", *builtIn, "\n")), std::string::npos) << key << " " << code;
        }
    }
    EXPECT_FALSE(BuiltInText("error_title", Language::En));
}

TEST_F(Localization, OnlyAnExistingTextCanBeReplaced) {
    AddGroup(english, "main", "hh", "h");
    EXPECT_FALSE(manager->ReplaceString("hh", "early"));
    manager->setCurrentLocale(english);

    EXPECT_TRUE(manager->ReplaceString("hh", "hr"));
    EXPECT_EQ(Lang::hh.ToString(), "hr");
    EXPECT_FALSE(manager->ReplaceString("mm", "min"));
    EXPECT_FALSE(manager->HasString("mm"));
}

TEST_F(Localization, RepeatedGroupsAndKeysAreRefused) {
    const auto group = AddGroup(english, "main", "hh", "h");
    EXPECT_THROW(manager->AddStrings(group), InvalidOperationException);
    // Name and locale alone make a group a repeat, even though this one brings a different key.
    EXPECT_THROW(AddGroup(english, "main", "mm", "m"), InvalidOperationException);
    EXPECT_THROW(group->AddString("hh", "again"), ArgumentException);
    EXPECT_EQ(*group->GetString("hh"), "h");
}

TEST(Locales, AreReadFromTheirText) {
    EXPECT_EQ(GetLanguageByLocale("Ru-us"), Language::Ru);
    EXPECT_EQ(GetRegionByLocale("Ru-us"), LocaleRegion::Us);
    // A capital is accepted in the locale text above but not here, and the unknown language comes
    // back as None instead of an exception.
    EXPECT_EQ(GetLanguage("RU"), Language::None);
    for (const char* malformed : {"", "ru_RU", "rus-RU", "r1-RU"}) {
        EXPECT_THROW(ValidateLocale(malformed), ArgumentException) << malformed;
    }
    EXPECT_THROW(Locale{Language::None}, InvalidEnumArgumentException);
}

TEST(Catalogue, EachMemberIsNamedAfterItsOwnKey) {
    // Expands the shared key table into pairs of member name and key. Case and underscores are
    // dropped before comparing, so errorTitle and error_title both come down to errortitle.
    const std::pair<std::string_view, std::string_view> entries[] = {
#define TEXT_KEY(member, key) {#member, key},
#include "localization/text_keys.inc"
#undef TEXT_KEY
    };
    ASSERT_EQ(Lang::All().size(), std::size(entries));
    for (const auto& [member, key] : entries) {
        EXPECT_EQ(ToLower(member), ToLower(ReplaceAll(key, "_", "")));
    }
    EXPECT_EQ(LangUtil::GetBoosterDesc(BoosterType::Hammer).key(), "booster_hammer_desc");
    // A booster outside the known values gets a fallback key, not an exception.
    EXPECT_EQ(LangUtil::GetBoosterName(BoosterType{42}).key(), "booster_unknown");
}

}  // namespace
}  // namespace calverin
