#include "game_harness/board_bot.h"

#include <gtest/gtest.h>

#include <set>

#include "game_harness/test_board.h"
#include "support/random/random_generator.h"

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

// Red and blue each line up with one swap, and the rocket goes off with either of its neighbours.
TEST(BoardBot, TheNewcomerTakesAMatchThatAGoalWantsElseAnyMatchAndLeavesCombosAlone) {
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"Red", {"(2, 0)-(2, 1)"}},
        {"Azure", {"(2, 0)-(2, 1)", "(5, 0)-(5, 1)"}},
    };
    for (const auto& [goal, expected] : cases) {
        TestBoard board(Concat("collect 9 ", goal, " Crystal / R R G B B Y / G Y R V G B / Y V A G Y -"));
        std::set<std::string> chosen;
        for (int seed = 1; seed <= 20; ++seed) {
            RandomGenerator chance(seed);
            const BotMove move = ChooseMove(board.contexts, BotSkill::Casual, chance).value();
            chosen.insert(Concat(ToText(move.source), "-", ToText(move.target)));
        }
        EXPECT_EQ(chosen, expected) << goal;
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
