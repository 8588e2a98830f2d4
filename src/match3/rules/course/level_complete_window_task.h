// The two sides of the end of a won level: the task that shows its window, and the running level behind it.
#pragma once

#include <vector>

#include "base/math.h"
#include "core/tasks/task.h"

namespace calverin {

class IPrize;

/// What the window asks of the running level.
class IGameplayLevelCompleteDelegate : public virtual Object {
public:
    virtual void ActivateBonuses() = 0;
    /// The window has the prizes, and its finish screen is prepared.
    virtual void ReadyToFinishGame() = 0;
    virtual void HideFieldView() = 0;
    virtual void SkipBonusActivation() = 0;
};

class IShowLevelCompleteWindowTask : public virtual ITask {
public:
    virtual void BonusActivationCompleted() = 0;
    virtual void SetPrizes(const std::vector<Ref<IPrize>>& prizeList, Action consumePrize) = 0;
    virtual void SetFinishScreen() = 0;
    /// The bonus phase has begun, and may be skipped.
    virtual void ActivationMovesStarted() = 0;
    virtual void AddCoins(int coins, Vec3 worldPosition) = 0;
};

}  // namespace calverin
