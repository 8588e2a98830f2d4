/*
 * Connects the windows outside the story to the rest of the program in two ways: interfaces are
 * bound to the classes that open windows, and component classes are registered under string names.
 * The first lets other code ask the container for a window, the second makes the classes known to
 * the behaviour registry. The one class defined here serves both feedback interfaces, and creates
 * tasks that show its windows.
 */
#include "ui/windows/meta_window_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "ui/windows/boosters/booster_purchase_window.h"
#include "ui/windows/enigma/enigma_prize_window.h"
#include "ui/windows/enigma/enigma_question_window.h"
#include "ui/windows/enigma/enigma_waiting_views.h"
#include "ui/windows/feedback/bug_reporting_window.h"
#include "ui/windows/feedback/invite_friends_window.h"
#include "ui/windows/feedback/rate_app_window.h"
#include "ui/windows/feedback/rate_app_window_owner.h"
#include "ui/windows/hud/level/ui_accumulative_bonus.h"
#include "ui/windows/hud/level/ui_booster_view.h"
#include "ui/windows/hud/level/ui_game_panel.h"
#include "ui/windows/hud/level/ui_goal_renderer.h"
#include "ui/windows/hud/level/ui_settings_panel.h"
#include "ui/windows/prizes/daily_bonus_window.h"
#include "ui/windows/prizes/daily_prize_renderers.h"
#include "ui/windows/prizes/prize_renderer.h"
#include "ui/windows/prizes/prize_windows.h"
#include "ui/windows/settings/enable_notify_window.h"
#include "ui/windows/settings/settings_task_factory.h"
#include "ui/windows/settings/settings_window.h"
#include "ui/windows/shop/bank_window.h"
#include "ui/windows/shop/coin_pack_renderer.h"
#include "ui/windows/shop/economy_windows_impl.h"
#include "ui/windows/shop/lives_window.h"
#include "ui/windows/shop/purchase_complete_window.h"

namespace calverin {
namespace {

// Answers for two interfaces at once, bug reporting and rating, and keeps a separate reference for
// each window. It is hidden in this file, so other code reaches it through the interfaces bound in
// BindMetaWindows.
class FeedbackWindows final : public WindowOwner, public IBugReportingWindowHost, public IRateAppWindowOwner {
public:
    using WindowOwner::WindowOwner;
    // Needs nothing but the container, so it is set up as soon as it is made.
    void OnCreated() override { SetupComplete(); }

    Ref<ITask> CreateShowBugReporting(std::string message, bool sendScreenshot, DiagnosticSendSpace space) override {
        // The result is a task, which the caller receives to run. The path names the prefab of the
        // window, and the arguments after it are those of this one report; the message is moved,
        // not copied.
        return CreateShow<ShowBugReportingWindowTask>(_bugReporting, "Prefabs/UI/Windows/Settings/BugReportingWindow",
                                                      std::move(message), sendScreenshot, space);
    }

    // Looks at the same reference that CreateShowBugReporting hands to its task, so the two must
    // go on using one field.
    bool IsBugReportingWindowOpened() const override { return IsOpened(_bugReporting); }

