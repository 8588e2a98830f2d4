/*
 * Builds the history as one growing string of numbers, each followed by a space. GameStarted
 * writes the header and must come first, because it clears what the last attempt left. After that,
 * each input appends its frame, its action number and its own values through Record.
 */
#include "match3/level/gameplay_history.h"

#include "core/log.h"
#include "match3/model/level/game_params.h"

namespace calverin {

namespace {
constexpr int kHistoryVersion = 0;
}

// The size goes in ahead of the selected boosters so that a reader knows where they end and the
// first action begins.
void GameplayHistoryController::GameStarted(const IGameParams& gameParams, int seed) {
    _frame = -1;
    _history.clear();
    const std::vector<BoosterType>& selectedBoosters = gameParams.selectedBoosters();
    Write({kHistoryVersion, seed, gameParams.levelNum(), gameParams.revision()});
    Write({static_cast<int>(selectedBoosters.size())});
    for (const BoosterType booster : selectedBoosters) {
        Write({ToNumber(booster)});
    }
}

void GameplayHistoryController::BoosterApplied(BoosterType boosterType, Position cell) {
    if (boosterType == BoosterType::None) {
        // Thrown before Record runs, so a refused booster leaves no half-written action behind.
        ThrowInvalidEnum("boosterType", boosterType);
    }
    Record(GameplayGameHistoryActionType::BoosterApplied, {cell.x, cell.y, ToNumber(boosterType)});
}

void GameplayHistoryController::ComboActivated(Position cell) {
    Record(GameplayGameHistoryActionType::ComboActivated, {cell.x, cell.y});
}

void GameplayHistoryController::SwapApplied(Position source, Position target) {
    Record(GameplayGameHistoryActionType::SwapApplied, {source.x, source.y, target.x, target.y});
}

void GameplayHistoryController::OutOfMovesLeft() {
    Record(GameplayGameHistoryActionType::OutOfMovesLeft, {});
}

void GameplayHistoryController::MovesAdded(int count) {
    Record(GameplayGameHistoryActionType::MovesAdded, {count});
}

void GameplayHistoryController::BonusAdded(ComboType type, int count) {
    if (type == ComboType::None) {
        ThrowInvalidEnum("type", type);
    }
    Record(GameplayGameHistoryActionType::BonusAdded, {count, ToNumber(type)});
}

void GameplayHistoryController::LogHistory() const {
    if (!_history.empty()) {
        ULog::Info("Game history: " + _history);
    }
}

// Nothing separates one action from the next: the action number alone tells how many values
// follow. A swap from 3,4 to 4,4 on frame 12 adds "12 1 3 4 4 4 ".
void GameplayHistoryController::Record(GameplayGameHistoryActionType type, std::initializer_list<int> numbers) {
    Write({_frame, ToNumber(type)});
    Write(numbers);
}

void GameplayHistoryController::Write(std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        _history += Concat(number, ' ');
    }
}

}  // namespace calverin
