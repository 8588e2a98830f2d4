// The sale of a speed-up: the window that offers it, and the checkout that delivers it.
#pragma once

#include "economy/purchase/purchase_checkout.h"
#include "story/investigation/investigation_error_code.h"
#include "story/investigation/investigation_views.h"
#include "story/investigation/mission.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

// Declarations are enough here, because the tasks below hold these types only by reference or by
// Ref. The .cpp includes the full headers.
class IChapter;
class ICommonTaskFactory;
class IGameService;
class IInvestigationController;
class IProductStorageController;
class IPurchaseController;
class IResourceController;

/// The window stays open while the purchase runs.
class ShowActionWithTimerCompleteWindowTask final
    : public ShowWindowTask<IUIActionTimerCompleteWindow, InvestigationErrorCode, LogSection::Investigation> {
public:
    using Inject =
        Deps<WindowServices, IPurchaseController, IResourceController, IProductStorageController, ICommonTaskFactory>;
    ShowActionWithTimerCompleteWindowTask(WindowServices& services, IPurchaseController& purchases,
                                          IResourceController& resources, IProductStorageController& products,
                                          ICommonTaskFactory& commonTaskFactory);

    // A null mission or chapter is rejected before the setup is marked complete, so the later
    // steps use both without a test.
    void Setup(Ref<IUIActionTimerCompleteWindow> window, Ref<IMission> mission, Ref<IChapter> chapter);

private:
    CoverMode coverMode() const override { return CoverMode::Cover; }
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    void OnBuy();
    // Reads storage on each call, because the answer can change between preparing and setting up
    // the window.
    Ref<ISpeedUpActionTimerProduct> FindProduct() const;

    IPurchaseController& _purchases;
    IResourceController& _resources;
    IProductStorageController& _products;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<IMission> _mission;
    Ref<IChapter> _chapter;
    // Null until DoSetupWindow has found it. The Ref keeps the object alive after its disposal,
    // but target() is null by then, which is why OnBuy tests the target and not this pointer.
    Ref<ISpeedUpActionTimerProduct> _product;
    Ref<IResource<Sprite>> _characterImage;
};

// Delivers a bought speed-up. It succeeds only after the service has accepted the request and the
// controller has been told to speed up the timer.
class SpeedUpActionProductCheckoutTask final
    : public PurchaseCheckoutTaskBase<ISpeedUpActionTimerProduct, InvestigationErrorCode> {
public:
    using Inject = Deps<IInvestigationController, IGameService>;
    SpeedUpActionProductCheckoutTask(IInvestigationController& controller, IGameService& gameService)
        : _controller(controller), _gameService(gameService) {}

    // The uid must not be empty, since it is sent with the request to the service.
    void Setup(Ref<ISpeedUpActionTimerProduct> product, std::string transactionUid);

private:
    void DoExecuteIfSetup() override;
    void OnSpeedUpSaved(const Result& result);

    IInvestigationController& _controller;
    IGameService& _gameService;
    std::string _transactionUid;
    /// Kept apart from the product, which is disposed if the timer runs out during the request.
    Ref<IMissionAction> _action;
};

}  // namespace calverin
