#include "game_harness/board_bot.h"

#include <gtest/gtest.h>

#include "game_harness/test_board.h"

namespace calverin {
namespace {

TEST(BoardBot, OfTwoEqualMatchesItChoosesTheOneThatAGoalWants) {
    for (const auto& [goal, column] : {std::pair("Red", 2), std::pair("Blue", 5)}) {
        TestBoard board(Concat("collect 9 ", goal, " Crystal / R R G B B Y / G Y R V G B / Y V A G Y V"));
        const BotMove best = RankMoves(board.contexts).at(0);
        EXPECT_EQ(best.source, Position({column, 0})) << goal;
        EXPECT_EQ(best.target, Position({column, 1})) << goal;
    }
}

TEST(BoardBot, TheRulesAcceptEveryMoveThatItChooses) {
    for (int seed = 0; seed < 4; ++seed) {
        TestBoard board(". . . . . . / . . . . . . / . . . . . . / . . . . . . / . . . . . .", {.seed = seed});
        for (int turn = 0; turn < 15; ++turn) {
            ASSERT_TRUE(IsBoardWaitingForMove(board.contexts));
            const int movesBefore = board.movesLeft();
            const BotMove move = RankMoves(board.contexts).at(0);
            const std::string before = board.Text();
            ASSERT_TRUE(move.isTap() ? board.Tap(move.source) && board.Tap(move.source)
                                     : board.Swap(move.source, move.target));
            ASSERT_EQ(board.movesLeft(), movesBefore - 1) << before << " at " << ToText(move.source);
        }
    }
}

}  // namespace
}  // namespace calverin
