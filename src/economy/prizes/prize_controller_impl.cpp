/*
 * Pays prizes into the player model and builds the tasks that show them. `NoteGiven` stores a
 * moment under the object id of each unlimited-lives prize; `ConsumePrize` later takes that entry
 * out and hands the moment to a `ConsumePrizeTask`, which books the prize with the controller for
 * its type. The two show methods note prizes before they pass them to the windows, and a prize
 * finds its moment again by the same object id. `Setup` has to supply the windows before either
 * show method is called.
 */
#include "economy/prizes/prize_controller_impl.h"

#include <algorithm>

#include "app/options/options_controller.h"
#include "app/time/time_manager.h"
#include "economy/economy_windows.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_controller.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/try_show_daily_bonus_task.h"
#include "localization/lang.h"
#include "resources/loaders/model_loaders.h"

namespace calverin {
namespace {

// Pays one prize within a single call. A type without a case, such as `None`, fails the task and
// changes no controller.
class ConsumePrizeTask final : public DomainTask<PrizeErrorCode, LogSection::Prize> {
public:
    using Inject = Deps<IPlayerController, ILivesController, IInventoryController, IOptionsController>;
    ConsumePrizeTask(IPlayerController& players, ILivesController& lives, IInventoryController& inventory,
                     IOptionsController& options)
        : _players(players), _lives(lives), _inventory(inventory), _options(options) {}

    void Setup(Ref<IPrize> prize, ItemAcquireContext context, DateTime givenAt) {
        _prize = Require(std::move(prize), "prize");
        _context = context;
        _givenAt = givenAt;
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        // The unit depends on the type: pieces for most prizes, minutes for unlimited lives.
        const auto count = static_cast<int>(_prize->count());
        switch (_prize->type()) {
            case PrizeType::Coins:
                _players.AddCoins(count, _context);
                break;
            case PrizeType::Stars:
                _players.AddStars(count, _context);
                break;
            case PrizeType::Booster:
                // `itemId` is a `BoosterType` number in this case alone; `PrizeData::Booster`
                // writes it.
                _inventory.AddBoosters(static_cast<BoosterType>(_prize->itemId()), count, _context);
                break;
            case PrizeType::Lives:
                AddLivesUpToMaximum(count);
                break;
            case PrizeType::UnlimitedLives:
                _lives.ExtendUnlimited(TimeSpan::FromMinutes(count), _context, _givenAt);
                break;
            default:
                FailWith(PrizeErrorCode::INVALID_PRIZE_TYPE, "Prize consumption failed due to invalid prize type.",
                         Lang::prizeErrorConsumePrizeFailedInvalidPrizeTypeMsg);
                // Leaves before `Succeed`, so that a failed task does not also report success.
                return;
        }
        Succeed();
    }

    void AddLivesUpToMaximum(int count) {
        // Lives above the maximum are dropped. With a maximum of 5, 3 lives held and a prize of 4,
        // `missing` is 2 and 2 are added. With 5 or more held nothing is added, and the task still
        // succeeds.
        if (const int missing = _options.options()->livesMax() - _lives.lives()->count(); missing > 0) {
            _lives.AddLives(std::min(count, missing), _context);
        }
    }

    IPlayerController& _players;
    ILivesController& _lives;
    IInventoryController& _inventory;
    IOptionsController& _options;
    Ref<IPrize> _prize;
    ItemAcquireContext _context = ItemAcquireContext::Prize;
    DateTime _givenAt;
};

Asset IconOfPrize(const IPrize& prize) {
    return Asset::GetPrizeIcon(prize.type(), prize.itemId());
}

}  // namespace

Ref<ITask> PrizeTaskFactory::CreatePrizeIconsLoader(const std::vector<Ref<IPrize>>& prizeList) {
    IResourceController& resources = *Resolve<IResourceController>();
    // The filter and the loader share `IconOfPrize`, so the icons loaded are the ones found
    // missing.
    const std::vector<Ref<IPrize>> notLoaded = FilterNotLoaded(resources, prizeList, &IconOfPrize);
    return notLoaded.empty() ? nullptr : Make<LoadModelIconsTask<IPrize>>(resources, notLoaded, &IconOfPrize);
}

Ref<ITask> PrizeTaskFactory::CreateTryShowDailyBonus(Ref<IApplication> application) const {
    return Create<TryShowDailyBonusTask>(std::move(application));
}

Ref<ITask> PrizeTaskFactory::CreateConsumePrize(Ref<IPrize> prize, ItemAcquireContext context, DateTime givenAt) const {
    return Create<ConsumePrizeTask>(std::move(prize), context, givenAt);
}

void IPrizeController::ConsumePrizes(const std::vector<Ref<IPrize>>& prizeList, ItemAcquireContext context) {
    for (const Ref<IPrize>& prize : prizeList) {
        ConsumePrize(prize, context);
    }
}

void PrizeController::Setup(IEconomyWindows& windows) {
    _windows = &windows;
    SetupComplete();
}

Ref<ITask> PrizeController::CreateShowInvestigationPrizeWindow(const std::vector<PrizeData>& prizeList) {
    CheckIsSetupCompleted();
    std::vector<Ref<IPrize>> prizes = RequireNotEmpty(CreatePrizeList(prizeList), "prizeList");
    // The unset time makes `NoteGiven` use the current one. This must come before the list is
    // moved into the window's task.
    NoteGiven(prizes, DateTime());
    return _windows->CreateShowInvestigationPrizeWindow(std::move(prizes));
}

Ref<ITask> PrizeController::CreateShowDailyBonusWindow(const std::vector<PrizeData>& prizeList, int currentDay,
                                                       DateTime givenAt) {
    CheckIsSetupCompleted();
    std::vector<Ref<IPrize>> prizes = RequireNotEmpty(CreatePrizeList(prizeList), "prizeList");
    // The series is shown whole; the day's prize is the one given.
    if (currentDay >= 1 && currentDay <= std::ssize(prizes)) {
        // Days count from 1 and the list from 0, so day 3 notes `prizes[2]`. A day outside the
        // list notes nothing, yet the window is still created with it.
        NoteGiven({prizes[currentDay - 1]}, givenAt);
    }
    return _windows->CreateShowDailyBonusWindow(std::move(prizes), currentDay);
}

Ref<ITask> PrizeController::CreateTryShowDailyBonus(Ref<IApplication> application) {
    return _taskFactory.CreateTryShowDailyBonus(std::move(application));
}

void PrizeController::ConsumePrize(Ref<IPrize> prize, ItemAcquireContext context) {
    // Stays unset when nothing was noted for the prize. A null prize skips the lookup and is left
    // for the task's `Setup` to refuse.
    DateTime givenAt;
    if (prize) {
        // `extract` removes the entry as it reads it, so a note serves one consumption and the map
        // does not keep paid prizes.
        if (auto given = _givenAt.extract(prize->objectId())) {
            givenAt = given.mapped();
        }
    }
    ExecuteTask(_taskFactory.CreateConsumePrize(std::move(prize), context, givenAt));
}

void PrizeController::NoteGiven(const std::vector<Ref<IPrize>>& prizeList, DateTime givenAt) {
    // Read once, so that all prizes of one call share the same moment.
    const DateTime given = givenAt.isSet() ? givenAt : _time.currentTime();
    for (const Ref<IPrize>& prize : prizeList) {
        if (prize && prize->type() == PrizeType::UnlimitedLives) {
            // `emplace` leaves an existing entry alone: a prize noted at 12:00 and again at 12:10
            // keeps 12:00.
            _givenAt.emplace(prize->objectId(), given);
        }
    }
}

}  // namespace calverin
