/*
 * Checks how preferences, the lock on the data folder and the device profile behave, largely
 * against real files in a temporary folder. The preference tests save through one object and read
 * through another on the same path, so the values compared have been through the file. Tests that
 * need a refused permission run their body through a helper, and where they compare what it
 * observed, the body writes that to a file named seen, which is read after the run. The tests of
 * the user's folder set HOME and XDG_DATA_HOME for a scope and compare the chosen path.
 */
#include "platform/device/device.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "base/console.h"
#include "base/format.h"
#include "harness/engine_fixture.h"
#include "harness/temporary_folders.h"
#include "harness/test_files.h"
#include "platform/device/preferences.h"

namespace platform {
namespace {

TEST(Preferences, SavedValuesKeepTheirTypesAndUnsavedOnesAreLost) {
    const TempFolder folder;
    Preferences written(folder / "file");
    written.SetInt("sessions", -7);
    written.SetFloat("whole", 2);
    written.SetFloat("far", std::numeric_limits<float>::infinity());
    written.SetString("name", "Мышь \"1\"\n");
    written.SetInt("gone", 1);
    written.DeleteKey("gone");
    written.Save();
    written.SetInt("unsaved", 1);

    const Preferences read(folder / "file");
    EXPECT_EQ(read.GetInt("sessions"), -7);
    EXPECT_EQ(read.GetFloat("whole"), 2);
    // The kind of a number is saved with it, so a float of 2 is no int and the wrong getter falls
    // back to 0. A bare 2.0 written by hand does read as an int, as the next test has it.
    EXPECT_EQ(read.GetInt("whole"), 0);
    EXPECT_EQ(read.GetFloat("far"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.GetString("name"), "Мышь \"1\"\n");
    EXPECT_FALSE(read.HasKey("gone"));
    EXPECT_FALSE(read.HasKey("unsaved"));
}

// What the game may write, and what a person may put in the file by hand that still reads as one value.
TEST(Preferences, EveryValueThatFitsItsKindIsRead) {
    const TempFolder folder;
    // Of two entries with the same key the later wins, so sound is 1. The least 32-bit int,
    // -2147483648, is still in range.
    WriteFile(folder / "file", R"({"sound": 0, "sound": 1, "": "blank", "name": "a\u0000b", "least": -2147483648,
        "whole": 2.0, "share": {"float": "-0.5"}, "far": {"float": "-inf"}, "empty": ""})");
    const Preferences read(folder / "file");
    EXPECT_EQ(read.GetInt("sound"), 1);
    EXPECT_EQ(read.GetString(""), "blank");
    EXPECT_EQ(read.GetString("name"), std::string("a\0b", 3));
    EXPECT_EQ(read.GetInt("least"), -2147483648);
    EXPECT_EQ(read.GetInt("whole"), 2);
    EXPECT_EQ(read.GetFloat("share"), -0.5F);
    EXPECT_EQ(read.GetFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(read.HasKey("empty"));
}

// A value that the game never writes, of any kind, damages the whole file.
TEST(Preferences, ADamagedFileReadsAsEmptyAndIsWrittenAnew) {
    const TempFolder folder;
    // Where a good sound entry comes first, a reader that kept what it could would report the key,
    // so HasKey tells whether the whole file was dropped. 3000000000 and -2147483649 don't fit a
    // 32-bit int, and 1e39 is past the largest float, about 3.4e38. The last text is given its
    // length, 13, to keep the zero byte and the brace after it; otherwise it would end at the 1.
    for (const std::string& text : std::vector<std::string>{
             "", R"({"sound": 1, "mus)", R"({"sound": 1, "music": [0]})", "[1]", "null", R"("sound")",
             R"({"sound": 1.5})", R"({"sound": 3000000000})", R"({"sound": -2147483649})", R"({"sound": true})",
             R"({"sound": null})", R"({"sound": 1, "volume": {"float": 0.5}})", R"({"sound": 1, "volume": {}})",
             R"({"sound": 1, "volume": {"float": "loud"}})", R"({"sound": 1, "volume": {"float": "1e39"}})",
             R"({"sound": 1, "volume": {"float": ""}})", "{\"sound\": 1, \"name\": \"\xff\"}",
             std::string("{\"sound\": 1\0}", 13)}) {
        WriteFile(folder / "file", text);
        Preferences preferences(folder / "file");
        EXPECT_FALSE(preferences.HasKey("sound")) << text;
        preferences.SetInt("sound", 0);
        preferences.Save();
        EXPECT_TRUE(Preferences(folder / "file").HasKey("sound")) << text;
    }
}

// Whatever lies in the place of the file, it is read at once as a damaged one, and the next save puts the file there.
TEST(Preferences, OnlyAPlainFileOfBoundedSizeIsRead) {
    std::vector<NoPlainFile> cases = EndlessFiles();
    cases.push_back(
        {"a link to nowhere", [](const Path& file) { create_symlink(file.parent_path() / "nowhere", file); }});
    cases.push_back({"a link that leads round", [](const Path& file) { create_symlink(file, file); }});
    cases.push_back(ATooLargeFile(R"("sound": 1)"));
    for (const auto& [what, make] : cases) {
        const TempFolder folder;
        make(folder / "file");
        Preferences preferences(folder / "file");
        EXPECT_FALSE(preferences.HasKey("sound")) << what;
        preferences.SetInt("sound", 0);
        preferences.Save();
        // symlink_status looks at the entry itself and doesn't follow it. A save that wrote
        // through a link would leave the link in place and fail here, so the save has to put a new
        // file in its stead.
        EXPECT_TRUE(is_regular_file(symlink_status(folder / "file"))) << what;
        EXPECT_TRUE(Preferences(folder / "file").HasKey("sound")) << what;
    }
}

// A file that may not be read is no damaged one: the game starts with the defaults and leaves the player's file alone.
TEST(Preferences, OnesThatCannotBeReadAreLeftAsTheyAre) {
    const TempFolder folder;
    WriteFile(folder / "file", R"({"sound": 0})");
    MakeUnreadable(folder / "file");
    EXPECT_TRUE(RunAsOrdinaryUser(folder.path(), [&] {
        Preferences preferences(folder / "file");
        if (preferences.HasKey("sound")) {
            throw IoException("read");
        }
        // This key isn't in the file yet: had the save gone through, the text compared below would
        // have music in it.
        preferences.SetInt("music", 0);
        preferences.Save();
    }));
    EXPECT_EQ(ReadUnreadable(folder / "file"), R"({"sound": 0})");
}

// Saves that fail alike, as each change and each pause saves, log their cause once, until one gets through or the cause
// is another.
TEST(Preferences, SavesThatFailAlikeLogTheirCauseOnce) {
    const TempFolder root;
    const Path folder = root / "data", seen = root / "seen";
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        std::filesystem::create_directories(folder);
        std::string lines;
        // The handler is kept in a variable so that Remove is given the same one as Add. It holds
        // a reference to lines and must be gone before lines is.
        const Event<LogLevel, std::string_view>::Handler listen = [&](LogLevel, std::string_view line) {
            lines += Concat(line, "\n");
        };
        Console::lineWritten().Add(listen);
        Preferences preferences(folder / "preferences.json");
        const auto saveAs = [&](int value) {
            preferences.SetInt("sound", value);
            preferences.Save();
        };
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        for (int value = 1; value <= 5; ++value) {
            saveAs(value);
        }
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        // Values 1 to 5 fail with the same cause and give one line. This save succeeds, so the
        // failure of 7 is logged anew, which makes the two lines expected below. By then the file
        // exists, yet the save still fails: it needs a folder that takes writes, not just a file
        // that does.
        saveAs(6);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        saveAs(7);
        Console::lineWritten().Remove(listen);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        WriteFile(seen, lines);
    }));
    // The cause as every file's fault is told: the folder that takes no writes, not the system's word of the file.
    const std::string once = Concat("The preferences were not saved: Can't write to ", folder.string(), "\n");
    EXPECT_EQ(ReadFile(seen), once + once);
}

