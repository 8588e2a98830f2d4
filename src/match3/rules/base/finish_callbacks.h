// How the rules report the end of a level, and how the answer finds its way back.
#pragma once

#include <vector>

#include "base/delegate.h"
#include "match3/model/game_state.h"

namespace calverin {

class IPrize;

class ILeaveGameDelegate : public virtual Object {
public:
    /// Leaves the level, once the level-complete window has closed.
    virtual void LeaveGame() = 0;
};

class IFinishGameHandler : public virtual Object {
public:
    virtual void Finished(const std::vector<Ref<IPrize>>& prizeList, Ref<ILeaveGameDelegate> leaveGameDelegate,
                          Action consumePrize) = 0;
};

class IGameplayFinisher : public virtual Object {
public:
    virtual void FinishGame(Ref<IFinishGameHandler> handler, int moves, int bonusCoins, FinishGameReason reason) = 0;
};

}  // namespace calverin
