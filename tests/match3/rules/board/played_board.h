// A test board that checks the rules' invariants in every pass, and can do without refills and the move search.
#pragma once

#include <gtest/gtest.h>

#include "game_harness/test_board.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"

namespace calverin {

struct PlayOptions {
    bool refills = true;
    bool searches = true;
    int seed = 1;
    Contexts* contexts = nullptr;
};

/// Nothing enters and nothing is shuffled, so the board shows exactly what a move did.
inline constexpr PlayOptions kStillBoard{.refills = false, .searches = false};

/// Fails the test on an error line, a stall, or two active main elements in one cell.
class PlayedBoard {
public:
    PlayedBoard(std::string_view text, PlayOptions options);

    GameContext& game() { return _board.game; }
    StateContext& state() { return _board.state; }
    InputContext& input() { return _board.input; }
    const BoardEvents& events() const { return _board.events; }
    GameState gameState() const { return _board.gameState(); }
    GameEntity* At(Position cell) const { return _board.At(cell); }
    bool isInputOpen();
    /// The first letter of each main element's mark, `.` for none; a slash between rows.
    std::string Picture() const;
    /// Every game entity with its components, in creation order, and how the level stands.
    std::string Dump() const;

    void Step();
    void Settle();

    /// These leave the board in motion.
    void Touch(Position cell) { _board.input.CreateEntity().AddTouch(cell); }
    void Drag(Position from, Position to);

    /// These settle the board.
    void Tap(Position cell);
    void Swap(Position from, Position to);
    void SetOff(Position combo);
    void TakeBooster(BoosterType type);
    /// Buys these, or nothing, in the add-moves window.
    void CloseOffer(int boughtMoves, const std::vector<ComboType>& boughtCombos);
    void FailOffer();

private:
    TestBoard _board;
};

}  // namespace calverin
