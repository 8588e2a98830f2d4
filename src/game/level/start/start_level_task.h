// From a play request to the running level: the lives, the level's file, the start window, and the start itself.
#pragma once

#include "core/injection/container.h"
#include "match3/model/level/level_types.h"
#include "match3/model/level/play_level_params.h"
#include "match3/rules/base/game_tasks.h"

namespace calverin {

class IGameTaskFactory;
class IGameParams;
class IGameViewController;
class IGameplayTriggerStorage;
class ILivesController;
class IOptionsController;
class IPlayer;
class IUIController;

/// Its data is the running level, or none when the start was cancelled.
class StartLevelTask final : public GameTaskBase {
public:
    using Inject = Deps<IGameViewController, ILivesController, IOptionsController, IUIController, IGameTaskFactory>;
    StartLevelTask(IGameViewController& gameViewController, ILivesController& livesController,
                   IOptionsController& optionsController, IUIController& uiController,
                   IGameTaskFactory& gameTaskFactory)
        : _gameViewController(gameViewController),
          _livesController(livesController),
          _optionsController(optionsController),
          _uiController(uiController),
          _gameTaskFactory(gameTaskFactory) {}

    void Setup(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage, PlayLevelParams playLevelParams);

private:
    void DoExecuteIfSetup() override;
    StartGameState GetStartState() const;
    bool hasEnoughLives() const;
    void OnLivesWindowClosed(const TaskResult& result);
    void PreGame();
    void OnPreGameComplete(const TaskResult& result);
    void OnStartWindowClosing(const ResultData& closeData);
    void OnStartWindowClosed(const TaskResult& result);
    void StartGame();
    void OnStartGameComplete(const TaskResult& result);
    void Cancel();
    /// Makes and runs a step's child. A step that throws, in its making or its start, fails the task as that step's
    /// failure, so that the start always ends and the location takes taps again.
    template <class Create>
    void RunStep(int code, std::string_view description, const ILocalizedString& message, Create create,
                 TaskDidExecuteCallback onComplete);

    IGameViewController& _gameViewController;
    ILivesController& _livesController;
    IOptionsController& _optionsController;
    IUIController& _uiController;
    IGameTaskFactory& _gameTaskFactory;

    Ref<IPlayer> _player;
    Ref<IGameplayTriggerStorage> _triggerStorage;
    PlayLevelParams _playLevelParams;
    StartGameState _startState = StartGameState::None;
    int _nextLevel = 0;
    Ref<IGameParams> _gameParams;
    bool _isStartGame = false;
};

}  // namespace calverin
