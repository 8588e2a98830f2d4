/*
 * Checks how canvases fit the screen, how rectangles are laid out, and which object a point on the
 * screen hits. Expected places are in pixels from the bottom left of the screen, and hits are
 * compared by object name, with an empty name where nothing is hit.
 */
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas_fixture.h"
#include "platform/ui/graphics/effects.h"

namespace platform {
namespace {

using Canvases = CanvasFixture;

// Accepts only points left of the pivot, which is the left half as long as the pivot is in the
// middle.
class LeftHalfFilter final : public UIBehaviour, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) override {
        return ScreenToLocal(rectTransform(), screenPoint, camera).x < 0;
    }
};

TEST_F(Canvases, CoverTheScreenAndAlwaysHoldTheReferenceResolution) {
    const Ref<SceneObject> corner = BuildUI(R"({"behaviours": [{"behaviour": "RectTransform",
        "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-30, -30]}]})");
    // The scale is the smaller of width / 1920 and height / 1080, and the size is the screen
    // divided by it. For 1440x1080 that is 0.75 and 1920x1440, so the reference resolution fits
    // inside on both axes.
    const struct {
        Vec2 screen;
        Vec2 size;
        float scale;
    } cases[] = {
        {{960, 540}, {1920, 1080}, 0.5f}, {{2520, 1080}, {2520, 1080}, 1}, {{1440, 1080}, {1920, 1440}, 0.75f}};
    for (const auto& [screen, size, scale] : cases) {
        engine().host().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The camera moves in each case, and the canvas has to follow it to keep covering the
        // screen.
        camera().object().setPosition({scale, 7, -10});
        Step();
        EXPECT_EQ(canvas().rectTransform().sizeDelta(), size);
        EXPECT_EQ(canvas().scaleFactor(), scale);
        EXPECT_THAT(ScreenRect(canvas().object()), IsAbout(Rect::FromMinMax({0, 0}, screen)));
        // The corner box is 100 units wide and ends 30 from the edges, so it starts 130 units from
        // them, times the scale.
        EXPECT_THAT(ScreenRect(*corner), IsAbout(Rect::FromMinMax(screen - 130 * scale, screen - 30 * scale)));
    }
}

TEST_F(Canvases, RectanglesFollowTheirAnchorsTheirParentAndTheirTransform) {
    SceneObject& panel = AddRect("Panel", {100, 100, 400, 200});
    SceneObject& child = AddRect("Child", {}, &panel);
    RectTransform& rect = RectTransform::Of(child);
    rect.StretchOverParent();
    rect.SetOffsets({10, 20}, {-30, -40});
    RectTransform::Of(panel).setSizeDelta({600, 200});
    // The panel grows about its middle at x = 300, so it now spans 0 to 600. The child starts at 0
    // + 10 and 100 + 20 and loses 40 in width and 60 in height.
    EXPECT_THAT(ScreenRect(child), IsAbout({10, 120, 560, 140}));

    child.setLocalPosition(child.localPosition() + Vec3(5, 0, 0));
    EXPECT_EQ(rect.offsetMin(), Vec2(15, 20));

    SceneObject& other = AddRect("Other", {1000, 500, 600, 200});
    child.SetParent(&other, Keep::World);
    EXPECT_THAT(ScreenRect(child), IsAbout({15, 120, 560, 140}));
    child.SetParent(&panel, Keep::World);
    // Keeping the local place carries the offsets (15, 20) over to the other panel, whose corner
    // is at (1000, 500). It has the same size, so the stretched child keeps its own.
    child.SetParent(&other, Keep::Local);
    EXPECT_THAT(ScreenRect(child), IsAbout({1015, 520, 560, 140}));
    EXPECT_THROW(RectTransform::Of(camera().object()), InvalidCastException);
}

