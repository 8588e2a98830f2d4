/*
 * Asks the game service for the daily bonus once it is due, then moves the player's series on and
 * shows the window. The answer arrives in `OnTaken`, which opens the window directly or once the
 * launch screen reaches its fade-out. `ShowWindow` reads the day and the moment back from the
 * player, so `AdvanceSeries` must run before it.
 */
#include "economy/prizes/try_show_daily_bonus_task.h"

#include "app/model/application.h"
#include "app/options/options_controller.h"
#include "app/time/time_manager.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/daily_bonus_due.h"
#include "economy/prizes/prize_controller.h"
#include "localization/lang.h"
#include "service/game_service.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {

void TryShowDailyBonusTask::Setup(Ref<IApplication> application) {
    _application = Require(std::move(application), "application");
    SetupComplete();
}

void TryShowDailyBonusTask::DoExecuteIfSetup() {
    _dueDate = FindDueDate();
    // A due date equal to the current time counts as due. Having nothing to take is a success, so
    // the caller sees no error.
    if (_dueDate > _time.currentTime()) {
        Succeed();
    } else {
        _gameService.TakeDailyBonus(Bind<&TryShowDailyBonusTask::OnTaken>(this));
    }
}

DateTime TryShowDailyBonusTask::FindDueDate() const {
    constexpr TimeSpan kDay = TimeSpan::FromDays(1);
    const IPlayer& player = *_players.current();
    if (player.dailyBonusReceived().isSet()) {
        return DailyBonusDue(player.dailyBonusReceived());
    }
    const bool isBeginner =
        _application->runType() == ApplicationRunType::First && player.level() < _options.options()->dailyBonusLevel();
    // A beginner created on 3 May at 18:00 is due from 4 May 00:00. Others who never had a bonus
    // get today's midnight, which has already passed, so they are due at once.
    return isBeginner ? player.created().date() + kDay : _time.currentTime().date();
}

void TryShowDailyBonusTask::OnTaken(const Result& result) {
    if (!CheckResultOrFail(result, ApplicationErrorCode::TAKE_DAILY_BONUS_FAILED, "Take daily bonus failed!",
                           Lang::serviceErrorFailedTakeDailyBonus)) {
        return;
    }
    AdvanceSeries();
    const Ref<IMainLaunchScreenView> launchScreen = _ui.mainLaunchScreenView();
    if (launchScreen && launchScreen->isShowing()) {
        ExecuteChildTask(_ui.CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState::FadeOut),
                         Bind<&TryShowDailyBonusTask::OnWaitLaunchScreenComplete>(this));
    } else {
        ShowWindow();
    }
}

void TryShowDailyBonusTask::AdvanceSeries() {
    IPlayer& player = *_players.current();
    const DateTime now = _time.currentTime();
    // The new day is worked out from the previous day and moment, so this must precede the setters
    // that overwrite both.
    const int day = DailyBonusDayAt(player.dailyBonusReceivedDay(), player.dailyBonusReceived(), now,
                                    std::ssize(_options.options()->dailyBonusPrizes()));
    player.setDailyBonusReceived(now);
    player.setDailyBonusReceivedDay(day);
}

void TryShowDailyBonusTask::OnWaitLaunchScreenComplete(const TaskResult& result) {
    // The wait can end after this task has left its working phase; its result is then ignored.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // The bonus is already taken and the series moved on, so a failed wait costs just the
        // window and the task still succeeds.
        LogError(ToText(result.error()));
        Succeed();
    } else {
        ShowWindow();
    }
}

void TryShowDailyBonusTask::ShowWindow() {
    // Taken when the game service answered, which the series keeps; the window may have waited for the launch screen.
    const IPlayer& player = *_players.current();
    ExecuteChildTaskAndComplete(_prizes.CreateShowDailyBonusWindow(
        _options.options()->dailyBonusPrizes(), player.dailyBonusReceivedDay(), player.dailyBonusReceived()));
}

}  // namespace calverin
