/*
 * Shows windows, alerts and hints and checks what each does to the cover, the HUD, the input lock
 * and the stack of windows, and that nothing of it stays behind. ShowNoticeTask and ShowCardTask
 * are showing tasks whose steps a test can replace, often by a ScriptedTask that it ends by hand.
 * A test starts a task through Open or an Outcome, steps time, taps buttons by name and reads the
 * outcome's code or data. The error handler tests pass errors in directly and watch when each
 * callback is answered.
 */
#include "app/input/input_controller.h"
#include "core/error_handler.h"
#include "game_harness/log_capture.h"
#include "game_harness/window_fixture.h"
#include "platform/render/camera.h"
#include "platform/scene/event_system.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/ui_behaviour.h"
#include "presentation/animation/animation_factory.h"
#include "ui/framework/alerts/alert_window.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/hints/hint_controller.h"
#include "ui/framework/hints/new_mission_hint.h"
#include "ui/framework/hints/show_hint_task.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {
namespace {

// The public fields are read by the overrides while the task runs, so set them before it starts. A
// null animation falls back to that of the base class, while a null prepare task is passed on as
// it is.
class ShowNoticeTask final : public ShowWindowTask<UIAlertWindow> {
public:
    using ShowWindowTask::Close;
    using ShowWindowTask::ShowWindowTask;

    CoverMode mode = CoverMode::Show;
    bool isCorrupted = false;
    Ref<ITask> prepare;
    Ref<ITask> openAnimation;
    Ref<ITask> closeAnimation;

private:
    Ref<ITask> CreatePrepareTask() override { return prepare; }
    CoverMode coverMode() const override { return mode; }
    void DoSetupWindow() override {
        // Only Ok and Close are offered, so in the stacking test a tap on "No" can mean only the
        // confirm window above.
        window().Setup({"A window under the alert.", "Window", AlertOption::Ok | AlertOption::Close});
        // The failure is raised after the contents have been set, from within the setup step
        // itself.
        if (isCorrupted) {
            FailByCorruptedWindow();
        }
    }
    Ref<ITask> CreateOpenAnimation() override {
        return openAnimation ? openAnimation : ShowWindowTask::CreateOpenAnimation();
    }
    Ref<ITask> CreateCloseAnimation() override {
        return closeAnimation ? closeAnimation : ShowWindowTask::CreateCloseAnimation();
    }
};

// Unlike the notice task, this one returns its opening animation even when it is null, without
// falling back to the base class.
class ShowCardTask final : public ShowHintTask<UINewMissionHint, HintErrorCode, LogSection::Hint> {
public:
    using Inject = Deps<IHintController, IAudioController>;
    using ShowHintTask::Hide;
    using ShowHintTask::ShowHintTask;

    void Setup(Ref<UINewMissionHint> hint) { SetupComplete(std::move(hint)); }

    Ref<ITask> openAnimation;

private:
    void DoSetupHint() override { hint().Setup("Ask the lamplighter what he saw", nullptr); }
    Ref<ITask> CreateOpenAnimation() override { return openAnimation; }
};

class Windows : public WindowFixture {
protected:
    Ref<UIAlertWindow> NewWindow() { return MakeWindow<UIAlertWindow>("Prefabs/UI/Windows/UIAlertWindow"); }
    UICover& cover() const { return *ui().uiView()->locationScreen()->uiView()->cover(); }
    // The cover is moved between parents as its mode changes, and the name of the parent tells
    // which HUD parts it lies over: under "SubAnchor" the top HUD stays above it, under
    // "TopAnchor" it does not.
    std::string coverAnchor() const { return cover().object().parent()->name(); }
    bool isTopHudShown() const { return ui().IsScreenElementsShown(ScreenUIElementType::LocationScreenTop); }
    /// Whether a tap on the play button, wherever it is now, would reach it.
    bool isPlayWithinReach() {
        // The button is looked up and measured on each call because the HUD slides. The ray goes
        // through the centre of its bounds, and the hit is tested for null before it is asked for
        // its parents, since there may be nothing at that point.
        const SceneObject& play = ui().uiView()->locationScreen()->uiView()->playButton()->object();
        const Vec2 point = WorldToScreen(ui().uiView()->uiCamera().get(), Vec3(GetWorldBounds(play).center(), 0));
        const Ref<SceneObject> hit = engine().events().Raycast(point).object;
        return play.isActiveInHierarchy() && hit && hit->IsChildOf(play);
    }

