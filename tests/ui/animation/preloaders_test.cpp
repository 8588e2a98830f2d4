/*
 * Runs the full-screen preloaders of the interface through showing and hiding on simulated time
 * and checks when each one answers its callbacks and what is left on screen. Preloaders supplies a
 * counting callback, and KeyPointScreen extends it with a signed-in player for the location's
 * comics. The views mostly belong to the shared interface root, so tests that loop over them also
 * check that a view works again after it was hidden or reset. Setup and state calls come before
 * Show, because the showing depends on them.
 */
#include "app/engine/coroutine_runner.h"
#include "app/engine/object_manager.h"
#include "app/time/time_manager.h"
#include "economy/player/player_controller.h"
#include "game_harness/log_capture.h"
#include "game_harness/player_fixture.h"
#include "game_harness/window_fixture.h"
#include "platform/scene/fields.h"
#include "resources/resource_controller.h"
#include "service/service_bindings.h"
#include "story/chapter/comics_models.h"
#include "support/prefab/prefab_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

class Preloaders : public WindowFixture {
protected:
    // The callback ignores its Result, so a show that ended with an error counts as an answer too.
    // It holds the fixture by pointer and must not outlive it.
    PreloaderDidComplete Count() {
        return [this](const Result&) { ++answers; };
    }

    int answers = 0;
};

TEST_F(Preloaders, EachAnswersItsShowAndItsHide) {
    const UserInterfaceView& root = *ui().uiView();
    // The counter starts from 0 in each cycle, so the totals 1 after the show and 2 after the hide
    // also catch an answer that came twice.
    const auto cycle = [&](const Ref<IPreloaderView>& view, std::string_view name) {
        answers = 0;
        view->Show(Count());
        StepSeconds(1.5);
        SavePicture(name);
        EXPECT_EQ(answers, 1) << name;
        view->Hide(Count());
        StepSeconds(1.5);
        EXPECT_EQ(answers, 2) << name;
        EXPECT_FALSE(view->isSelfActive()) << name;
    };
    cycle(root.blackPreloader(), "black");
    cycle(root.gameTitlePreloader(), "title");
    // The second run starts from whatever the first hide left behind, which checks that the view
    // can be reused.
    cycle(root.gameTitlePreloader(), "title");
    cycle(root.mainPreloaderTemp(), "temporary");
    // Three device types times two states make six cycles on the same view, each with its own
    // picture name.
    for (const auto device :
         {DeviceByPerformanceType::HighEnd, DeviceByPerformanceType::LowEnd, DeviceByPerformanceType::LowCritical}) {
        root.levelPreloader()->SetDeviceType(device);
        for (const auto state : {LevelPreloaderState::StartLevel, LevelPreloaderState::EndLevel}) {
            root.levelPreloader()->setCurrentState(state);
            cycle(root.levelPreloader(), Concat("level-", device, "-", state));
        }
    }
}

TEST_F(Preloaders, TheMainPreloaderTakesItsLoadingLabelAwayWithItsBar) {
    const Ref<IMainPreloaderView> view = ui().uiView()->mainPreloaderTemp();
    const Ref<SceneObject> object = As<IEntityBehaviour>(view)->gameObject();
    const auto shown = [&](std::string_view name) {
        return object->FindDescendant(name, Inactive::Include)->isActiveInHierarchy();
    };
    view->Show(nullptr);
    // Both forms of the label run on one view, so the split form starts from the hidden state left
    // by the whole one.
    for (const bool divided : {false, true}) {
        SCOPED_TRACE(divided ? "split" : "whole");
        view->ShowLoading(Shared<ICoroutineRunner>(), 0, 15, "1.0");
        // The form is switched while loading is already shown, so the visible label has to change
        // on the spot.
        view->ToggleProgressLabel(divided);
        Settle();
        EXPECT_EQ(shown("Progress"), !divided);
        EXPECT_EQ(shown("DividedProgress"), divided);

        // An alert over a failed start must not stand over a label that says the game is still loading.
        view->HideLoading();
        Settle();
        SavePicture("hidden");
        EXPECT_FALSE(shown("Progress"));
        EXPECT_FALSE(shown("DividedProgress"));
        EXPECT_FALSE(shown("Version"));
        EXPECT_FALSE(shown("Hint"));

        // Loading again keeps the label's form.
        view->ShowLoading(Shared<ICoroutineRunner>(), 0, 15, "1.0");
        // ToggleProgressLabel was not called again, so the form must have survived HideLoading. No
        // frame passes either: the label is expected back as soon as ShowLoading returns.
        EXPECT_EQ(shown("Progress"), !divided);
        EXPECT_EQ(shown("DividedProgress"), divided);
        view->HideLoading();
    }
}