// A file that may not be replaced, in each way that it may be here, is told as the file's own fault, since its folder
// takes writes.
TEST(Preferences, AFileThatMayNotBeReplacedIsTheFilesFault) {
    // With no ways to try, the loop below would check nothing and the test would pass, so an empty
    // list is a failure.
    ASSERT_FALSE(FixedFileWays().empty()) << "No file can be kept from being replaced here";
    const TempFolder root;
    const Path folder = root / "data", file = folder / "preferences.json", seen = root / "seen";
    for (const FixedFile way : FixedFileWays()) {
        create_directories(folder);
        WriteFile(file, R"({"sound": 0})");
        // The fault leaves the run as text in seen. KindAndPlace also turns the expected fault
        // into text, so the comparison rests on the same form on both sides.
        EXPECT_TRUE(RunWithFixedFile(way, root.path(), file, [&] {
            Preferences preferences(file);
            preferences.SetInt("sound", 1);
            preferences.Save();
            WriteFile(seen, KindAndPlace(preferences.saveFault()));
        })) << Describe(way);
        EXPECT_EQ(ReadFile(seen), KindAndPlace({LocalFault::Kind::UnwritableFile, file})) << Describe(way);
        EXPECT_EQ(ReadFile(file), R"({"sound": 0})") << Describe(way);
        remove_all(folder);
    }
}

