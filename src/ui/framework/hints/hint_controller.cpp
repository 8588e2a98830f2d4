/*
 * Puts hints on top of the general popup handling of `PopupBaseController`: creation adds the hint
 * layer and a fixed sorting order, and showing, hiding and the shown check go straight to the
 * base. `Setup` has to come before the first `CreateHint`.
 */
#include "ui/framework/hints/hint_controller.h"

#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/hints/ui_hint.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

constexpr int kHintSortingOrder = 2;

}  // namespace

void HintController::Setup(IUIController& uiController, IPrefabController& prefabController,
                           IObjectManager& objectManager) {
    SetupComplete(uiController, prefabController, objectManager);
}

Ref<Object> HintController::CreateHint(const Asset& hintAsset, const BoundType& type) {
    CheckIsSetupCompleted();
    // Without a UI view the popup is created with a null layer.
    const Ref<UserInterfaceView> uiView = uiController().uiView();
    return CreatePopup(hintAsset, type, kHintSortingOrder, uiView ? uiView->hintLayer() : nullptr);
}

void HintController::ShowHint(const Ref<UIHint>& hint) {
    Show(hint);
}

void HintController::HideHint(const Ref<UIHint>& hint) {
    Hide(hint);
}

bool HintController::IsHintShowed(const Ref<UIHint>& hint) const {
    return IsPopupOpened(hint);
}

}  // namespace calverin
