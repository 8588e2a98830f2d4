// A popup (a window, a hint, the tutorial's) and the canvas of its own that it lives on.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/pointer_event.h"
#include "ui/framework/components/ui_component.h"
#include "ui/framework/components/ui_views.h"

namespace platform {
class Canvas;
class SkeletonGraphic;
}  // namespace platform

namespace calverin {

class UITransformComponent;

/// Hosts one popup, and sorts itself whatever canvases lie above it. Fields: canvas, transformComponent.
class UIPopupCanvasView final : public CanvasView {
public:
    static void DescribeFields(FieldList& fields);

    bool canvasEnabled() const;
    void setCanvasEnabled(bool value);
    int sortingOrder() const;
    void setSortingOrder(int value);
    std::string sortingLayer() const;
    void setSortingLayer(std::string_view value);

    /// What the open and close animations work on; may be empty.
    const Ref<UITransformComponent>& transformComponent() const { return _transformComponent; }
    RectTransform& rectTransform() const { return RectTransform::Of(object()); }

private:
    void OnAwake() override;
    void DoManagedDispose() override;

    Ref<Canvas> _canvas;
    Ref<UITransformComponent> _transformComponent;
};

/// Takes only the presses that begin once it is fully open: one that comes as it opens, such as a tap meant for what
/// was there before, goes nowhere, even if it is let go once it is open. Every popup does, and the dialog panel.
class TakesPressesOnceOpen : public virtual platform::IPressFilter {
public:
    bool AcceptsPress() const final { return !isOpening(); }
    /// From the moment it is shown until its open animation has ended or was cut short.
    virtual bool isOpening() const = 0;
};

/// A window, a hint or the tutorial's popup. A window's state says when it is opening, and a hint's show task says it
/// for the hint.
class UIPopup : public UIComponent, public TakesPressesOnceOpen {
public:
    bool isOpening() const override { return _isOpening; }
    void setOpening(bool value) { _isOpening = value; }

    /// The first one found at or above the popup, remembered when the popup is later moved; may be empty.
    Ref<UIPopupCanvasView> canvasView() const;
    /// Whether the popup lies directly on that canvas.
    bool isSelfCanvas() const;

    void RebuildLayout();
    /// All below the popup, active or not, as they were at the first call.
    const std::vector<Ref<SkeletonGraphic>>& GetSkeletonGraphics();

protected:
    void DoManagedDispose() override;

private:
    mutable Weak<UIPopupCanvasView> _canvasView;
    bool _isOpening = false;
    std::optional<std::vector<Ref<SkeletonGraphic>>> _skeletonGraphics;
};

}  // namespace calverin
