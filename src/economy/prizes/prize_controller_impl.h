// The prize controller and its tasks.
#pragma once

#include <map>

#include "core/feature/factory.h"
#include "economy/prizes/prize_controller.h"

namespace calverin {

class IEconomyWindows;
class ITimeManager;

// The daily bonus and consume methods are not part of `IPrizeTaskFactory`, so calling them takes
// the concrete class, as `PrizeController` has.
class PrizeTaskFactory final : public FactoryByDependencyInjection, public IPrizeTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreatePrizeIconsLoader(const std::vector<Ref<IPrize>>& prizeList) override;
    Ref<ITask> CreateTryShowDailyBonus(Ref<IApplication> application) const;
    Ref<ITask> CreateConsumePrize(Ref<IPrize> prize, ItemAcquireContext context, DateTime givenAt = {}) const;
};

// Keeps the noted moments between showing a prize and consuming it, so both steps must go through
// the same controller object.
class PrizeController final : public Controller, public IPrizeController {
public:
    using Inject = Deps<PrizeTaskFactory, ITimeManager>;
    PrizeController(PrizeTaskFactory& taskFactory, ITimeManager& time) : _taskFactory(taskFactory), _time(time) {}

    // Keeps the address of `windows` without owning it, so the object must outlive the
    // controller's use of it.
    void Setup(IEconomyWindows& windows);

    Ref<ITask> CreateShowInvestigationPrizeWindow(const std::vector<PrizeData>& prizeList) override;
    Ref<ITask> CreateShowDailyBonusWindow(const std::vector<PrizeData>& prizeList, int currentDay,
                                          DateTime givenAt) override;
    Ref<ITask> CreateTryShowDailyBonus(Ref<IApplication> application) override;
    // Uses up the moment noted for the prize; consuming the same prize again passes an unset one.
    void ConsumePrize(Ref<IPrize> prize, ItemAcquireContext context) override;
    void NoteGiven(const std::vector<Ref<IPrize>>& prizeList, DateTime givenAt) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Prize; }

    PrizeTaskFactory& _taskFactory;
    ITimeManager& _time;
    // Null until `Setup`; the show-window methods check for that before they use it.
    IEconomyWindows* _windows = nullptr;
    /// When the game service gave each timed prize that is shown and not yet consumed.
    std::map<ObjectId, DateTime> _givenAt;
};

}  // namespace calverin
