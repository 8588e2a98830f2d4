/*
 * Drives the controls as a user would, with pointer, keys and typed text sent through the engine's
 * input, and checks their values, events and looks. Input sent by Type and Hit is followed by a
 * frame step, so a test can check the effect on its next line. Focus is the state that links many
 * of these checks: presses, Enter and the canvas decide who holds the keyboard, and typed text
 * shows who has it.
 */
#include "platform/scene/event_system.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas_fixture.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/label.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Keeps the states in the order they were entered. The base runs first, so the button's own look
// changes as it would without the recording.
class RecordingButton final : public Button {
public:
    std::vector<SelectionState> states;

private:
    void DoStateTransition(SelectionState state, bool instant) override {
        Button::DoStateTransition(state, instant);
        states.push_back(state);
    }
};

class Controls : public CanvasFixture {
protected:
    Ref<InputField> AddInput(const Rect& place) {
        SceneObject& object = AddBox("Input", place).object();
        const Ref<Label> label = AddRect("Text", {0, 0, place.width, place.height}, &object).AddComponent<Label>();
        // Text starts at the left edge, so a press just inside the box lands before the first
        // letter.
        label->setAlignment(TextAlignment::Left);
        const Ref<InputField> field = object.AddComponent<InputField>();
        field->setTextLabel(label);
        return field;
    }

    void Type(std::string text) {
        engine().input().SendText(std::move(text));
        Step();
    }

    void Hit(Key key) {
        engine().input().SendKey(key);
        Step();
    }
};

TEST_F(Controls, AButtonTakesClicksOnItsChildrenOnlyWhileItMay) {
    SceneObject& panel = AddRect("Panel", {0, 0, 500, 500});
    const Ref<CanvasGroup> group = panel.AddComponent<CanvasGroup>();
    const Ref<Button> button = AddRect("Button", {100, 100, 200, 100}, &panel).AddComponent<Button>();
    // The button has no graphic of its own, so each press below hits this child and has to reach
    // the button from there.
    AddBox("Icon", {0, 0, 100, 100}, {}, &button->object());
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    // Returns the clicks of one drag and sets the counter back to 0, so each check counts only its
    // own.
    const auto clicksOf = [&](Vec2 from, Vec2 to) {
        Drag(from, to);
        return std::exchange(clicks, 0);
    };
    const Vec2 icon{150, 150};

    // Both ends of this drag lie on the icon, so moving 30 units in between still makes a click; a
    // release outside the button does not.
    EXPECT_EQ(clicksOf(icon, icon + 30.0f), 1);
    EXPECT_EQ(clicksOf(icon, {400, 400}), 0);
    button->setInteractable(false);
    EXPECT_EQ(clicksOf(icon, icon), 0);
    button->setInteractable(true);
    group->setInteractable(false);
    EXPECT_EQ(clicksOf(icon, icon), 0);
    group->setInteractable(true);
    // The button, its group and the event system each block clicks alone, so each is switched back
    // on before the next is tried.
    engine().events().setEnabled(false);
    EXPECT_EQ(clicksOf(icon, icon), 0);
    engine().events().setEnabled(true);
    EXPECT_EQ(clicksOf(icon, icon), 1);
}

TEST_F(Controls, TheTransitionHookSeesEveryStateAtOnce) {
    using enum SelectionState;
    Image& image = AddBox("Button", {100, 100, 200, 100});
    const Ref<RecordingButton> button = image.object().AddComponent<RecordingButton>();
    button->setPressedScale(0.9f);
    button->setInteractable(false);
    button->setInteractable(false);
    button->setInteractable(true);
    // The first Normal comes from adding the component, and disabling twice is reported once.
    EXPECT_THAT(std::exchange(button->states, {}), ElementsAre(Normal, Disabled, Normal));

    Press({150, 150});
    // The colour fades in over time, so the tint is compared only after half a second.
    StepSeconds(0.5);
    EXPECT_NEAR(image.tint().r, button->colors().pressedColor.r, 0.001f);
    EXPECT_EQ(button->drawnScale(), 0.9f);
    Release({150, 150});
    MoveTo({900, 900});
    // Pressing first moves the pointer onto the button, hence Highlighted before Pressed; a
    // release over it goes back to Highlighted, not to Normal.
    EXPECT_THAT(button->states, ElementsAre(Highlighted, Pressed, Highlighted, Normal));

    Press({150, 150});
    // The button goes away while held and the release happens elsewhere, so it never sees the end
    // of the press. It must still come back at once without the pressed tint or scale.
    image.object().SetActive(false);
    Release({900, 900});
    image.object().SetActive(true);
    EXPECT_EQ(image.tint(), Color::White());
    EXPECT_EQ(button->drawnScale(), 1);
}

