/*
 * Checks how the game's options, the local settings, the preferences beneath them and the remote
 * settings are read, refused, saved and reported. The options tests bind localization, communities
 * and a factory before SetupOptionsController, and bind the options object, where they need one,
 * only afterwards. The tests of saving work on the real preferences file: they put a folder in its
 * place to make a save fail, and collect what is reported through TellFaultsWith. The last two
 * tests check the wording of the faults and the log sections set from a remote settings file.
 */
#include "app/engine/device_error.h"
#include "app/options/options_controller.h"
#include "app/options/options_model.h"
#include "app/options/options_object.h"
#include "app/settings/local_settings_manager.h"
#include "app/settings/player_prefs.h"
#include "app/settings/remote_settings_manager.h"
#include "app/startup/steps/startup_step.h"
#include "game_harness/managers_fixture.h"
#include "localization/localization_manager.h"
#include "outward/community/community.h"
#include "outward/outward_bindings.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"

namespace calverin {
namespace {

using Settings = ManagersFixture;

/// The game's factory, watched: what it made and how often it was disposed.
class WatchedOptionsFactory final : public Disposable, public IOptionsFactory {
public:
    explicit WatchedOptionsFactory(ICommunityFactory& communityFactory) : _factory(communityFactory) {}

    // Keeps the made options as well as returning them, so the test can compare them by identity
    // with the ones the controller gives out.
    Ref<IOptions> CreateOptions() override { return made = _factory.CreateOptions(); }

    Ref<IOptions> made;
    int disposals = 0;

private:
    void DoManagedDispose() override { ++disposals; }

    OptionsFactory _factory;
};

TEST_F(Settings, OptionsReadFallbacksUntilAValidAssetIsLoaded) {
    container->BindTo<ILocalizationManager>(LocalizationManager::instance());
    BindCommunities(*container);
    BindOptionsFactory(*container);
    SetupOptionsController(*container);
    const Ref<IOptions> options = Get<IOptionsController>().options();
    // The JSON gives no lives and no bonus level, so the 5 and the 3 expected after the load do
    // not come from it. The options were fetched before this binding, and the same object must
    // later show the loaded values.
    container->BindTo<IOptionsObject>(Build(R"({"behaviours": [{"behaviour": "OptionsObject", "options": {
        "supportUrl": "s", "applicationAndroidUrl": "a", "communities": [{"url": "u",
        "localizedTitleKey": "community_twitter_title", "localizedDescKey": "community_twitter"}]}}]})")
                                          ->GetComponent<OptionsObject>());

    // Each refused set starts from the valid data with a single field changed, so that field alone
    // can be the cause of the throw.
    OptionsData invalid = Get<IOptionsObject>().GetOptionsData();
    invalid.passiveBoosterMovesCount = 0;
    EXPECT_THROW(Get<IOptionsController>().SetOptions(invalid), ArgumentOutOfRangeException);
    // Lives that take no time to come back cannot be counted by the clock.
    OptionsData noRestoreTime = Get<IOptionsObject>().GetOptionsData();
    noRestoreTime.lifeTimeRestoreSeconds = 0;
    EXPECT_THAT([&] { Get<IOptionsController>().SetOptions(noRestoreTime); },
                testing::ThrowsMessage<ArgumentOutOfRangeException>(
                    testing::HasSubstr("lifeTimeRestoreSeconds should be positive, but is 0")));
    // Neither refused set has left a trace: these are still the fallbacks, 0 lives and bonus level
    // 1.
    EXPECT_EQ(options->livesMax(), 0);
    EXPECT_EQ(options->dailyBonusLevel(), 1);

    EXPECT_TRUE(Outcome(container->Resolve<StartupLoadOptionsTask>()).succeeded());
    EXPECT_EQ(options->livesMax(), 5);
    EXPECT_EQ(options->dailyBonusLevel(), 3);
    EXPECT_EQ(options->assetsBaseUrl(), CurrentDevice().contentUrl());
    EXPECT_EQ(options->communities().at(0)->url(), "u");
}

TEST_F(Settings, TheOptionsComeFromTheBoundFactoryWhichGoesWithTheController) {
    container->BindTo<ILocalizationManager>(LocalizationManager::instance());
    BindCommunities(*container);
    const auto factory = Make<WatchedOptionsFactory>(Get<ICommunityFactory>());
    // The factory must be bound before the set-up, which already has it make the options.
    container->BindTo<IOptionsFactory>(factory);
    SetupOptionsController(*container);
    ASSERT_TRUE(factory->made);
    EXPECT_EQ(Get<IOptionsController>().options(), factory->made);

    // The controller takes its factory along, exactly once, and lets go of the options. It can
    // still be asked for them afterwards and then gives none.
    Get<IOptionsController>().Dispose();
    EXPECT_EQ(factory->disposals, 1);
    EXPECT_FALSE(Get<IOptionsController>().options());
}