// A data folder that cannot be locked is refused by what keeps it, as every file's fault is told: here a folder that
// may be entered and not read.
TEST(DataFolderLock, AFolderThatCannotBeLockedIsRefusedByItsFault) {
    const TempFolder root;
    const Path folder = root / "data", seen = root / "seen";
    create_directories(folder);
    using std::filesystem::perms;
    // Owner, group and others may all write and enter, and none may read, so the mode is the same
    // for whichever user the run has. Opening a folder for reading needs the missing bit.
    permissions(folder, perms::owner_write | perms::owner_exec | perms::group_write | perms::group_exec |
                            perms::others_write | perms::others_exec);
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        try {
            const DataFolderLock lock(folder.string());
            WriteFile(seen, "locked");
        } catch (const LocalFaultException& failure) {
            WriteFile(seen, Concat(static_cast<int>(failure.fault().kind), " ", failure.fault().path.string(), " | ",
                                   failure.message()));
        }
    }));
    EXPECT_EQ(ReadFile(seen),
              Concat(static_cast<int>(LocalFault::Kind::UnreadableFile), " ", folder.string(),
                     " | Can't lock the data folder ", folder.string(), ": Can't read ", folder.string()));
    permissions(folder, perms::all);
}

using DeviceTest = EngineFixture;

// Each key is set just before the step that has to save it, with no call to Save. Both are looked
// up after the second restart, so the later save must also keep what the earlier one wrote.
TEST_F(DeviceTest, PausingAndShuttingDownSaveThePreferences) {
    CurrentPreferences().SetInt("paused", 1);
    engine().SetPaused(true);
    RestartEngine();
    CurrentPreferences().SetInt("closed", 1);
    engine().Shutdown();
    RestartEngine();

    EXPECT_TRUE(CurrentPreferences().HasKey("paused"));
    EXPECT_TRUE(CurrentPreferences().HasKey("closed"));
}

// The test makes none of these folders itself. The data path loses its last slash, and bin/../my
// pack is shortened to my pack. In the URL the space becomes %20 and a closing slash is added,
// without which relative addresses would resolve against the parent folder.
TEST(Device, FoldersAreAbsoluteAndTheLanguageOptionWins) {
    const TempFolder folder;
    const Engine engine(
        {.dataFolder = folder / "new/data/", .contentFolder = folder / "bin/../my pack", .language = "ru"});

    EXPECT_EQ(CurrentDevice().persistentDataPath().string(), (folder / "new/data").string());
    EXPECT_TRUE(is_directory(CurrentDevice().InternalFolder()));
    EXPECT_EQ(CurrentDevice().contentUrl(), "file://" + (folder / "my%20pack/").string());
    EXPECT_EQ(CurrentDevice().profile().language, SystemLanguage::Russian);
}