    // Ends a test, or one round of it. It settles first, so closing animations may still be
    // running when it is called, but every window must already be on its way out.
    void ExpectNothingLeft() {
        Settle();
        EXPECT_FALSE(windows().HasOpenedWindows());
        EXPECT_FALSE(cover().isSelfActive());
        EXPECT_TRUE(Shared<IInputController>().enabled());
        // The two flags are asked for together, so both HUD groups must be back.
        EXPECT_TRUE(ui().IsScreenElementsShown(ScreenUIElementType::LocationScreenTop |
                                               ScreenUIElementType::LocationScreenBottom));
    }

    // Errors made here differ in their code alone, which is what the connection handler test
    // relies on to tell a repeated error from a new one.
    static Ref<Error> ErrorNumbered(int code) { return Make<Error>("Test", code, "Broken", "The lamp went out."); }
};

TEST_F(Windows, TwoWindowsAndAnAlertStackAndUnstack) {
    const auto lower = NewWindow();
    const auto upper = NewWindow();
    const auto showLower = NewTask<ShowNoticeTask>(lower);
    const auto showUpper = NewTask<ShowNoticeTask>(upper);
    // Both ask for a partial cover, yet the mode depends on the stack as well: the second window
    // turns it into Cover, because the first must now be covered too.
    showLower->mode = showUpper->mode = CoverMode::Partial;

    const Outcome first = Open(showLower);
    EXPECT_EQ(cover().mode(), CoverMode::Partial);
    EXPECT_EQ(coverAnchor(), "SubAnchor") << "the top HUD stays above a partial cover";
    EXPECT_TRUE(isTopHudShown());
    EXPECT_FALSE(Shared<IInputController>().enabled());

    const Outcome second = Open(showUpper);
    EXPECT_EQ(cover().mode(), CoverMode::Cover);
    EXPECT_EQ(coverAnchor(), "TopAnchor");
    // A window that is no longer on top gives up the windows' sorting layer and so falls under the
    // cover. It gets the layer back when the one above it closes.
    EXPECT_EQ(lower->canvasView()->sortingLayer(), "Default");
    upper->setAnchoredPosition({-330, 190});

    const Outcome alert = Open(windows().CreateShowYesNoCancelConfirm(
        "The lamplighter has left his ladder in the fog. Shall we follow the footprints?", "A question"));
    Settle();
    SavePicture("window-stack");
    EXPECT_EQ(cover().mode(), CoverMode::Show);
    EXPECT_FALSE(isTopHudShown());

    // The button is looked up inside the upper window and not by name over the whole screen,
    // because this tap has to aim at a window that is not on top.
    Tap(*upper->object().FindDescendant("Close"));
    Settle();
    EXPECT_FALSE(second.isDone()) << "the cover shields a window under it";

    Tap("No");
    Settle();
    Settle();
    // The option tapped travels as the data of the task's outcome. The checks that follow undo the
    // stack one level: the upper window returns to its layer and the cover from Show to Cover.
    EXPECT_EQ(alert.data().As<AlertOption>(), AlertOption::No);
    EXPECT_EQ(upper->canvasView()->sortingLayer(), "UI - Windows");
    EXPECT_EQ(lower->canvasView()->sortingLayer(), "Default");
    EXPECT_EQ(cover().mode(), CoverMode::Cover);
    EXPECT_TRUE(isTopHudShown());

    Tap("Close");
    Settle();
    EXPECT_EQ(second.data().As<AlertOption>(), AlertOption::Close);
    EXPECT_EQ(cover().mode(), CoverMode::Partial);
    EXPECT_EQ(coverAnchor(), "SubAnchor");
    EXPECT_EQ(lower->canvasView()->sortingLayer(), "UI - Windows");
    // One window is still open, so the input lock must outlast the closing of the other two.
    EXPECT_FALSE(Shared<IInputController>().enabled());

    Tap("Ok");
    ExpectNothingLeft();
    EXPECT_TRUE(first.succeeded());
}

TEST_F(Windows, WindowsOpenedWhileTheCoverIsStillChangingKeepTheHudOutOfReach) {
    EXPECT_TRUE(isPlayWithinReach());
    // Seconds after the first window, which leaves the bottom HUD covered, until the next opens; after the second,
    // until a third does, if it does.
    const struct {
        double second;
        double third;
    } cases[] = {{0.1, -1}, {0.2, -1}, {0.1, 0.1}, {1.5, 0.1}};
    for (const auto& [second, third] : cases) {
        SCOPED_TRACE(Concat(second, " ", third));
        const auto showLower = NewTask<ShowNoticeTask>(NewWindow());
        showLower->mode = CoverMode::Partial;
        std::vector<Outcome> outcomes{Outcome(showLower)};
        StepSeconds(second);
        ASSERT_TRUE(windows().HasOpenedWindows());
        EXPECT_FALSE(isPlayWithinReach());
        // This window and the third keep the default mode, Show, so the cover has to change from
        // Partial while its first change may still be under way.
        outcomes.emplace_back(NewTask<ShowNoticeTask>(NewWindow()));
        for (int frame = 0; frame < 90; ++frame) {
            // At 60 frames a second, 0.1 gives frame 6. A third of -1 gives -60, which no frame
            // equals, so no third window opens.
            if (frame == static_cast<int>(third * 60)) {
                outcomes.emplace_back(NewTask<ShowNoticeTask>(NewWindow()));
            }
            Step();
            // Checked after each of the 90 frames, because a gap in the cover while it changes
            // might last for one frame only. The assertion stops at the first frame that fails.
            ASSERT_FALSE(isPlayWithinReach()) << "frame " << frame;
            ASSERT_FALSE(ui().IsScreenElementsShown(ScreenUIElementType::LocationScreenBottom)) << "frame " << frame;
        }
        EXPECT_EQ(cover().mode(), CoverMode::Show);
        EXPECT_FALSE(isTopHudShown());

        // Closes from the top down until the partial one is left, and the play button must stay
        // out of reach at each level.
        while (windows().openedWindows().size() > 1) {
            Tap("Ok");
            Settle();
            EXPECT_FALSE(isPlayWithinReach());
        }
        EXPECT_EQ(cover().mode(), CoverMode::Partial);
        EXPECT_TRUE(isTopHudShown());
        Tap("Ok");
        ExpectNothingLeft();
        EXPECT_TRUE(isPlayWithinReach());
        for (const Outcome& outcome : outcomes) {
            EXPECT_TRUE(outcome.succeeded());
        }
    }
}

TEST_F(Windows, AnAlertDrawsAboveThePreloadersAndUnderTheTutorial) {
    const auto alert = NewWindow();
    const Outcome shown = Open(NewTask<ShowNoticeTask>(alert));
    const SortingKey window = alert->canvasView()->GetComponent<Canvas>()->sortingKey();

    const UserInterfaceView& root = *ui().uiView();
    EXPECT_LT(root.preloadersLayer()->GetComponentInParent<Canvas>()->sortingKey(), window);
    // Inactive canvases are included, since the preloaders are hidden at this point. Each is
    // compared by its own key because a nested canvas can sort apart from its parent.
    for (const Ref<Canvas>& preloader : root.preloadersLayer()->GetComponentsInChildren<Canvas>(Inactive::Include)) {
        EXPECT_LT(preloader->sortingKey(), window) << preloader->object().name();
    }
    EXPECT_LT(window, root.tutorialPopupLayer()->GetComponent<Canvas>()->sortingKey());
}

TEST_F(Windows, AnInterruptionAtAnyStageLeavesNothingBehind) {
    const auto window = NewWindow();
    const struct {
        double seconds;
        // The stages in turn: right after the start, during the opening, once open, and three
        // frames into the closing. The same window serves for all four, so each interruption must
        // also leave it fit to be shown again.
        bool closes;
    } cases[] = {{0, false}, {0.2, false}, {1, false}, {1, true}};
    for (const auto& [seconds, closes] : cases) {
        SCOPED_TRACE(Concat(seconds, " ", closes));
        const auto task = NewTask<ShowNoticeTask>(window);
        const Outcome outcome(task);
        StepSeconds(seconds);
        if (closes) {
            task->Close();
            Step(3);
        }
        task->Interrupt();
        EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED);
        EXPECT_EQ(window->state(), PopupState::Closed);
        ExpectNothingLeft();
    }
}

