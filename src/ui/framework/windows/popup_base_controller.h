// What the controllers of windows and of hints share: each popup gets a canvas of its own, which is on while it is
// open.
#pragma once

#include <vector>

#include "app/engine/object_arg.h"
#include "core/feature/controller.h"
#include "ui/framework/windows/popup_controller.h"

namespace calverin {

class IObjectManager;
class IPrefabController;
class IUIController;
class UIPopup;
class UIPopupCanvasView;

class PopupBaseController : public Controller, public virtual IPopupBaseController {
protected:
    void SetupComplete(IUIController& uiController, IPrefabController& prefabController, IObjectManager& objectManager);

    /// A template's copy on a new canvas, which is off and covers `layer`. Throws when the copy is no `type`.
    Ref<UIPopup> CreatePopup(const Asset& asset, const BoundType& type, int sortingOrder, ObjectArg layer);

    /// Both throw for a popup that is, or is not, open already.
    void Show(const Ref<UIPopup>& popup);
    void Hide(const Ref<UIPopup>& popup);
    bool IsPopupOpened(const Ref<UIPopup>& popup) const;

    IUIController& uiController() const { return *_uiController; }
    IPrefabController& prefabController() const { return *_prefabController; }
    IObjectManager& objectManager() const { return *_objectManager; }

    void DoDispose() override;

private:
    Ref<UIPopupCanvasView> CreateCanvas(int sortingOrder, ObjectArg layer);

    IUIController* _uiController = nullptr;
    IPrefabController* _prefabController = nullptr;
    IObjectManager* _objectManager = nullptr;
    std::vector<Ref<UIPopup>> _openedPopups;
};

}  // namespace calverin