    Ref<ITask> CreateShowRateApp() override {
        return CreateShow<ShowRateAppNewWindowTask>(_rateApp, "Prefabs/UI/Windows/RateAppNew/RateAppNewWindow");
    }

private:
    Ref<UIBugReportingWindow> _bugReporting;
    Ref<UIRateAppWindow> _rateApp;
};

}  // namespace

// Each interface gets its own binding, so FeedbackWindows appears twice, once for each interface
// it implements. A further interface on that class would need a line here too.
void BindMetaWindows(IDependencyContrainer& container) {
    container.BindSingleton<IEconomyWindows, EconomyWindows>()
        .BindSingleton<ISettingsTaskFactory, SettingsTaskFactory>()
        .BindSingleton<IBugReportingWindowHost, FeedbackWindows>()
        .BindSingleton<IRateAppWindowOwner, FeedbackWindows>();
}

// Each class goes in under a string equal to its name. The string is not tied to the C++ name by
// the compiler: renaming a class leaves the key as it was, and changing the key changes the name
// by which the class is found.
void RegisterMetaWindowBehaviours(BehaviourRegistry& registry) {
    registry.Add<UIEnigmaQuestionWindow>("UIEnigmaQuestionWindow");
    registry.Add<UIEnigmaVariantButton>("UIEnigmaVariantButton");
    registry.Add<EnigmaVariantButtonStateBehaviour>("EnigmaVariantButtonStateBehaviour");
    registry.Add<UIEnigmaPrizeWindow>("UIEnigmaPrizeWindow");
    registry.Add<UIEnigmaPrizeStateBehavior>("UIEnigmaPrizeStateBehavior");
    registry.Add<UIEnigmaUnavailableWindow>("UIEnigmaUnavailableWindow");
    registry.Add<UIEnigmaPanelComponent>("UIEnigmaPanelComponent");

    // Renderers of single items are registered beside the windows, as an entry covers one class
    // and nothing that it uses.
    registry.Add<PrizeRenderer>("PrizeRenderer");
    registry.Add<EnigmaRewardRenderer>("EnigmaRewardRenderer");
    registry.Add<UIPrizeWindow>("UIPrizeWindow");
    registry.Add<UIInvestigationRewardWindow>("UIInvestigationRewardWindow");
    registry.Add<UIDailyBonusWindow>("UIDailyBonusWindow");
    registry.Add<DailyPrizeRenderer>("DailyPrizeRenderer");
    registry.Add<DailyPrizeSlotRenderer>("DailyPrizeSlotRenderer");
    registry.Add<DailyRendererBonusStateBehaviour>("DailyRendererBonusStateBehaviour");

    registry.Add<UIBankWindow>("UIBankWindow");
    registry.Add<CoinPackDataGroup>("CoinPackDataGroup");
    registry.Add<CoinPackRenderer>("CoinPackRenderer");
    // A state behaviour is a component in its own right and needs its own entry, apart from the
    // renderer whose states it holds.
    registry.Add<CoinPackRendererStateBehaviour>("CoinPackRendererStateBehaviour");
    registry.Add<UILivesWindow>("UILivesWindow");
    registry.Add<LivesWindowStateBehaviour>("LivesWindowStateBehaviour");
    registry.Add<UIPurchaseCompleteWindow>("UIPurchaseCompleteWindow");

    registry.Add<UISettingsWindow>("UISettingsWindow");
    registry.Add<UISettingsWindowSettingsTab>("UISettingsWindowSettingsTab");
    registry.Add<UISettingsWindowCommunityTab>("UISettingsWindowCommunityTab");
    registry.Add<UISettingsWindowCommunityRenderer>("UISettingsWindowCommunityRenderer");
    registry.Add<UIEnableNotifyWindow>("UIEnableNotifyWindow");

    // The class of the window that CreateShowRateApp opens; the prefab there has another name,
    // "RateAppNewWindow", while the key here follows the class.
    registry.Add<UIRateAppWindow>("UIRateAppWindow");
    registry.Add<UIRateAppStar>("UIRateAppStar");
    registry.Add<UIBugReportingWindow>("UIBugReportingWindow");
    registry.Add<UIInviteFriendsWindow>("UIInviteFriendsWindow");
    registry.Add<InviteFriendRenderer>("InviteFriendRenderer");
}

// Separate from the function above, so the caller has to call both to have all of these classes
// registered. UISettingsPanel here is a part of the HUD and a different class from
// UISettingsWindow.
void RegisterLevelHudBehaviours(BehaviourRegistry& registry) {
    registry.Add<UIGamePanel>("UIGamePanel");
    registry.Add<UIGoalRenderer>("UIGoalRenderer");
    registry.Add<UIGoalResultRenderer>("UIGoalResultRenderer");
    registry.Add<UIGoalRendererStateBehaviour>("UIGoalRendererStateBehaviour");
    registry.Add<UIBoosterView>("UIBoosterView");
    registry.Add<UISelectableBoosterView>("UISelectableBoosterView");
    registry.Add<UIBoosterViewStateBehaviour>("UIBoosterViewStateBehaviour");
    registry.Add<BoosterCounterStateBehaviour>("BoosterCounterStateBehaviour");
    registry.Add<UIAccumulativeBonus>("UIAccumulativeBonus");
    registry.Add<UISettingsPanel>("UISettingsPanel");
    registry.Add<UIBoosterPurchaseWindow>("UIBoosterPurchaseWindow");
}

}  // namespace calverin
