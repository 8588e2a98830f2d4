/*
 * Ties the names of the console's commands to the static functions that carry them out, in one
 * constant table. A row holds a name, a function of one of the structs in commands.h and, for
 * some, a text about failure or the kByName marker. Nothing runs here: the caller receives a view
 * of the rows, chooses one and calls it through Command. A new command therefore needs a
 * declaration in commands.h, a definition, and a row in this table, without which the console
 * cannot learn of it from here.
 */
#include "debug/commands/commands.h"

namespace calverin::debug {

// The rows mix functions with different parameter lists, such as one float for SetTimeScale, a
// booster and a number for AddBooster, and nothing for Win's neighbour Shuffle. Command takes them
// all in one array, so the parameters of a command are stated once, in its declaration, and
// changing them there needs no change to its row.
std::span<const Command> AllCommands() {
    // Only a shorter name for the rows below. A row that passes it, one that passes its own text
    // and one that leaves the third value out are three different cases; the last takes whatever
    // Command has as its default, so do not drop or add the value as if it were decoration.
    constexpr std::string_view kByName = Command::kByName;
    // Built once, on the first call, and kept until the program ends; a plain local array would be
    // gone by the time the caller read the span. Names need not be unique: AddBonus stands for one
    // number and for a list of numbers, Run for one line of code and for two. The parameters tell
    // such rows apart, so a search by name has to consider every match. The rows are grouped in
    // the order of the structs in commands.h, which makes it easy to compare the two.
    static const Command commands[] = {
        {"SetTimeScale", &ApplicationCommand::SetTimeScale, kByName},
        {"AutoPoolableStats", &ApplicationCommand::AutoPoolableStats, kByName},
        {"ResetPrefs", &ApplicationCommand::ResetPrefs, "PlayerPrefs reset failed"},
        {"ReloadRemoteSettings", &ApplicationCommand::ReloadRemoteSettings},
        {"ShowPerformanceType", &ApplicationCommand::ShowPerformanceType},
        {"SleepTimeout", &ApplicationCommand::SleepTimeout},
        {"LogError", &ApplicationCommand::LogError},
        {"Performance", &ApplicationCommand::Performance},
        {"ResourceVariant", &ApplicationCommand::ResourceVariant},
        {"DiagonalInches", &ApplicationCommand::DiagonalInches},
        {"HandheldDeviceType", &ApplicationCommand::HandheldDeviceType},
        {"InvokeException", &ApplicationCommand::InvokeException},
        {"SaveDb", &ApplicationCommand::SaveDb},

        {"AddStars", &PlayerCommand::AddStars, kByName},
        {"SpendStars", &PlayerCommand::SpendStars, kByName},
        {"SetNextLevel", &PlayerCommand::SetNextLevel, kByName},
        {"AddLives", &PlayerCommand::AddLives, kByName},
        {"SpendLives", &PlayerCommand::SpendLives, kByName},
        {"SetRestoreLives", &PlayerCommand::SetRestoreLives, kByName},
        {"SetUnlimitedLives", &PlayerCommand::SetUnlimitedLives, "Set unlimited lives failed"},
        {"AddCash", &PlayerCommand::AddCash, kByName},
        {"SpendCash", &PlayerCommand::SpendCash, kByName},
        {"AddBooster", &PlayerCommand::AddBooster, kByName},
        {"SpendBooster", &PlayerCommand::SpendBooster, kByName},
        {"SetEnigmaTimer", &PlayerCommand::SetEnigmaTimer, kByName},

        {"AllowFreeSwap", &GameplayCommand::AllowFreeSwap},
        {"Pause", &GameplayCommand::Pause},
        {"Resume", &GameplayCommand::Resume},
        {"IsPaused", &GameplayCommand::IsPaused},
        {"AddBonus", &GameplayCommand::AddBonus},
        {"AddBonus", &GameplayCommand::AddBonuses},
        {"AddBonusMoves", &GameplayCommand::AddBonusMoves},
        {"UpdateField", &GameplayCommand::UpdateField},
        {"Win", &GameplayCommand::Win},
        {"Shuffle", &GameplayCommand::Shuffle},
        {"LightningFlyTime", &GameplayCommand::LightningFlyTime},

        {"DisableEventSystemInput", &InputCommand::DisableEventSystemInput},
        {"EnableEventSystemInput", &InputCommand::EnableEventSystemInput},
        {"DisableLocationInput", &InputCommand::DisableLocationInput},
        {"EnableLocationInput", &InputCommand::EnableLocationInput},

        {"PlayIntro", &VideoCommand::PlayIntro, kByName},

        {"ShowPreloader", &UICommand::ShowPreloader},
        {"HidePreloader", &UICommand::HidePreloader},
        {"ShowMainPreloader", &UICommand::ShowMainPreloader},
        {"HideMainPreloader", &UICommand::HideMainPreloader},
        {"ShowMainPreloaderTemp", &UICommand::ShowMainPreloaderTemp},
        {"HideMainPreloaderTemp", &UICommand::HideMainPreloaderTemp},
        {"ShowBlackPreloader", &UICommand::ShowBlackPreloader},
        {"HideBlackPreloader", &UICommand::HideBlackPreloader},
        {"ShowLevelPreloader", &UICommand::ShowLevelPreloader, kByName},
        {"HideLevelPreloader", &UICommand::HideLevelPreloader, kByName},
        {"ShowGameTitlePreloader", &UICommand::ShowGameTitlePreloader},
        {"HideGameTitlePreloader", &UICommand::HideGameTitlePreloader},
        {"ShowLocationTimeLabel", &UICommand::ShowLocationTimeLabel},
        {"ShowChapterTitle", &UICommand::ShowChapterTitle},
        {"ShowLocationScreenTopElements", &UICommand::ShowLocationScreenTopElements},
        {"ShowLocationScreenBottomElements", &UICommand::ShowLocationScreenBottomElements},
        {"HideLocationScreenTopElements", &UICommand::HideLocationScreenTopElements},
        {"HideLocationScreenBottomElements", &UICommand::HideLocationScreenBottomElements},
        {"PlayActionHint", &UICommand::PlayActionHint},
        {"StopActionHint", &UICommand::StopActionHint},
        {"ShowKitOfMovesExtendedProducts", &UICommand::ShowKitOfMovesExtendedProducts},

        {"OpenBankWindow", &UIWindowCommand::OpenBankWindow, "Open bank window failed"},
        {"OpenLivesWindow", &UIWindowCommand::OpenLivesWindow, "Open lives window failed"},
        {"OpenNotebook", &UIWindowCommand::OpenNotebook, "Open notebook failed"},
        {"OpenInputNameWindow", &UIWindowCommand::OpenInputNameWindow, "Open input name window failed"},
        {"OpenSettingsWindow", &UIWindowCommand::OpenSettingsWindow, "Open settings window failed"},
        {"OpenEnableNotifyWindow", &UIWindowCommand::OpenEnableNotifyWindow, "Open enable notify window failed"},
        {"OpenExitLevelWindow", &UIWindowCommand::OpenExitLevelWindow, "Open exit level failed"},
        {"OpenNewspaperWindow", &UIWindowCommand::OpenNewspaperWindow, "Open newspaper failed"},
        {"OpenAddMovesWindow", &UIWindowCommand::OpenAddMovesWindow, "Show add moves failed"},
        {"OpenStarsPopupWindow", &UIWindowCommand::OpenStarsPopupWindow, "Show stars popup failed"},
        {"OpenNotEnoughStarsWindow", &UIWindowCommand::OpenNotEnoughStarsWindow, "Show not enough stars window failed"},
        {"OpenRateAppWindow", &UIWindowCommand::OpenRateAppWindow, "Open rate app failed"},
        {"OpenActionWithTimerWindow", &UIWindowCommand::OpenActionWithTimerWindow, kByName},
        {"OpenBoosterUnlocked", &UIWindowCommand::OpenBoosterUnlocked, "Open booster unlocked window failed"},
        {"OpenTwoWeeksBeforeWindow", &UIWindowCommand::OpenTwoWeeksBeforeWindow, "Show two weeks before failed"},
        {"CloseWindows", &UIWindowCommand::CloseWindows},

        {"SetMissionTimer", &InvestigationCommand::SetMissionTimer, kByName},

        {"SetCustomState", &LocationCommand::SetCustomState, kByName},
        {"Customize", &LocationCommand::Customize},

        {"Run", &EmbeddedScriptCommand::Run},
        {"Run", &EmbeddedScriptCommand::RunTwoLines},
        {"CallFromScript", &EmbeddedScriptCommand::CallFromScript, kByName},

        {"Interact", &InteractiveObjectCommand::Interact, kByName},

        {"ShowActiveNotifications", &NotificationCommand::ShowActiveNotifications},
        {"SetNotificationTime", &NotificationCommand::SetNotificationTime},

        {"FbInit", &FacebookCommand::FbInit, kByName},
        {"FbLogIn", &FacebookCommand::FbLogIn, kByName},
        {"FbLogOut", &FacebookCommand::FbLogOut, kByName},
        {"FbGetFriends", &FacebookCommand::FbGetFriends, kByName},
    };
    // The array turns into a span that carries its length, so no row is copied and no count has to
    // be kept up to date when rows come or go. The rows are const, and each caller sees the same
    // ones.
    return commands;
}

}  // namespace calverin::debug
