/*
 * Drives the UI controller through the main preloader, the HUD groups, the location fade, screen
 * changes and lookup by path. A test starts work with a direct call or by wrapping a task in an
 * Outcome, steps time by hand, then reads the views, the shared input controller and the answers.
 * TwoWorlds serves as both screen hosts and ShowEmptyBoardTask leads to the game screen, so the
 * round trip needs no level. Two tests swap in a bare root view through SetupUI to see what
 * happens when chosen parts of it are null.
 */
#include <algorithm>

#include "app/input/input_controller.h"
#include "game_harness/log_capture.h"
#include "game_harness/test_preloader.h"
#include "game_harness/window_fixture.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/screens/change_screen_tasks.h"
#include "ui/framework/views/location_screen_element.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// Both hosts in one object, so the hooks of either side write to one string in the order they
// come. The two views are null until a test assigns them, and asking for the location task before
// that throws. "stop" has no trailing space, so the exact comparison in the replay test holds only
// if it comes last.
class TwoWorlds final : public ILocationScreenHost, public IGameScreenHost {
public:
    ScreenStage locationStage() const override { return {location, location}; }
    ScreenStage gameStage() const override { return {board, board}; }
    void PreparePopups(bool) override {}
    void SetSceneBackground(Ref<IResource<Sprite>>) override {}
    void ActivateField() override {}
    void LeaveGameplay() override { calls += "leave "; }
    void CleanupOnLeave() override { calls += "cleanup "; }
    // Both task factories return null, and the screen changes in the tests below still have to
    // succeed.
    Ref<ITask> CreateCleanupGameplayOnLeaveScreen() override { return nullptr; }
    Ref<ITask> CreatePrepareLevelData() override { return nullptr; }
    void StopGameplay() override { calls += "stop"; }

    Ref<View> location;
    Ref<View> board;
    std::string calls;
};

/// The change to the game screen, without a level to prepare.
class ShowEmptyBoardTask final : public ChangeScreenTask {
public:
    using ChangeScreenTask::ChangeScreenTask;
    void Setup() { SetupChange(Screen::Game); }

private:
    void PrepareChangeScreen() override {}
};

using UIRoot = WindowFixture;
constexpr auto kBottomHud = ScreenUIElementType::LocationScreenBottom;

TEST_F(UIRoot, APreloaderStaysUntilItsLastOwnerHasGoneAndItsHideHasEnded) {
    const auto preloader = As<TestPreloader>(ui().mainPreloaderView());
    int flips = 0;
    ui().PreloaderStateChanged.Add([&] { ++flips; });
    ui().ShowMainPreloader("first", "test");
    ui().ShowMainPreloader("second", "test");
    ui().ShowMainPreloader("second", "test");
    ui().HideMainPreloader("first", "test");
    ui().HideMainPreloader("second", "test");
    // Nobody holds the preloader now, but it stays showed because its hide has not ended; that
    // takes the FinishHide further down.
    EXPECT_TRUE(preloader->isShowed());

    const Outcome overtaken;
    // The callback waits for the hide to end, so nothing is answered yet. The next show overtakes
    // the hide and answers it with success rather than leaving the caller waiting.
    ui().HidePreloader(preloader, "second", "test", false, overtaken.callback());
    EXPECT_FALSE(overtaken.isDone());
    ui().ShowMainPreloader("third", "test");
    EXPECT_TRUE(overtaken.succeeded());

    ui().HideMainPreloader("third", "test");
    EXPECT_TRUE(ui().isPreloaderActive());
    preloader->FinishHide();
    EXPECT_FALSE(ui().isPreloaderActive());
    // One change to active and one back. The hide that "third" overtook adds none, since the
    // preloader was active throughout.
    EXPECT_EQ(flips, 2);
}

// It tells that it has come to rest only once it has.
TEST_F(UIRoot, AHudGroupTurnsRoundWhereItIsAndComesHome) {
    int settled = 0;
    ui().ScreenElementsSettled.Add([&] { ++settled; });
    const auto element = ui().GetLocationBottomScreenElements().front();
    const Vec3 home = element->position();
    ui().HideLocationScreenBottomElements("owner", "test");
    // Short enough to catch the group on its way down, which the comparison with home confirms.
    StepSeconds(0.15);
    const Vec3 midway = element->position();
    EXPECT_LT(midway.y, home.y);

    ui().ShowLocationScreenBottomElements("owner", "test");
    // No time has passed since the show, so this checks that the group turns round from where it
    // is and does not jump to either end.
    EXPECT_NEAR(element->position().y, midway.y, 1e-4);
    EXPECT_FALSE(ui().IsScreenElementsShown(kBottomHud));
    EXPECT_EQ(settled, 0);
    Settle();
    EXPECT_TRUE(ui().IsScreenElementsShown(kBottomHud));
    EXPECT_NEAR(element->position().y, home.y, 1e-4);
    EXPECT_EQ(settled, 1);

    // From here the counts add up: one settling from the return above, two from this task, then
    // one from the instant show, which settles without a frame being stepped.
    EXPECT_TRUE(Await(ui().CreateSetLocationScreenElementsVisibility("owner", false, false, "test")).succeeded());
    EXPECT_FALSE(element->object().isActiveSelf());
    // Each of the two groups.
    EXPECT_EQ(settled, 3);
    ui().ShowLocationScreenBottomElementsInstantly("owner", "test");
    EXPECT_TRUE(element->object().isActiveSelf());
    EXPECT_EQ(settled, 4);
}

