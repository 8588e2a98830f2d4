/*
 * Checks that an asset used by the place or chapter before is freed once the next one is
 * uncovered, and that a location change or chapter move that stops early gives back what it took.
 * LettingGo loads an asset that nothing but the library refers to, so its presence among the
 * resident paths tells whether the clean-up has run. ChangeLocation and StartChapter build on it,
 * binding real controllers and task factories around one shared StillLocation, whose counters show
 * what was asked of the location. The asset must be left behind before the task runs, or its
 * absence afterwards would prove nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/input/input_controller.h"
#include "economy/player/player_controller.h"
#include "game_harness/player_fixture.h"
#include "game_harness/window_fixture.h"
#include "platform/assets/asset.h"
#include "platform/scene/scene.h"
#include "presentation/video/video_bindings.h"
#include "service/service_bindings.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/chapter_factory.h"
#include "story/chapter/comics.h"
#include "story/chapter/location.h"
#include "story/chapter/location_controller.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/chapter/tasks/location_task_factory.h"
#include "story/chapter/tasks/prepare_start_chapter_task.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/interactive/interactive_object_controller.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "story/scene/scene_view_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

using SceneChange = Action;

/// The controllers of a location's own life, which a change and a chapter start only stop, set up and resume.
class StillLocation final : public Controller,
                            public ISceneViewController,
                            public IInteractiveObjectController,
                            public ICustomizableObjectController,
                            public ILocationLifeSimulationController {
public:
    // Goes up with InitScene, so 1 means that the new scene was set up once and 0 that the change
    // stopped before that.
    int setUps = 0;
    // Stops less resumes: 0 when the two balance, 1 while a hold is still on, and below 0 if
    // something resumed more than it stopped. It is also 0 when nothing was stopped at all.
    int stops = 0;

    void InitScene() override { ++setUps; }
    void UpdateInteractiveObjects() override {}
    void RestoreCustomizableObjects(const std::string& /*locationUid*/) override {}
    void StopSimulation(const HoldKey& /*owner*/) override { ++stops; }
    void ResumeSimulation(const HoldKey& /*owner*/) override { --stops; }

    // A change asks nothing else of them.
    Ref<ITask> CreateSetActive(std::string, bool) override { return Unused<ITask>(); }
    Ref<ITask> CreateSetAllInteractive(bool) override { return Unused<ITask>(); }
    Ref<ITask> CreateSetInteractive(std::string, bool) override { return Unused<ITask>(); }
    Ref<ITask> CreateSetLockInteractive(std::string, bool) override { return Unused<ITask>(); }
    Ref<ITask> CreateSetCustomizableLock(std::string, bool) override { return Unused<ITask>(); }
    Ref<ITask> CreateSetState(std::string, std::string) override { return Unused<ITask>(); }
    Ref<ITask> CreateSetTo(std::string, std::string) override { return Unused<ITask>(); }
    Ref<ITask> CreateMoveToPoint(std::string, std::string, float) override { return Unused<ITask>(); }
    Ref<ITask> CreateMoveTo(std::string, const Vec3&, float) override { return Unused<ITask>(); }
    Ref<Camera> FindLocationCamera() const override { return nullptr; }
    const Ref<ISceneView>& view() const override { return _view; }
    void AddSceneDidChangeCallback(SceneChange) override {}
    void RemoveSceneDidChangeCallback(const SceneChange&) override {}
    Ref<ITask> CreateDeactivateViewAndRelease(Ref<SceneObject>) override { return Unused<ITask>(); }

    void SetEnvironment(Ref<IEmbeddedScriptRunner>, std::vector<Ref<InteractiveLocation>>) override {}
    void OnInteractiveObjectClick(std::string_view) override {}
    void SetInteractive(bool) override {}
    bool isInteractiveAvailable() const override { return false; }
    void Action(const Ref<IInteractiveObjectComponent>&) override {}

    Ref<ITrigger> startUserCustomizationTrigger() override { return Unused<ITrigger>(); }
    void SetRestoreData(std::vector<CustomizableItemData>) override {}
    void SaveCustomizableObjectState(const Ref<ICustomizableObject>&, const std::string&) override {}
    Ref<ITask> CreateShowCustomizationWindow(Ref<ICustomizableObject>, bool) override { return Unused<ITask>(); }
    Ref<ITask> CreateRestoreCustomizableObjectsStatesByStoryTask(std::vector<std::string>, std::vector<std::string>,
                                                                 std::string) override {
        return Unused<ITask>();
    }
    Ref<ITask> CreateCleanCustomizableObject(Ref<ICustomizableObject>) override { return Unused<ITask>(); }
    Ref<ITask> CreateFrameStoryChoice(std::string, std::string) override { return Unused<ITask>(); }
    Ref<ITask> CreateCustomizableStatePlayTask(std::string, std::string) override { return Unused<ITask>(); }
    Ref<ICustomizableObject> GetCustomizableObject(std::span<const Ref<IView>>) const override {
        return Unused<ICustomizableObject>();
    }

    void LockCharacters(const std::vector<std::string>&, const HoldKey&) override {}
    void ReleaseCharacters(const std::vector<std::string>&, const HoldKey&) override {}
    void ReleaseCharacters(const HoldKey&) override {}
    void ShowApproveAnimation(std::string) override {}
    Ref<IShowCharacterSpeechTask> CreateShowRandomSpeech(std::string_view,
                                                         const std::vector<std::vector<std::string>>&) override {
        return Unused<IShowCharacterSpeechTask>();
    }
    Ref<IShowCharacterSpeechTask> CreateShowSpeechOnCastScene(std::string_view, std::vector<std::string>, bool,
                                                              bool) override {
        return Unused<IShowCharacterSpeechTask>();
    }
    Ref<IPrepareApproveAnimationTask> CreatePrepareApproveAnimation() override {
        return Unused<IPrepareApproveAnimationTask>();
    }
    Ref<ITask> CreateInitApproveAnimation(Ref<IShowApproveDelegate>) override { return Unused<ITask>(); }