TEST_F(Settings, RefusedOptionsFailTheStartUpAndSayWhy) {
    container->BindTo<ILocalizationManager>(LocalizationManager::instance());
    BindCommunities(*container);
    BindOptionsFactory(*container);
    SetupOptionsController(*container);
    // The JSON has no supportUrl, and that is the field the error below must name.
    container->BindTo<IOptionsObject>(
        Build(R"({"behaviours": [{"behaviour": "OptionsObject", "options": {"applicationAndroidUrl": "a",
            "communities": []}}]})")
            ->GetComponent<OptionsObject>());
    const auto step = container->Resolve<StartupStep>();
    step->Setup(container->Resolve<StartupLoadOptionsTask>());
    // The load is the first of two tasks in the sequence, so its failure has to come out as the
    // failure of the whole start-up.
    const Ref<ITaskSequence> startup = container.tasks().Sequence({step, Make<ScriptedTask>()});

    const Outcome outcome(startup);
    ASSERT_EQ(outcome.code(), ApplicationErrorCode::UNKNOWN);
    EXPECT_EQ(outcome.error()->domain(), ApplicationErrorCode::kDomain);
    // The code is only the general one, so the reason is looked for in the full text of the error.
    EXPECT_THAT(ToText(outcome.error()), testing::HasSubstr("Invalid supportUrl"));
    EXPECT_EQ(Get<IOptionsController>().options()->applicationUrl(), "");
}

TEST_F(Settings, KeyPointsAreAddedOnceAndDamageReadsAsNone) {
    auto& settings = Get<ILocalSettingsManager>();
    EXPECT_TRUE(settings.CreateLocalSettings()->isSoundEnabled());
    settings.SetShowedKeyPoints({});
    settings.AddShowedKeyPoints({3, 1});
    // Page 1 is already known and 5 is taken once although given twice. New pages go to the end in
    // the order they came, so 3,1 becomes 3,1,5.
    settings.AddShowedKeyPoints({1, 5, 5});
    EXPECT_EQ(Get<IPlayerPrefs>().GetString("points"), "3,1,5");
    EXPECT_TRUE(log.errors.empty());

    // The readable 4 is dropped along with the x: one bad piece empties the whole list and logs
    // one error.
    Get<IPlayerPrefs>().SetString("points", "4,x");
    EXPECT_TRUE(settings.ShowedKeyPoints().empty());
    EXPECT_EQ(log.errors.size(), 1U);

    // Every other piece that is no unsigned 16-bit decimal damages the whole list alike; the largest and 0 are pages.
    for (const std::string& damaged : std::vector<std::string>{"1,,2", ",1", "1,", "70000", "65536", "-1", " 1", "1 ",
                                                               "1.5", "+1", "0x1", "\xef\xbc\x91",
                                                               std::string("1\0"
                                                                           "2",
                                                                           3)}) {
        // Cleared on each turn, so that the one error counted below belongs to this text alone.
        log.errors.clear();
        // One of the texts holds a null character. Its literal is split because "\02" would read
        // as a single octal escape, and its length of 3 is given because the text would otherwise
        // end at the null.
        Get<IPlayerPrefs>().SetString("points", damaged);
        EXPECT_TRUE(settings.ShowedKeyPoints().empty()) << damaged;
        EXPECT_EQ(log.errors.size(), 1U) << damaged;
    }
    Get<IPlayerPrefs>().SetString("points", "65535,0");
    EXPECT_EQ(settings.ShowedKeyPoints(), (KeyPointNumbers{65535, 0}));
}

