/*
 * Runs the resource controller and its tasks as the fixture's container wires them: finding paths,
 * loading, deleting files, parsing levels and preparing resources at start-up. A test typically
 * creates a task, awaits it, and then checks the outcome's code together with what the task left
 * behind in the resource, on the disk or in the preferences. Descriptors tie the steps together,
 * since a load and a later lookup by the same descriptor reach the same cached resource. The tests
 * on files build their own folders and links first, because the result depends on what lies there.
 */
#include "app/engine/application_manager.h"
#include "game_harness/resource_fixture.h"
#include "harness/test_files.h"
#include "localization/lang.h"
#include "match3/level/file/level_file.h"
#include "match3/level/level_data.h"
#include "match3/model/level/goal.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/preferences.h"
#include "platform/render/sprite.h"
#include "resources/loading/load_resource_task.h"
#include "resources/loading/resource_task_factory.h"
#include "resources/path_resolver.h"
#include "resources/resource_task.h"
#include "resources/startup/startup_resource_tasks.h"

namespace calverin {
namespace {

using Resources = ResourceFixture;

TEST_F(Resources, EveryKindOfDescriptorHasItsPlace) {
    const std::string streaming = Shared<IApplicationManager>().streamingAssetsPath();
    const std::string remote = options.assetsBaseUrl + "Remote/";
    const std::string bundle = "Assets/BundlesContent/";
    const Locale english(Language::En);
    const auto goal = Make<ColorElementGoal>(GoalType::Collect, ElementType::Crystal, ElementColor::Green, 3);
    resources().SetResourceVariant(ResourceVariant::X2);

    // The pairs show how parts of a descriptor turn into a path: {1, 2} becomes "s01c02" and the
    // track number 8 becomes "0008". The emotion "spec:angry" loses its prefix and lies under its
    // chapter, whereas the animation "joy" of the same chapter resolves to the common skeleton,
    // whose path names neither.
    const std::pair<Asset, std::string> cases[] = {
        {Asset::CommonScript(), streaming + "/Scripts/common.txt"},
        {Asset::MainScript({1, 2}), streaming + "/Scripts/s01c02/script.txt"},
        {Asset::ChapterLocalization({1, 0}, english), streaming + "/Localizations/s01c00_new/s01c00_en.txt"},
        {Asset::LevelData(17), streaming + "/LevelData/Level_0_17.data"},
        {Asset::OriginComicsPageImage({1, 2}, 1), remote + "Comics/s01c02/Origin_1.jpg?1"},
        {Asset::IntroVideo(Language::Ru, VideoResolution::HD, false), remote + "Video/Intro/Intro_720p_ru.mp4?1"},
        {Asset::Emotion("spec:angry", "Mouse", {1, 2}), bundle + "Emotions/Mouse/s01c02/angry@x2.png"},
        {Asset::EmotionAnimation("joy", {1, 2}),
         bundle + "Animations/Emotions/CommonEmotions/CommonEmotions_SkeletonData.asset"},
        {Asset::GoalIcon(*goal), bundle + "Icons/Gameplay/Goals/GoalCollectGreenElementIcon.png"},
        {Asset::GetPrizeIcon(PrizeType::Booster, 1), bundle + "Icons/Gameplay/Boosters/RainbowLargeIcon.png"},
        {Asset::GameplayElement(ElementType::Crate, {2, 2}), bundle + "Prefabs/Gameplay/Elements/Crate2x2@x2.prefab"},
        {Asset::LocationSoundTrack(2, 8), bundle + "Soundtrack/0008_SoundtrackLocation_2.mp3"},
        {Asset::LocalizedSprite("Win", "Titles", "Images", Language::En, true, AssetType::UILocalizedImage),
         bundle + "UI/Images/Titles_en@x2.png"},
    };
    for (const auto& [asset, path] : cases) {
        EXPECT_EQ(Shared<IPathResolver>().GetPath(asset), path);
    }
}

TEST_F(Resources, ThePacksTextsAreLoaded) {
    // Comparing with the key, not with a fixed wording, lets the text itself change without
    // breaking the test.
    EXPECT_NE(Lang::errorTitle.ToString(), Lang::errorTitle.key());
}

TEST_F(Resources, ASoundKeepsItsDataForAsLongAsItIsCaptured) {
    const Asset click = Asset::SoundEffect(SoundEffect::ButtonClick);
    // The capture comes before the load and gives the entry while it is still to be filled. The
    // load by the same descriptor then fills that entry, so `sound` sees the data.
    const auto sound = resources().CaptureResource<AudioClip>(click, "button");
    ASSERT_TRUE(Await(resources().CreateLoadResource<AudioClip>(click)).succeeded());
    EXPECT_THROW(resources().GetResource<Sprite>(click), ArgumentException);
    // Neither refused call may disturb the capture by "button", which the first clear below relies
    // on.
    EXPECT_THROW(resources().ReleaseResource(sound, "stranger"), InvalidOperationException);

    // Has no effect while "button" holds the sound. The same call after the release drops the
    // data, yet the entry stays the same object.
    resources().ClearSoundEffect(SoundEffect::ButtonClick);
    EXPECT_TRUE(sound->data());
    resources().ReleaseResource(sound, "button");
    resources().ClearSoundEffect(SoundEffect::ButtonClick);
    EXPECT_FALSE(sound->data());
    EXPECT_EQ(resources().GetResource<AudioClip>(click), sound);
}

TEST_F(Resources, AWaitingLoadTakesOverFromAnInterruptedOne) {
    const Asset texts = Asset::MainLocalization(Locale(Language::Ru));
    const Ref<ITask> first = resources().CreateLoadResource<std::string>(texts);
    first->Execute();
    // Created for the same text while the first load is under way, so the two share one resource.
    const Outcome second(resources().CreateLoadResource<std::string>(texts));
    first->Interrupt();
    // The interrupted load will deliver nothing, so the second has to do the loading itself. If it
    // went on waiting for the first, it would never be done.
    StepUntil([&] { return second.isDone(); });
    EXPECT_TRUE(second.succeeded());
    EXPECT_FALSE(resources().GetResource<std::string>(texts)->data().empty());
}

TEST_F(Resources, AFailedLoadSaysWhy) {
    // Three kinds of failure with a code each: a chapter cover that is not there, a window asked
    // for as a sprite, and a level number without a file. The common base type lets resources of
    // different kinds go through one loop.
    const std::pair<Ref<IAnyResource>, int> cases[] = {
        {resources().GetResource<Sprite>(Asset::ChapterCover({9, 9})), ResourceErrorCode::LOAD_FAILED},
        {resources().GetResource<Sprite>(Asset::Window("Alert")), ResourceErrorCode::INVALID_RESOURCE},
        {resources().GetResource<LevelData>(Asset::LevelData(99999)), ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR},
    };
    for (const auto& [resource, code] : cases) {
        EXPECT_EQ(Await(resources().CreateLoadResource(resource)).code(), code);
        // The failure has to show in the resource too, for those who hold it and never see the
        // task's outcome.
        EXPECT_EQ(resource->state(), RemoteModelLoadState::LoadFailed);
    }
    // These two tasks work on files and have no resource to mark, so the code alone tells the
    // failure.
    EXPECT_EQ(Await(resources().CreateDownloadFile("relative", "/x")).code(), ResourceErrorCode::GET_PATH_FAILED);
    EXPECT_EQ(Await(resources().CreateDeleteFile("/no/such/file")).code(), ResourceErrorCode::FILE_NOT_EXIST);
}

// What the held bundles lack is named, whatever kind it is, so that the log says which file to look for.
TEST_F(Resources, AMissingSpriteOrClipIsNamedWithItsPath) {
    const std::pair<Ref<IAnyResource>, const char*> cases[] = {
        {resources().GetResource<Sprite>(Asset::ChapterCover({9, 9})), "Icons/Chapters/s09c09/ChapterCover.png"},
        {resources().GetResource<AudioClip>(Asset::GameplaySoundTrack(99)), "Soundtrack/SoundtrackGameplay_99.mp3"},
    };
    for (const auto& [resource, path] : cases) {
        const Outcome outcome(resources().CreateLoadResource(resource));
        // Stops the test here on a mismatch, because the next line reads the error, which a
        // successful load would not have.
        ASSERT_EQ(outcome.code(), ResourceErrorCode::LOAD_FAILED) << path;
        const std::string& description = outcome.error()->description();
        EXPECT_NE(description.find(Concat("Path: Assets/BundlesContent/", path)), std::string::npos) << description;
    }
}

// A file left to delete that cannot be reached, or that is no file, is told as what keeps it, not as one that is gone,
// and so is one that is there and may not be taken away, in a folder that may not be written: as an ordinary user,
// whom the modes of a folder stop.
TEST_F(Resources, AFileThatCannotBeDeletedIsToldAsWhatKeepsIt) {
    const TempFolder root;
    const Path shut = root / "shut", box = root / "box", kept = root / "kept";
    create_directories(shut);
    create_directories(box);
    create_directories(kept);
    // Both files are written before the modes are cut, since afterwards an ordinary user could not
    // create them.
    WriteFile(shut / "file", "");
    WriteFile(kept / "file", "");
    // Reading without the right to search: the folder's names can be listed, but the file inside
    // cannot be reached.
    permissions(shut, kEveryoneReads);
    // With the search right added, the file can be reached, but without the right to write, its
    // entry cannot be taken out of the folder. The mode that matters for a deletion is the
    // folder's, not the file's.
    permissions(kept, kEveryoneReads | std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                          std::filesystem::perms::others_exec);
    const Path seen = root / "seen";
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        std::string found;
        // The order is that of the expected text below: a file out of reach, a folder in place of
        // a file, a name that does not exist, and a file that may not be removed.
        for (const Path& file : {shut / "file", box, root / "none", kept / "file"}) {
            const Outcome outcome = Await(resources().CreateDeleteFile(file.string()));
            // Where no device error lies behind the outcome, -1 is noted. That is the case for the
            // missing file alone, which is simply gone.
            const Ref<Error> fault = outcome.error() ? ErrorExtension::FindDeviceError(outcome.error()) : nullptr;
            found += Concat(outcome.code(), ":", fault ? fault->code() : -1, " ");
        }
        // The findings come back through a file, which lies outside the two folders whose modes
        // were cut.
        WriteFile(seen, found);
    }));
    // The modes are given back so that the folders can be emptied and removed again.
    permissions(shut, std::filesystem::perms::all);
    permissions(kept, std::filesystem::perms::all);
    EXPECT_EQ(ReadFile(seen), Concat(ResourceErrorCode::DELETE_FILE_FAILED, ":", DeviceErrorCode::UNSEARCHABLE, " ",
                                     ResourceErrorCode::DELETE_FILE_FAILED, ":", DeviceErrorCode::NOT_A_FILE, " ",
                                     ResourceErrorCode::FILE_NOT_EXIST, ":-1 ", ResourceErrorCode::DELETE_FILE_FAILED,
                                     ":", DeviceErrorCode::UNWRITABLE, " "));
}