private:
    LogSection defaultLogSection() const override { return LogSection::Location; }

    // Throws in place of returning, so a test whose change or chapter start begins to call one of
    // these methods fails with this message and does not go on with a null task. T is never built,
    // so interfaces will do for it.
    template <class T>
    static Ref<T> Unused() {
        throw InvalidOperationException("Not asked of a location by a change or a chapter start");
    }

    // Stays null, as nothing assigns it. It is a member because view() returns a reference, which
    // needs something that outlives the call.
    Ref<ISceneView> _view;
};

/// The real UI, resources and clean-up, and an asset that only the place or chapter before used.
class LettingGo : public WindowFixture {
protected:
    static constexpr std::string_view kLeftBehind = "Tests/Locations/Study/Desk.txt";

    /// Decoded once, and referred to by nothing but the library now.
    static void LeaveBehind() {
        Assets().AddFile(std::string(kLeftBehind), "desk");
        // The loaded reference is a temporary that is gone at the end of the statement. The next
        // line then makes sure that the asset is resident all the same, so that its absence later
        // can only come from a clean-up.
        ASSERT_TRUE(Assets().Load<TextAsset>(kLeftBehind));
        ASSERT_TRUE(IsLeftBehindResident());
    }
    static bool IsLeftBehindResident() {
        const std::vector<std::string> paths = Assets().ResidentPaths();
        return std::find(paths.begin(), paths.end(), kLeftBehind) != paths.end();
    }

    /// Shows and hides a cover, as whatever comes next would.
    void CoverAndUncover() {
        // Both calls name the same pair, so that the hiding answers this showing.
        ui().ShowMainTempPreloader("next", "next");
        ui().HideMainTempPreloader("next", "next");
        // The cover goes and the freeing follows over frames, so callers look at the resident
        // paths only after this second.
        StepSeconds(1);
    }

    // Made before the body of a derived constructor runs, so the fixtures below can bind it there.
    // The test keeps its own reference and reads the counters through it.
    const Ref<StillLocation> place = Make<StillLocation>();
};

/// The change task over scenes of its own.
class ChangeLocation : public LettingGo {
protected:
    ChangeLocation() {
        // The UI and the audio stay, as the game keeps them across the loads of locations.
        for (const Ref<SceneObject>& root : std::vector(scene().roots())) {
            // The loop walks a copy of the roots, so it stays valid even if keeping a root changes
            // the scene's own list.
            scene().KeepAcrossLoads(*root);
        }
        // The one scene file that the fixture adds. Its Workbench is what the tests look for to
        // tell whether the scene was loaded; "Nowhere" and "Yard" get no file.
        Assets().AddFile("Tests/Locations/Workshop.scene", R"({"children": [{"name": "Workbench"}]})");
        // One object stands behind all four interfaces, so its counters gather whatever reaches
        // the location by any of them. The location controller is the real one, and the uid that
        // the tests read comes from it.
        container()
            .BindTo<ISceneViewController>(place)
            .BindTo<IInteractiveObjectController>(place)
            .BindTo<ICustomizableObjectController>(place)
            .BindTo<ILocationLifeSimulationController>(place)
            .BindSingleton<LocationTaskFactory>()
            .BindSingleton<ILocationController, LocationController>();
    }

