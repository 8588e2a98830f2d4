#include "match3/view/board_host.h"

#include "game/level/game_ui_controller.h"
#include "match3/rules/course/level_complete_window_task.h"
#include "support/performance/performance_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

template <class T>
Ref<T> PresentOrThrow(Ref<T> view, const char* complaint) {
    if (!view) {
        throw InvalidOperationException(complaint);
    }
    return view;
}

Ref<GameScreenUIView> FindGameUI(IDependencyContrainer& container) {
    const Ref<UserInterfaceView> root = container.Shared<IUIController>().uiView();
    return root && root->locationScreen() ? root->locationScreen()->gameUiView() : nullptr;
}

}  // namespace

Ref<IUIGamePanel> IBoardHost::gamePanel() const {
    return PresentOrThrow(FindGamePanel(), "Game panel can not be found.");
}

Ref<IUIAccumulativeBonus> IBoardHost::accumulativeBonusPanel(const char* complaint) const {
    return PresentOrThrow(FindAccumulativeBonusPanel(), complaint);
}

Ref<IUIGoalRenderer> IBoardHost::GetGoalView(int goalIndex) const {
    const Ref<IUIGamePanel> panel = PresentOrThrow(FindGamePanel(), "Goal panel view not found");
    Ref<IUIGoalRenderer> goalView;
    try {
        goalView = panel->GetGoalView(goalIndex);
    } catch (const ArgumentOutOfRangeException&) {
        std::throw_with_nested(InvalidOperationException("Incorrect goal index"));
    } catch (const InvalidOperationException&) {
        std::throw_with_nested(InvalidOperationException("Goal panel view was not set up"));
    }
    return PresentOrThrow(goalView, "Goal renderer not found");
}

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