// A switch is on where it is missing or holds 1, and off for any other value, of any kind.
TEST_F(Settings, ASwitchIsOnOnlyForOneOrNone) {
    auto& settings = Get<ILocalSettingsManager>();
    auto& prefs = Get<IPlayerPrefs>();
    // Each row sets or deletes the same key, so no row depends on the one before. The text "1" and
    // the fraction 1 count as off, because only the integer 1 switches on.
    const struct {
        std::function<void()> store;
        bool expected;
    } cases[] = {
        {[&] { prefs.DeleteKey("sound"); }, true},    {[&] { prefs.SetInt("sound", 1); }, true},
        {[&] { prefs.SetInt("sound", 0); }, false},   {[&] { prefs.SetInt("sound", 2); }, false},
        {[&] { prefs.SetInt("sound", -1); }, false},  {[&] { prefs.SetString("sound", "1"); }, false},
        {[&] { prefs.SetFloat("sound", 1); }, false},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        cases[row].store();
        EXPECT_EQ(settings.IsSoundEnabled(), cases[row].expected) << row;
    }
}

// Each write of the local settings is saved at once, and a save that a folder in the file's place refuses is told as
// it fails, once while the fault lasts: the key points as well as the switches.
TEST_F(Settings, EachWriteOfTheLocalSettingsTellsAFaultAsItFailsAndOnce) {
    auto& settings = Get<ILocalSettingsManager>();
    auto& prefs = Get<IPlayerPrefs>();
    const Path file = CurrentDevice().persistentDataPath() / "preferences.json";
    std::vector<platform::LocalFault> told;
    prefs.TellFaultsWith([&told](const platform::LocalFault& fault) { told.push_back(fault); });
    // Each write takes a flag so that two writes in a row can differ, such as key point 3 for
    // false and then 2 for true.
    const std::vector<std::pair<std::string, std::function<void(bool)>>> writes = {
        {"a switch of the sound", [&](bool value) { settings.SetSoundEnabled(value); }},
        {"a switch of the music", [&](bool value) { settings.SetMusicEnabled(value); }},
        {"key points added",
         [&](bool value) { settings.AddShowedKeyPoints({value ? std::uint16_t(2) : std::uint16_t(3)}); }},
        {"key points set",
         [&](bool value) { settings.SetShowedKeyPoints(value ? KeyPointNumbers{1} : KeyPointNumbers{}); }},
    };
    for (const auto& [what, write] : writes) {
        // A round ends with a regular file here, and create_directories cannot make a folder where
        // a file stands.
        std::filesystem::remove_all(file);
        std::filesystem::create_directories(file);
        told.clear();
        write(false);
        ASSERT_EQ(told.size(), 1U) << what;
        EXPECT_EQ(told[0].kind, platform::LocalFault::Kind::NotAFile) << what;
        EXPECT_EQ(told[0].path, file) << what;
        // The folder is still in the way, so this write fails too, but the fault has been told
        // already and the count stays at 1.
        write(true);
        EXPECT_EQ(told.size(), 1U) << what << " again";
        std::filesystem::remove_all(file);
        // This repeats the value of the first write and must still bring the file back. Getting
        // through also ends the fault: the first write of the next round has to be told anew.
        write(false);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << what << " once the place is free";
        EXPECT_EQ(told.size(), 1U) << what << " once the place is free";
    }
    // The callback refers to the local list, so it is taken off before that list goes out of
    // scope.
    prefs.TellFaultsWith(nullptr);
}

// Every kind of write of the preferences is on the disk as it returns, so that a kill right after it keeps it; one that
// a folder in the file's place refuses is told as it fails, and kept by the next save that the place lets through.
TEST_F(Settings, EveryKindOfWriteOfThePreferencesIsSavedAtOnceAndAFaultToldAtOnce) {
    auto& prefs = Get<IPlayerPrefs>();
    const Path file = CurrentPreferences().file();
    std::vector<platform::LocalFault> told;
    prefs.TellFaultsWith([&told](const platform::LocalFault& fault) { told.push_back(fault); });
    // The order of the rows matters: deleting "number" needs the integer written first, the check
    // after it needs the text still there, and deleting every key comes last.
    const struct {
        const char* what;
        std::function<void()> write;
        std::function<bool(const Preferences&)> isKept;
    } writes[] = {
        {"an integer", [&] { prefs.SetInt("number", 7); },
         [](const Preferences& kept) { return kept.GetInt("number") == 7; }},
        {"a fraction", [&] { prefs.SetFloat("fraction", 0.5f); },
         [](const Preferences& kept) { return kept.GetFloat("fraction") == 0.5f; }},
        {"a text", [&] { prefs.SetString("text", "kept"); },
         [](const Preferences& kept) { return kept.GetString("text") == "kept"; }},
        {"a key deleted", [&] { prefs.DeleteKey("number"); },
         [](const Preferences& kept) { return !kept.HasKey("number") && kept.HasKey("text"); }},
        {"every key deleted", [&] { prefs.DeleteAll(); },
         [](const Preferences& kept) { return !kept.HasKey("fraction") && !kept.HasKey("text"); }},
    };
    for (const auto& [what, write, isKept] : writes) {
        write();
        // A new Preferences object reads the file itself, so the check sees what is on the disk
        // and not what prefs holds in memory.
        EXPECT_TRUE(isKept(Preferences(file))) << what << ", as a kill leaves the file";
    }
    EXPECT_TRUE(told.empty());
    for (const auto& [what, write, isKept] : writes) {
        // The file goes with everything saved in it, so what the later Save writes has to come
        // from memory. After the refused delete of "number", for example, the text must be back in
        // the file without that key.
        std::filesystem::remove_all(file);
        std::filesystem::create_directories(file);
        told.clear();
        write();
        ASSERT_EQ(told.size(), 1U) << what;
        // The whole fault is compared, its path as well as its kind.
        EXPECT_EQ(told[0], (platform::LocalFault{platform::LocalFault::Kind::NotAFile, file})) << what;
        std::filesystem::remove_all(file);
        // Save is called without a new value, which shows that the refused write was kept and not
        // lost.
        prefs.Save();
        EXPECT_TRUE(isKept(Preferences(file))) << what << " once the place is free";
    }
    prefs.TellFaultsWith(nullptr);
}