    // Makes the task without starting it; Await, Outcome or ExecuteAsTappedAction does that. The
    // uid is the same for any scene name, so a change to "Nowhere" would also show as
    // "0001_Workshop" if it were wrongly taken as done. Without a cover the preloader passed on is
    // null.
    Ref<ITask> NewChange(std::string sceneName, bool behindPreloader) {
        Ref<IPreloaderView> preloader;
        if (behindPreloader) {
            preloader = ui().uiView()->mainPreloaderTemp();
        }
        return Shared<LocationTaskFactory>().CreateChangeLocation(
            Make<Location>("0001_Workshop", std::vector{std::move(sceneName)}), preloader);
    }
};

TEST_F(ChangeLocation, WhatThePlaceBeforeUsedGoesWhenTheChangeIsUncovered) {
    LeaveBehind();
    const Outcome changed = Await(NewChange("Workshop", true));

    ASSERT_TRUE(changed.succeeded()) << Concat(changed.error());
    EXPECT_EQ(place->setUps, 1);
    EXPECT_EQ(place->stops, 0);
    EXPECT_TRUE(scene().Find("Workbench"));
    EXPECT_EQ(Shared<ILocationController>().currentLocationUid(), "0001_Workshop");
    // The change is done before its cover has gone, so the cover and the asset are looked at after
    // a second of frames.
    StepSeconds(1);
    EXPECT_FALSE(ui().isPreloaderActive());
    EXPECT_FALSE(IsLeftBehindResident());
}

TEST_F(ChangeLocation, WithoutACoverTheChangeLeavesTheFreeingToTheNextUncovering) {
    LeaveBehind();
    ASSERT_TRUE(Await(NewChange("Workshop", false)).succeeded());
    // The change has succeeded and the asset is still there: with no cover of its own there is no
    // uncovering to free it. The later cover, which has nothing to do with this change, does so.
    EXPECT_TRUE(IsLeftBehindResident());

    CoverAndUncover();
    EXPECT_FALSE(IsLeftBehindResident());
}

TEST_F(ChangeLocation, AChangeThatFailsOrIsInterruptedKeepsTheLocationAndLetsGoOfWhatItHeld) {
    // Run after each failure below. It steps a second first, to let the cover go, and then expects
    // the uid to be empty still, since no change in this test ever succeeds. The text names the
    // failure in the output.
    const auto expectReleased = [&](const char* what) {
        StepSeconds(1);
        EXPECT_EQ(Shared<ILocationController>().currentLocationUid(), "") << what;
        EXPECT_EQ(place->stops, 0) << what;
        EXPECT_TRUE(Shared<IInputController>().enabled()) << what;
        EXPECT_FALSE(ui().isPreloaderActive()) << what;
    };
    const Outcome missing = Await(NewChange("Nowhere", true));
    EXPECT_TRUE(missing.error()) << "a scene that is not there";
    EXPECT_EQ(place->setUps, 0);
    expectReleased("a scene that is not there");

    // The reference is kept so that the test can interrupt the task while Outcome watches it.
    const Ref<ITask> change = NewChange("Workshop", true);
    const Outcome interrupted(change);
    // A change that had already ended would make the interruption below prove nothing.
    ASSERT_FALSE(interrupted.isDone());
    change->Interrupt();
    EXPECT_EQ(interrupted.code(), TaskErrorCode::INTERRUPTED);
    expectReleased("an interrupted change");

    // The refusal is read with no frame stepped in between, so it must come as the task starts.
    // The task was given a cover even so, and expectReleased checks that none is left up.
    const Outcome twoScenes(Shared<LocationTaskFactory>().CreateChangeLocation(
        Make<Location>("0002_Yard", std::vector<std::string>{"Workshop", "Yard"}), ui().uiView()->mainPreloaderTemp()));
    EXPECT_EQ(twoScenes.code(), LocationErrorCode::CHANGE_LOCATION_FAILED);
    // The Russian text says that loading several scenes for one location is not implemented. It is
    // compared whole.
    EXPECT_EQ(twoScenes.error()->description(), "Загрузка нескольких сцен для локации не реализована");
    expectReleased("a location of two scenes");
}

