/*
 * Creates popups on canvases of their own and keeps the list of those that are open. `CreatePopup`
 * leaves a popup hidden, with its canvas and skeleton graphics off; `Show` turns both on and
 * `Hide` turns them off again, so a popup can be shown repeatedly. `SetupComplete` must run first,
 * because it supplies the prefab controller and object manager that the rest use.
 */
#include "ui/framework/windows/popup_base_controller.h"

#include <algorithm>

#include "app/engine/object_manager.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "resources/asset.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/components/ui_popup.h"

namespace calverin {
namespace {

void SetSkeletonGraphicsEnabled(UIPopup& popup, bool enabled) {
    for (const Ref<SkeletonGraphic>& graphic : popup.GetSkeletonGraphics()) {
        // A graphic already in the wanted state means something else switched it. That is only
        // logged, and the loop goes on to the other graphics.
        if (graphic->enabled() == enabled) {
            LogUtil::Error(
                Concat("Popup skeleton graphics (", graphic->object().name(), ") enabled already set as ", enabled),
                "PopupBaseController");
        }
        graphic->setEnabled(enabled);
    }
}

}  // namespace

void PopupBaseController::SetupComplete(IUIController& uiController, IPrefabController& prefabController,
                                        IObjectManager& objectManager) {
    _uiController = &uiController;
    _prefabController = &prefabController;
    _objectManager = &objectManager;
    Controller::SetupComplete();
}

Ref<UIPopup> PopupBaseController::CreatePopup(const Asset& asset, const BoundType& type, int sortingOrder,
                                              ObjectArg layer) {
    const Ref<UIPopupCanvasView> canvas = CreateCanvas(sortingOrder, layer);
    try {
        const Ref<UIPopup> popup = _prefabController->InstantiatePrefab(asset, canvas)->GetComponent<UIPopup>();
        if (!type.cast(popup.get())) {
            throw InvalidOperationException("Can't get window componentfrom prefab");
        }
        // Gives the graphics the state that `Show` expects to find; otherwise it would log an
        // error for each one that is enabled.
        SetSkeletonGraphicsEnabled(*popup, false);
        return popup;
    } catch (const Exception&) {
        // The canvas was made before the prefab was tried, so a failure must destroy it or an
        // empty canvas would stay in the layer.
        _objectManager->Destroy(canvas);
        throw;
    }
}

void PopupBaseController::Show(const Ref<UIPopup>& popup) {
    if (IsPopupOpened(popup)) {
        throw ArgumentException("Attempt to show the popup again!");
    }
    SetSkeletonGraphicsEnabled(*popup, true);
    popup->canvasView()->setCanvasEnabled(true);
    _openedPopups.push_back(popup);
}

void PopupBaseController::Hide(const Ref<UIPopup>& popup) {
    if (!IsPopupOpened(popup)) {
        throw ArgumentException("Attempt to close the window, that has not been shown yet!");
    }
    popup->canvasView()->setCanvasEnabled(false);
    // Puts the popup back under its canvas, wherever it was parented while open. A popup that is
    // its own canvas has no separate parent to return to.
    if (!popup->isSelfCanvas()) {
        _objectManager->SetParent(popup, popup->canvasView());
    }
    SetSkeletonGraphicsEnabled(*popup, false);
    std::erase(_openedPopups, popup);
}

bool PopupBaseController::IsPopupOpened(const Ref<UIPopup>& popup) const {
    return std::find(_openedPopups.begin(), _openedPopups.end(), Require(popup, "popup")) != _openedPopups.end();
}

void PopupBaseController::DoDispose() {
    Controller::DoDispose();
    // Only forgets the open popups; it neither hides nor destroys them.
    _openedPopups.clear();
}

Ref<UIPopupCanvasView> PopupBaseController::CreateCanvas(int sortingOrder, ObjectArg layer) {
    const Ref<UIPopupCanvasView> canvas =
        _prefabController->Instantiate<UIPopupCanvasView>(Asset::Prefab("Prefabs/UI/PopupCanvasView", false), layer);
    canvas->setCanvasEnabled(false);
    canvas->setSortingOrder(sortingOrder);
    canvas->rectTransform().StretchOverParent();
    return canvas;
}

}  // namespace calverin
