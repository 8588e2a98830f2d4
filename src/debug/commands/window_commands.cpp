/*
 * Opens the game's windows from the console, and closes those that are open. An open command
 * usually asks the controller in charge for a task that shows the window and passes it to Execute.
 * Where a window needs data, such as a chapter, level goals, a mission or a booster, the command
 * fetches it first and logs an error if it is not there. OpenExitLevelWindow and CloseWindows
 * differ: they act directly and create no task.
 */
#include "app/settings/settings_controller.h"
#include "app/startup/application_controller.h"
#include "core/log.h"
#include "debug/commands/commands.h"
#include "economy/bank/bank_controller.h"
#include "economy/lives/lives_controller.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/products/product_storage_controller.h"
#include "game/level/game_controller.h"
#include "game/level/game_ui_controller.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay.h"
#include "match3/model/level/game_params.h"
#include "story/chapter/chapter_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/notebook/notebook_controller.h"
#include "story/script/character/character_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin::debug {

namespace {

/// Empty, with the reason logged, when there is none.
Ref<IMission> ChooseMission(const IInvestigation& investigation, int missionNum) {
    // A number below 1 asks for the first available mission of the timer type, so 0 and -3 do the
    // same. A number from 1 up is looked up in the whole investigation and then has to be among
    // the available missions too, which lets the log tell an unknown number from a mission that is
    // not available.
    const Missions& available = investigation.GetAvailableMissions();
    if (missionNum < 1) {
        for (const Ref<IMission>& mission : available) {
            if (mission->GetActionsType() == MissionActionType::WithTimer) {
                return mission;
            }
        }
        ULog::Error("Mission with timer is not found");
    } else if (const Ref<IMission> mission = investigation.GetMissionByNum(missionNum); !mission) {
        ULog::Error("Mission with such num is not found");
    } else if (std::find(available.begin(), available.end(), mission) == available.end()) {
        // The mission declared in the condition above is still in scope in this branch and the
        // next.
        ULog::Error(Concat("Mission with num <", missionNum, "> is not available"));
    } else {
        return mission;
    }
    return nullptr;
}

}  // namespace

void UIWindowCommand::OpenBankWindow() {
    Execute(Require<IBankController>().CreateShowBankWindow());
}

void UIWindowCommand::OpenLivesWindow() {
    Execute(Require<ILivesController>().CreateShowWindow());
}

void UIWindowCommand::OpenNotebook() {
    Execute(Require<INotebookController>().CreateShowWindow());
}

void UIWindowCommand::OpenInputNameWindow() {
    const Ref<IPlayer> player = Require<IPlayerController>().current();
    Execute(Require<ICharacterController>().CreateShowCharacterInputNameWindow(player, true));
}

void UIWindowCommand::OpenSettingsWindow() {
    Execute(Require<ISettingsController>().CreateShowSettingsWindowTask());
}

void UIWindowCommand::OpenEnableNotifyWindow() {
    Execute(Require<ISettingsController>().CreateShowEnableNotifyWindowTask());
}

void UIWindowCommand::OpenExitLevelWindow() {
    auto& game = Require<IGameController>();
    try {
        // Nothing is checked beforehand: ExitLevel throws when the state does not allow it, and
        // the handler turns that into a readable error. Exceptions of other types go on to the
        // caller.
        game.ExitLevel();
    } catch (const InvalidOperationException& error) {
        ULog::Error(Concat("Available only when playing a level", ":\n", error));
    }
}

void UIWindowCommand::OpenNewspaperWindow() {
    auto& chapters = Require<IChapterController>();
    // The window is made for a given chapter, so without a current one there is nothing to show.
    if (!chapters.currentChapter()) {
        return ULog::Error("Current chapter is null");
    }
    Execute(chapters.CreateShowNewspaperWindow(chapters.currentChapter()));
}

void UIWindowCommand::OpenAddMovesWindow(int showNum) {
    const Ref<IGameplay> gameplay = Require<IGameController>().gameplay();
    // The goals come from the level being played. The order matters, as the parameters can be
    // asked for only once the gameplay is known to exist.
    if (!gameplay || !gameplay->gameParams()) {
        return ULog::Error("Goals for window not found.");
    }
    Execute(Require<IGameUIController>().CreateShowAddMovesWindow(gameplay->gameParams()->goals(), showNum));
}

void UIWindowCommand::OpenStarsPopupWindow() {
    Execute(Require<IUIController>().CreateShowStarsPopupWindow());
}

void UIWindowCommand::OpenNotEnoughStarsWindow() {
    Execute(Require<IInvestigationController>().CreateShowNotEnoughStarsWindow());
}

void UIWindowCommand::OpenRateAppWindow() {
    Execute(Require<IApplicationController>().CreateShowRateApp());
}

void UIWindowCommand::OpenActionWithTimerWindow(int missionNum) {
    auto& story = Require<IInvestigationController>();
    if (!story.investigation()) {
        return ULog::Error("Investigation is not set");
    }
    // An empty result needs no message here, because ChooseMission has already logged the reason.
    if (const Ref<IMission> mission = ChooseMission(*story.investigation(), missionNum)) {
        Execute(story.CreateShowActionWithTimerCompleteWindow(mission));
    }
}

void UIWindowCommand::OpenBoosterUnlocked() {
    const Ref<IBoosterProduct> booster = Require<IProductStorageController>().GetAvailableBoosterUnlockProduct();
    if (!booster) {
        // The level is read just for the message; it plays no part in the choice made here.
        const int level = Require<IPlayerController>().current()->level();
        return ULog::Error(Concat("There is no unlocked booster for player level <", level, ">"));
    }
    Execute(Require<IGameViewController>().CreateShowBoosterUnlockedWindow(booster));
}

void UIWindowCommand::OpenTwoWeeksBeforeWindow(bool showImmediately) {
    Execute(Require<IInvestigationController>().CreateShowTwoWeeksBeforeWindow(showImmediately));
}

void UIWindowCommand::CloseWindows() {
    // A copy of the list, not a reference to the controller's own. If closing a window takes it
    // off that list, this loop is not disturbed, and the references in the copy keep the windows
    // alive until it ends.
    const std::vector<Ref<UIWindow>> windows = Require<IWindowController>().openedWindows();
    for (const Ref<UIWindow>& window : windows) {
        // Logged before the close, so if a Close throws, the last line names the window concerned.
        ULog::Info(Concat("Close ", window));
        window->Close();
    }
}

}  // namespace calverin::debug
