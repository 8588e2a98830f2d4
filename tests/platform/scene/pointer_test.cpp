/*
 * Plays presses, moves and touches against box colliders and checks which handlers hear of them
 * and in what order. FlatView turns pixels into world points, ColliderWorld finds the collider
 * there, and the event system passes the event to a handler on the hit object or an ancestor.
 * Handlers write to the same trail as the probes, so gestures read as one sentence. The later
 * tests query the colliders directly, without events.
 */
#include "platform/scene/collider.h"
#include "platform/scene/event_system.h"
#include "platform/scene/probe.h"

namespace platform {
namespace {

/// A hundred pixels to the unit.
class FlatView final : public IViewpoint {
    // Pixel {150, 100} becomes the world point {1.5, 1, 0}.
    Vec3 WorldPointAt(Vec2 screen) const override { return {screen / 100.0f, 0}; }
    bool SeesLayer(int layer) const override { return layer != layers::kHidden; }
};

class Tappable : public Probe, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    using Probe::Probe;

    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
};

class Draggable final : public Probe, public IDragHandler {
public:
    using Probe::Probe;

    // When set, the probe gives up the drag from within OnBeginDrag, after it has noted "begin".
    bool refuses = false;
    Vec3 beginPoint{};
    Vec3 lastPoint{};

private:
    void OnBeginDrag(PointerEvent& event) override {
        Note("begin");
        beginPoint = event.worldPosition;
        if (refuses) {
            // From here on the gesture brings neither OnDrag nor OnEndDrag, but the press handler
            // still gets its up.
            event.ClearDragTarget();
        }
    }
    void OnDrag(PointerEvent& event) override {
        Note("drag");
        lastPoint = event.worldPosition;
    }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

class Hoverable final : public Probe, public IPointerEnterHandler, public IPointerExitHandler {
    using Probe::Probe;

    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

// Is itself the raycaster that stands in for the UI, but takes no part until a test passes it to
// AddRaycaster.
class Pointer : public ProbeFixture, protected IRaycaster {
protected:
    // The member initializers below have run by now, so colliders and board exist. board covers
    // the pixels from 0 to 200 on both axes.
    Pointer() {
        colliders.AddViewpoint(Make<FlatView>());
        board->AddComponent<Tappable>(trail);
    }

    /// Two units square.
    Ref<SceneObject> AddBox(std::string name, Vec3 position, SceneObject* parent = nullptr) {
        const auto box = scene().Create(std::move(name), parent);
        box->setPosition(position);
        box->AddComponent<BoxCollider2D>()->setSize({2, 2});
        return box;
    }

    /// As UI, a panel that covers the screen's left 100 pixels.
    void Raycast(Vec2 position, std::vector<RaycastHit>& hits) override {
        // The bound is exclusive: {50, 100} hits the panel, while {100, 100}, where many of the
        // gestures start, does not.
        if (position.x < 100) {
            hits.push_back({panel});
        }
    }

