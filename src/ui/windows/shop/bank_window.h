// The coin shop, and its task.
#pragma once

#include <vector>

#include "economy/bank/bank_controller.h"
#include "ui/framework/lists/data_group.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class ICoinPackProduct;
class ICommonTaskFactory;
class IProductStorageController;
class IPurchaseController;
class IPurchaseDataContext;

/// Lays the packs out in rows, round its middle. Fields: columns, cellSize.
class CoinPackDataGroup final : public DataGroup {
public:
    static void DescribeFields(FieldList& fields);

    // Sets positions as well as data, and the centre depends on the number of packs, so a changed
    // list has to go through here again.
    void Show(const std::vector<Ref<ICoinPackProduct>>& packs);

private:
    // Show divides by this, so it must be at least 1; the default gives a single column.
    int _columns = 1;
    // Step from one cell to the next. Show negates y, so a positive height gives later rows a
    // smaller y.
    Vec2 _cellSize{};
};

/// Fields: coinPackDataGroup, freeNotice (shown while the store takes no money).
class UIBankWindow final : public UIStoreWindowBase {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Bank; }
    std::vector<Ref<IProduct>> products() const override;

    void Setup(std::vector<Ref<ICoinPackProduct>> packs, IPurchaseDataContext& context, bool takesMoney);

private:
    void DoShownWindow() override;
    void DoClearOnClosed() override;

    Ref<CoinPackDataGroup> _coinPackDataGroup;
    Ref<SceneObject> _freeNotice;
    // Filled by Setup and emptied on close. It feeds products() and is the key by which renderers
    // are looked up.
    std::vector<Ref<ICoinPackProduct>> _dataProvider;
};

// Has no Setup of its own, since what it shows is read from the injected services when the window
// is set up.
class ShowBankWindowTask final : public ShowWindowTask<UIBankWindow, BankErrorCode, LogSection::Bank> {
public:
    using Inject =
        Deps<WindowServices, IProductStorageController, IPurchaseController, IBankTaskFactory, ICommonTaskFactory>;
    ShowBankWindowTask(WindowServices& services, IProductStorageController& products, IPurchaseController& purchases,
                       IBankTaskFactory& bankTasks, ICommonTaskFactory& tasks)
        : ShowWindowTask(services), _products(products), _purchases(purchases), _bankTasks(bankTasks), _tasks(tasks) {}

private:
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Cover; }

    IProductStorageController& _products;
    // Handed to the window as the context through which the pack renderers buy; the task itself
    // starts no purchase.
    IPurchaseController& _purchases;
    IBankTaskFactory& _bankTasks;
    ICommonTaskFactory& _tasks;
};

}  // namespace calverin
