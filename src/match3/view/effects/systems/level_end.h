// The systems that keep the panels in step with the level, and couple its end to the level-complete window.
#pragma once

#include "match3/model/bonus_coins_event.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/course/level_complete_window_task.h"
#include "match3/rules/locks/lock_system.h"

namespace calverin {

class IBoardHost;
class IFieldView;
class IUIGamePanel;

/// Shows the moves left, except while the bonus phase or a purchase counts them on the panel itself.
class UIMoveCountUpdateSystem final : public SystemBase {
public:
    explicit UIMoveCountUpdateSystem(const LevelScope& level);

    void Initialize() override;
    void Execute() override;

private:
    const LevelScope& _level;
    Ref<IUIGamePanel> _gamePanel;
};

/// Holds the intents to enter the bonus phase and to finish, while the window or the board is not ready for them.
class LevelCompletedChangeStateLockSystem final : public LockSystem<StateEntity> {
public:
    explicit LevelCompletedChangeStateLockSystem(const LevelScope& level);

private:
    void SetLocked(StateEntity& intent, const ecs::Component& component, bool value) override;
};

/// The bonus phase waits until no view of the board is busy.
class BonusActivationFieldViewActiveLockSystem final : public GroupExecuteSystemBase<StateEntity> {
public:
    explicit BonusActivationFieldViewActiveLockSystem(const LevelScope& level);

private:
    void DoExecute(StateEntity& intent) override;

    const ViewContext& _views;
};

/// Opens the window of a won level, answers it, and leaves the level when it closes. The window may outlive the level,
/// and is not answered then.
class ShowLevelCompletePopupSystem final : public SystemBase,
                                           public IGameplayLevelCompleteDelegate,
                                           public IAnyBonusCoinsListener {
public:
    explicit ShowLevelCompletePopupSystem(const LevelScope& level);

    void Initialize() override;
    void Execute() override;
    void TearDown() override;

    void ActivateBonuses() override;
    void ReadyToFinishGame() override;
    void HideFieldView() override;
    void SkipBonusActivation() override;

    void OnAnyBonusCoins(StateEntity& entity, int coins, Position position) override;

private:
    void OpenWindow(StateEntity& intent);
    void ShowFinishScreen();
    void OnWindowClosed(const TaskResult& result);

    const LevelScope& _level;
    StateGroup _intentGroup;
    StateGroup _lockGroup;
    StateGroup _listenerGroup;
    Ref<IShowLevelCompleteWindowTask> _showLevelCompleteWindow;
    bool _isTornDown = false;
};

/// Tells the window that the bonus phase is over.
class ShowBonusActivationCompletedSystem final : public GroupReactiveSystem<StateEntity> {
public:
    explicit ShowBonusActivationCompletedSystem(const LevelScope& level);

private:
    void DoExecute(const StateEntities& intents) override;

    const ViewContext& _views;
};

class HideAccumulativeBonusPanelSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit HideAccumulativeBonusPanelSystem(const LevelScope& level);

private:
    void React(StateEntity& holder) override;

    IBoardHost& _host;
};

class HideFieldViewSystem final : public GroupReactiveSystem<ViewEntity> {
public:
    explicit HideFieldViewSystem(const LevelScope& level);

private:
    void DoExecute(const ViewEntities& requests) override;

    IFieldView& _fieldView;
};

}  // namespace calverin
