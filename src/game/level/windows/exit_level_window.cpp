/*
 * Shows a level's goals with the cost of leaving, and closes with the option the player picks. The
 * task's `Setup` checks and stores what it is given, the prepare task loads the goals' icons, and
 * `DoSetupWindow` fills the window and pauses the gameplay. `OnShowCompleted` resumes it with the
 * same `this` that paused it.
 */
#include "game/level/windows/exit_level_window.h"

#include "localization/lang.h"
#include "match3/level/gameplay.h"
#include "match3/model/level/goal.h"
#include "resources/loader_factories.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

// Takes and returns the list by value, so a caller can check and store or pass it on in one
// expression.
Ref<GoalList> RequireGoals(Ref<GoalList> goals) {
    if (!goals || goals->count() == 0) {
        throw ArgumentNullOrEmptyException("goals");
    }
    return goals;
}

void UIExitLevelWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("goalDataGroupView", &UIExitLevelWindow::_goalDataGroupView).Required();
    fields.Add("resultText", &UIExitLevelWindow::_resultText).Required();
    fields.Add("continueButton", &UIExitLevelWindow::_continueButton).Required();
    fields.Add("exitButton", &UIExitLevelWindow::_exitButton).Required();
}

void UIExitLevelWindow::Setup(const Ref<GoalList>& goals, std::string resultText) {
    _goalDataGroupView->SetDataProvider(RequireGoals(goals));
    _resultText->setText(RequireNotEmpty(std::move(resultText), "resultText"));
}

void UIExitLevelWindow::OnInitialize() {
    const auto answer = [this](ExitLevelOption option) {
        // The inner lambda copies `option`, because the click comes long after `OnInitialize` has
        // returned.
        return Bind(this, [this, option] { Close(ExitLevelWindowCloseData{option}); });
    };
    _continueButton->AddTriggerCallback(answer(ExitLevelOption::Continue));
    _exitButton->AddTriggerCallback(answer(ExitLevelOption::Exit));
}

void ShowExitLevelWindowTask::Setup(Ref<UIExitLevelWindow> window, Ref<GoalList> goals, Ref<IGameplay> gameplay,
                                    bool isUnlimitedLivesActive, bool isBoosterUsed) {
    // The checks that can throw come before `SetupComplete`, so a task with bad arguments is not
    // marked as set up.
    _goals = RequireGoals(std::move(goals));
    _gameplay = Require(std::move(gameplay), "gameplay");
    _isUnlimitedLivesActive = isUnlimitedLivesActive;
    _isBoosterUsed = isBoosterUsed;
    SetupComplete(std::move(window));
}

Ref<ITask> ShowExitLevelWindowTask::CreatePrepareTask() {
    return _iconLoaderFactory.CreateGoalIconsLoader(_goals->items());
}

void ShowExitLevelWindowTask::DoSetupWindow() {
    // The window is filled before the pause, so if `Setup` throws, the gameplay has not been
    // paused by this call.
    window().Setup(_goals, resultText().ToString());
    _gameplay->Pause(this, GetReason("Showing exit game window"));
}

void ShowExitLevelWindowTask::OnShowCompleted() {
    _gameplay->Resume(this, GetReason("Exit game window closed"));
}

// The flags pick one of four texts: with no unlimited lives and a used booster, it is
// `exitLevelResultBoostersProgressLost`.
const ILocalizedString& ShowExitLevelWindowTask::resultText() const {
    // Whatever their keys suggest, the "lives" texts are those for a player who loses no life.
    if (_isUnlimitedLivesActive) {
        return _isBoosterUsed ? Lang::exitLevelResultBoostersLivesLost : Lang::exitLevelResultLivesLost;
    }
    return _isBoosterUsed ? Lang::exitLevelResultBoostersProgressLost : Lang::exitLevelResultProgressLost;
}

}  // namespace calverin