// A fault that keeps the settings from being kept is told as what it is, in the words of the settings, which the game
// goes on without; a fault that the settings never meet is told as any file's.
TEST_F(Settings, EveryFaultOfTheSettingsIsToldAsWhatItIs) {
    using Kind = platform::LocalFault::Kind;
    // The path is only formatted into the messages, so no such file needs to exist.
    const Path file = "/data/preferences.json";
    const struct {
        Kind kind;
        const LocalizedString& text;
    } cases[] = {
        {Kind::NoRoom, Lang::deviceErrorSettingsNoRoomMsg},
        {Kind::UnwritableFolder, Lang::deviceErrorSettingsUnwritableMsg},
        {Kind::Unsearchable, Lang::deviceErrorSettingsUnwritableMsg},
        {Kind::UnwritableFile, Lang::deviceErrorSettingsUnusableFileMsg},
        {Kind::UnreadableFile, Lang::deviceErrorSettingsUnusableFileMsg},
        {Kind::NotAFile, Lang::deviceErrorSettingsNotKeptMsg},
        {Kind::NotAFolder, Lang::deviceErrorSettingsNotAFolderMsg},
        {Kind::ResourceLimit, Lang::deviceErrorSettingsResourceLimitMsg},
        {Kind::FileSizeLimit, Lang::deviceErrorSettingsFileSizeLimitMsg},
        {Kind::Damaged, Lang::deviceErrorSettingsDamagedMsg},
        {Kind::Locked, Lang::deviceErrorLockedMsg},
    };
    // Some kinds share a text: a folder that cannot be written and one that cannot be searched
    // read alike, and so do a file that cannot be written and one that cannot be read.
    for (const auto& [kind, text] : cases) {
        EXPECT_EQ(SettingsNotKeptMessage({kind, file}), text.Format(file.string())) << text.key();
    }
    // Kept out of the table because its text takes a second value, the length of the path, here
    // 22.
    EXPECT_EQ(SettingsNotKeptMessage({Kind::PathTooLong, file}),
              Lang::deviceErrorSettingsPathTooLongMsg.Format(file.string(), file.string().size()));
    // A default fault gives an empty message.
    EXPECT_EQ(SettingsNotKeptMessage({}), "");
}

TEST_F(Settings, RemoteSectionsAreEnabledAndThenDisabled) {
    // This file is what the fetch will read, so it is written before the frames pass.
    WriteFile(CurrentDevice().persistentDataPath() / "remote_settings.json",
              R"({"AdditionalLogSections": "Dialog,Service", "DisableLogSections": "Service"})");
    const Outcome fetch;
    Get<IRemoteSettingsManager>().AddOnComplete(fetch.callback());
    Step(2);
    EXPECT_TRUE(fetch.succeeded());
    // Service stands in both lists and ends up off, because disabling comes second; the other
    // order would leave it on. Dialog is only in the first list and stays on.
    ApplyRemoteLogSections(Get<IRemoteSettingsManager>());
    EXPECT_TRUE(LogUtil::IsEnabled(LogSection::Dialog));
    EXPECT_FALSE(LogUtil::IsEnabled(LogSection::Service));
}

}  // namespace
}  // namespace calverin
