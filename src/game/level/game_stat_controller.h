// Remembers how the recent attempts ended, and tells whether the last one deserves applause.
#pragma once

#include <vector>

#include "core/feature/controller.h"
#include "game/level/game_stat.h"

namespace calverin {

/// Every question is about the last attempt since the application started, and false unless that was a win.
class IGameStatController : public virtual IController {
public:
    virtual bool isLastWinAndDifficult() const = 0;
    /// It followed at least two lost attempts at the same level, which may be those of earlier runs.
    virtual bool isLoseInRowBroken() const = 0;
    virtual bool isManyMovesRemain() const = 0;
    /// It was the third, fifth or tenth in a row.
    virtual bool isWinInRowSeries() const = 0;

    /// The attempts of earlier runs, newest first.
    virtual void SetLastStats(std::vector<GameStat> gameStats) = 0;
    virtual void OnFinishGame(const GameStat& stat) = 0;
};

class GameStatController final : public Controller, public IGameStatController {
public:
    void Setup() { SetupComplete(); }

    bool isLastWinAndDifficult() const override;
    bool isLoseInRowBroken() const override;
    bool isManyMovesRemain() const override;
    bool isWinInRowSeries() const override;

    void SetLastStats(std::vector<GameStat> gameStats) override { _previousSessionStats = std::move(gameStats); }
    void OnFinishGame(const GameStat& stat) override { _stats.push_back(stat); }

private:
    LogSection defaultLogSection() const override { return LogSection::Gameplay; }
    bool isLastWin() const;

    /// Oldest first.
    std::vector<GameStat> _stats;
    std::vector<GameStat> _previousSessionStats;
};

}  // namespace calverin
