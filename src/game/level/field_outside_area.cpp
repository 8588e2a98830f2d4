/*
 * Passes the rules' requests on to the intercepting area of the UI root, which is looked up on
 * each call and not kept.
 */
#include "game/level/field_outside_area.h"

#include "presentation/views/collider_object.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

void FieldOutsideArea::InterceptOutside(IFieldSurface* field) {
    // Without a field the target is cleared and the area switched off; with one, the target is in
    // place before the area is enabled.
    area().setTargetCollider(field ? As<ICollider2D>(Self(field)) : nullptr);
    area().setEnabled(field != nullptr);
}

void FieldOutsideArea::AddTriggerCallback(TriggerDidExecuteCallback callback) {
    area().AddTriggerCallback(std::move(callback));
}

void FieldOutsideArea::RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) {
    area().RemoveTriggerCallback(callback);
}

UIRaycastInterceptingArea& FieldOutsideArea::area() const {
    return *_uiController.uiView()->raycastInterceptingArea();
}

}  // namespace calverin