TEST_F(UIRoot, AFadeLocksTheLocationWhileItRuns) {
    // The third argument is the length in seconds in the tests below. With -1 there the fade still
    // has a length of its own: input is locked at the start, and 0.3 s is enough to finish.
    const Outcome fade(ui().animationFactory().CreateUILocationScreenFadeAnimation(nullptr, true, -1, 0.5f));
    EXPECT_FALSE(Shared<IInputController>().enabled());
    StepSeconds(0.3);
    EXPECT_TRUE(fade.succeeded());
    EXPECT_EQ(ui().uiView()->fadeFill()->alpha(), 1);
    EXPECT_TRUE(Shared<IInputController>().enabled());
}

// As the action of a tapped object, which ends when the location's input goes off: the fade that turns it off ends
// there, either way, and neither plays on, ends a second time nor leaves the fill other than it found it.
TEST_F(UIRoot, AFadeCutShortByItsOwnLockStopsThere) {
    IInputController& input = Shared<IInputController>();
    const Ref<SolidFill>& fill = ui().uiView()->fadeFill();
    struct Found {
        bool active;
        float alpha;
    };
    for (const bool fadeIn : {true, false}) {
        // An alpha of 0.4 lies at neither end of a fade, so a fill that was reset to 0 or 1 would
        // be noticed.
        for (const Found found : {Found{false, 0}, Found{true, 0.4f}}) {
            // A length of zero covers a fade that could otherwise finish within its own start.
            for (const float seconds : {0.5f, 0.0f}) {
                SCOPED_TRACE(Concat("fade in ", fadeIn, ", found active ", found.active, ", ", seconds, " s"));
                fill->SetActive(found.active);
                fill->setAlpha(found.alpha);
                const Ref<ITask> fade =
                    ui().animationFactory().CreateUILocationScreenFadeAnimation(nullptr, fadeIn, seconds);
                std::optional<Outcome> outcome;
                // The outcome is built inside the check, so a throw is reported as a failure and
                // the assertion after it stops the test before an empty optional is read.
                EXPECT_NO_THROW(outcome.emplace(ExecuteAsTappedAction(input, fade)));
                ASSERT_TRUE(outcome);
                EXPECT_EQ(outcome->code(), TaskErrorCode::INTERRUPTED);
                // Gives an animation that was left running the time to move the fill before it is
                // compared.
                StepSeconds(0.1);
                EXPECT_EQ(fill->object().isActiveSelf(), found.active);
                EXPECT_EQ(fill->alpha(), found.alpha);
                EXPECT_TRUE(input.enabled());
            }
        }
    }
}

// Once it has begun, an interruption takes the fill to where the fade was going.
TEST_F(UIRoot, AFadeCutShortOnItsWayEndsWhereItWasGoing) {
    const Ref<SolidFill>& fill = ui().uiView()->fadeFill();
    // The order matters: the fade in leaves the fill active at alpha 1, which gives the fade out
    // something to take away.
    for (const bool fadeIn : {true, false}) {
        SCOPED_TRACE(fadeIn);
        const Ref<ITask> fade = ui().animationFactory().CreateUILocationScreenFadeAnimation(nullptr, fadeIn, 0.5f);
        const Outcome outcome(fade);
        StepSeconds(0.2);
        fade->Interrupt();
        EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
        EXPECT_EQ(fill->object().isActiveSelf(), fadeIn);
        EXPECT_EQ(fill->alpha(), fadeIn ? 1 : 0);
        EXPECT_TRUE(Shared<IInputController>().enabled());
    }
}

TEST_F(UIRoot, AFadeNeedsAFill) {
    const Ref<UserInterfaceView> root = ui().uiView();
    const auto bare =
        Build(
            R"({"name": "BareUI", "layer": "UI", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "Canvas"}]})")
            ->AddComponent<UserInterfaceView>();
    // An object mapped to null comes out as null in the copied field, so the bare root gets the
    // described fields of the real one except for these.
    CopyMap withoutFill;
    withoutFill.Add(*root->fadeFill(), nullptr);
    // Set up once already.
    withoutFill.Add(*root->levelPreloader(), nullptr);
    withoutFill.Add(*root->blackPreloader(), nullptr);
    FieldList(typeid(Behaviour), &UserInterfaceView::DescribeFields).Copy(root.get(), bare.get(), withoutFill);
    bare->setUiCamera(root->uiCamera());
    ui().SetupUI(bare);
    try {
        // The exception is expected from the creation itself, before any task runs. The failure
        // line is reached only if nothing is thrown.
        ui().animationFactory().CreateUILocationScreenFadeAnimation(nullptr, true);
        ADD_FAILURE() << "a fade without a fill";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "FadeFill not found");
    }
}

TEST_F(UIRoot, TheLocationTakesInputAgainAfterAReplay) {
    const LogCapture log;
    const auto worlds = Make<TwoWorlds>();
    container().BindTo<ILocationScreenHost>(worlds).BindTo<IGameScreenHost>(worlds);
    // Both views are still null here, and creating the task must refuse that at once.
    EXPECT_THROW(ui().CreateShowLocationTask(), InvalidOperationException);
    worlds->location = scene().Create("Location")->AddComponent<View>();
    worlds->board = scene().Create("Board")->AddComponent<View>();

    // The second pass changes from the game screen to itself, as a replay does. If each pass left
    // a lock of its own on the input, the single return to the location could not free it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(Await(NewTask<ShowEmptyBoardTask>()).succeeded());
        EXPECT_EQ(ui().currentScreen(), Screen::Game);
        EXPECT_FALSE(worlds->location->isSelfActive());
        EXPECT_FALSE(Shared<IInputController>().enabled());
    }
    EXPECT_TRUE(Await(ui().CreateShowLocationTask()).succeeded());
    Settle();
    // Each hook has run exactly once over both passes and the return, in this order.
    EXPECT_EQ(worlds->calls, "leave cleanup stop");
    EXPECT_FALSE(worlds->board->isSelfActive());
    EXPECT_TRUE(Shared<IInputController>().enabled());
    EXPECT_TRUE(ui().IsScreenElementsShown(kBottomHud));
}

TEST_F(UIRoot, AChangeGoesOnWithoutALevelPreloader) {
    const auto worlds = Make<TwoWorlds>();
    container().BindTo<ILocationScreenHost>(worlds).BindTo<IGameScreenHost>(worlds);
    worlds->location = scene().Create("Location")->AddComponent<View>();
    worlds->board = scene().Create("Board")->AddComponent<View>();
    // The same root, but with nothing in the place of the level and black preloaders.
    const Ref<UserInterfaceView> root = ui().uiView();
    const auto bare =
        Build(
            R"({"name": "BareUI", "layer": "UI", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "Canvas"}]})")
            ->AddComponent<UserInterfaceView>();
    CopyMap withoutPreloader;
    withoutPreloader.Add(*root->levelPreloader(), nullptr);
    withoutPreloader.Add(*root->blackPreloader(), nullptr);  // set up once already
    FieldList(typeid(Behaviour), &UserInterfaceView::DescribeFields).Copy(root.get(), bare.get(), withoutPreloader);
    bare->setUiCamera(root->uiCamera());
    ui().SetupUI(bare);

    // Capture starts after SetupUI, so the count at the end covers the two changes alone.
    const LogCapture log;
    const Outcome toBoard(NewTask<ShowEmptyBoardTask>());
    // A fixed time rather than a wait for the end: a change that hung on the missing preloader
    // would fail the next check.
    StepSeconds(1.5);
    EXPECT_TRUE(toBoard.succeeded());
    EXPECT_EQ(ui().currentScreen(), Screen::Game);
    EXPECT_FALSE(Shared<IInputController>().enabled());

    const Outcome toLocation(ui().CreateShowLocationTask());
    StepSeconds(1.5);
    EXPECT_TRUE(toLocation.succeeded());
    EXPECT_EQ(ui().currentScreen(), Screen::Location);
    EXPECT_TRUE(Shared<IInputController>().enabled());
    // One such line for each direction, to the board and back.
    EXPECT_EQ(
        std::count_if(log.errors.begin(), log.errors.end(),
                      [](const std::string& line) { return line.ends_with("] Change screen without preloader"); }),
        2);
}

TEST_F(UIRoot, ElementsAreFoundByPath) {
    Build(R"({"name": "Shelf", "children": [
        {"name": "Row", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIComponent"}]},
        {"name": "Row", "behaviours": [{"behaviour": "UIComponent"}],
         "children": [{"name": "Jar", "behaviours": [{"behaviour": "UIComponent"}]}]}]})",
          &ui().uiView()->object());
    const auto find = [&](const std::vector<std::string>& path) {
        return ui().uiView()->GetElement<UIComponent>(path, Inactive::Skip);
    };
    // Indices count from one, so this is the second row, the only one with a jar. A plain "Row"
    // stands for the first, where the search for the jar ends.
    EXPECT_TRUE(find({"Row[2]", "Jar"}));
    EXPECT_FALSE(find({"Row", "Jar"}));
    EXPECT_FALSE(find({"Row[3]", "Jar"}));
    // An index past the last row gives the second row when it ends the path, yet finds nothing as
    // a step towards a child.
    EXPECT_EQ(find({"Row[3]"}), find({"Row[2]"}));
}

}  // namespace
}  // namespace calverin
