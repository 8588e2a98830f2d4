/*
 * Shows a booster with its description, picture and prize count, and closes when the continue
 * button is tapped. The task unlocks the booster and loads its picture during preparation, then
 * stores the picture in the product before the window reads it from there. Any display the window
 * lacks is simply skipped.
 */
#include "game/level/windows/booster_unlocked_window.h"

#include "app/options/options_controller.h"
#include "core/feature/common_task_factory.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/products/product_kinds.h"
#include "game/level/windows/booster_counter.h"
#include "platform/scene/fields.h"
#include "resources/resource_controller.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/controls/ui_image.h"

namespace calverin {

void UIBoosterUnlockedWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("continueButton", &UIBoosterUnlockedWindow::_continueButton);
    fields.Add("icon", &UIBoosterUnlockedWindow::_icon);
    fields.Add("about", &UIBoosterUnlockedWindow::_about);
    fields.Add("stateBehaviour", &UIBoosterUnlockedWindow::_stateBehaviour);
}

Ref<ITrigger> UIBoosterUnlockedWindow::continueTrigger() const {
    return _continueButton;
}

void UIBoosterUnlockedWindow::Setup(const Ref<IBoosterProduct>& boosterProduct, int count) {
    // Checked up front because all the displays are optional: a window without any of them would
    // otherwise accept a null product unnoticed.
    Require(boosterProduct, "boosterProduct");
    if (_about) {
        _about->setText(boosterProduct->localizedDesc());
    }
    if (_icon) {
        _icon->setResource(boosterProduct->imageRes());
    }
    if (_stateBehaviour) {
        // The counter draws one to three boosters, so a count of 0 or 4 leaves it showing none.
        _stateBehaviour->setCount(count);
    }
}

void UIBoosterUnlockedWindow::OnInitialize() {
    if (_continueButton) {
        // Attached here and not in Setup, so that calling Setup again does not add a second
        // callback to the button.
        _continueButton->AddTriggerCallback(Bind(this, [this] { Close(); }));
    }
}

ShowBoosterUnlockedWindowTask::ShowBoosterUnlockedWindowTask(WindowServices& services,
                                                             IResourceController& resourceController,
                                                             IInventoryController& inventoryController,
                                                             IOptionsController& optionsController,
                                                             ICommonTaskFactory& commonTaskFactory)
    : ShowWindowTask(services),
      _resourceController(resourceController),
      _inventoryController(inventoryController),
      _optionsController(optionsController),
      _commonTaskFactory(commonTaskFactory) {}

void ShowBoosterUnlockedWindowTask::Setup(Ref<UIBoosterUnlockedWindow> window, Ref<IBoosterProduct> boosterProduct) {
    _boosterProduct = Require(std::move(boosterProduct), "boosterProduct");
    SetupComplete(std::move(window));
}

Ref<ITask> ShowBoosterUnlockedWindowTask::CreatePrepareTask() {
    // Neither step needs the result of the other, so they can run side by side. The unlock depends
    // on the preparation alone and not on a tap of the continue button.
    return _commonTaskFactory.Parallels({
        _inventoryController.CreateUnlockBooster(_boosterProduct),
        _resourceController.CreateLoadResource<Sprite>(Asset::BoosterImage(_boosterProduct->type())),
    });
}

void ShowBoosterUnlockedWindowTask::DoSetupWindow() {
    // Has to precede the window's Setup, which takes the picture from the product. The asset is
    // named by the booster's type, exactly as in the preparation, so this finds the picture loaded
    // there.
    _boosterProduct->setImageRes(_resourceController.GetResource<Sprite>(Asset::BoosterImage(_boosterProduct->type())));
    window().Setup(_boosterProduct, _optionsController.options()->unlockBoosterPrizeCount());
}

}  // namespace calverin
