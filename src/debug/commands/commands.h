// The console's commands, by what they act on. `AllCommands` names them; docs/console.md describes them.
#pragma once

#include "base/date_time.h"
#include "debug/commands/console_command.h"
#include "debug/console/command.h"
#include "localization/locale.h"
#include "match3/model/level/booster_type.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/views/preloader_types.h"

namespace calverin {
// Declaring these is enough here, as they are used only through pointers, references, Ref and
// Weak. A source file that calls into one includes its header.
class ICanBeReadyTask;
class IInputController;
class IGameplay;
class IPlayer;
class IPlayerController;
class IUIController;
// May stay incomplete in this header, even for the pointer to member that UpdateStock takes.
struct PlayerData;
}  // namespace calverin

namespace calverin::debug {

// The span does not own the rows, but they last until the program ends, so a caller may keep it.
std::span<const Command> AllCommands();

// Like the structs after it, a scope for static functions: no object is needed to run a command,
// and the base lends its protected helpers such as Require, Find and Execute.
struct ApplicationCommand : ConsoleCommand {
    static void SetTimeScale(float scale);
    static void AutoPoolableStats();
    static void ResetPrefs();
    static void ReloadRemoteSettings();
    static void ShowPerformanceType();
    static void SleepTimeout(int seconds);
    static void LogError();
    static void Performance();
    static void ResourceVariant();
    static void DiagonalInches();
    static void HandheldDeviceType();
    static void InvokeException();
    static void SaveDb();
};

/// Each changes the model, and then the save, past the rules of the game service.
struct PlayerCommand : ConsoleCommand {
    static void AddStars(int value);
    // The amount to spend is given as a positive number; the sign is turned for the save.
    static void SpendStars(int value);
    // Counts levels from 1 and throws for anything lower.
    static void SetNextLevel(int level);
    static void AddLives(int count);
    static void SpendLives(int count);
    // Seconds from now. Changes nothing while no lives are being restored.
    static void SetRestoreLives(int seconds);
    static void SetUnlimitedLives(int seconds);
    static void AddCash(int value);
    static void SpendCash(int value);
    static void AddBooster(BoosterType booster, int value);
    static void SpendBooster(BoosterType booster, int value);
    // Seconds from now until the enigma's waiting period is over.
    static void SetEnigmaTimer(int seconds);

private:
    /// Says so when there is none.
    static IPlayerController* players();
    // Throws when no player controller is bound, and there must be a current player by the time it
    // is called.
    static IPlayer& player();
    // By the clock of ITimeManager, so 0 gives the present moment.
    static DateTime InSeconds(int seconds);
    // `keys` must name every field that `change` sets: the whole record is loaded and changed, but
    // only the named fields are written back.
    static void UpdateRecord(std::vector<std::string> keys, Delegate<void(PlayerData&)> change);
    // `key` and `stock` must mean the same field, as "stars" and `&PlayerData::stars` do; nothing
    // checks that they match.
    static void UpdateStock(std::string key, int PlayerData::*stock, int change);
    // `change` is signed: adding passes the amount, spending passes its negative.
    static void UpdateBoosterRow(BoosterType booster, int change);
};

struct GameplayCommand : ConsoleCommand {
    static void AllowFreeSwap(bool /*value*/) {}
    static void Pause();
    static void Resume();
    static void IsPaused();
    // Goes through the list form so that both share its checks: 3 becomes the list {3}.
    static void AddBonus(int type) { AddBonuses({type}); }
    // The numbers are values of ComboType. One that is invalid rejects the whole list.
    static void AddBonuses(const std::vector<int>& bonusTypes);
    static void AddBonusMoves(int count);
    static void UpdateField();
    // `movesRest` is how many moves should be left over, from 0 to all that the level has.
    static void Win(int movesRest);
    static void Shuffle();
    // Whole seconds; 0 is allowed, a negative number throws.
    static void LightningFlyTime(int timeSeconds);

private:
    /// Says so when no level is running.
    static Ref<IGameplay> GetGameplay();
};

struct InputCommand : ConsoleCommand {
    static void DisableEventSystemInput();
    static void EnableEventSystemInput();
    static void DisableLocationInput();
    static void EnableLocationInput();

private:
    /// Says so when there is none.
    static IInputController* input();
};

struct VideoCommand : ConsoleCommand {
    static void PlayIntro(Language language);
};

struct UICommand : ConsoleCommand {
    static void ShowPreloader();
    static void HidePreloader();
    static void ShowMainPreloader();
    static void HideMainPreloader();
    static void ShowMainPreloaderTemp();
    static void HideMainPreloaderTemp();
    static void ShowBlackPreloader(bool skipFadeInAnimation);
    static void HideBlackPreloader();
    static void ShowLevelPreloader(LevelPreloaderState state);
    static void HideLevelPreloader();
    static void ShowGameTitlePreloader(bool skipShowAnimation, int idleDelaySeconds);
    static void HideGameTitlePreloader();

