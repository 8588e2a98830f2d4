#include "game/level/finish/abandon_level_task.h"

#include "core/error_handler.h"
#include "game/level/game_ui_controller.h"
#include "match3/level/gameplay.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

void AbandonLevelTask::Setup(Ref<Error> error) {
    _error = Require(std::move(error), "error");
    SetupComplete();
}

void AbandonLevelTask::DoExecuteIfSetup() {
    // In this order, or the level would take the closing of the window for the player's wish to leave.
    _stopGameplay.StopGameplay();
    _gameUIController.CloseLevelCompletedWindow();
    _errorHandler.HandleError(_error, Bind<&AbandonLevelTask::OnErrorShown>(this));
}

void AbandonLevelTask::OnErrorShown(const Result&) {
    if (!isWorkingPhase()) {
        return;
    }
    if (_uiController.currentScreen() == Screen::Game) {
        ExecuteChildTaskAndComplete(_uiController.CreateShowLocationTask());
    } else {
        Succeed();
    }
}

}  // namespace calverin