// As the tapped object's action that asked for the change is, by the input going off as the change begins.
TEST_F(ChangeLocation, AChangeThatTheInputSwitchInterruptsLoadsAndShowsNothing) {
    IInputController& input = Shared<IInputController>();
    const Outcome interrupted = ExecuteAsTappedAction(input, NewChange("Workshop", true));
    EXPECT_EQ(interrupted.code(), TaskErrorCode::INTERRUPTED);
    // Gives a load that had slipped through the time to show its scene before the checks.
    StepSeconds(1);
    EXPECT_FALSE(scene().Find("Workbench"));
    EXPECT_EQ(place->setUps, 0);
    EXPECT_EQ(place->stops, 0);
    EXPECT_TRUE(input.enabled());
    EXPECT_FALSE(ui().isPreloaderActive());
}

/// The start of a chapter after the first, for a player who has come through the prologue.
class StartChapter : public LettingGo {
protected:
    // The bindings come first and Setup last, because Setup is handed the task factory that is
    // bound just above it, and Shared can only find what the container already knows.
    StartChapter() {
        BindService(container());
        SetupSQLiteController(container());
        AssembleEconomy(container(), _economyCalls);
        SignIn();
        BindVideo(container());
        container()
            .BindTo<ILocationLifeSimulationController>(place)
            .BindSingleton<IInvestigationController, InvestigationController>()
            .BindSingleton<ChapterFactory>()
            .BindSingleton<ChapterTaskFactory>()
            .BindSingleton<IChapterController, ChapterController>();
        Shared<ChapterController>().Setup(windows(), Shared<ChapterTaskFactory>());
    }

private:
    // A member and not a local of the constructor, so that it is still there while the test body
    // runs.
    EconomyCalls _economyCalls;
};

TEST_F(StartChapter, WhatTheChapterBeforeUsedGoesWhenItsOriginIsUncovered) {
    LeaveBehind();
    const Ref<PrepareStartChapterTask> start = container().Resolve<PrepareStartChapterTask>();
    // Setup and the callback both come before Outcome, which starts the task: a signal sent early
    // would otherwise be missed.
    start->Setup({1, 2});
    int originsLoaded = 0;
    start->OriginsLoaded.Add([&] { ++originsLoaded; });
    const Outcome started(start);
    // Ends on the signal or on the end of the task, so a start that fails does not go on waiting,
    // and the assertion below prints its error.
    StepUntil([&] { return originsLoaded > 0 || started.isDone(); });

    ASSERT_EQ(originsLoaded, 1) << Concat(started.error());
    EXPECT_TRUE(Shared<IChapterController>().originComics());
    // No further frame is stepped after the signal, so the asset must be gone by the time the
    // origin is loaded, while the start itself is still under way.
    EXPECT_FALSE(IsLeftBehindResident());
    // The test needs nothing beyond the origin. The start is stopped here, before the counter that
    // its callback refers to goes out of scope.
    start->Interrupt();
}

// As the action of a tapped object that moves the story on, by the input going off as the move begins: it asks the
// service nothing, and both input switches come back on.
TEST_F(StartChapter, ANextChapterThatTheInputSwitchInterruptsGivesTheInputBack) {
    IInputController& input = Shared<IInputController>();
    SetupInputView(input, scene());
    const Outcome interrupted = ExecuteAsTappedAction(input, Shared<IChapterController>().CreateNextChapter());
    EXPECT_EQ(interrupted.code(), TaskErrorCode::INTERRUPTED);
    // Looked at before any frame is stepped, so that a request just begun would still be among the
    // running tasks.
    EXPECT_THAT(Task::Running(), testing::IsEmpty()) << "no request to the service";
    StepSeconds(1);
    EXPECT_TRUE(input.enabled());
    // A switch apart from enabled(), so one could come back on without the other and both are
    // checked.
    EXPECT_TRUE(input.isEventInputEnabled());
    EXPECT_TRUE(ui().IsScreenElementsShown(ScreenUIElementType::LocationScreenTop));
}

}  // namespace
}  // namespace calverin
