// A drawing surface: it draws, and lets the pointer hit, the graphics below it in hierarchy order.
//
// Template fields: renderMode ("Camera" or "World"), worldCamera, referenceResolution ([1920, 1080]), overrideSorting,
// sortingLayer, sortingOrder.
#pragma once

#include "base/enum.h"
#include "platform/render/renderer.h"

namespace platform {

class RectTransform;

/// How a root canvas is placed: over all that its camera sees, or like any other object.
NAMED_ENUM(CanvasRenderMode, Camera, World);

/// A nested canvas is drawn at its place in the hierarchy, or with `overrideSorting` at its own place in the sorting
/// order; masks, ray filters and ray blocking above it then stop at it. A canvas's layer counts for everything below it
/// down to the next canvas. A disabled canvas shows and catches nothing, nor do those nested in it.
class Canvas final : public Renderer {
public:
    static void DescribeFields(FieldList& fields);

    RectTransform& rectTransform() const;
    /// The next canvas above; null for a root.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;

    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool value) { _overrideSorting = value; }
    bool sortsItself() const { return _overrideSorting || isRootCanvas(); }
    SortingKey sortingKey() const override;

    // The settings of the root count for all canvases nested in it.

    CanvasRenderMode renderMode() const { return rootCanvas()._renderMode; }
    void setRenderMode(CanvasRenderMode mode);
    /// The camera that was set or, failing that, the topmost one that sees the root's layer. May be empty.
    Ref<Camera> worldCamera() const;
    void setWorldCamera(Ref<Camera> camera);
    /// A fitted canvas is at least this large, and exactly so along one axis.
    Vec2 referenceResolution() const { return rootCanvas()._referenceResolution; }
    void setReferenceResolution(Vec2 size);
    /// Screen pixels for each unit of a fitted canvas; 1 in the world.
    float scaleFactor() const;

    /// Lays a root canvas over its camera's view. Happens by itself in every frame, before the layout.
    void FitCamera();
    /// Whether this canvas and all above it are enabled.
    bool isShown() const;

    void Draw(DrawList& list, const Camera& camera) override;
    bool IsSeenBy(const Camera& camera) const override;
    Rect localBounds() const override;

private:
    void OnAwake() override;
    void OnEnable() override;

    CanvasRenderMode _renderMode = CanvasRenderMode::Camera;
    Ref<Camera> _worldCamera;
    Vec2 _referenceResolution{1920, 1080};
    bool _overrideSorting = false;
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace platform
