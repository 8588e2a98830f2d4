// The prize controller and its tasks.
#pragma once

#include <set>

#include "core/feature/factory.h"
#include "economy/prizes/prize_controller.h"

namespace calverin {

class IEconomyWindows;

class PrizeTaskFactory final : public FactoryByDependencyInjection, public IPrizeTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreatePrizeIconsLoader(const std::vector<Ref<IPrize>>& prizeList) override;
    Ref<ITask> CreateTryShowDailyBonus(Ref<IApplication> application) const;
    Ref<ITask> CreateConsumePrize(Ref<IPrize> prize, ItemAcquireContext context, DateTime givenAt = {}) const;
};

class PrizeController final : public Controller, public IPrizeController {
public:
    using Inject = Deps<PrizeTaskFactory>;
    explicit PrizeController(PrizeTaskFactory& taskFactory) : _taskFactory(taskFactory) {}

    void Setup(IEconomyWindows& windows);

    Ref<ITask> CreateShowInvestigationPrizeWindow(const std::vector<PrizeData>& prizeList) override;
    Ref<ITask> CreateShowDailyBonusWindow(const std::vector<PrizeData>& prizeList, int currentDay,
                                          DateTime givenAt) override;
    Ref<ITask> CreateTryShowDailyBonus(Ref<IApplication> application) override;
    void ConsumePrize(Ref<IPrize> prize, ItemAcquireContext context) override;
    void TakeTimedPrizes(const std::vector<Ref<IPrize>>& prizeList, ItemAcquireContext context,
                         DateTime givenAt) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Prize; }

    PrizeTaskFactory& _taskFactory;
    IEconomyWindows* _windows = nullptr;
    /// Taken already, until their window consumes them.
    std::set<ObjectId> _taken;
};

}  // namespace calverin
