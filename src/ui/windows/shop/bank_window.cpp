/*
 * Shows the coin packs on sale in a centred grid and ties them to the purchase controller. The
 * task prepares by loading the products and then their icons, and its setup step hands the packs
 * to the window. The window keeps that list so that it can find each pack's renderer again, to
 * start the offer animations once shown and to stop them on close.
 */
#include "ui/windows/shop/bank_window.h"

#include "core/feature/common_task_factory.h"
#include "economy/products/product_storage_controller.h"
#include "platform/services/services.h"
#include "platform/services/store.h"
#include "ui/windows/shop/coin_pack_renderer.h"

namespace calverin {

void CoinPackDataGroup::DescribeFields(FieldList& fields) {
    DataGroup::DescribeFields(fields);
    fields.Add("columns", &CoinPackDataGroup::_columns);
    fields.Add("cellSize", &CoinPackDataGroup::_cellSize);
}

void CoinPackDataGroup::Show(const std::vector<Ref<ICoinPackProduct>>& packs) {
    // Comes first, because count() and GetRenderer below work on the list set here.
    SetDataProvider(packs);
    // Half the index of the last column and row, so that the grid is centred on the group. With 5
    // packs, 3 columns and cells of 100 by 120, middle is (1, 0.5): index 0 lands at (-100, 60)
    // and index 4, in cell (1, 1), at (0, -60). The row count is an integer division, and a short
    // last row still starts at the left.
    const Vec2 middle = Vec2(_columns - 1, (count() - 1) / _columns) / 2.0f;
    for (int index = 0; index < count(); ++index) {
        const Vec2 cell(index % _columns, index / _columns);
        GetRenderer(index)->setAnchoredPosition((cell - middle) * Vec2(_cellSize.x, -_cellSize.y));
    }
}

void UIBankWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("coinPackDataGroup", &UIBankWindow::_coinPackDataGroup);
    fields.Add("freeNotice", &UIBankWindow::_freeNotice);
}

std::vector<Ref<IProduct>> UIBankWindow::products() const {
    // The element types differ, so the list is built anew from the range. It is empty after
    // closing.
    return {_dataProvider.begin(), _dataProvider.end()};
}

void UIBankWindow::Setup(std::vector<Ref<ICoinPackProduct>> packs, IPurchaseDataContext& context, bool takesMoney) {
    _dataProvider = std::move(packs);
    _coinPackDataGroup->SetContext(Self(&context));
    _coinPackDataGroup->Show(_dataProvider);
    _freeNotice->SetActive(!takesMoney);
}

void UIBankWindow::DoShownWindow() {
    for (const Ref<ICoinPackProduct>& pack : _dataProvider) {
        _coinPackDataGroup->GetRenderer<CoinPackRenderer>(pack)->PlayOfferAnimations();
    }
}

void UIBankWindow::DoClearOnClosed() {
    // The member is emptied before the loop, so a second call finds no packs and does nothing.
    for (const Ref<ICoinPackProduct>& pack : std::exchange(_dataProvider, {})) {
        if (const auto renderer = _coinPackDataGroup->GetRenderer<CoinPackRenderer>(pack)) {
            renderer->StopOfferAnimations();
        }
    }
}

Ref<ITask> ShowBankWindowTask::CreatePrepareTask() {
    return _tasks.Sequence({_products.CreateLoadProducts(PurchaseItemType::CoinPack),
                            _bankTasks.CreateLoadIconResources(PurchaseItemType::CoinPack)});
}

void ShowBankWindowTask::DoSetupWindow() {
    // The products are read here and not in CreatePrepareTask, where their load has only been
    // created.
    window().Setup(_products.GetProducts<ICoinPackProduct>(PurchaseItemType::CoinPack)->items(), _purchases,
                   Services().store().takesMoney());
}

}  // namespace calverin
