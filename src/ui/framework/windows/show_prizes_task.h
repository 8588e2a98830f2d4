// The base of the task of a window that shows prizes, whose icons it loads first.
#pragma once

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

private:
    Ref<ITask> CreatePrepareTask() final { return _prizeTaskFactory.CreatePrizeIconsLoader(_prizeList); }

    IPrizeController& _prizeController;
    IPrizeTaskFactory& _prizeTaskFactory;
    std::vector<Ref<IPrize>> _prizeList;
};

}  // namespace calverin
