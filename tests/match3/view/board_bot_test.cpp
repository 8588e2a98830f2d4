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

// The newcomer sees a key's goal in the cells below the key, where a match brings it down, also over glass that no
// goal wants: of the swap below the key and the one at the right, it takes the first.
TEST(BoardBot, TheNewcomerTakesTheMatchBelowAKeyThatAGoalWants) {
    for (const char* belowKey : {"G", "Gg1"}) {
        TestBoard board(Concat("collect 1 Key / k Y B V G / ", belowKey, " R R Y A / R V V G B / Y A B V V"));
        std::set<std::string> chosen;
        for (int seed = 1; seed <= 20; ++seed) {
            RandomGenerator chance(seed);
            const BotMove move = ChooseMove(board.contexts, BotSkill::Casual, chance).value();
            chosen.insert(Concat(ToText(move.source), "-", ToText(move.target)));
        }
        EXPECT_EQ(chosen, std::set<std::string>{"(0, 1)-(0, 2)"}) << belowKey;
    }
}

// Each board has a match in its top row: a combo anywhere goes before it, any other move after it.
TEST(BoardBot, TheTopDownPlayerSetsOffTheFirstComboElseTakesTheFirstSwapInReadingOrder) {
    const struct {
        const char* name;
        const char* board;
        Position source;
        Position target;
    } cases[] = {
        {"the top row before the goal", "collect 9 Blue Crystal / R R G V / G Y R A / B B Y B", {2, 0}, {2, 1}},
        {"the right neighbour before the cell below", "B G R G G / G R G A V / V A Y B Y", {1, 0}, {2, 0}},
        {"a rocket by a tap, before its swap with the cell above", "R R G V / G Y R A / B A Y -", {3, 2}, {3, 2}},
        {"a prism by its first swap", "R R G V / G Y R A / B A * Y", {2, 1}, {2, 2}},
        {"the first of two combos", "R R G V / G Y R @ / - A Y B", {3, 1}, {3, 1}},
    };
    for (const auto& [name, text, source, target] : cases) {
        TestBoard board(text);
        RandomGenerator chance(1);
        const BotMove move = ChooseMove(board.contexts, BotSkill::TopDown, chance).value();
        EXPECT_EQ(move.source, source) << name;
        EXPECT_EQ(move.target, target) << name;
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
