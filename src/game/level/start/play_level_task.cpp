/*
 * Plays a level through the game controller and stays unfinished until the location screen is
 * shown again. While the level lasts, the task listens for screen changes and keeps the top HUD
 * group visible. OnComplete takes back both, whichever way the task ends.
 */
#include "game/level/start/play_level_task.h"

#include "game/level/game_controller.h"
#include "game/level/start/location_screen_elements.h"
#include "localization/lang.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

void PlayLevelTask::Setup(PlayLevelParams playLevelParams) {
    _playLevelParams = playLevelParams;
    SetupComplete();
}

void PlayLevelTask::DoExecuteIfSetup() {
    if (!_gameController.Play(_playLevelParams, Bind<&PlayLevelTask::OnStartLevelComplete>(this))) {
        FailWith(GameErrorCode::ALREADY_PLAYING, "Gameplay already exists.", Lang::gameErrorAlreadyPlayingMsg);
    }
}

void PlayLevelTask::OnStartLevelComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, GameErrorCode::START_LEVEL_FAILED, "Start level failed.",
                           Lang::gameErrorStartLevelFailedMsg)) {
        return;
    }
    // Success without data is taken to mean that no level was started, so there is no return to
    // wait for.
    if (!result.data()) {
        Succeed();
        return;
    }
    _isLevelStarted = true;
    _uiController.ScreenChanged.Add(Bind<&PlayLevelTask::OnScreenChanged>(this));
    _locationScreenElements.SetLocationScreenElementsVisibility(true, std::nullopt, GetReason());
}

void PlayLevelTask::OnScreenChanged(Screen screen) {
    if (screen == Screen::Location && isWorkingPhase()) {
        Succeed();
    }
}

void PlayLevelTask::OnComplete() {
    GameTaskBase::OnComplete();
    // The flag is set only together with the subscription, so an end before the level started
    // undoes nothing.
    if (std::exchange(_isLevelStarted, false)) {
        _uiController.ScreenChanged.Remove(Bind<&PlayLevelTask::OnScreenChanged>(this));
        _locationScreenElements.SetLocationScreenElementsVisibility(false, std::nullopt, GetReason());
    }
}

}  // namespace calverin
