// The UI of a running level: its panels, its boosters and the windows that interrupt or end it.
#pragma once

#include "core/feature/controller.h"
#include "match3/model/level/game_params.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/course/add_moves_offer.h"
#include "ui/framework/screens/screen_hosts.h"

namespace calverin {

class IGameplayLevelCompleteDelegate;
class IShowLevelCompleteWindowTask;

class IGameUIController : public virtual IController,
                          public virtual IApplyBooster,
                          public virtual IAddMovesOffer,
                          public virtual IGameScreenPopups {
public:
    virtual void SetGamePanelVisibility(bool isVisible) = 0;
    virtual void SetSettingsPanelVisibility(bool isVisible) = 0;
    virtual void HideAccumulativeBonusPanel() = 0;

    virtual Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) = 0;
    /// For a level that cannot be finished. Does nothing unless the window is open.
    virtual void CloseLevelCompletedWindow() = 0;
    virtual Ref<ITask> CreatePurchaseBooster(Ref<IInventoryBooster> booster, Ref<IGameParams> gameParams) = 0;
    virtual void CloseAddMovesWindow() = 0;
};

}  // namespace calverin