TEST_F(Controls, AGroupKeepsOneToggleOnAndSwitchesTheOldOneOffFirst) {
    const Ref<SceneObject> tabs = BuildUI(R"({"behaviours": [{"behaviour": "ToggleGroup"}], "children": [
        {"name": "A", "behaviours": [{"behaviour": "Toggle", "group": "..", "isOn": true}]},
        {"name": "B", "behaviours": [{"behaviour": "Toggle", "group": ".."}, {"behaviour": "Image"}]}]})");
    std::string log;
    // The listeners are added after the template is built, so "A" being on from the start is not
    // in the log.
    for (const Ref<Toggle>& toggle : tabs->GetComponentsInChildren<Toggle>()) {
        toggle->onValueChanged.Add([&log, name = toggle->object().name()](bool on) { log += name + (on ? "+" : "-"); });
    }
    // Only "B" has an image, so it is what a press in the middle of the screen hits.
    Click({960, 540});
    Click({960, 540});
    // The second click would switch off the only toggle that is on, which the group refuses
    // without an event until it is allowed to.
    EXPECT_EQ(log, "A-B+");
    tabs->GetComponent<ToggleGroup>()->setAllowSwitchOff(true);
    Click({960, 540});
    EXPECT_EQ(log, "A-B+B-");
}

TEST_F(Controls, ASliderShowsItsValueAndFollowsThePointer) {
    const Ref<SceneObject> bar = BuildUI(R"({"behaviours": [{"behaviour": "RectTransform", "sizeDelta": [400, 40]},
        {"behaviour": "Image"}, {"behaviour": "Slider", "maxValue": 100, "value": 25, "fillRect": "Fill"}], "children": [
        {"name": "Fill", "behaviours": [{"behaviour": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                         "sizeDelta": [0, 0]}]}]})");
    const Ref<Slider> slider = bar->GetComponent<Slider>();
    // The bar spans 760 to 1160 across, and a value of 25 out of 100 fills a quarter of its 400
    // units.
    EXPECT_THAT(ScreenRect(*bar->Find("Fill")), IsAbout({760, 520, 100, 40}));
    Click({1060, 540});
    // The press is 300 units from the left end of 400, which is 75 of 100.
    EXPECT_NEAR(slider->value(), 75, 0.01f);
    Drag({1060, 540}, {1900, 100});
    // The pointer leaves the bar in both directions, and the value stops at the maximum.
    EXPECT_EQ(slider->value(), 100);
    slider->setMaxValue(50);
    slider->setInteractable(false);
    Click({800, 540});
    // Lowering the maximum pulled the value down to 50; a click at a tenth of the bar would have
    // made it 5 had the slider been interactable.
    EXPECT_EQ(slider->value(), 50);
}

TEST_F(Controls, OnlyTheFocusedInputTakesTheKeyboard) {
    const Ref<InputField> name = AddInput({100, 100, 400, 80});
    const Ref<InputField> other = AddInput({100, 300, 400, 80});
    std::vector<std::string> changes;
    name->onValueChanged.Add([&changes](const std::string& text) { changes.push_back(text); });
    name->setText("Pip");
    // Setting the same text again must not report a change.
    name->setText("Pip");
    // No input has the focus yet, so this text goes nowhere.
    Type("unheard");

    Click({400, 140});
    // The press that gives the focus also selects the old text, so typing replaces "Pip" instead
    // of adding to it.
    Type("Ёжик");
    Hit(Key::Left);
    // The caret stands before the last letter, and Backspace removes the whole letter before it,
    // though in UTF-8 it takes two bytes.
    Hit(Key::Backspace);
    // In an input that already has the focus a press only sets the caret, here in front of the
    // first letter.
    Click({101, 140});
    Type("<");
    EXPECT_THAT(changes, ElementsAre("Pip", "Ёжик", "Ёжк", "<Ёжк"));

    Click({400, 340});
    Type("a");
    // Without a submit button Enter gives up the keyboard, so the "b" is lost.
    Hit(Key::Enter);
    Type("b");
    EXPECT_EQ(other->text(), "a");
    EXPECT_EQ(name->text(), "<Ёжк");

    name->Focus();
    Click({1000, 900});
    EXPECT_FALSE(name->isFocused());
    name->Focus();
    // An input on a disabled canvas must not go on taking text out of sight.
    canvas().setEnabled(false);
    Type("hidden");
    EXPECT_EQ(name->text(), "<Ёжк");
}

