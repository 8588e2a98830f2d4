/*
 * Opens the prize window and the invitation window from their templates in both languages and
 * compares what stands on the screen with what the setup was given. Show puts a window into a
 * task, hands over the setup and an optional loading task, opens it and settles. The setup also
 * keeps a reference to the window, since the task itself does not leave Show. The test of refused
 * arguments opens nothing and calls Setup directly.
 */
#include "economy/prizes/prize.h"
#include "game_harness/log_capture.h"
#include "game_harness/window_fixture.h"
#include "platform/scene/scene_object.h"
#include "resources/asset.h"
#include "resources/loaders/model_loaders.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/windows/show_window_task.h"
#include "ui/windows/feedback/invite_friends_window.h"
#include "ui/windows/prizes/prize_windows.h"

namespace calverin {
namespace {

/// Shows a window that nothing in the game opens, set up by the test.
template <class TWindow>
class ShowByHandTask final : public ShowWindowTask<TWindow> {
public:
    using ShowWindowTask<TWindow>::ShowWindowTask;

    // Has to be set before the task is opened: DoSetupWindow calls it unchecked, and an empty
    // std::function throws.
    std::function<void(TWindow&)> setup;
    // Null when there is nothing to load first, as for the invitation window.
    Ref<ITask> prepare;

private:
    Ref<ITask> CreatePrepareTask() override { return prepare; }
    void DoSetupWindow() override { setup(this->window()); }
};

/// The windows that the game has no way to open: they are built from their templates and shown here, in both
/// languages.
class UnusedWindows : public WindowFixture, public testing::WithParamInterface<const char*> {
protected:
    // GetParam() already works here, because the test framework sets the parameter before it
    // constructs the fixture.
    UnusedWindows() : WindowFixture(EngineOptions{.language = GetParam()}) {}

    // Returns while the window is still open, so the tests ask the outcome for success only after
    // the tap that closes it.
    template <class TWindow>
    Outcome Show(const std::string& prefab, std::function<void(TWindow&)> setup, Ref<ITask> prepare = nullptr) {
        const auto task = NewTask<ShowByHandTask<TWindow>>(MakeWindow<TWindow>(prefab));
        task->setup = std::move(setup);
        task->prepare = std::move(prepare);
        const Outcome outcome = Open(task);
        Settle();
        return outcome;
    }

    // The language keeps the two runs apart: "prize-window" becomes "prize-window-en" or
    // "prize-window-ru".
    std::string Picture(std::string_view name) const { return Concat(name, "-", GetParam()); }
};

// Type and item decide the icon; the amount plays no part.
Asset IconOf(const IPrize& prize) {
    return Asset::GetPrizeIcon(prize.type(), prize.itemId());
}

// A label under an inactive object is left out, so a text that is set but hidden does not count as
// shown.
std::vector<std::string> TextsOf(const SceneObject& root) {
    std::vector<std::string> texts;
    for (const Ref<UIRichText>& label : root.GetComponentsInChildren<UIRichText>()) {
        if (label->object().isActiveInHierarchy()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

TEST_P(UnusedWindows, ThePrizeWindowShowsEveryPrizeWarnsOfTooManyAndContinuesToClose) {
    LogCapture log;
    // Four prizes are one more than the warning allows. Coins come twice, so that two prizes of
    // one type must both appear, as 250 and 500.
    const std::vector<Ref<IPrize>> prizes =
        CreatePrizeList({PrizeData::Coins(250), PrizeData::UnlimitedLives(60),
                         PrizeData::Booster(BoosterType::Hammer, 3), PrizeData::Coins(500)});
    // Stays null if the setup never ran; the assertion below then ends the test before it is used.
    Ref<UIPrizeWindow> shown;
    const Outcome outcome = Show<UIPrizeWindow>(
        "Prefabs/UI/Windows/Prize/PrizeWindow",
        [&](UIPrizeWindow& window) {
            window.Setup(prizes, "For the lamplighter", "");
            shown = Self(&window);
        },
        Make<LoadModelIconsTask<IPrize>>(resources(), prizes, &IconOf));
    SavePicture(Picture("prize-window"));

    ASSERT_TRUE(shown);
    const std::vector<std::string> texts = TextsOf(shown->object());
    // Whole labels are compared: the booster's "3" must be a label of its own, and "x3" would not
    // do.
    for (const char* text : {"For the lamplighter", "250", "3", "500"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    // The search has to include inactive objects, as the one it looks for should be switched off.
    EXPECT_FALSE(shown->object().FindDescendant("Text", Inactive::Include)->isActiveInHierarchy())
        << "an empty text is hidden";
    // An assertion that ends the test, because front() must not be called on an empty list.
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_EQ(log.warnings.front(), "UIPrizeWindow: prize count (4) exceeds recommended maximum of 3 elements.");

    Tap("Continue");
    Settle();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_FALSE(windows().HasOpenedWindows());
}

TEST_P(UnusedWindows, ThePrizeWindowRefusesNoPrizesAndNoTitle) {
    const auto window = MakeWindow<UIPrizeWindow>("Prefabs/UI/Windows/Prize/PrizeWindow");
    const std::vector<Ref<IPrize>> coins = CreatePrizeList({PrizeData::Coins(10)});
    // Each call breaks one rule alone, first the prizes and then the title, so neither refusal can
    // hide the loss of the other.
    EXPECT_THROW(window->Setup({}, "A title", "A text"), ArgumentException);
    EXPECT_THROW(window->Setup(coins, "", "A text"), ArgumentException);
}

TEST_P(UnusedWindows, TheInviteWindowShowsItsSubtitleAndCloses) {
    Ref<UIInviteFriendsWindow> shown;
    const Outcome outcome = Show<UIInviteFriendsWindow>(
        "Prefabs/UI/Windows/InviteFriends/InviteFriendsWindow", [&](UIInviteFriendsWindow& window) {
            window.Setup("Ask three friends, and the lamps burn longer.");
            shown = Self(&window);
        });
    SavePicture(Picture("invite-friends"));

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->subtitleDisplay()->text(), "Ask three friends, and the lamps burn longer.");
    EXPECT_TRUE(shown->allFriendsToggle());
    EXPECT_TRUE(shown->inviteButton());

    Tap("Close");
    Settle();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_FALSE(windows().HasOpenedWindows());
}

INSTANTIATE_TEST_SUITE_P(Languages, UnusedWindows, testing::Values("en", "ru"));

}  // namespace
}  // namespace calverin