TEST_F(Windows, AWindowInterruptedWhileOpeningHandsBackToTheOneBelow) {
    const auto lower = NewWindow();
    const Outcome below = Open(NewTask<ShowNoticeTask>(lower));
    const auto task = NewTask<ShowNoticeTask>(NewWindow());
    task->Execute();
    StepSeconds(0.2);
    // The lower window has already given up its layer although the upper one is not yet open, so
    // the interruption has something to hand back.
    EXPECT_EQ(lower->canvasView()->sortingLayer(), "Default");
    task->Interrupt();
    Settle();
    EXPECT_TRUE(cover().isSelfActive());
    EXPECT_EQ(cover().mode(), CoverMode::Show);
    EXPECT_EQ(lower->canvasView()->sortingLayer(), "UI - Windows");
    EXPECT_EQ(windows().openedWindows().size(), 1u);
    // The interrupted window must release its own hold on the input and no more: the one below
    // still needs the lock.
    EXPECT_FALSE(Shared<IInputController>().enabled());
    Tap("Ok");
    ExpectNothingLeft();
    EXPECT_TRUE(below.succeeded());
}

// A tap meant for what was on the screen before lands on a window that opens under it: only a press that begins once
// the window is open reaches its buttons.
TEST_F(Windows, AWindowTakesOnlyThePressesThatBeginOnceItIsOpen) {
    const auto window = NewWindow();
    const Ref<UIButton> ok = window->object().FindDescendant("Ok")->GetComponent<UIButton>();
    int presses = 0;
    ok->AddTriggerCallback([&presses] { ++presses; });
    // Holds the window in its opening until Succeed is called, so the presses fall before or after
    // that moment without any reliance on timing.
    const auto opening = Make<ScriptedTask>();
    const auto task = NewTask<ShowNoticeTask>(window);
    task->openAnimation = opening;
    const Outcome outcome(task);
    const Vec2 point = WorldToScreen(ui().uiView()->uiCamera().get(), Vec3(GetWorldBounds(ok->object()).center(), 0));

    // First a whole click during the opening, then a press that is released only after it. Neither
    // may count, so the second shows that the start of a press decides and not its end.
    Click(point);
    Press(point);
    opening->Succeed();
    Step();
    ASSERT_EQ(window->state(), PopupState::Opened);
    Release(point);
    EXPECT_EQ(presses, 0) << "a press that began while the window opened";

    Click(point);
    EXPECT_EQ(presses, 1) << "a tap on the open window";
    ExpectNothingLeft();
    EXPECT_EQ(outcome.data().As<AlertOption>(), AlertOption::Ok);
}