TEST_F(Resources, ALevelFileIsParsedOrRefused) {
    IResourceTaskFactory& tasks = Shared<IResourceTaskFactory>();
    const std::string bytes = ReadFile(SourcePath("tests/fuzz/level_file/Level_0_7.data"));
    EXPECT_EQ(Await(tasks.CreateLevelDataParser(bytes)).data().As<LevelData>().level, 7);
    // The first 40 bytes are the start of a sound file, so this is a level cut short: it has to be
    // refused as a whole, not returned half read.
    EXPECT_EQ(Await(tasks.CreateLevelDataParser(bytes.substr(0, 40))).code(), ResourceErrorCode::PARSE_FAILED);
}

TEST_F(Resources, AFinishedParseLetsGoOfItsReader) {
    Ref<IDeserializator> reader = Make<LevelFileDeserializator>();
    // Watches the reader without owning it. The reader is then moved into the task, which leaves
    // no strong reference here.
    const Weak<IDeserializator> watch = reader;
    const Ref<ITask> parse =
        Make<DeserializeParseTask>(std::move(reader), ReadFile(SourcePath("tests/fuzz/level_file/Level_0_7.data")));
    EXPECT_EQ(Await(parse).data().As<LevelData>().level, 7);
    // `parse` is still alive at this point, so an expired watch shows that the task let go of its
    // reader on finishing, and not merely on being destroyed.
    EXPECT_FALSE(watch);
}

