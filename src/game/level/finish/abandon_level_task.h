// The way out of a level that could not be started or finished.
#pragma once

#include "core/injection/container.h"
#include "match3/rules/base/game_tasks.h"

namespace calverin {

class IErrorHandler;
class IGameUIController;
class IStopGameplay;
class IUIController;

/// Stops the level, shows the error, and returns to the location if the game screen is up.
class AbandonLevelTask final : public GameTaskBase {
public:
    using Inject = Deps<IStopGameplay, IGameUIController, IUIController, IErrorHandler>;
    AbandonLevelTask(IStopGameplay& stopGameplay, IGameUIController& gameUIController, IUIController& uiController,
                     IErrorHandler& errorHandler)
        : _stopGameplay(stopGameplay),
          _gameUIController(gameUIController),
          _uiController(uiController),
          _errorHandler(errorHandler) {}

    void Setup(Ref<Error> error);

private:
    void DoExecuteIfSetup() override;
    void OnErrorShown(const Result& result);

    IStopGameplay& _stopGameplay;
    IGameUIController& _gameUIController;
    IUIController& _uiController;
    IErrorHandler& _errorHandler;
    Ref<Error> _error;
};

}  // namespace calverin
