/*
 * Answers the board's questions about the screen around it by forwarding each one to a controller
 * that is resolved from the main container at the moment of the call. The two panel lookups share
 * one walk, from the UI root through the location screen to the game screen's view, and give null
 * when a link of that path is missing.
 */
#include "game/level/board_host.h"

#include "game/level/game_ui_controller.h"
#include "match3/rules/course/level_complete_window_task.h"
#include "support/performance/performance_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

Ref<GameScreenUIView> FindGameUI(IDependencyContrainer& container) {
    const Ref<UserInterfaceView> root = container.Shared<IUIController>().uiView();
    // Root and location screen are each checked before they are followed, so a caller has to
    // handle null and not a crash.
    return root && root->locationScreen() ? root->locationScreen()->gameUiView() : nullptr;
}

}  // namespace

Ref<IUIGamePanel> BoardHost::FindGamePanel() const {
    const Ref<GameScreenUIView> gameUI = FindGameUI(_dependencyInjection.main());
    return gameUI ? gameUI->gamePanelView() : nullptr;
}

Ref<IUIAccumulativeBonus> BoardHost::FindAccumulativeBonusPanel() const {
    const Ref<GameScreenUIView> gameUI = FindGameUI(_dependencyInjection.main());
    return gameUI ? gameUI->accumulativeBonusView() : nullptr;
}

void BoardHost::HideAccumulativeBonusPanel() {
    _dependencyInjection.main().Shared<IGameUIController>().HideAccumulativeBonusPanel();
}

Ref<IShowLevelCompleteWindowTask> BoardHost::CreateShowLevelCompletedWindow(
    Ref<IGameplayLevelCompleteDelegate> delegate, int starsMultiplier, int coins) {
    return _dependencyInjection.main().Shared<IGameUIController>().CreateShowLevelCompletedWindow(
        std::move(delegate), starsMultiplier, coins);
}

bool BoardHost::IsLowEndDevice() const {
    return _dependencyInjection.main().Shared<IPerformanceController>().IsLowEndDevice();
}

}  // namespace calverin
