// Request factories without a back end, which the game does not bind. Three requests succeed with empty data, and every
// other fails as not implemented.
#pragma once

#include "core/feature/factory.h"
#include "service/end_points/task_factories.h"

namespace calverin {

// The base that the four factories share. An operation without a back end gives a task that fails
// instead of throwing, so the caller learns of it in the callback, like any other failed request.
class F2PServiceFactory : public Factory {
protected:
    // A default argument is evaluated where the call stands, so `__builtin_FUNCTION()` gives the
    // name of the calling method: called in `CreateTakeDailyBonus`, it yields that name. A helper
    // put between the two would report its own name unless it passed the caller's on.
    static Ref<ITask> NotImplemented(std::string_view methodName = __builtin_FUNCTION());
};

class F2PAuthServiceTaskFactory final : public F2PServiceFactory, public IAuthServiceTaskFactory {
public:
    Ref<ITask> CreateAuth() override;
};

// Only the mouse name succeeds here. The operations that are defined in the class ignore their
// arguments, which is why these have no names.
class F2PGameServiceTaskFactory final : public F2PServiceFactory, public IGameServiceTaskFactory {
public:
    Ref<ITask> CreateSetMouseName(const std::string& mouseName) override;
    Ref<ITask> CreateSetNotifyEnabled(bool) override { return NotImplemented(); }
    Ref<ITask> CreateCompleteTutorial(const std::string&) override { return NotImplemented(); }
    Ref<ITask> CreateSetIntroShowed() override { return NotImplemented(); }
    Ref<ITask> CreateAppRateShowed() override { return NotImplemented(); }
    Ref<ITask> CreateAppRate(int) override { return NotImplemented(); }
    Ref<ITask> CreateSetCustomizableObjectState(const std::string&, const std::string&, int) override {
        return NotImplemented();
    }
    Ref<ITask> StartGame(const IGameParams&) override { return NotImplemented(); }
    Ref<ITask> FinishGame(int, int, int, FinishGameReason, int) override { return NotImplemented(); }
    Ref<ITask> CreateInvestigationStarting() override { return NotImplemented(); }
    Ref<ITask> CreateInvestigationStarted() override { return NotImplemented(); }
    Ref<ITask> CreateDoAction(int, int, int) override { return NotImplemented(); }
    Ref<ITask> CreateStartActionTimer(int, int) override { return NotImplemented(); }
    Ref<ITask> CreateSpeedUpActionTimer(int, int, const std::string&) override { return NotImplemented(); }
    Ref<ITask> CreateActionCompleted(int, int, bool) override { return NotImplemented(); }
    Ref<ITask> CreateInvestigationCompleted() override { return NotImplemented(); }
    Ref<ITask> CreateNextChapter() override { return NotImplemented(); }
    // Defined in the source file because it checks the booster before it gives the failing task.
    Ref<ITask> CreateUseBooster(BoosterType boosterType) override;
    Ref<ITask> CreateSetUnlockedBooster(BoosterType) override { return NotImplemented(); }
    Ref<ITask> CreateTakeDailyBonus() override { return NotImplemented(); }
    // Fails at each reading. `GameClockKeeper` logs the first failure in a row and stays silent on
    // those that follow.
    Ref<ITask> CreateStoreGameClock(GameClockReading /*reading*/) override { return NotImplemented(); }
    Ref<ITask> CreateActivateEnigma() override { return NotImplemented(); }
    Ref<ITask> CreateAnswerEnigma(int) override { return NotImplemented(); }
};

// No request succeeds here, so a caller that loads products gets an error and not an empty list.
class F2PInfoServiceTaskFactory final : public F2PServiceFactory, public IInfoServiceTaskFactory {
public:
    Ref<ITask> CreateLoadProducts(PurchaseItemType) override { return NotImplemented(); }
    Ref<ITask> CreateLoadSavedGameData() override { return NotImplemented(); }
    // The cause is dropped: the error names only the method.
    Ref<ITask> CreateRefuseSavedGame(std::string) override { return NotImplemented(); }
};

// A purchase succeeds with empty data, but a checkout fails, so only the first of the two can be
// tried to its end.
class F2PShopServiceTaskFactory final : public F2PServiceFactory, public IShopServiceTaskFactory {
public:
    Ref<ITask> CreatePurchaseProductTask(const std::string& productUid, std::uint32_t price,
                                         const std::string& targetUid) override;
    Ref<ITask> CreateCheckoutPurchasedProduct(const std::string&, const std::string&) override {
        return NotImplemented();
    }
};

}  // namespace calverin
