// The lives controller, which is also the checkout of both lives products.
#pragma once

#include <optional>

#include "economy/lives/lives_controller.h"
#include "economy/purchase/purchase_controller.h"

namespace calverin {

// Declares one object that is both the lives controller and the checkout of the two lives
// products, so that purchases and other callers change lives by the same methods. It shares two
// pieces of state among them: the collaborators, given once by Setup, and the lives model, which
// setLives may replace or take away.
class IAnalyticsController;
class IAudioController;
class IEconomyWindows;
class ILivesRestoreNotification;
class IOptionsController;
class ITimeManager;

class LivesController final : public Controller,
                              public ILivesController,
                              public IPurchaseCheckout<IRestoreLivesProduct>,
                              public IPurchaseCheckout<IUnlimitedLivesProduct> {
public:
    struct Collaborators {
        IEconomyWindows& windows;
        IAudioController& audio;
        ITimeManager& time;
        IOptionsController& options;
        IPurchaseController& purchases;
        IAnalyticsController& analytics;
        ILivesRestoreNotification& notifications;
    };
    void Setup(const Collaborators& collaborators);

    const Ref<IPlayerLives>& lives() const override { return _lives; }
    // Does not need Setup itself, but Setup must come before the model announces a change, because
    // the handlers use the collaborators directly.
    void setLives(Ref<IPlayerLives> lives) override;

    void AddLives(int count, ItemAcquireContext context) override;
    void SpendLives(int count, ItemSpendContext context) override;
    void SetUnlimited(DateTime until, ItemAcquireContext context) override;
    // The default for `givenAt` stands in the interface alone, so a call through this class must
    // pass the moment.
    void ExtendUnlimited(TimeSpan duration, ItemAcquireContext context, DateTime givenAt) override;

    bool IsLivesWindowOpened() const override;
    Ref<ITask> CreateShowWindow() override;

    Ref<ITask> CreatePurchaseCheckout(Ref<IRestoreLivesProduct> product, const std::string& transactionUid) override;
    Ref<ITask> CreatePurchaseCheckout(Ref<IUnlimitedLivesProduct> product, const std::string& transactionUid) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Player; }
    void DoManagedDispose() override { _lives = nullptr; }

    // For code that cannot go on without a model: throws where lives() would return null.
    IPlayerLives& RequiredLives() const;
    void OnLivesChanged(IBindableModel& lives, const PropertyChangedEventArgs& change);
    void OnLivesRestored(IPlayerLives& lives, int countRestoredLives, int countLivesBeforeRestore);

    // Empty until Setup. It is optional because a struct of references cannot be made without its
    // objects.
    std::optional<Collaborators> _with;
    // Null before setLives and after disposal.
    Ref<IPlayerLives> _lives;
};

}  // namespace calverin