// A button that the text does not yet allow takes no press, so typing goes on; one that takes the press takes the
// keyboard away, as does a press elsewhere.
TEST_F(Controls, APressOnADisabledButtonLeavesTheKeyboardInTheInput) {
    const Ref<InputField> name = AddInput({100, 100, 400, 80});
    const Ref<Button> ok = AddBox("Ok", {100, 300, 200, 80}).object().AddComponent<Button>();
    AddBox("Label", {0, 0, 200, 80}, {}, &ok->object());
    ok->setInteractable(false);
    Click({400, 140});
    Type("Jo");
    // The press lands on the label, a child of the button, and the disabled button must leave the
    // focus alone through it too.
    Click({200, 340});
    Type("e");
    EXPECT_EQ(name->text(), "Joe");
    ok->setInteractable(true);
    Click({200, 340});
    Type("y");
    EXPECT_EQ(name->text(), "Joe");
}

// Enter in a line that has a submit button does what a press on the button does: while the button takes no clicks the
// keyboard stays, so that typing goes on; a click takes the keyboard away.
TEST_F(Controls, EnterInALinePressesItsSubmitButton) {
    const Ref<InputField> name = AddInput({100, 100, 400, 80});
    const Ref<Button> ok = AddBox("Ok", {100, 300, 200, 80}).object().AddComponent<Button>();
    int clicks = 0;
    ok->onClick.Add([&clicks] { ++clicks; });
    // From here on Enter acts through the button, so what happens to the keyboard depends on
    // whether the button takes clicks.
    name->setSubmitButton(ok);
    ok->setInteractable(false);
    Click({400, 140});
    Type("Jo");
    Hit(Key::Enter);
    Type("e");
    EXPECT_EQ(name->text(), "Joe");
    EXPECT_EQ(clicks, 0);
    ok->setInteractable(true);
    Hit(Key::Enter);
    Type("y");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(name->text(), "Joe");
}

TEST_F(Controls, AnInputScrollsToKeepItsCaretInView) {
    const Ref<InputField> field = AddInput({100, 100, 200, 80});
    const Ref<Label> label = field->GetComponentInChildren<Label>();
    field->Focus();
    Type("a text that is much longer than its box");
    // The caret is measured from the middle of a box 200 units wide, so 100 is its right edge: the
    // text has scrolled just far enough to show its end.
    EXPECT_NEAR(label->layout().CaretAt(field->text().size()).x + label->viewport()->scroll.x, 100, 5);
    Hit(Key::Home);
    EXPECT_NEAR(label->viewport()->scroll.x, 0, 0.01f);
}

TEST_F(Controls, AScrollViewFollowsDragAndWheelWithinItsContent) {
    const Ref<SceneObject> object = BuildUI(R"({"behaviours": [{"behaviour": "RectTransform", "sizeDelta": [400, 400]},
        {"behaviour": "Image"}, {"behaviour": "ScrollView", "content": "List"}], "children": [{"name": "List",
        "behaviours": [{"behaviour": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                        "sizeDelta": [0, 1000]}]}]})");
    const Ref<ScrollView> view = object->GetComponent<ScrollView>();
    // From the press on, however quick the hand: the content keeps under the finger.
    Drag({960, 400}, {960, 600}, 10);
    // The content is 1000 units high in a view of 400, so the offset runs from 0 to 600, and
    // dragging upwards raises it.
    EXPECT_NEAR(view->offset(), 200, 0.1f);
    Drag({960, 600}, {960, 500}, 1);
    EXPECT_NEAR(view->offset(), 100, 0.1f);
    Drag({960, 400}, {960, 3400}, 1);
    EXPECT_EQ(view->offset(), 600);
    Drag({960, 600}, {960, 550}, 1);
    // The drag before went far past the end, but nothing of the excess is kept: 50 units back
    // count at once.
    EXPECT_NEAR(view->offset(), 550, 0.1f);
    engine().input().SendWheel(-50);
    Step();
    EXPECT_EQ(view->offset(), 600);
    RectTransform::Of(*object->Find("List")).setSizeDelta({0, 100});
    Step();
    // Content shorter than the view has nothing to scroll, so the offset falls back to 0 on the
    // next frame.
    EXPECT_EQ(view->offset(), 0);
}

}  // namespace
}  // namespace platform
