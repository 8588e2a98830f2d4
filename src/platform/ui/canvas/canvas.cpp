/*
 * Sizes, scales and centres a root canvas over its camera's view, and lets nested canvases take
 * their settings from that root. The setters for those settings write into the root and refit it
 * at once; fitting is also repeated on awakening, on enabling and before drawing. The fit rests on
 * the scale factor, which comes from the camera's pixels and the reference resolution. Drawing
 * itself is handed to PaintCanvas.
 */
#include "platform/ui/canvas/canvas.h"

#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_painter.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/canvas/ui_parts.h"

namespace platform {
namespace {

Vec2 PixelsSeenBy(const Ref<Camera>& camera) {
    return camera ? Vec2(camera->pixelWidth(), camera->pixelHeight()) : Engine::Current().screen().size();
}

}  // namespace

void Canvas::DescribeFields(FieldList& fields) {
    Renderer::DescribeFields(fields);
    fields.Add("renderMode", &Canvas::_renderMode);
    fields.Add("worldCamera", &Canvas::_worldCamera);
    fields.Add("referenceResolution", &Canvas::_referenceResolution);
    fields.Add("overrideSorting", &Canvas::_overrideSorting);
}

RectTransform& Canvas::rectTransform() const {
    // Found or added on first use and then kept, so even a const call may add the component.
    if (!_rectTransform) {
        _rectTransform = RectTransform::Ensure(object());
    }
    return *_rectTransform;
}

Canvas* Canvas::parentCanvas() const {
    for (const SceneObject* above = object().parent(); above; above = above->parent()) {
        if (const RectTransform* rect = RectTransform::Find(*above); rect && rect->parts().canvas) {
            return rect->parts().canvas;
        }
    }
    return nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* above = parentCanvas();
    return above ? above->rootCanvas() : *this;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

SortingKey Canvas::sortingKey() const {
    // A canvas that doesn't sort itself is never a root, so the parent is not null here.
    return sortsItself() ? Renderer::sortingKey() : parentCanvas()->sortingKey();
}

void Canvas::setRenderMode(CanvasRenderMode mode) {
    rootCanvas()._renderMode = mode;
    // In World mode this returns early and leaves the canvas where the last fit put it.
    rootCanvas().FitCamera();
}

Ref<Camera> Canvas::worldCamera() const {
    const Canvas& root = rootCanvas();
    if (root._worldCamera && !root._worldCamera->isDestroyed()) {
        return root._worldCamera;
    }
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->SeesLayer(root.object().layer()) && !camera->targetTexture()) {
            // Later matches overwrite earlier ones, so the last fitting camera in the list wins.
            // Cameras that draw into a texture are passed over.
            topmost = camera;
        }
    }
    return topmost;
}

void Canvas::setWorldCamera(Ref<Camera> camera) {
    rootCanvas()._worldCamera = std::move(camera);
    rootCanvas().FitCamera();
}

void Canvas::setReferenceResolution(Vec2 size) {
    // Tested before anything is stored, since scaleFactor() divides by both components.
    if (size.x <= 0 || size.y <= 0) {
        throw ArgumentOutOfRangeException("size", "A reference resolution must be positive.");
    }
    rootCanvas()._referenceResolution = size;
    rootCanvas().FitCamera();
}

float Canvas::scaleFactor() const {
    if (renderMode() == CanvasRenderMode::World) {
        return 1;
    }
    const Vec2 ratio = PixelsSeenBy(worldCamera()) / referenceResolution();
    // The tighter axis decides. 2560 x 1080 pixels against 1920 x 1080 give ratios of 1.33 and 1,
    // so the factor is 1 and the canvas becomes 2560 x 1080 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitCamera() {
    if (_renderMode != CanvasRenderMode::Camera || !object().isActiveInHierarchy() || !isRootCanvas()) {
        return;
    }
    const Ref<Camera> camera = worldCamera();
    const Vec2 pixels = PixelsSeenBy(camera);
    // Without a camera one world unit stands for one screen pixel, with the lower left corner at
    // the origin.
    const Rect view = camera ? camera->worldRect() : Rect::FromMinMax({0, 0}, pixels);
    // The division already yields at least the reference size; the maximum keeps rounding from
    // leaving it a hair smaller.
    const Vec2 size = glm::max(pixels / scaleFactor(), _referenceResolution);

    RectTransform& rect = rectTransform();
    const bool isResized = rect.sizeDelta() != size;
    // With both anchors in one point the space between them is empty, so the size delta set below
    // is the size itself.
    rect.setAnchorMax(rect.anchorMin());
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(size);
    if (isResized) {
        CanvasSystem::Current().QueueLayout(rect);
    }

    const float parentScale = object().parent() ? object().parent()->worldScale().y : 1;
    // A view 10 units high and a canvas of 1080 units give a world scale of about 0.00926;
    // dividing by the parent's scale makes it local. Under a parent scaled to 0 the quotient is
    // useless and is not applied.
    if (const Vec3 scale(view.height / size.y / parentScale); parentScale != 0 && scale != object().localScale()) {
        object().setLocalScale(scale);
    }
    if (const Vec3 position = object().position(); Vec2(position) != view.center()) {
        // Only x and y follow the camera; the depth stays as it was set.
        object().setPosition({view.center(), position.z});
    }
}

bool Canvas::isShown() const {
    const Canvas* above = parentCanvas();
    return isActiveAndEnabled() && (!above || above->isShown());
}

// A camera that renders on request may have been moved or given a target since the layout phase.
void Canvas::Draw(DrawList& list, const Camera& camera) {
    rootCanvas().FitCamera();
    PaintCanvas(*this, list, camera);
}

// The layers are tested while painting, since a nested canvas may be on a visible layer when this one is not.
bool Canvas::IsSeenBy(const Camera& camera) const {
    return sortsItself() && isShown() && (renderMode() == CanvasRenderMode::World || worldCamera() == &camera);
}

Rect Canvas::localBounds() const {
    return rectTransform().rect();
}

void Canvas::OnAwake() {
    Renderer::OnAwake();
    rectTransform();
    CanvasSystem::Current().AddCanvas(*this);
    FitCamera();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // FitCamera skips inactive objects, so changes made in the meantime are caught up with here.
    FitCamera();
}

}  // namespace platform