TEST_F(Windows, FailuresCloseTheWindow) {
    const auto window = NewWindow();
    auto task = NewTask<ShowNoticeTask>(window);
    task->isCorrupted = true;
    EXPECT_EQ(Outcome(task).code(), WindowErrorCode::WINDOW_CORRUPTED_OR_NOT_READY);
    ExpectNothingLeft();

    // This one scripted task fails twice: here as the closing animation, and at the end of the
    // test as the preparation.
    const auto step = Make<ScriptedTask>();
    task = NewTask<ShowNoticeTask>(window);
    task->closeAnimation = step;
    const Outcome closing = Open(task);
    // The tap has already chosen Ok when the closing fails, but the outcome reports the failed
    // animation. The window must go all the same.
    Tap("Ok");
    step->Fail(ErrorNumbered(5));
    EXPECT_EQ(closing.code(), WindowErrorCode::ANIMATION_FAILED);
    ExpectNothingLeft();

    // The tween lasts one second and its target is destroyed after 0.2 s, so this opening fails
    // from within a running animation and not by a scripted answer.
    const Ref<SceneObject> doomed = Build("{}");
    task = NewTask<ShowNoticeTask>(window);
    task->openAnimation = Shared<IAnimationFactory>().CreateTweenAnimation(TweenMoveX(*doomed, 1, 1));
    const Outcome opening(task);
    StepSeconds(0.2);
    doomed->DestroyImmediate();
    Settle();
    EXPECT_EQ(opening.code(), WindowErrorCode::ANIMATION_FAILED);
    ExpectNothingLeft();

    task = NewTask<ShowNoticeTask>(window);
    task->prepare = step;
    const Outcome preparing(task);
    step->Fail(ErrorNumbered(8));
    // A failed preparation is reported under this code, not under the error's own 8.
    EXPECT_EQ(preparing.code(), WindowErrorCode::PRODUCT_PRICES_NOT_AVAILABLE);
}

