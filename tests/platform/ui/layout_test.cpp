/*
 * Builds small UI trees, lets a frame or a forced rebuild lay them out, and compares the resulting
 * sizes and places. A change to a group or its children shows in their rectangles once Step or
 * ForceRebuildLayoutImmediate has run, so the expectations on a group come after one of these.
 * Other tests count the canvas work and record the order of the passes.
 */
#include "platform/render/render_system.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/canvas_fixture.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"

namespace platform {
namespace {

using Layouts = CanvasFixture;

// Logs its object's name with H or V at each call, so that one string shows the order of the
// passes. The string is borrowed and must outlive the last pass.
class PassRecorder final : public UIBehaviour, public ILayoutController {
public:
    explicit PassRecorder(std::string& log) : _log(log) {}
    void SetLayoutHorizontal() override { _log += object().name() + "H "; }
    void SetLayoutVertical() override { _log += object().name() + "V "; }

private:
    std::string& _log;
};

TEST_F(Layouts, ARowFollowsItsActiveChildrenAndTheirOrder) {
    SceneObject& row = AddRect("Row", {0, 0, 1000, 200});
    const Ref<LayoutGroup> group = row.AddComponent<HorizontalLayoutGroup>();
    group->setSpacing(20);
    SceneObject& first = AddRect("First", {0, 0, 100, 50}, &row);
    SceneObject& second = AddRect("Second", {0, 0, 200, 100}, &row);
    SceneObject& loose = AddRect("Loose", {1, 2, 30, 40}, &row);
    loose.AddComponent<LayoutElement>()->setIgnoreLayout(true);
    Step();
    // The active children and one gap take 100 + 20 + 200 = 320, centred in 1000: the first starts
    // at (1000 - 320) / 2 = 340, the second at 340 + 100 + 20 = 460. The ignored child adds
    // neither width nor a gap.
    EXPECT_THAT(ScreenRect(first), IsAbout({340, 75, 100, 50}));
    EXPECT_THAT(ScreenRect(second), IsAbout({460, 50, 200, 100}));
    EXPECT_THAT(ScreenRect(loose), IsAbout({1, 2, 30, 40}));

    second.SetAsFirstSibling();
    Step();
    EXPECT_THAT(ScreenRect(first), IsAbout({560, 75, 100, 50}));
    second.SetActive(false);
    Step();
    EXPECT_THAT(ScreenRect(first), IsAbout({450, 75, 100, 50}));

    group->setChildAlignment(ChildAlignment::LowerRight);
    group->setPadding({.right = 10, .bottom = 5});
    ForceRebuildLayoutImmediate(RectTransform::Of(row));
    // Across, 1000 - 10 - 100 = 890; y counts up from the bottom, so it equals the bottom padding.
    EXPECT_THAT(ScreenRect(first), IsAbout({890, 5, 100, 50}));
}

TEST_F(Layouts, ControlledChildrenGetTheMinimumThenThePreferredThenTheirShare) {
    SceneObject& row = AddRect("Row", {});
    row.AddComponent<HorizontalLayoutGroup>()->SetChildSizing(Axis::Horizontal, {.control = true});
    std::vector<RectTransform*> children;
    for (const LayoutSize& size : {LayoutSize{100, 200, 1}, LayoutSize{0, 100, 3}, LayoutSize{50, 50, 0}}) {
        const Ref<LayoutElement> element = AddRect("Child", {}, &row).AddComponent<LayoutElement>();
        element->SetLayoutSize(Axis::Horizontal, size);
        children.push_back(&element->rectTransform());
    }
    // The minimums add up to 150 and the preferred widths to 350. At 100 the minimums stand and
    // overflow the row; at 250 each child goes (250 - 150) / (350 - 150), or half, of the way to
    // its preferred width; at 750 the 400 left over is split 1 to 3, and the share of 0 gets none.
    const std::pair<float, Vec3> cases[] = {{100, {100, 0, 50}}, {250, {150, 50, 50}}, {750, {300, 400, 50}}};
    for (const auto& [width, expected] : cases) {
        RectTransform::Of(row).SetSize(Axis::Horizontal, width);
        Step();
        EXPECT_EQ(Vec3(children[0]->rect().width, children[1]->rect().width, children[2]->rect().width), expected);
    }
}

TEST_F(Layouts, NestedFittersSettleAtOnceAndThenCostNothing) {
    const Ref<SceneObject> list = BuildUI(R"({"behaviours": [
        {"behaviour": "RectTransform", "sizeDelta": [300, 0]}, {"behaviour": "Image"},
        {"behaviour": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 7}, "childControlWidth": true},
        {"behaviour": "ContentSizeFitter", "verticalFit": "PreferredSize"}], "children": [
        {"behaviours": [{"behaviour": "RectTransform"}]},
        {"name": "Text", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "Label", "text": "Short"},
                                        {"behaviour": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]})");
    const Ref<Label> label = list->GetComponentInChildren<Label>();
    ForceRebuildLayoutImmediate(RectTransform::Of(*list));
    const float lineHeight = label->rectTransform().rect().height;
    // 117 is the top padding of 7, the plain child's 100 and the gap of 10.
    EXPECT_NEAR(RectTransform::Of(*list).rect().height, 117 + lineHeight, 0.01f);

    label->setText("Much too long for one line");
    Step();
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_NEAR(RectTransform::Of(*list).rect().height, 117 + 2 * lineHeight, 0.01f);

    // Composing first puts the work still owed for the new text into the baseline; the equal text,
    // the colour and the two moves below must add none.
    engine().Get<RenderSystem>().Compose();
    const CanvasWork settled = CanvasSystem::Current().work();
    label->setText("Much too long for one line");
    label->setColor({1, 1, 1, 0.5f});
    RectTransform::Of(*list).setAnchoredPosition({40, 40});
    camera().object().setPosition({20, 20, -10});
    Step(3);
    engine().Get<RenderSystem>().Compose();
    EXPECT_EQ(CanvasSystem::Current().work(), settled);
}

TEST_F(Layouts, BehavioursJoinBothPassesFromParentToChild) {
    std::string log;
    SceneObject& outer = AddRect("Outer", {});
    outer.AddComponent<PassRecorder>(log);
    AddRect("Inner", {}, &AddRect("Plain", {}, &outer)).AddComponent<PassRecorder>(log);
    Step();
    log.clear();
    // Two changes before a frame give one pair of passes, and the second frame of Step(2) adds
    // none. Plain has no recorder, yet the passes reach Inner below it.
    RectTransform::Of(outer).setSizeDelta({10, 10});
    RectTransform::Of(outer).setSizeDelta({20, 20});
    EXPECT_EQ(log, "");
    Step(2);
    EXPECT_EQ(log, "OuterH InnerH OuterV InnerV ");
}

TEST_F(Layouts, AnInactiveLabelCountsItsLinesAtOnce) {
    const Ref<Label> label = AddRect("Label", {0, 0, 120, 50}).AddComponent<Label>();
    label->object().SetActive(false);
    EXPECT_EQ(label->lineCount(), 0);
    label->setText("<color=red>one</color> three seven");
    // No frame has run since the text was set, so the count is worked out when asked: at 120 wide,
    // each word takes a line.
    EXPECT_EQ(label->lineCount(), 3);
    label->rectTransform().SetSize(Axis::Horizontal, label->preferredWidth());
    EXPECT_EQ(label->lineCount(), 1);
}

}  // namespace
}  // namespace platform
