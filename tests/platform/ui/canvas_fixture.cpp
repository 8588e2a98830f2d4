/*
 * Builds the camera and canvas that the UI tests share, and gives them helpers to place boxes and
 * to ask what is seen or hit at a point of the screen. Boxes are placed in canvas units from the
 * parent's bottom left corner, and ScreenRect turns the result back into pixels through the same
 * camera.
 */
#include "platform/ui/canvas_fixture.h"

#include "harness/test_fonts.h"
#include "platform/scene/event_system.h"

namespace platform {

// FieldsAre takes the members in the order of their declaration, so a change to the members of
// Rect has to be followed here.
testing::Matcher<Rect> IsAbout(const Rect& expected) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.05f); };
    return testing::FieldsAre(near(expected.x), near(expected.y), near(expected.width), near(expected.height));
}

CanvasFixture::CanvasFixture() : _camera(scene().Create("UICamera")->AddComponent<Camera>()) {
    AddDefaultFont();
    // The camera draws this one layer, so the canvas root has to be put on it below.
    _camera->setCullingMask(1U << layers::kUI);
    _camera->object().setPosition({3, -2, -10});
    const Ref<SceneObject> root = scene().Create("Canvas");
    root->setLayer(layers::kUI);
    _canvas = root->AddComponent<Canvas>();
}

SceneObject& CanvasFixture::AddRect(std::string name, const Rect& place, SceneObject* parent) {
    const Ref<SceneObject> object = (parent ? parent : &_canvas->object())->CreateChild(std::move(name));
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // With both anchors in the parent's bottom left corner the offsets are simply the two corners
    // of the place: {100, 100, 400, 200} gives (100, 100) and (500, 300).
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({0, 0});
    rect->SetOffsets(place.min(), place.max());
    return *object;
}

Image& CanvasFixture::AddBox(std::string name, const Rect& place, const Color& color, SceneObject* parent) {
    const Ref<Image> image = AddRect(std::move(name), place, parent).AddComponent<Image>();
    image->setColor(color);
    return *image;
}

Rect CanvasFixture::ScreenRect(const SceneObject& object) {
    const std::array<Vec3, 4> corners = RectTransform::Of(object).GetWorldCorners();
    // Corners 0 and 2 are opposite, which is enough only for a rectangle that is not turned.
    return Rect::FromMinMax(WorldToScreen(_camera.get(), corners[0]), WorldToScreen(_camera.get(), corners[2]));
}

std::string CanvasFixture::HitAt(Vec2 screenPoint) {
    const RaycastHit hit = engine().events().Raycast(screenPoint);
    return hit ? hit.object->name() : "";
}

}  // namespace platform
