// Takes the daily bonus when one is due, and shows it as the launch screen goes. Days are calendar days in UTC; the
// series moves on with each day in a row, and starts again after a missed day or its last prize.
#pragma once

#include "app/model/application_error_code.h"
#include "base/date_time.h"
#include "core/injection/container.h"

namespace calverin {

class IApplication;
class IGameService;
class IOptionsController;
class IPlayerController;
class IPrizeController;
class ITimeManager;
class IUIController;

class TryShowDailyBonusTask final : public ApplicationTask {
public:
    using Inject =
        Deps<IPlayerController, IPrizeController, IOptionsController, IUIController, IGameService, ITimeManager>;
    TryShowDailyBonusTask(IPlayerController& players, IPrizeController& prizes, IOptionsController& options,
                          IUIController& ui, IGameService& gameService, ITimeManager& time)
        : _players(players), _prizes(prizes), _options(options), _ui(ui), _gameService(gameService), _time(time) {}

    void Setup(Ref<IApplication> application);

private:
    void DoExecuteIfSetup() override;
    DateTime FindDueDate() const;
    void OnTaken(const Result& result);
    void AdvanceSeries();
    void OnWaitLaunchScreenComplete(const TaskResult& result);
    void ShowWindow();

    IPlayerController& _players;
    IPrizeController& _prizes;
    IOptionsController& _options;
    IUIController& _ui;
    IGameService& _gameService;
    ITimeManager& _time;
    Ref<IApplication> _application;
    /// The midnight from which the next bonus may be taken.
    DateTime _dueDate;
};

}  // namespace calverin
