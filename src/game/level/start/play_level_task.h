// A level as a step of a story script: it lasts from the request until the player is back on the location.
#pragma once

#include "core/injection/container.h"
#include "match3/model/level/play_level_params.h"
#include "match3/rules/base/game_tasks.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

class IGameController;
class ILocationScreenElements;
class IUIController;

class PlayLevelTask final : public GameTaskBase {
public:
    using Inject = Deps<IGameController, IUIController, ILocationScreenElements>;
    PlayLevelTask(IGameController& gameController, IUIController& uiController,
                  ILocationScreenElements& locationScreenElements)
        : _gameController(gameController),
          _uiController(uiController),
          _locationScreenElements(locationScreenElements) {}

    void Setup(PlayLevelParams playLevelParams);

private:
    void DoExecuteIfSetup() override;
    void OnStartLevelComplete(const TaskResult& result);
    void OnScreenChanged(Screen screen);
    void OnComplete() override;

    IGameController& _gameController;
    IUIController& _uiController;
    ILocationScreenElements& _locationScreenElements;
    PlayLevelParams _playLevelParams;
    bool _isLevelStarted = false;
};

}  // namespace calverin