TEST_F(Windows, ATaskMayCloseEarlyAndTwice) {
    const auto task = NewTask<ShowNoticeTask>(NewWindow());
    const Outcome outcome(task);
    StepSeconds(0.2);
    // The first close wins, even though it comes during the opening: the outcome carries 7, and
    // the 8 is dropped.
    task->Close(7);
    task->Close(8);
    ExpectNothingLeft();
    EXPECT_EQ(outcome.data().As<int>(), 7);
}

// A view asked for again while its showing closes, as by a tap that the closing window no longer covers, opens once
// that showing has ended, for each way in which the waiting task may end; a third request meanwhile is refused.
TEST_F(Windows, AWindowAskedForWhileItClosesOpensAgainOnceClosed) {
    enum class Then { Shows, IsInterrupted, IsClosed, MeetsAThird };
    for (const Then then : {Then::Shows, Then::IsInterrupted, Then::IsClosed, Then::MeetsAThird}) {
        SCOPED_TRACE(static_cast<int>(then));
        const LogCapture log;
        const auto window = NewWindow();
        const auto first = NewTask<ShowNoticeTask>(window);
        const Outcome closed = Open(first);
        first->Close(1);
        ASSERT_EQ(window->state(), PopupState::Closing);

        const auto again = NewTask<ShowNoticeTask>(window);
        // Started while the view is still closing, the task neither fails nor touches the view. It
        // waits, and the state checked next stays Closing.
        const Outcome reopened(again);
        EXPECT_FALSE(reopened.isDone());
        EXPECT_EQ(window->state(), PopupState::Closing) << "the closing showing is left alone";
        if (then == Then::IsInterrupted) {
            again->Interrupt();
        } else if (then == Then::IsClosed) {
            again->Close(2);
        }
        Settle();
        EXPECT_EQ(closed.data().As<int>(), 1);
        if (then == Then::IsInterrupted || then == Then::IsClosed) {
            // A task closed while it waits has nothing to show, so it ends with code -1 and not
            // with the 2 given to Close. In neither case may the window open again or an error be
            // logged.
            EXPECT_EQ(reopened.code(), then == Then::IsClosed ? -1 : TaskErrorCode::INTERRUPTED);
            ExpectNothingLeft();
            EXPECT_TRUE(log.errors.empty());
            continue;
        }
        EXPECT_EQ(window->state(), PopupState::Opened);
        EXPECT_TRUE(windows().IsWindowOpened(window));
        // By now the view is open again, so this request is refused rather than made to wait.
        if (then == Then::MeetsAThird) {
            windows().ShowWindow(NewTask<ShowNoticeTask>(window));
            EXPECT_EQ(log.warnings.size(), 1U) << "a request for an open window is only a warning";
        }
        Tap("Ok");
        ExpectNothingLeft();
        EXPECT_TRUE(reopened.succeeded());
        EXPECT_TRUE(log.errors.empty());
    }
}

