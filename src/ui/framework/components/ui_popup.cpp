/*
 * Ties a popup to the canvas that hosts it. UIPopupCanvasView passes sorting and visibility on to
 * its canvas, while UIPopup finds that view among its parents, remembers it weakly and disposes it
 * along with itself.
 */
#include "ui/framework/components/ui_popup.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/layout/layout.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {

void UIPopupCanvasView::DescribeFields(FieldList& fields) {
    CanvasView::DescribeFields(fields);
    // Required because the accessors below use the canvas without a check.
    fields.Add("canvas", &UIPopupCanvasView::_canvas).Required();
    fields.Add("transformComponent", &UIPopupCanvasView::_transformComponent);
}

bool UIPopupCanvasView::canvasEnabled() const {
    return _canvas->enabled();
}

void UIPopupCanvasView::setCanvasEnabled(bool value) {
    _canvas->setEnabled(value);
}

int UIPopupCanvasView::sortingOrder() const {
    return _canvas->sortingOrder();
}

void UIPopupCanvasView::setSortingOrder(int value) {
    _canvas->setSortingOrder(value);
}

std::string UIPopupCanvasView::sortingLayer() const {
    return std::string(_canvas->sortingLayerName());
}

void UIPopupCanvasView::setSortingLayer(std::string_view value) {
    _canvas->setSortingLayerName(value);
}

void UIPopupCanvasView::OnAwake() {
    CanvasView::OnAwake();
    // Lets the canvas sort by its own order and layer instead of those of a canvas above it.
    _canvas->setOverrideSorting(true);
}

void UIPopupCanvasView::DoManagedDispose() {
    CanvasView::DoManagedDispose();
    DisposeField(_transformComponent);
}

Ref<UIPopupCanvasView> UIPopup::canvasView() const {
    // Searches again while nothing has been found or once the remembered view is gone. Inactive
    // parents count, so a hidden popup finds its canvas too.
    if (!_canvasView) {
        _canvasView = GetComponentInParent<UIPopupCanvasView>(Inactive::Include);
    }
    return _canvasView.Lock();
}

bool UIPopup::isSelfCanvas() const {
    const Ref<UIPopupCanvasView> view = canvasView();
    return view && object().parent() == &view->object();
}

void UIPopup::RebuildLayout() {
    ForceRebuildLayoutImmediate(RectTransform::Of(object()));
}

const std::vector<Ref<SkeletonGraphic>>& UIPopup::GetSkeletonGraphics() {
    // An empty list is remembered as well; only disposal clears it.
    if (!_skeletonGraphics) {
        _skeletonGraphics = object().GetComponentsInChildren<SkeletonGraphic>(Inactive::Include);
    }
    return *_skeletonGraphics;
}

void UIPopup::DoManagedDispose() {
    // The field is emptied before the view is disposed, so a nested call finds nothing to dispose
    // twice.
    if (const Ref<UIPopupCanvasView> view = std::exchange(_canvasView, nullptr).Lock()) {
        view->Dispose();
    }
    _skeletonGraphics.reset();
}

}  // namespace calverin
