/*
 * Runs the preload that precedes a start chapter against a simulated UI and a private copy of the
 * resource pack, and checks when the opening comics load, which preloader is visible meanwhile and
 * how failures end. The fixture signs in a new player with an investigation not yet started; a
 * test then moves the launch screen, swaps the origin file or changes the investigation before it
 * creates the preload. Progress is driven by stepping frames. Loads and network failures are
 * recognised by their log lines, so the tests depend on the wording of those traces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/time/time_controller.h"
#include "economy/player/player_controller.h"
#include "game_harness/log_capture.h"
#include "game_harness/player_fixture.h"
#include "game_harness/test_preloader.h"
#include "game_harness/window_fixture.h"
#include "harness/test_files.h"
#include "platform/assets/bundle_format.h"
#include "presentation/video/video_bindings.h"
#include "service/service_bindings.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/chapter_factory.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/investigation/model/investigation_model.h"
#include "story/investigation/model/mission_action_model.h"
#include "story/investigation/model/mission_model.h"
#include "story/script/character/character.h"
#include "support/log/log_util.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {
namespace {

using enum MainLaunchScreenShowState;

// The two paths below contain this season and chapter as s01c02, so the three constants have to
// change together.
constexpr SeasonChapter kChapter{1, 2};
constexpr std::string_view kOrigin = "Streaming/Data/s01c02/origin.txt";
constexpr std::string_view kScript = "Streaming/Scripts/s01c02/script.txt";

/// The built pack as links to its files, so that a test may replace or remove some of them.
class OwnPack {
protected:
    OwnPack() {
        for (const std::string& file : FilesBelow(DefaultPackFolder())) {
            std::filesystem::create_directories((pack / file).parent_path());
            // The link target is made absolute because a relative one would be resolved against
            // the folder of the link, not the working directory.
            std::filesystem::create_symlink(std::filesystem::absolute(DefaultPackFolder() / file), pack / file);
        }
    }

    /// Without `text`, removes the file.
    void Substitute(std::string_view file, const std::optional<std::string>& text) {
        // Removing the link first matters: writing straight to the path would follow the link and
        // overwrite the built pack that other tests share.
        std::filesystem::remove(pack / file);
        if (text) {
            WriteFile(pack / file, *text);
        }
    }
    // Reads from the built pack, so it returns the real text even after the file in the test's own
    // pack was replaced or removed.
    std::string Original(std::string_view file) const { return ReadFile(DefaultPackFolder() / file); }

    TempFolder pack;
};

/// A new player's first run, before the investigation has started: the real UI with the launch screen that the start
/// shows, and the chapter tasks over a pack of the test's own.
class ChapterPreload : protected OwnPack, public WindowFixture {
protected:
    // OwnPack is the first base, so the folder is already filled with links when its path is
    // handed to the window fixture. Swapping the bases would read the path of a pack that is not
    // yet constructed.
    ChapterPreload() : WindowFixture(EngineOptions{.contentFolder = pack.path().string()}, true) {
        BindService(container());
        SetupSQLiteController(container());
        AssembleEconomy(container(), _economyCalls);
        SignIn();
        BindVideo(container());
        container()
            .BindSingleton<IInvestigationController, InvestigationController>()
            .BindSingleton<ChapterFactory>()
            .BindSingleton<ChapterTaskFactory>()
            .BindSingleton<IChapterController, ChapterController>();
        Shared<ChapterController>().Setup(windows(), Shared<ChapterTaskFactory>());
        // The default state is the one in which the opening comics are loaded; tests for other
        // states replace this investigation.
        investigations().setInvestigation(NewInvestigation(InvestigationState::NotStarted));
        // The helpers below search the captured traces, so these log sections are turned on before
        // a test creates a preload.
        LogUtil::EnableSections(LogSection::Resources | LogSection::Chapter);
    }

    // Builds the smallest investigation the tests need: one character, one location, comics
    // without pages and a single mission with one simple action. Its chapter is kChapter, which
    // ties it to the origin file that the tests substitute.
    Ref<IInvestigation> NewInvestigation(InvestigationState state) const {
        const Ref<IChapter> chapter = Make<Chapter>(
            kChapter.season, kChapter.chapter, "Chapter",
            std::vector<Ref<ICharacter>>{Make<Character>("Calverin", "Calverin")},
            std::vector<Ref<ILocation>>{Make<Location>("0000_CalverinApartment", std::vector<std::string>{"Study"})},
            Make<Comics>(kChapter.season, kChapter.chapter, std::vector<Ref<IComicsPage>>{}));
        const Ref<IMissionAction> action =
            Make<MissionAction>(Shared<ITimerFactory>(), MissionActionType::Simple, 0, "", "");
        const Missions missions{Make<Mission>(1, "Title", std::vector<std::uint16_t>{0}, std::vector{action}, 1,
                                              std::vector<Ref<ISpeech>>{})};
        const auto investigation = Make<Investigation>(Shared<ITimeManager>(), chapter, missions, 3);
        investigation->setState(state);
        return investigation;
    }

    IInvestigationController& investigations() const { return Shared<IInvestigationController>(); }
    IChapterController& chapters() const { return Shared<IChapterController>(); }
    // Dereferences the cast result unchecked, so it relies on the UI having been set up with a
    // TestPreloader, whose show counter the tests read.
    TestPreloader& mainPreloader() const { return *As<TestPreloader>(ui().mainPreloaderView()); }
    Ref<ITask> NewStartPreload() const { return chapters().CreatePreloadStartChapter(); }

    /// Shows the launch screen and takes it on to `state`, as the start of the game does.
    void BringLaunchScreenTo(MainLaunchScreenShowState state) {
        // Held for the whole walk, because the UI no longer returns the view once it is hidden,
        // while the last wait still has to read its state.
        const Ref<IMainLaunchScreenView> view = ui().mainLaunchScreenView();
        if (state == None) {
            return;
        }
        view->Show(nullptr);
        if (state == Appear) {
            return;
        }
        StepUntil([&] { return view->showState() == Idle; });
        if (state == Idle) {
            return;
        }
        view->Hide(nullptr);
        // Compares with >= because the states are ordered and stepping could otherwise run past
        // the wanted one; this relies on FadeIn, FadeOut and Hidden being declared in that order.
        StepUntil([&] { return view->showState() >= state; });
    }

    static bool IsOriginLoad(const std::string& line) {
        // Both ends of the line are checked, so requests for other files don't count as loads of
        // the origin file.
        return line.find("] EngineWebRequestManager - GetText: ") != line.npos && line.ends_with("/origin.txt");
    }
    static bool IsOriginNetworkFailure(const std::string& line) {
        // Matches one error code, so a load that fails for another reason, such as malformed text,
        // is not counted as a lost connection.
        return line.find("] LoadChapterOriginTask-Failed with error: Error{domain=Tolvo.Calverin.Chapter, code=29,") !=
               line.npos;
    }
    // Counts over everything captured since the fixture was built, not since the latest preload.
    int Count(bool (*matches)(const std::string&)) const {
        return static_cast<int>(std::count_if(log.traces.begin(), log.traces.end(), matches));
    }

    /// Runs a start chapter preload to its end, and notes the frames, counted from its start, on which it asked for
    /// the opening comics' description and on which that load failed for want of a connection. `onFailure` hears
    /// each such failure.
    struct Attempts {
        Outcome preload;
        std::vector<int> loads;
        std::vector<int> networkFailures;
    };
    Attempts RunStartPreload(const std::function<void(int failures)>& onFailure) {
        // Taken before the preload is created, so lines logged during its creation belong to frame
        // 0 and older lines are skipped.
        std::size_t seen = log.traces.size();
        Attempts attempts{Outcome(NewStartPreload()), {}, {}};
        // The limit keeps a stuck preload from hanging the test; the attempts are then returned
        // with a preload that isn't done, and the caller's check for success fails.
        for (int frame = 0; frame < 600; ++frame) {
            // Traces are read before the check for the end, so that lines from the frame in which
            // the preload finished are still noted.
            for (; seen < log.traces.size(); ++seen) {
                const std::string& line = log.traces[seen];
                if (IsOriginLoad(line)) {
                    attempts.loads.push_back(frame);
                } else if (IsOriginNetworkFailure(line)) {
                    attempts.networkFailures.push_back(frame);
                    // Called before the next step, so a file put back here is in place when the
                    // following try runs.
                    onFailure(static_cast<int>(attempts.networkFailures.size()));
                }
            }
            if (attempts.preload.isDone()) {
                break;
            }
            Step();
        }
        return attempts;
    }

    LogCapture log;

private:
    EconomyCalls _economyCalls;
};

TEST_F(ChapterPreload, OnlyANewPlayersFirstRunLoadsTheOpeningComicsBeforeTheStart) {
    // In the first three rows the investigation rules the comics out. The last has the state that
    // would allow them, so the intro flag alone decides.
    const struct {
        const char* what;
        Ref<IInvestigation> investigation;
        bool introShowed;
    } cases[] = {
        {"no investigation", nullptr, false},
        {"an investigation starting", NewInvestigation(InvestigationState::Starting), false},
        {"an investigation in progress", NewInvestigation(InvestigationState::InProgress), false},
        {"a player who has seen the intro", NewInvestigation(InvestigationState::NotStarted), true},
    };
    const int shows = mainPreloader().shows;
    for (const auto& [what, investigation, introShowed] : cases) {
        investigations().setInvestigation(investigation);
        Shared<IPlayerController>().current()->setIntroShowed(introShowed);
        const Outcome preload(NewStartPreload());

        // No frame is stepped before this check: with nothing to load, the preload has to be
        // finished at once.
        EXPECT_TRUE(preload.succeeded()) << what;
        EXPECT_EQ(mainPreloader().shows, shows) << what;
        // Half a second of frames gives a wrongly started load time to show itself in the comics
        // or in the log count after the loop.
        StepSeconds(0.5);
        EXPECT_FALSE(chapters().originComics()) << what;
    }
    EXPECT_EQ(Count(IsOriginLoad), 0);
}

class WhereTheLaunchScreenStands : public ChapterPreload,
                                   public testing::WithParamInterface<MainLaunchScreenShowState> {};

// Behind a launch screen that is appearing, standing or covering the game to go, the comics load unseen and the
// preload ends with its fade-out, showing the main preloader as it uncovers the game. Without one, or once it fades
// out, the main preloader is shown at once.
TEST_P(WhereTheLaunchScreenStands, DecidesWhetherTheComicsLoadUnseenOrUnderTheMainPreloader) {
    const MainLaunchScreenShowState state = GetParam();
    BringLaunchScreenTo(state);
    const Ref<IMainLaunchScreenView> view = ui().mainLaunchScreenView();
    // After hiding, the UI gives no view at all, whereas a launch screen that was never shown
    // still has one.
    ASSERT_EQ(view == nullptr, state == Hidden);
    const int shows = mainPreloader().shows;
    const Outcome preload(NewStartPreload());

    if (state == None || state == FadeOut || state == Hidden) {
        EXPECT_EQ(mainPreloader().shows, shows + 1) << "shown at once";
        StepUntil([&] { return preload.isDone(); });
        EXPECT_TRUE(preload.succeeded()) << Concat(preload.error());
        EXPECT_TRUE(chapters().originComics());
        EXPECT_FALSE(mainPreloader().isShowed()) << "hidden at the end";
        return;
    }
    if (state == Appear) {
        StepUntil([&] { return view->showState() == Idle; });
        EXPECT_FALSE(chapters().originComics()) << "the load waits for the launch screen to stand";
    }
    // Ten frames are enough for the load but leave the launch screen standing, so loading and the
    // end of the preload can be told apart.
    Step(10);
    EXPECT_TRUE(chapters().originComics()) << "loaded behind the launch screen";
    EXPECT_EQ(view->showState(), state == Appear ? Idle : state);
    EXPECT_FALSE(preload.isDone()) << "until the fade-out";
    EXPECT_EQ(mainPreloader().shows, shows);

    // In FadeIn the helper has already asked the launch screen to hide; from Appear and Idle that
    // request is still to be made.
    if (state != FadeIn) {
        view->Hide(nullptr);
    }
    // Show and hide both happen by the time FadeOut is reached, so the show counter is the
    // remaining evidence that the main preloader appeared.
    StepUntil([&] { return view->showState() == FadeOut; });
    EXPECT_TRUE(preload.succeeded()) << Concat(preload.error());
    EXPECT_EQ(mainPreloader().shows, shows + 1) << "shown as the launch screen uncovered the game";
    EXPECT_FALSE(mainPreloader().isShowed()) << "and hidden as the preload ended";
}

INSTANTIATE_TEST_SUITE_P(States, WhereTheLaunchScreenStands,
                         testing::Values(None, Appear, Idle, FadeIn, FadeOut, Hidden),
                         [](const testing::TestParamInfo<MainLaunchScreenShowState>& info) {
                             // Names each instance after its state, which makes a failing case
                             // recognisable in the test's name.
                             return Concat(info.param);
                         });

TEST_F(ChapterPreload, ALostConnectionIsTriedThreeTimesAFrameApartAndNoFailureEndsThePreloadWithAnError) {
    const std::string origin = Original(kOrigin);
    // In the second row the file returns on the second failure, so the third load succeeds. In the
    // last row the file exists but can't be parsed, which ends the tries after one load. Even
    // without comics the preload itself succeeds.
    const struct {
        const char* what;
        std::optional<std::string> text;
        /// Puts the file back after this many failures.
        int failuresBeforeFound;
        std::size_t loads;
        bool comics;
    } cases[] = {
        // A file of the pack that is not there is read as over the network.
        {"never there", std::nullopt, 0, 3, false},
        {"there for the third", std::nullopt, 2, 3, true},
        {"malformed", "{", 0, 1, false},
    };
    for (const auto& testCase : cases) {
        const auto& [what, text, failuresBeforeFound, loads, comics] = testCase;
        Substitute(kOrigin, text);
        // The cached description and the comics of the previous row are cleared, or they could
        // satisfy this row without a new load.
        resources().ClearCachedResource(Asset::OriginComicsData(kChapter));
        chapters().setOriginComics(nullptr);
        const int shows = mainPreloader().shows;
        const Attempts attempts = RunStartPreload([&](int failures) {
            // Failures are counted from 1, so a row with 0 never gets its file back.
            if (failures == testCase.failuresBeforeFound) {
                Substitute(kOrigin, origin);
            }
        });

        EXPECT_TRUE(attempts.preload.succeeded()) << what << ": " << Concat(attempts.preload.error());
        EXPECT_EQ(static_cast<bool>(chapters().originComics()), comics) << what;
        // Stops the test on a mismatch, since the loop below indexes the loads up to the expected
        // number.
        ASSERT_EQ(attempts.loads.size(), loads) << what;
        for (std::size_t next = 1; next < loads; ++next) {
            // A retry comes exactly one frame after the failure before it: a failure noted on
            // frame 4 puts the next load on frame 5.
            EXPECT_EQ(attempts.loads[next], attempts.networkFailures.at(next - 1) + 1) << what << ", load " << next;
        }
        EXPECT_EQ(mainPreloader().shows, shows + 1) << what << ": shown once";
        EXPECT_FALSE(mainPreloader().isShowed()) << what << ": hidden at the end";
    }
}

TEST_F(ChapterPreload, AnInterruptionBetweenTwoTriesStopsTheWaitForTheNext) {
    Substitute(kOrigin, std::nullopt);
    const Ref<ITask> task = NewStartPreload();
    const Outcome preload(task);
    // Stops on the frame of the first failure, which is the one-frame gap before the second try.
    StepUntil([&] { return Count(IsOriginNetworkFailure) > 0; });
    ASSERT_EQ(Count(IsOriginLoad), 1) << "waiting for the next frame";
    task->Interrupt();
    // Five frames exceed the single frame a retry waits, so a second load would have appeared in
    // the count if the interruption had not cancelled it.
    Step(5);

    EXPECT_EQ(preload.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_EQ(Count(IsOriginLoad), 1);
    EXPECT_FALSE(mainPreloader().isShowed());
}

}  // namespace
}  // namespace calverin
