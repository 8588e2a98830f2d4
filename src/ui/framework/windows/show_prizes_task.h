// The base of the task of a window that shows prizes, whose icons it loads first.
#pragma once

#include <utility>
#include <vector>

#include "economy/prizes/prize_controller.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

template <class TWindow, class ErrorCodes = PrizeErrorCode, LogSection kSection = LogSection::Prize>
class ShowPrizesTask : public ShowWindowTask<TWindow, ErrorCodes, kSection> {
public:
    using Inject = Deps<WindowServices, IPrizeController, IPrizeTaskFactory>;
    ShowPrizesTask(WindowServices& services, IPrizeController& prizeController, IPrizeTaskFactory& prizeTaskFactory)
        : ShowWindowTask<TWindow, ErrorCodes, kSection>(services),
          _prizeController(prizeController),
          _prizeTaskFactory(prizeTaskFactory) {}

    void Setup(Ref<TWindow> window, std::vector<Ref<IPrize>> prizeList) {
        _prizeList = RequireNotEmpty(std::move(prizeList), "prizeList");
        this->SetupComplete(std::move(window));
    }

protected:
    IPrizeController& prizeController() const { return _prizeController; }
    const std::vector<Ref<IPrize>>& prizeList() const { return _prizeList; }

    /// What the window gives the player: by default every prize that it shows.
    virtual std::vector<Ref<IPrize>> givenPrizes() const { return _prizeList; }
    virtual ItemAcquireContext givenContext() const { return ItemAcquireContext::Prize; }

private:
    Ref<ITask> CreatePrepareTask() final { return _prizeTaskFactory.CreatePrizeIconsLoader(_prizeList); }

    // The game service has granted them already. They reach the player's counters as the window starts to close, or at
    // its end however it ends, so that a window whose pictures fail or that is cut short before it closes loses none.
    void WindowWillClose() final { Give(); }
    void OnShowCompleted() final { Give(); }
    void Give() {
        if (!std::exchange(_isGiven, true)) {
            _prizeController.ConsumePrizes(givenPrizes(), givenContext());
        }
    }

    IPrizeController& _prizeController;
    IPrizeTaskFactory& _prizeTaskFactory;
    std::vector<Ref<IPrize>> _prizeList;
    bool _isGiven = false;
};

}  // namespace calverin