TEST_F(Preloaders, TheLaunchScreenReportsItsHideOnceItIsCovered) {
    const auto view = Shared<IPrefabController>().Instantiate<IMainLaunchScreenView>(
        Asset::Prefab("Prefabs/UI/Preloaders/MainLaunchScreen", true), ui().uiView()->preloadersLayer());
    // The instance is switched off before its setup, so it is Show that has to bring it on screen.
    view->SetActive(false);
    view->Setup(Shared<IObjectManager>(), Shared<ITimeManager>(), Shared<IUIAnimationFactory>());
    view->Show(nullptr);
    StepSeconds(2);
    SavePicture("launch");
    EXPECT_EQ(view->showState(), MainLaunchScreenShowState::Idle);

    view->Hide(Count());
    // The answer comes before the hide is over: at 0.75 seconds the callback has run while the
    // state is still FadeOut, and by 1.25 seconds the state is Hidden.
    StepSeconds(0.75);
    EXPECT_EQ(view->showState(), MainLaunchScreenShowState::FadeOut);
    EXPECT_EQ(answers, 1);
    StepSeconds(0.5);
    EXPECT_EQ(view->showState(), MainLaunchScreenShowState::Hidden);
}

TEST_F(Preloaders, AReusedComicsScreenOffersItsButtonAgainEvenIfLoadingEndedBeforeItStarted) {
    const auto view = ui().uiView()->investigationLaunchPreloader();
    const auto button = As<IDisplayBehaviour>(view->launchTrigger());
    // Without comics, and with comics none of whose pages may be shown.
    const auto hiddenPage = Make<OriginComicsPage>(std::vector<Ref<IComicsBalloon>>{});
    hiddenPage->setCanShow(false);
    const Ref<IComics> withoutPages = Make<Comics>(1, 1, std::vector<Ref<IComicsPage>>{hiddenPage});
    // The order covers going from no comics to comics, from comics to the same comics again, and
    // from comics back to none, all on one view.
    for (const Ref<IComics>& comics : {Ref<IComics>(), withoutPages, withoutPages, Ref<IComics>()}) {
        view->Setup(comics, Shared<ICoroutineRunner>(), true);
        EXPECT_FALSE(button->isSelfActive()) << "while loading";
        view->Show(nullptr);
        // No frame runs between Show and this call, so loading ends before the screen has had a
        // chance to start. The button must still appear once the frames go on.
        view->setIsLoading(false);
        Settle();
        SavePicture("comics");
        EXPECT_TRUE(button->isActiveInHierarchy()) << (comics ? "with" : "without") << " comics";
        Tap(*As<IEntityBehaviour>(button)->gameObject());
        Settle();
        EXPECT_FALSE(button->isActiveInHierarchy());
        view->Hide(nullptr);
        // Undoes this round's Setup, so the next round's button check starts from a reset view.
        view->ResetSetup();
    }
}

TEST_F(Preloaders, TheLevelPreloaderReportsItsShowEvenWhenItsAnimationFails) {
    // Must exist before Show, so that the error logged by the failing animation is collected.
    const LogCapture log;
    const Ref<ILevelPreloaderView> view = ui().uiView()->levelPreloader();
    view->SetDeviceType(DeviceByPerformanceType::HighEnd);
    view->setCurrentState(LevelPreloaderState::StartLevel);
    // An inactive element cannot play its part.
    As<IEntityBehaviour>(view)->gameObject()->FindDescendant("Showcase")->SetActive(false);
    view->Show(Count());
    StepSeconds(1.5);
    // Whoever waits for the show must not hang on a broken animation: the callback still comes,
    // and exactly once.
    EXPECT_EQ(answers, 1);
    // Stops the test unless there is exactly one error, so the index below is valid.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("Show animation failed due to error: "));
}

