/*
 * Presents a bought product with its icon and, for coins, the amount. The kind of product decides
 * what the task loads beforehand; the window is then filled once from the product. The opening
 * runs the usual window animation first and then brings in rays and icon together.
 */
#include "ui/windows/shop/purchase_complete_window.h"

#include "core/feature/common_task_factory.h"
#include "economy/bank/bank_controller.h"
#include "economy/products/product_storage_controller.h"
#include "platform/scene/fields.h"
#include "resources/loader_factories.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

namespace PurchaseCompleteAnimationId {
constexpr const char* LIGHT_APPEAR = "LightAppear";
constexpr const char* LIGHT_IDLE = "LightIdle";
constexpr const char* PRODUCT_APPEAR = "ProductAppear";
}  // namespace PurchaseCompleteAnimationId

}  // namespace

void UIPurchaseCompleteWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("iconDisplay", &UIPurchaseCompleteWindow::_iconDisplay);
    fields.Add("amount", &UIPurchaseCompleteWindow::_amount);
    fields.Add("raysAnimation", &UIPurchaseCompleteWindow::_raysAnimation);
    fields.Add("iconAnimation", &UIPurchaseCompleteWindow::_iconAnimation);
}

void UIPurchaseCompleteWindow::Setup(const IIconProduct& product) {
    const int coins = GetAmountCoins(product);
    _iconDisplay->setResource(product.iconRes());
    // The amount is for products that bring coins: 500 is shown as "500", while 0 leaves the label
    // hidden, although its text is still set.
    _amount->SetActive(coins >= 1);
    _amount->setText(std::to_string(coins));
    // Puts the rays at the start of the animation that CreateOpenAnimation plays later, so they
    // wait there while the window opens.
    _raysAnimation->SetAnimationPosition(PurchaseCompleteAnimationId::LIGHT_APPEAR, 0);
}

void ShowPurchaseCompleteWindowTask::Setup(Ref<UIPurchaseCompleteWindow> window, Ref<IIconProduct> product) {
    // Must be stored before SetupComplete, because CreatePrepareTask reads the product's type from
    // it without a check.
    _product = Require(std::move(product), "product");
    SetupComplete(std::move(window));
}

Ref<ITask> ShowPurchaseCompleteWindowTask::CreatePrepareTask() {
    // Both handled kinds load their products first and then the icon, each through its own
    // factory. Any other kind yields no prepare task, so its icon has to be there already.
    switch (const PurchaseItemType type = _product->purchaseItem()->type()) {
        case PurchaseItemType::UnlimitedLives:
            return _tasks.Sequence(
                {_products.CreateLoadProducts(type), _icons.CreateUnlimitedLivesIconLoader(_product)});
        case PurchaseItemType::CoinPack:
            return _tasks.Sequence({_products.CreateLoadProducts(type), _bankTasks.CreateLoadIconResources(type)});
        default:
            return nullptr;
    }
}

void ShowPurchaseCompleteWindowTask::DoSetupWindow() {
    // A missing icon is only logged; the purchase is still shown, with the amount if there is one.
    if (!_product->iconRes()) {
        LogError(Concat("Icon for product ", _product->purchaseItem()->type(), " not loaded!"));
    }
    window().Setup(*_product);
}

Ref<ITask> ShowPurchaseCompleteWindowTask::CreateOpenAnimation() {
    using namespace PurchaseCompleteAnimationId;
    IUIAnimationFactory& animations = uiAnimationFactory();
    // The first step names the base class, since a plain call would enter this override again
    // without end. The rays get a second animation to go on with after LIGHT_APPEAR, while the
    // icon gets just one.
    return _tasks.Sequence({
        ShowWindowTask::CreateOpenAnimation(),
        _tasks.Parallels({animations.CreatePlayAnimatedView(window().raysAnimation(), LIGHT_APPEAR, LIGHT_IDLE),
                          animations.CreatePlayAnimatedView(window().iconAnimation(), PRODUCT_APPEAR)}),
    });
}

}  // namespace calverin
