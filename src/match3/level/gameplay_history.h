// A compact record of the current attempt for bug reports: its seed, and every input that changed the course of play.
#pragma once

#include <initializer_list>
#include <string>

#include "match3/rules/base/gameplay_history_controller.h"

namespace calverin {

// These numbers are written into the history, so reordering the entries or inserting one changes
// what an already recorded history means.
enum class GameplayGameHistoryActionType {
    None,
    SwapApplied,
    BoosterApplied,
    ComboActivated,
    OutOfMovesLeft,
    MovesAdded,
    BonusAdded
};

class GameplayHistoryController final : public Controller, public virtual IGameplayHistoryController {
public:
    void Setup() override { SetupComplete(); }

    void GameStarted(const IGameParams& gameParams, int seed) override;
    // Actions carry the count reached here, so two inputs between the same two updates share a
    // frame number.
    void GameUpdate() override { ++_frame; }

    void BoosterApplied(BoosterType boosterType, Position cell) override;
    void ComboActivated(Position cell) override;
    void SwapApplied(Position source, Position target) override;
    void OutOfMovesLeft() override;
    void MovesAdded(int count) override;
    void BonusAdded(ComboType type, int count) override;

    void LogHistory() const override;
    // Returns a copy, which stays intact when the next GameStarted clears the string.
    std::string GetHistory() const override { return _history; }

private:
    LogSection defaultLogSection() const override { return LogSection::Gameplay; }

    void Record(GameplayGameHistoryActionType type, std::initializer_list<int> numbers);
    void Write(std::initializer_list<int> numbers);

    // Starts below zero so that the first update is frame 0; an input before that update is
    // recorded with -1.
    int _frame = -1;
    std::string _history;
};

}  // namespace calverin
