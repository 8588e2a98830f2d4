// Asks whether the player really wants to leave a level, and says what that costs.
#pragma once

#include "game/level/level_windows.h"
#include "match3/rules/base/game_tasks.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

class DataGroup;
class IIconLoaderFactory;
class UIRichText;

/// Refuses a list of goals that is absent or empty.
Ref<GoalList> RequireGoals(Ref<GoalList> goals);

/// Fields: goalDataGroupView, resultText, continueButton, exitButton.
class UIExitLevelWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::ExitLevel; }
    void Setup(const Ref<GoalList>& goals, std::string resultText);

    std::string ToString() const override { return Concat("UIExitLevelWindow{name=", name(), "}"); }

private:
    void OnInitialize() override;

    Ref<DataGroup> _goalDataGroupView;
    Ref<UIRichText> _resultText;
    Ref<UIButton> _continueButton;
    Ref<UIButton> _exitButton;
};

/// Holds the level paused while its window is up.
class ShowExitLevelWindowTask final : public ShowWindowTask<UIExitLevelWindow, GameErrorCode, LogSection::Gameplay> {
public:
    using Inject = Deps<WindowServices, IIconLoaderFactory>;
    ShowExitLevelWindowTask(WindowServices& services, IIconLoaderFactory& iconLoaderFactory)
        : ShowWindowTask(services), _iconLoaderFactory(iconLoaderFactory) {}

    void Setup(Ref<UIExitLevelWindow> window, Ref<GoalList> goals, Ref<IGameplay> gameplay, bool isUnlimitedLivesActive,
               bool isBoosterUsed);

private:
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    void OnShowCompleted() override;

    const ILocalizedString& resultText() const;

    IIconLoaderFactory& _iconLoaderFactory;
    Ref<IGameplay> _gameplay;
    Ref<GoalList> _goals;
    bool _isUnlimitedLivesActive = false;
    bool _isBoosterUsed = false;
};

}  // namespace calverin
