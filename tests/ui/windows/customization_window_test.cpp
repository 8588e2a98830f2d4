// The parts of the panel of a choice of furniture, which the camera keeps the room clear of.
#include "ui/windows/story/customization_window.h"
#include "game_harness/window_fixture.h"

namespace calverin {
namespace {

class CustomizationWindowTest : public WindowFixture {
protected:
    CustomizationWindowTest() {
        window = MakeWindow<UICustomizationWindow>("Prefabs/UI/Windows/Customizable/CustomizationWindow");
    }

    std::vector<Rect> parts() const { return window->content()->GetShownScreenParts(); }

    Ref<UICustomizationWindow> window;
};

void ExpectSameParts(const std::vector<Rect>& actual, const std::vector<Rect>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t index = 0; index < actual.size(); ++index) {
        EXPECT_LT(glm::distance(actual[index].min(), expected[index].min()), 0.5f) << what << ", part " << index;
        EXPECT_LT(glm::distance(actual[index].max(), expected[index].max()), 0.5f) << what << ", part " << index;
    }
}

// The camera of a restored scene frames the choice again while the window is hidden, before it ever opened in this
// run or after it has closed: the parts are those that show once the window waits, in the layout that is asked for.
TEST_F(CustomizationWindowTest, ThePartsAreThoseOfTheLayoutOnceTheWindowWaitsWhetherOrNotItShows) {
    std::vector<Rect> shown[2];
    for (const bool storyMode : {true, false}) {
        window->SetStoryMode(storyMode);
        windows().ShowWindow(window);
        StepSeconds(0.5);
        shown[storyMode] = parts();
        windows().CloseWindow(window);
        StepSeconds(0.5);
    }
    ASSERT_FALSE(windows().IsWindowOpened(window));
    // The story's layout has no way to cancel; the player's own adds the cancel button and what holds it.
    ASSERT_GE(shown[true].size(), 3u);
    EXPECT_EQ(shown[false].size(), shown[true].size() + 2);

    for (const bool storyMode : {true, false}) {
        window->SetStoryMode(storyMode);
        ExpectSameParts(parts(), shown[storyMode], storyMode ? "the story's layout" : "the player's layout");
    }
    // The window that a restore makes before it ever shows is in the player's layout until the story's is asked for.
    const Ref<UICustomizationWindow> fresh =
        MakeWindow<UICustomizationWindow>("Prefabs/UI/Windows/Customizable/CustomizationWindow");
    ExpectSameParts(fresh->content()->GetShownScreenParts(), shown[false], "a window never shown nor laid out");
    fresh->SetStoryMode(true);
    ExpectSameParts(fresh->content()->GetShownScreenParts(), shown[true], "a window never shown");
}

}  // namespace
}  // namespace calverin