TEST_F(Preloaders, TheChaptersLaunchScreenEndsBehindTheBlackPreloaderOrWithoutOne) {
    constexpr auto kHud = ScreenUIElementType::LocationScreenTop | ScreenUIElementType::LocationScreenBottom;
    const Ref<UserInterfaceView> root = ui().uiView();
    const Ref<IPreloaderView> black = root->blackPreloader();
    const auto launch = As<IEntityBehaviour>(root->investigationLaunchPreloader()->launchTrigger())->gameObject();
    for (const bool withBlack : {true, false}) {
        SCOPED_TRACE(withBlack ? "with the black preloader" : "without it");
        // The second pass replaces the interface root by a copy that has no black preloader. The
        // other views are still the objects of the first root, which is why the checks through
        // root and launch stay valid.
        if (!withBlack) {
            const auto bare =
                Build(
                    R"({"name": "BareUI", "layer": "UI", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "Canvas"}]})")
                    ->AddComponent<UserInterfaceView>();
            CopyMap withoutBlack;
            // While the fields are copied, a reference to the black preloader is written as null
            // in the copy.
            withoutBlack.Add(*black, nullptr);
            FieldList(typeid(Behaviour), &UserInterfaceView::DescribeFields).Copy(root.get(), bare.get(), withoutBlack);
            // The camera is handed over explicitly and before SetupUI, which takes the finished
            // root.
            bare->setUiCamera(root->uiCamera());
            ui().SetupUI(bare);
        }
        const Ref<IShowLaunchScreenTask> task = ui().CreateShowInvestigationLaunchScreen(nullptr);
        // Wrapping the task in an Outcome also starts it, so no Execute call is needed.
        const Outcome launched(task);
        Settle();
        EXPECT_FALSE(ui().IsScreenElementsShown(kHud));
        // The launch screen ends in two steps: Ready reports that loading is over, and only then
        // does the tap on the launch button dismiss it.
        task->Ready();
        Settle();
        SavePicture("origin");
        Tap(*launch);
        // A short step catches the transition half way, when the black preloader covers the
        // change. Without it there is nothing to look for at this moment.
        StepSeconds(0.1);
        if (withBlack) {
            EXPECT_TRUE(black->isSelfActive());
        }
        StepSeconds(1.5);
        EXPECT_TRUE(launched.succeeded()) << ToText(launched.error());
        Settle();
        EXPECT_FALSE(root->investigationLaunchPreloader()->isSelfActive());
        EXPECT_FALSE(black->isSelfActive());
        EXPECT_TRUE(ui().IsScreenElementsShown(kHud));
    }
}

/// The location's screen needs a player, for the texts of its pages.
class KeyPointScreen : public Preloaders {
protected:
    // The player has to be signed in before ShowComics asks the player controller for the current
    // one.
    KeyPointScreen() {
        BindService(container());
        SetupSQLiteController(container());
        AssembleEconomy(container(), _economyCalls);
        SignIn();
    }

    // Builds pages that may all be shown, in the order of the given numbers, so a test can compare
    // that order with ShownNumbers.
    Ref<IComics> MakeComics(std::uint16_t chapter, std::vector<std::uint16_t> nums) const {
        std::vector<Ref<IComicsPage>> pages;
        for (const std::uint16_t num : nums) {
            const auto page = Make<KeyPointComicsPage>(num, "A page", std::vector<std::uint16_t>{1});
            page->setCanShow(true);
            page->setImageRes(
                Shared<IResourceController>().GetResource<Sprite>(Asset::KeyPointComicsPageImage({1, chapter}, num)));
            pages.push_back(page);
        }
        return Make<Comics>(1, chapter, std::move(pages));
    }

    void ShowComics(const Ref<IComics>& comics) {
        view->Setup(Shared<IPlayerController>().current(), comics, Shared<ICoroutineRunner>(), true);
    }

    std::vector<std::uint16_t> ShownNumbers() const {
        std::vector<std::uint16_t> nums;
        for (const auto& page : view->showedPages()) {
            nums.push_back(page->num());
        }
        return nums;
    }

    // Initialised before the constructor's body runs, so the view is fetched from the root while
    // the player's services are not bound yet. They are needed only from Setup on.
    const Ref<ILocationLaunchPreloaderView> view = ui().uiView()->locationLaunchPreloader();

private:
    // Constructed before the constructor's body, which passes it to AssembleEconomy.
    EconomyCalls _economyCalls;
};

TEST_F(KeyPointScreen, AResetForgetsThePagesShownAndStopsTurningThem) {
    ShowComics(MakeComics(1, {1, 2, 3}));
    view->Show(nullptr);
    // Eleven seconds are enough for one turn but not for two, so page 3 has not been shown.
    StepSeconds(11);
    EXPECT_EQ(ShownNumbers(), (std::vector<std::uint16_t>{1, 2}));

    view->ResetSetup();
    EXPECT_EQ(ShownNumbers(), std::vector<std::uint16_t>{});
    ShowComics(MakeComics(2, {4, 5}));
    // The new set starts its own count at Setup, without another Show. With turns about ten
    // seconds apart, a timer left over from the first set would fire around 9 seconds into this
    // one and put page 5 into the list too early.
    StepSeconds(9.5);
    EXPECT_EQ(ShownNumbers(), std::vector<std::uint16_t>{4});
    // Now 10.5 seconds after the second Setup, so its own first turn is due.
    StepSeconds(1);
    EXPECT_EQ(ShownNumbers(), (std::vector<std::uint16_t>{4, 5}));
}

}  // namespace
}  // namespace calverin