// A request for a window that is open already is no fault of the game, whoever hands its refusal on: the window
// controller that ran the task, a caller that gives the task's failure to the error handler (leaving a level, the offer
// of moves), or one whose own task failed for that cause (a purchase whose closing window was asked for twice). Each
// earns a warning and no alert, and the error handler answers at once.
TEST_F(Windows, ARefusedSecondWindowIsOnlyAWarningWhoeverHandsItOn) {
    const auto window = NewWindow();
    const Outcome first = Open(NewTask<ShowNoticeTask>(window));
    const Outcome refused = Await(NewTask<ShowNoticeTask>(window));
    ASSERT_EQ(refused.code(), WindowErrorCode::WINDOW_IS_OPENED);
    // Wraps the refusal as the cause of another error, with a domain and code of its own. The
    // handler therefore has to look at the cause to know that no alert is due.
    const Ref<Error> asCause = Make<Error>("Tolvo.Calverin.Purchase", 4, "Checkout failed", "", refused.error());

    enum class Route { WindowController, ErrorHandler };
    const struct {
        const char* caller;
        Route route;
        Ref<Error> error;
    } cases[] = {
        {"the window controller", Route::WindowController, nullptr},
        {"leaving the level, or the offer of moves", Route::ErrorHandler, refused.error()},
        {"a purchase", Route::ErrorHandler, asCause},
    };
    for (const auto& [caller, route, error] : cases) {
        SCOPED_TRACE(caller);
        const LogCapture log;
        const Outcome answer;
        if (route == Route::WindowController) {
            // The error in this case is null because the controller meets the refusal itself, by
            // running a second task for the open window.
            windows().ShowWindow(NewTask<ShowNoticeTask>(window));
        } else {
            Shared<IErrorHandler>().HandleError(error, answer.callback());
            EXPECT_TRUE(answer.succeeded()) << "answered at once";
        }
        Settle();
        // Compares the whole list, so an alert opened on top would show up as well as a lost
        // window.
        EXPECT_EQ(windows().openedWindows(), std::vector<Ref<UIWindow>>{window}) << "no alert";
        EXPECT_EQ(log.warnings.size(), 1U);
        EXPECT_TRUE(log.errors.empty());
    }
    Tap("Ok");
    ExpectNothingLeft();
    EXPECT_TRUE(first.succeeded());
}

TEST_F(Windows, ASecondAlertFailsAndLeavesTheFirstAlone) {
    const Outcome handled;
    Shared<IErrorHandler>().HandleError(ErrorNumbered(5), handled.callback(), false);
    Settle();
    // The alert raised by the error handler is still open, so another is refused at once. The tap
    // on Ok then answers the handler's caller and not the refused task.
    EXPECT_EQ(Outcome(windows().CreateShowAlert("Text", "Title")).code(), WindowErrorCode::WINDOW_IS_OPENED);
    Tap("Ok");
    ExpectNothingLeft();
    EXPECT_EQ(handled.data().As<AlertOption>(), AlertOption::Ok);
}

TEST_F(Windows, EachConnectionAlertAnswersTheNewestCaller) {
    auto& handler = Shared<IConnectionErrorHandler>();
    // Outcomes made without a task only hand out a callback, so each shows when its own caller is
    // answered.
    const Outcome first, duplicate, second;
    handler.HandleError(ErrorNumbered(5), first.callback(), false);
    handler.HandleError(ErrorNumbered(5), duplicate.callback(), false);
    handler.HandleError(ErrorNumbered(6), second.callback(), false);
    // The second error 5 matches one already waiting and is answered straight away, without an
    // alert of its own. Error 6 is new and goes in front of the first.
    EXPECT_TRUE(duplicate.succeeded());

    Settle();
    Tap("Ok");
    // Leaves time for the alert of the older error to come up, so that the next tap has an Ok to
    // hit. The newest caller is answered first, and the first caller only by the second tap.
    StepSeconds(2);
    EXPECT_TRUE(second.succeeded());
    EXPECT_FALSE(first.isDone());
    Tap("Ok");
    ExpectNothingLeft();
    EXPECT_TRUE(first.succeeded());
}