TEST_F(Resources, StartUpSparesOnlyTheIntroThatIsStillToBeShown) {
    const Path temp = Shared<IApplicationManager>().temporaryDataPath();
    std::filesystem::create_directories(temp / "Video");
    for (const char* file : {"note", "Video/Intro_en.mp4", "Video/Intro_ru.mp4"}) {
        WriteFile(temp / file, "x");
    }
    // Each call resolves a new task, runs it on whatever the call before left in the folder, and
    // returns the files that remain.
    const auto filesLeft = [&](bool isIntroShowed) {
        const auto clear = container().Resolve<StartupClearTemporaryDirectoryTask>();
        clear->Setup(VideoResolution::FullHD, [=] { return isIntroShowed; });
        EXPECT_TRUE(Await(clear).succeeded());
        return FilesBelow(temp);
    };
    // Of the three files only the English intro survives; the note and the Russian intro go. The
    // next call, with the intro shown, takes the last one too.
    EXPECT_EQ(filesLeft(false), std::vector<std::string>{"Video/Intro_en.mp4"});
    EXPECT_TRUE(filesLeft(true).empty());
    // Run once more on a folder without files, the task still has to succeed.
    EXPECT_TRUE(filesLeft(true).empty());
}

// The temporary folder's links lead elsewhere: what they lead to is none of the game's, and stays. A link to a
// folder, or in the place of the temporary folder itself, is replaced by a folder of its own, which the downloads that
// come later into it fill.
TEST_F(Resources, StartUpDeletesNothingThatALinkInTheTemporaryFolderLeadsTo) {
    namespace fs = std::filesystem;
    const Path temp = Shared<IApplicationManager>().temporaryDataPath();
    const TempFolder elsewhere;
    fs::create_directories(temp);
    fs::create_directories(elsewhere / "folder");
    WriteFile(elsewhere / "folder/kept", "x");
    WriteFile(elsewhere / "file", "x");
    fs::create_directory_symlink(elsewhere / "folder", temp / "to a folder");
    fs::create_symlink(elsewhere / "file", temp / "to a file");
    const auto clear = container().Resolve<StartupClearTemporaryDirectoryTask>();
    // With the intro already shown no file is spared, so whatever survives does so only because it
    // lies behind a link.
    clear->Setup(VideoResolution::FullHD, [] { return true; });
    EXPECT_TRUE(Await(clear).succeeded());
    EXPECT_EQ(FilesBelow(elsewhere.path()), (std::vector<std::string>{"file", "folder/kept"}));
    // symlink_status looks at the link itself. A plain exists would follow it, and the file it
    // leads to is still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "to a file")));
    EXPECT_EQ(fs::symlink_status(temp / "to a folder").type(), fs::file_type::directory);
    EXPECT_TRUE(fs::is_empty(temp / "to a folder"));

    // remove_all deletes links without following them. It also frees the name, as a link cannot be
    // created where something already stands.
    fs::remove_all(temp);
    fs::create_directory_symlink(elsewhere / "folder", temp);
    // Now the whole temporary folder is a link, and this video lies where the task looks for
    // intros to delete. It must stay, being outside the game's own folder.
    WriteFile(elsewhere / "folder/Video/Intro_ru.mp4", "x");
    const auto again = container().Resolve<StartupClearTemporaryDirectoryTask>();
    again->Setup(VideoResolution::FullHD, [] { return true; });
    EXPECT_TRUE(Await(again).succeeded());
    EXPECT_EQ(FilesBelow(elsewhere.path()),
              (std::vector<std::string>{"file", "folder/Video/Intro_ru.mp4", "folder/kept"}));
    EXPECT_EQ(fs::symlink_status(temp).type(), fs::file_type::directory);
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST_F(Resources, TheVariantFollowsTheDeviceAndIsReportedOnce) {
    // At 400 dpi a performance of 0.5 still gives X3 and 0.49 gives X2, so the bound belongs to
    // the higher variant. At 200 dpi even full performance gives X1.
    const std::tuple<float, float, ResourceVariant> cases[] = {
        {400, 0.5f, ResourceVariant::X3}, {400, 0.49f, ResourceVariant::X2}, {200, 1, ResourceVariant::X1}};
    for (const auto& [dpi, performance, variant] : cases) {
        // Set before the task is resolved and run, so that it sees this round's screen.
        CurrentDevice().profile().dpi = dpi;
        const auto determine = container().Resolve<StartupDetermineResourceVariantTask>();
        determine->Setup(performance);
        Await(determine);
        EXPECT_EQ(resources().resourceVariant(), variant);
    }
    // Three runs with three different variants leave a single event between them.
    EXPECT_EQ(analytics.events.size(), 1U);
    // Opens the preferences' file anew instead of asking the live object, so the mark must already
    // have been written out.
    EXPECT_EQ(Preferences(CurrentPreferences().file()).GetInt("resource_variant_was_sent"), 1)
        << "as a kill right after the report leaves the file";
}

}  // namespace
}  // namespace calverin
