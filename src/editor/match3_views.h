// The window layer and the board's view controller of a level in the editor: they show nothing.
#pragma once

#include "match3/level/game_view_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
class IErrorHandler;
class IObjectManager;
class IPrefabController;
class IUIController;
class WindowTaskFactory;
}  // namespace calverin

namespace calverin::editor {

/// Makes no window and shows none; it makes the popups ready at once and refuses the rest, its release too. Whoever
/// subscribes to `OpenedWindowsChanged` is kept, and never hears from it.
class Match3WindowController final : public Disposable, public IWindowController {
public:
    /// Refused: it has nothing to set up.
    void Setup(IUIController& uiController, IPrefabController& prefabController, IObjectManager& objectManager,
               WindowTaskFactory& taskFactory, IErrorHandler& errorHandler);

    using IWindowController::CreateWindow;
    using IWindowController::ShowAlert;
    using IWindowController::ShowErrorAlert;

    ResourceVariant resourceVariant() const override { return ResourceVariant::None; }
    const std::vector<Ref<UIWindow>>& openedWindows() const override { return _noWindows; }
    bool IsWindowOpened(const Ref<UIWindow>& window) const override;
    /// None, and no failure.
    Ref<Object> CreateWindow(const Asset& /*asset*/, const BoundType& /*type*/) override { return nullptr; }
    void ShowWindow(Ref<ITask> showWindowTask) override;
    void ShowWindow(const Ref<UIWindow>& window) override;
    void CloseWindow(const Ref<UIWindow>& window) override;
    void HoldWindow(const UIWindow& window, ShowWindowTaskBase& showing) override;
    /// Holds none, so it has none to release.
    void ReleaseWindow(const UIWindow& /*window*/, const ShowWindowTaskBase& /*showing*/) override {}
    Ref<ShowWindowTaskBase> WindowHolder(const UIWindow& /*window*/) const override { return nullptr; }
    Ref<ITask> CreatePrepareWindows(std::vector<Ref<IPopupOwner>> setupList, bool isSoft) override;
    Ref<ITask> CreateShowComplexAlert(const AlertParams& alert) override;
    void ShowAlert(std::string text, std::string title, Caption okCaption, bool showCloseButton,
                   AlertIconType iconType) override;
    void ShowErrorAlert(std::string text, bool showButtons, AlertIconType iconType) override;
    void AddCoverState(const HoldKey& key, CoverMode coverMode, std::string_view reason) override;
    void RemoveCoverState(const HoldKey& key, std::string_view reason) override;
    bool isSetupCompleted() const override { return true; }

private:
    void WillDispose() override;

    std::vector<Ref<UIWindow>> _noWindows;
};

/// Hands out the board's view that it was made with; the goals window lets play begin at once, the rest is refused.
class Match3GameViewController final : public IGameViewController {
public:
    /// Refuses an empty view.
    explicit Match3GameViewController(Ref<IGameView> view);

    Ref<IGameView> view() const override { return _view; }
    void SetupGameView(Ref<IGameView> gameView) override;
    Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList> goals) override;
    Ref<ITask> CreateStartLevelWindow(Ref<IGameParams> gameParams, StartGameState state) override;
    Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList> goals, bool isUnlimitedLivesActive, bool isBoosterUsed) override;
    Ref<ITask> CreateShowBoosterPurchase(Ref<IBoosterProduct> boosterProduct, Ref<IGameParams> gameParams) override;
    Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) override;

private:
    Ref<IGameView> _view;
};

}  // namespace calverin::editor
