// Celebrates what was bought for real money, and its task.
#pragma once

#include "economy/purchase/purchase_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class IBankTaskFactory;
class ICommonTaskFactory;
class IIconLoaderFactory;
class IProductStorageController;
class IUIAnimated;
class UIImage;
class UIRichText;

/// Fields: iconDisplay, amount, raysAnimation, iconAnimation.
class UIPurchaseCompleteWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::PurchaseComplete; }
    // These two let the task build its opening animation from the window's own parts, so they are
    // of use only once the window is there.
    const Ref<IUIAnimated>& raysAnimation() const { return _raysAnimation; }
    const Ref<IUIAnimated>& iconAnimation() const { return _iconAnimation; }

    // Reads the product once and keeps no reference, so an icon that arrives later is not picked
    // up.
    void Setup(const IIconProduct& product);

private:
    Ref<UIImage> _iconDisplay;
    Ref<UIRichText> _amount;
    Ref<IUIAnimated> _raysAnimation;
    Ref<IUIAnimated> _iconAnimation;
};

// Starts no purchase: the product it is given has been bought already, and the storage serves only
// to load product data.
class ShowPurchaseCompleteWindowTask final
    : public ShowWindowTask<UIPurchaseCompleteWindow, PurchaseErrorCode, LogSection::Bank> {
public:
    using Inject =
        Deps<WindowServices, IProductStorageController, IBankTaskFactory, IIconLoaderFactory, ICommonTaskFactory>;
    ShowPurchaseCompleteWindowTask(WindowServices& services, IProductStorageController& products,
                                   IBankTaskFactory& bankTasks, IIconLoaderFactory& icons, ICommonTaskFactory& tasks)
        : ShowWindowTask(services), _products(products), _bankTasks(bankTasks), _icons(icons), _tasks(tasks) {}

    void Setup(Ref<UIPurchaseCompleteWindow> window, Ref<IIconProduct> product);

private:
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Cover; }
    Ref<ITask> CreateOpenAnimation() override;

    IProductStorageController& _products;
    // Used for coin packs only.
    IBankTaskFactory& _bankTasks;
    // Used for unlimited lives only.
    IIconLoaderFactory& _icons;
    ICommonTaskFactory& _tasks;
    // Never null after Setup. It picks the loaders and later fills the window, so both steps speak
    // of the same product.
    Ref<IIconProduct> _product;
};

}  // namespace calverin