    static void ShowLocationTimeLabel(const std::string& location, const std::string& time);
    static void ShowChapterTitle(std::uint16_t season, std::uint16_t chapter, const std::string& title);
    static void ShowLocationScreenTopElements(bool ignoreCount);
    static void ShowLocationScreenBottomElements(bool ignoreCount);
    static void HideLocationScreenTopElements();
    static void HideLocationScreenBottomElements();
    static void PlayActionHint(UserActionHint hint);
    static void StopActionHint();
    static void ShowKitOfMovesExtendedProducts();

private:
    static IUIController& ui();

    // Weak, so that this does not keep the task alive; it may be gone when it is looked at again.
    // Being inline, it is one variable for all files that include the header.
    static inline Weak<ICanBeReadyTask> _gameTitlePreloader;
};

struct UIWindowCommand : ConsoleCommand {
    static void OpenBankWindow();
    static void OpenLivesWindow();
    static void OpenNotebook();
    static void OpenInputNameWindow();
    static void OpenSettingsWindow();
    static void OpenEnableNotifyWindow();
    static void OpenExitLevelWindow();
    static void OpenNewspaperWindow();
    static void OpenAddMovesWindow(int showNum);
    static void OpenStarsPopupWindow();
    static void OpenNotEnoughStarsWindow();
    static void OpenRateAppWindow();
    /// Below 1, the first available mission with a timer.
    static void OpenActionWithTimerWindow(int missionNum);
    static void OpenBoosterUnlocked();
    static void OpenTwoWeeksBeforeWindow(bool showImmediately);
    static void CloseWindows();
};

struct InvestigationCommand : ConsoleCommand {
    /// `index` counts, from 0, the available missions whose current action has a timer.
    static void SetMissionTimer(int seconds, int index);
};

struct LocationCommand : ConsoleCommand {
    static void SetCustomState(const std::string& uid, int index, bool isPlayAnimation);
    static void Customize(const std::string& objName);
};

struct EmbeddedScriptCommand : ConsoleCommand {
    static void Run(const std::string& code);
    // "a" and "b" run as one script of two lines. It has a name of its own because `&Run` would be
    // ambiguous in the command table if Run were overloaded.
    static void RunTwoLines(const std::string& line0, const std::string& line1) { Run(line0 + '\n' + line1); }
    static void CallFromScript(const std::string& funcName);
};

struct InteractiveObjectCommand : ConsoleCommand {
    static void Interact(const std::string& name);
};

struct NotificationCommand : ConsoleCommand {
    static void ShowActiveNotifications();
    static void SetNotificationTime(int id, int timeSeconds);
};

struct FacebookCommand : ConsoleCommand {
    static void FbInit();
    static void FbLogIn();
    static void FbLogOut();
    // Needs a user who is logged in, and throws otherwise.
    static void FbGetFriends();
};

}  // namespace calverin::debug
