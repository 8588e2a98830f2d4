// A fitted canvas under a camera, on a 1920x1080 screen: one canvas unit is one pixel.
#pragma once

#include <gmock/gmock.h>

#include "harness/engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/image.h"

namespace platform {

testing::Matcher<Rect> IsAbout(const Rect& expected);

class CanvasFixture : public EngineFixture {
protected:
    CanvasFixture();

    Camera& camera() { return *_camera; }
    Canvas& canvas() { return *_canvas; }

    /// `place` is measured from the bottom left of the parent, which by default is the canvas.
    SceneObject& AddRect(std::string name, const Rect& place, SceneObject* parent = nullptr);
    Image& AddBox(std::string name, const Rect& place, const Color& color = {}, SceneObject* parent = nullptr);
    /// Makes objects on the canvas from the JSON of a template.
    Ref<SceneObject> BuildUI(std::string_view json) { return Build(json, &_canvas->object()); }

    Rect ScreenRect(const SceneObject& object);
    /// The name of the foremost object there; empty for none.
    std::string HitAt(Vec2 screenPoint);

private:
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
};

}  // namespace platform
