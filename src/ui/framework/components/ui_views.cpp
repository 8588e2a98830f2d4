/*
 * Reads the size from the object's RectTransform on each call, so a view keeps no copy.
 */
#include "ui/framework/components/ui_views.h"

#include "platform/ui/canvas/rect_transform.h"

namespace calverin {

float CanvasView::width() const {
    return RectTransform::Of(object()).rect().width;
}

float CanvasView::height() const {
    return RectTransform::Of(object()).rect().height;
}

}  // namespace calverin