// An encoding after a dot or a modifier after an at sign is cut off, and an underscore or a hyphen
// may join the two parts, in capitals or not. A region that isn't two letters gives way to the
// language's default, so ru_RUS and ru_U both become ru-RU. de_DE@euro keeps its codes though its
// language is Unknown. A language part that isn't plain letters, as in 12_34, gives en-US, and so
// do C and POSIX.
TEST(Device, ALocaleNameGivesLanguageAndRegion) {
    const struct {
        const char* locale;
        SystemLanguage language;
        const char* codes;
    } cases[] = {
        {"ru_BY.UTF-8", SystemLanguage::Russian, "ru-BY"}, {"ru", SystemLanguage::Russian, "ru-RU"},
        {"en_GB", SystemLanguage::English, "en-GB"},       {"de_DE@euro", SystemLanguage::Unknown, "de-DE"},
        {"C.UTF-8", SystemLanguage::English, "en-US"},     {"", SystemLanguage::English, "en-US"},
        {"POSIX", SystemLanguage::English, "en-US"},       {"RU_ru", SystemLanguage::Russian, "ru-RU"},
        {"ru-UA", SystemLanguage::Russian, "ru-UA"},       {"ru_", SystemLanguage::Russian, "ru-RU"},
        {"ru_.UTF-8", SystemLanguage::Russian, "ru-RU"},   {"ru_U", SystemLanguage::Russian, "ru-RU"},
        {"ru_1@x", SystemLanguage::Russian, "ru-RU"},      {"12_34", SystemLanguage::English, "en-US"},
        {"r\xd1_RU", SystemLanguage::English, "en-US"},    {"\xff\xfe", SystemLanguage::English, "en-US"},
        {"en_\xff\xfe", SystemLanguage::English, "en-US"}, {"ru_RUS", SystemLanguage::Russian, "ru-RU"},
    };
    for (const auto& [locale, language, codes] : cases) {
        DeviceProfile profile;
        profile.SetLocale(locale);
        EXPECT_EQ(profile.language, language) << locale;
        EXPECT_EQ(profile.languageCode + "-" + profile.regionCode, codes);
    }
}

TEST(UserDataFolder, WithoutAFullHomeInTheEnvironmentLiesInTheAccountsHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir);
    // XDG_DATA_HOME comes before HOME, so it has to be unset for HOME to decide.
    const ScopedEnvironment noXdg("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/home")}) {
        const ScopedEnvironment homeValue("HOME", home);
        EXPECT_EQ(UserDataFolder("calverin"), Path(account->pw_dir) / ".local/share/calverin")
            << home.value_or("unset");
    }
    const ScopedEnvironment fullHome("HOME", "/somewhere/home");
    EXPECT_EQ(UserDataFolder("calverin"), Path("/somewhere/home/.local/share/calverin"));
}

// Only a full path is a folder of data: any other is passed over, as if it were not set.
TEST(UserDataFolder, ComesFromAFullDataHomeInTheEnvironment) {
    // HOME is fixed so that each value passed over leads to one known folder. ~/data is among
    // those, since the tilde is expanded by a shell; taken as a plain path it is relative.
    const ScopedEnvironment home("HOME", "/somewhere/home");
    const struct {
        std::optional<std::string> value;
        const char* expected;
    } cases[] = {
        {std::nullopt, "/somewhere/home/.local/share/calverin"},
        {"", "/somewhere/home/.local/share/calverin"},
        {"data", "/somewhere/home/.local/share/calverin"},
        {"~/data", "/somewhere/home/.local/share/calverin"},
        {"./data", "/somewhere/home/.local/share/calverin"},
        {"/data", "/data/calverin"},
        {"/data/", "/data/calverin"},
        {"/it's \"my\" data", "/it's \"my\" data/calverin"},
        {"/данные", "/данные/calverin"},
    };
    for (const auto& [value, expected] : cases) {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", value);
        EXPECT_EQ(UserDataFolder("calverin"), Path(expected)) << value.value_or("unset");
    }
}

// Without a data folder the engine keeps its data in a folder of its own for temporary files, made where TMPDIR says;
// it is gone with the engine.
TEST(Device, WithoutADataFolderTheDataIsKeptWhereTMPDIRSaysUntilTheEngineEnds) {
    ExpectMadeWhereTMPDIRSays([] {
        Path data;
        {
            // The inner braces end the engine before the second check, and data is a copy of the
            // path that outlives it.
            const Engine engine({});
            data = CurrentDevice().persistentDataPath();
            EXPECT_TRUE(is_directory(data)) << data;
        }
        EXPECT_FALSE(exists(data)) << data;
        return data.parent_path();
    });
}

}  // namespace
}  // namespace platform