    ColliderWorld& colliders = engine().Get<ColliderWorld>();
    Ref<SceneObject> board = AddBox("board", {1, 1, 0});
    Ref<SceneObject> panel = scene().Create("panel");
};

TEST_F(Pointer, AClickNeedsPressAndReleaseOnTheSameHandler) {
    // knob has no handlers, so a release on it at {500, 100} goes up to board. Press and release
    // then share a handler and make a click, though they hit different colliders. {900, 100} hits
    // nothing.
    AddBox("knob", {5, 1, 0}, board.get());
    Press({150, 100});
    Release({500, 100});
    EXPECT_EQ(trail.Take(), "board.down board.up board.click");
    Press({150, 100});
    Release({900, 100});
    EXPECT_EQ(trail.Take(), "board.down board.up");
    Press({900, 100});
    Release({150, 100});
    EXPECT_EQ(trail.Take(), "");
}

TEST_F(Pointer, ADragBeginsAtTheThresholdAndReportsWorldPointsOffItsCollider) {
    const auto dragged = board->AddComponent<Draggable>(trail);
    Press({100, 100});
    // Nine pixels from the press are too few to begin a drag, ten are enough.
    MoveTo({109, 100});
    EXPECT_EQ(trail.Take(), "board.down");
    MoveTo({110, 100});
    // Steps without movement add no drag. The second drag comes from the release, which moves the
    // pointer to {700, 300}, far off board's collider, and so to the world point {7, 3, 0}.
    Step(3);
    Release({700, 300});
    EXPECT_EQ(trail.Take(), "board.begin board.drag board.drag board.up board.end");
    EXPECT_EQ(dragged->lastPoint, Vec3(7, 3, 0));
}

// A flick: the window brings the press, the moves and the release together. Each move still reaches the handler, from
// where the drag began, wherever the release is.
TEST_F(Pointer, AGestureQuickerThanAFrameKeepsEveryMove) {
    const auto dragged = board->AddComponent<Draggable>(trail);
    Input& input = engine().input();
    input.SendMouseDown({100, 100});
    // 105 is within the threshold. 130 begins the drag, so beginPoint is 1.3 and not the 1.0 of
    // the press. The moves to 130, 160 and 700 and the release make the four drags.
    for (const float x : {105, 130, 160, 700}) {
        input.SendMouseMove({x, 100});
    }
    input.SendMouseUp({700, 300});
    Step();
    EXPECT_EQ(trail.Take(), "board.down");
    Step();
    EXPECT_EQ(trail.Take(), "board.begin board.drag board.drag board.drag board.drag board.up board.end");
    EXPECT_EQ(dragged->beginPoint, Vec3(1.3f, 1, 0));
    EXPECT_EQ(dragged->lastPoint, Vec3(7, 3, 0));
}

TEST_F(Pointer, ClearingTheDragTargetMutesOnlyThatGesture) {
    const auto dragged = board->AddComponent<Draggable>(trail);
    dragged->refuses = true;
    Drag({100, 100}, {400, 100});
    EXPECT_EQ(trail.Take(), "board.down board.begin board.up");
    dragged->refuses = false;
    Drag({100, 100}, {400, 100}, 1);
    EXPECT_EQ(trail.Take(), "board.down board.begin board.drag board.up board.end");
}

TEST_F(Pointer, AnAncestorsDragTakesTheClickAway) {
    const auto list = scene().Create("list");
    list->AddComponent<Draggable>(trail);
    board->SetParent(list.get());
    Drag({100, 100}, {150, 100}, 1);
    // When the drag goes to another object than the press, board gets its up before list.begin,
    // and no click follows although the release is still on board.
    EXPECT_EQ(trail.Take(), "board.down board.up list.begin list.drag list.end");
}

TEST_F(Pointer, TheUIAndUnseenLayersKeepEventsFromColliders) {
    engine().events().AddRaycaster(*this, RaycastPlane::UI);
    // panel has no handler, yet it keeps the click from board behind it. RaycastAll still lists
    // both.
    Click({50, 100});
    EXPECT_EQ(engine().events().RaycastAll({50, 100}).size(), 2u);
    EXPECT_TRUE(engine().events().IsOverUI({50, 100}));
    EXPECT_FALSE(engine().events().IsOverUI({150, 100}));
    // FlatView does not see the hidden layer, so the collider is no longer hit through it.
    board->setLayer(layers::kHidden);
    Click({150, 100});
    EXPECT_EQ(trail.Take(), "");
}

TEST_F(Pointer, AnInterruptedGestureEndsWithoutAClick) {
    board->AddComponent<Draggable>(trail);
    const std::function<void(bool)> switches[] = {[&](bool on) { engine().events().setEnabled(on); },
                                                  [&](bool on) { engine().SetFocus(on); }};
    for (const auto& setOn : switches) {
        Press({100, 100});
        MoveTo({150, 100});
        // Up and end are sent during the interruption, and the release after it adds nothing. Both
        // switches must leave the event system ready for a new gesture, as the second round starts
        // from the state the first one left.
        setOn(false);
        Step();
        setOn(true);
        Release({150, 100});
        EXPECT_EQ(trail.Take(), "board.down board.begin board.drag board.up board.end");
    }
}

TEST_F(Pointer, AHandlerMayDestroyItsObject) {
    // The object is gone after the press, so the release finds neither an up nor a click to
    // deliver.
    board->GetComponent<Tappable>()->reactions["down"] = [&] { board->DestroyImmediate(); };
    Click({100, 100});
    EXPECT_EQ(trail.Take(), "board.down");
}

TEST_F(Pointer, HoverSparesACommonAncestorAndEndsWhenTheFingerIsGone) {
    board->AddComponent<Hoverable>(trail);
    AddBox("knob", {5, 1, 0}, board.get())->AddComponent<Hoverable>(trail);
    MoveTo({500, 100});
    // Entering goes from knob up to board. On the way back board is an ancestor of the old target
    // and the new target itself, so it gets neither exit nor a second enter.
    MoveTo({100, 100});
    EXPECT_EQ(trail.Take(), "knob.enter board.enter knob.exit");
    engine().input().SendTouch(1, TouchPhase::Began, {100, 100});
    engine().input().SendTouch(1, TouchPhase::Ended, {100, 100});
    Step(3);
    // The touch takes over at the place of the mouse, so there is no new enter. Once the finger
    // has lifted, nothing points at board and it gets its exit.
    EXPECT_EQ(trail.Take(), "board.down board.up board.click board.exit");
}

TEST_F(Pointer, TheFirstColliderIsTheNearestAndThenTheLastInTheHierarchy) {
    const auto later = AddBox("later", {1, 1, 0});
    const auto deep = AddBox("deep", {1, 1, 5});
    const auto nameOf = [](const ColliderHit& hit) { return hit ? hit.collider->object().name() : ""; };
    // board and later tie at z 0, and later wins as the last in the hierarchy. deep comes after
    // both but lies farther off at z 5, and distance counts first.
    EXPECT_EQ(nameOf(colliders.HitPoint({1, 1})), "later");
    EXPECT_EQ(nameOf(colliders.HitRay({1, 1, -10}, {0, 0, 1})), "later");
    EXPECT_EQ(nameOf(colliders.HitRay({1, 1, 1}, {0, 0, 1})), "deep");
    EXPECT_EQ(nameOf(colliders.HitRay({3, 1, -10}, {0, 0, 1})), "");
    later->GetComponent<Collider2D>()->setEnabled(false);
    // A scale of zero leaves board no area to hit, and later is disabled, so deep remains.
    board->setLocalScale({0, 1, 1});
    EXPECT_EQ(nameOf(colliders.HitPoint({1, 1})), "deep");
}

TEST_F(Pointer, APolygonFollowsItsTransformAndHasNotches) {
    const auto shape =
        Build(R"({"position": [10, 0], "scale": [-1, 2], "behaviours": [{"behaviour": "PolygonCollider2D",
        "offset": [1, 0], "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}]})")
            ->GetComponent<Collider2D>();
    // The offset applies before the scale, and the position last: x becomes 10 - (x + 1) and y
    // becomes 2y. {8.5, 3} is thus the local point {0.5, 1.5}, inside the shape, while {7.5, 3} is
    // {1.5, 1.5}, in the notch. The bounds include the notch.
    EXPECT_TRUE(shape->OverlapPoint({8.5f, 3}));
    EXPECT_TRUE(shape->OverlapPoint({7.5f, 1}));
    EXPECT_FALSE(shape->OverlapPoint({7.5f, 3}));
    EXPECT_EQ(shape->bounds(), (Rect{7, 0, 2, 4}));
}

}  // namespace
}  // namespace platform
