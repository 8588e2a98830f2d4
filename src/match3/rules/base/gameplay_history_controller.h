// What the board records of the current attempt for bug reports: its seed, and every input that changed the course of
// play. The rules' systems record the inputs through it; the running level starts and stamps the attempts.
#pragma once

#include <string>

#include "core/feature/controller.h"
#include "match3/model/board_types.h"
#include "match3/model/level/booster_type.h"
#include "match3/model/position.h"

namespace calverin {

class IGameParams;

class IGameplayHistoryController : public virtual IController {
public:
    virtual void Setup() = 0;

    virtual void GameStarted(const IGameParams& gameParams, int seed) = 0;
    /// Begins the frame with which the following actions are stamped.
    virtual void GameUpdate() = 0;

    virtual void BoosterApplied(BoosterType boosterType, Position cell) = 0;
    virtual void ComboActivated(Position cell) = 0;
    virtual void SwapApplied(Position source, Position target) = 0;
    virtual void OutOfMovesLeft() = 0;
    virtual void MovesAdded(int count) = 0;
    virtual void BonusAdded(ComboType type, int count) = 0;

    virtual void LogHistory() const = 0;
    /// Integers, each followed by a blank: version, seed, level, revision, the number of selected boosters and their
    /// types; then, for each action, its frame, its type and its own numbers. Empty before the first attempt.
    virtual std::string GetHistory() const = 0;
};

}  // namespace calverin