TEST_F(Windows, ACancelledOrInterruptedLoadIsAnsweredAtOnceWithoutAnAlert) {
    const LogCapture log;
    for (const int code : {TaskErrorCode::USER_CANCELLED, TaskErrorCode::INTERRUPTED}) {
        const Outcome outcome;
        Shared<IConnectionErrorHandler>().HandleError(Make<Error>(TaskErrorCode::kDomain, code), outcome.callback(),
                                                      "No connection", true);
        EXPECT_TRUE(outcome.succeeded());
    }
    Settle();
    EXPECT_FALSE(windows().HasOpenedWindows());
    // One warning for the two codes together, so only one of them is logged.
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Windows, AFailedConnectionAlertAnswersEveryCaller) {
    const LogCapture log;
    auto& handler = Shared<IConnectionErrorHandler>();
    const Outcome first, second, later;
    handler.HandleError(ErrorNumbered(5), first.callback(), false);
    handler.HandleError(ErrorNumbered(6), second.callback(), false);
    // Disposing the handler while its alert is up ends both callers with an interruption,
    // including the one whose alert is not on the screen.
    handler.Dispose();
    EXPECT_EQ(first.code(), TaskErrorCode::INTERRUPTED);
    EXPECT_EQ(second.code(), TaskErrorCode::INTERRUPTED);

    // The same number as before must not be taken for a repeat of an error already answered: it
    // opens an alert again.
    handler.HandleError(ErrorNumbered(5), later.callback(), false);
    EXPECT_TRUE(windows().HasOpenedWindows());
}

TEST_F(Windows, AHintIsGoneHoweverItsTaskEnds) {
    auto& hints = Shared<IHintController>();
    const auto card = hints.CreateHint<UINewMissionHint>(Asset::Prefab("Prefabs/UI/Hint/Mission/NewMissionHint", true));
    // One card goes through both endings, so the first must leave it fit for the second.
    for (const bool isInterrupted : {true, false}) {
        const auto task = NewTask<ShowCardTask>(card);
        const Outcome outcome(task);
        StepUntil([&] { return hints.IsHintShowed(card); });
        // The refused task must not take the card away from the one that is showing it.
        EXPECT_EQ(Await(NewTask<ShowCardTask>(card)).code(), HintErrorCode::HINT_IS_OPENED);
        EXPECT_TRUE(hints.IsHintShowed(card));
        SavePicture("mission-hint");
        // An interruption makes the outcome a failure and a hide makes it a success. In both cases
        // the card is gone at once, with no frame stepped in between.
        isInterrupted ? task->Interrupt() : task->Hide();
        EXPECT_EQ(outcome.succeeded(), !isInterrupted);
        EXPECT_FALSE(hints.IsHintShowed(card));
    }
}

// The card of a new task slides in as a conversation ends, and a tap meant for its last line must not land on the card
// and open the casebook or put the card away unread: a hint, as a window, takes only the presses that begin once it is
// in.
TEST_F(Windows, AHintTakesOnlyThePressesThatBeginOnceItIsIn) {
    auto& hints = Shared<IHintController>();
    const auto card = hints.CreateHint<UINewMissionHint>(Asset::Prefab("Prefabs/UI/Hint/Mission/NewMissionHint", true));
    int taps = 0;
    card->clickTrigger()->AddTriggerCallback([&taps] { ++taps; });
    const auto sliding = Make<ScriptedTask>();
    const auto task = NewTask<ShowCardTask>(card);
    task->openAnimation = sliding;
    const Outcome outcome(task);
    // The hint already counts as showed while its opening is still held, so that flag cannot tell
    // whether presses are taken yet.
    StepUntil([&] { return hints.IsHintShowed(card); });
    const Vec2 point = WorldToScreen(ui().uiView()->uiCamera().get(), Vec3(GetWorldBounds(card->object()).center(), 0));

    Click(point);
    Press(point);
    // The press above began before this point and its release comes after it, so the card must
    // ignore the pair.
    sliding->Succeed();
    Step();
    Release(point);
    EXPECT_EQ(taps, 0) << "a press that began while the card slid in";

    Click(point);
    EXPECT_EQ(taps, 1) << "a tap on the card once it is in";
    task->Hide();
    EXPECT_TRUE(outcome.succeeded());
}

}  // namespace
}  // namespace calverin
