/*
 * Adds the animated view to the window's template fields, and disposes it before the base window's
 * own managed disposal runs.
 */
#include "ui/framework/windows/animated_window.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"

namespace calverin {

void UIAnimatedWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("animatedView", &UIAnimatedWindow::_animatedView);
}

void UIAnimatedWindow::DoManagedDispose() {
    DisposeField(_animatedView);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin
