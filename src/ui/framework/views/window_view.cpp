/*
 * Turns a pending `Close` into one round of callbacks followed by `DoClose`, then drops the
 * request.
 */
#include "ui/framework/views/window_view.h"

namespace calverin {

void WindowView::Show(OnCloseWindowCallback onClose) {
    AddOnCloseViewCallback(std::move(onClose));
    DoShow();
}

void WindowView::OnLateUpdate() {
    if (_isStateClose) {
        _list.Invoke(*this);
        DoClose();
    }
    _isStateClose = false;
}

}  // namespace calverin