TEST_F(Canvases, HitsFollowTheDrawingOrder) {
    const Rect place{0, 0, 200, 200};
    SceneObject& popup = AddRect("Popup", place);
    const Ref<Canvas> nested = popup.AddComponent<Canvas>();
    AddBox("InPopup", place, {}, &popup);
    AddBox("Later", place, {}, &AddBox("Parent", place).object());
    AddBox("Decoration", place).setRaycastTarget(false);
    nested->setSortingOrder(5);
    // "Decoration" is drawn last but is no raycast target, and the order of 5 has no effect until
    // the nested canvas overrides sorting.
    EXPECT_EQ(HitAt({50, 50}), "Later");

    nested->setOverrideSorting(true);
    EXPECT_EQ(HitAt({50, 50}), "InPopup");
    nested->setSortingOrder(-1);
    EXPECT_EQ(HitAt({50, 50}), "Later");
    nested->setSortingLayerName("UI - Windows");
    // The sorting layer counts before the order, which is still -1.
    EXPECT_EQ(HitAt({50, 50}), "InPopup");

    nested->setEnabled(false);
    EXPECT_EQ(HitAt({50, 50}), "Later");
    nested->setEnabled(true);
    canvas().setEnabled(false);
    // A nested canvas with its own sorting still goes dark with the root canvas.
    EXPECT_EQ(HitAt({50, 50}), "");
}

TEST_F(Canvases, GroupsMasksAndFiltersLetThePointerThrough) {
    AddBox("Behind", {0, 0, 1920, 1080});
    SceneObject& panel = AddRect("Panel", {100, 100, 200, 200});
    Image& front = AddBox("Front", {-100, -100, 400, 400}, Color::Clear(), &panel);
    const Ref<CanvasGroup> group = panel.AddComponent<CanvasGroup>();
    group->setAlpha(0);
    // Neither a clear colour nor an alpha of 0 stops a graphic from taking hits; only
    // blocksRaycasts does.
    EXPECT_EQ(HitAt({50, 50}), "Front");
    group->setBlocksRaycasts(false);
    EXPECT_EQ(HitAt({50, 50}), "Behind");
    group->Destroy();

    panel.AddComponent<RectMask>();
    // "Front" spans 0 to 400 on the screen, but the mask on the panel leaves only 100 to 300 of it
    // to hit.
    EXPECT_EQ(HitAt({50, 50}), "Behind");
    const Ref<LeftHalfFilter> filter = front.object().AddComponent<LeftHalfFilter>();
    EXPECT_EQ(HitAt({150, 150}), "Front");
    // The middle of "Front" is at x = 200, so 250 lies inside the mask but in the half that the
    // filter refuses.
    EXPECT_EQ(HitAt({250, 150}), "Behind");
    filter->setEnabled(false);
    EXPECT_EQ(HitAt({250, 150}), "Front");
}

TEST_F(Canvases, TurnedAndFlattenedGraphicsAreHitWhereTheyAreSeen) {
    SceneObject& bar = AddBox("Bar", {300, 490, 400, 20}).object();
    bar.setLocalEulerAngles({0, 0, 90});
    // Turned about its middle (500, 500), the bar covers 300 to 700 upwards and only 490 to 510
    // across.
    EXPECT_EQ(HitAt({500, 650}), "Bar");
    EXPECT_EQ(HitAt({650, 500}), "");
    bar.setLocalScale({0, 0, 1});
    EXPECT_EQ(HitAt({500, 500}), "");
}

TEST_F(Canvases, OneInTheWorldKeepsItsOwnPlace) {
    const Ref<SceneObject> sign = Build(R"({"name": "Sign", "layer": "UI", "scale": 0.01, "position": [5, -2],
        "behaviours": [{"behaviour": "Canvas", "renderMode": "World"}, {"behaviour": "Image"}]})");
    Step();
    // The sign is 100 units * 0.01 = 1 world unit wide, which is 108 pixels here. It stands 2
    // units right of the camera, so its middle is at 960 + 216 and its left edge 54 before that.
    EXPECT_THAT(ScreenRect(*sign), IsAbout({960 + 162, 540 - 54, 108, 108}));
    EXPECT_EQ(HitAt({960 + 216, 540}), "Sign");
}

}  // namespace
}  // namespace platform
