/*
 * Plays swaps, taps and cascades on small boards and compares the picture at rest, so an expected
 * row shows the match after gravity has acted. The last two tests leave the move search on and
 * read the move it offers, or what happens when there is none. Since the PlayedBoard constructor
 * settles the board, search and shuffle are over before the first check.
 */
#include <set>

#include "match3/rules/board/played_board.h"

namespace calverin {
namespace {

TEST(BoardMatches, TheShapeOfASwappedMatchDecidesTheComboOnTheSwappedCell) {
    // A row of four leaves `|`, a column of four `-`, five in line `*`, two crossing threes `@`,
    // and a five crossed by a three `!`. The combo is made on `to` and may then fall: in the third
    // case from {0, 2} to {0, 3}. In the second the G ends up above the combo and slides aside to
    // {1, 1}.
    const struct {
        const char* board;
        Position from;
        Position to;
        const char* after;
    } cases[] = {
        {"r1 r1 R/R R G", {2, 0}, {2, 1}, "rr./..G"},
        {"r1 r1 R r1/R R G R", {2, 0}, {2, 1}, "rr.r/.G|."},
        {"R r1/R r1/G R/R r1/r1 r1", {1, 2}, {0, 2}, ".r/.r/.G/-r/rr"},
        {"r1 r1 R r1 r1/R R G R R", {2, 0}, {2, 1}, "rr.rr/.G*.."},
        {"r1 R r1 r1/r1 R r1 r1/R G R R", {0, 2}, {1, 2}, "r.rr/r.rr/G@.."},
        {"r1 R r1/r1 R r1/R G R/r1 R r1", {1, 3}, {1, 2}, "r.r/r.r/.@./rGr"},
        {"r1 r1 R r1 r1/r1 r1 R r1 r1/R R G R R/r1 r1 R r1 r1", {2, 3}, {2, 2}, "rr.rr/rr.rr/..!../rrGrr"},
    };
    for (const auto& [text, from, to, after] : cases) {
        SCOPED_TRACE(text);
        PlayedBoard board(text, kStillBoard);
        board.Swap(from, to);
        EXPECT_EQ(board.Picture(), after);
        EXPECT_EQ(board.game().turnCounter().turnCount, 1);
    }
}

TEST(BoardMatches, AMatchWithoutASwapLeavesItsComboInTheMiddleOrAtTheCrossing) {
    // In the plus the combo is made at the crossing {1, 1} and drops to {1, 2}. Two adjacent rows
    // of three clear without a combo, a square of four is no match, and the web `w1` keeps its
    // crystal out of one.
    const struct {
        const char* board;
        const char* after;
    } cases[] = {
        {"R R R R R", "..*.."},
        {"R r1 r1/R r1 r1/R R R", ".rr/.rr/@.."},
        {"r1 R r1/r1 R r1/R R R", "r.r/r.r/.@."},
        {"r1 R r1/R R R/r1 R r1", "r.r/.../r@r"},
        {"R r1 R/R R R/R r1 R", ".r./.!./.r."},
        {"R R R/R R R", ".../..."},
        {"R R/R R", "RR/RR"},
        {"R R G R R", "RRGRR"},
        {"R Rw1 R", "RRR"},
    };
    for (const auto& [text, after] : cases) {
        PlayedBoard board(text, kStillBoard);
        for (GameEntity& crystal : board.game().GetGroup(GameMatcher::Crystal)) {
            // Asks for a match check at each crystal, with no swapped cell to decide where a combo
            // goes.
            MatchDemand(crystal);
        }
        board.Settle();
        EXPECT_EQ(board.Picture(), after) << text;
    }
}

TEST(BoardMatches, ACascadeLineOfFourLeavesItsComboOnEitherMiddleCellByChance) {
    std::set<std::string> pictures;
    for (int seed = 0; seed < 8; ++seed) {
        PlayedBoard board("R R R R", {.refills = false, .searches = false, .seed = seed});
        for (GameEntity& crystal : board.game().GetGroup(GameMatcher::Crystal)) {
            MatchDemand(crystal);
        }
        board.Settle();
        pictures.insert(board.Picture());
    }
    // Comparing the whole set shows that both middle cells turn up within eight seeds and that no
    // other result does.
    EXPECT_EQ(pictures, (std::set<std::string>{".|..", "..|."}));
}

TEST(BoardMatches, ARefusedSwapChangesNothingAndCostsNoMove) {
    // Except in `G B R R`, the swap would line up three R at cells 1 to 3, so only the obstacle
    // can be what refuses it.
    for (const char* text : {"G B R R", "R G< R R", "Rh1 G R R", "R Gw1 R R", "R c1 R R", "R _ R R"}) {
        PlayedBoard board(text, kStillBoard);

        const std::string before = board.Picture();
        board.Swap({0, 0}, {1, 0});
        EXPECT_EQ(board.Picture(), before) << text;
        EXPECT_EQ(board.game().turnCounter().turnCount, 0) << text;
    }
}

TEST(BoardMatches, ASwapEndsThoughItsSourceIsDestroyedAtOnce) {
    PlayedBoard board("R G", kStillBoard);
    DirectHit(*board.At({0, 0}));
    board.Swap({0, 0}, {1, 0});
    EXPECT_EQ(board.Picture(), ".G");
    // One of the two swapped elements is gone, and the other must not stay locked for input.
    EXPECT_FALSE(IsInputLocked(board.At({1, 0})));
}

TEST(BoardMatches, TapsSelectAndThenSwapNeighbours) {
    PlayedBoard board("R G R R _", kStillBoard);
    board.Tap({3, 0});
    // Cell 0 is no neighbour of cell 3, so this tap moves the selection instead of swapping. The
    // tap on the gap `_` then leaves it alone.
    board.Tap({0, 0});
    board.Tap({4, 0});
    EXPECT_EQ(board.game().selectedEntity(), board.At({0, 0}));
    board.Tap({1, 0});
    EXPECT_EQ(board.Picture(), "G..._");
    EXPECT_FALSE(board.game().isSelected());
}

TEST(BoardMatches, AMatchHitsEachNeighbourThatReactsToItOnce) {
    PlayedBoard board("R r1 r1 r1 r1/G R R u r1/c1 c2 r1 r1 r1", kStillBoard);
    // The three R meet at {0, 1} to {2, 1}. They take `u` and `c1` and one health from `c2`, but
    // no rock. The G, now at {0, 0}, falls through the cleared cells to {0, 2}.
    board.Swap({0, 0}, {0, 1});
    EXPECT_EQ(board.Picture(), ".rrrr/....r/Gcrrr");
    EXPECT_EQ(board.At({1, 2})->health().value, 1);
}

TEST(BoardMatches, CoversTakeTheHitForTheirCrystal) {
    // The line hits cells 1 to 4. `i2` keeps 1 while `h1` and `w1` are used up, and their crystals
    // stay. The substrate `g2` shields nothing: the V goes and the glass loses one as well.
    PlayedBoard board("- Gi2 Bh1 Yw1 Vg2", kStillBoard);
    board.SetOff({0, 0});
    EXPECT_EQ(board.Picture(), ".GBY.");
    EXPECT_EQ(GetCoverElementAtPos(board.game(), {1, 0})->health().value, 1);
    EXPECT_FALSE(GetCoverElementAtPos(board.game(), {2, 0}));
    EXPECT_FALSE(GetCoverElementAtPos(board.game(), {3, 0}));
    EXPECT_EQ(GetSubstrateElementAtPos(board.game(), {4, 0})->health().value, 1);
}

TEST(BoardSearch, FindsASwapOrElseAComboToTap) {
    PlayedBoard swap("R G R R", {.refills = false});
    const AvailablePlayerActionComponent move = swap.state().availablePlayerAction();
    EXPECT_EQ(move.primaryTargetId, GetId(*swap.At({0, 0})));
    EXPECT_EQ(move.secondaryTargetId, GetId(*swap.At({1, 0})));
    ASSERT_TRUE(move.matchedElementIds);
    EXPECT_EQ(move.matchedElementIds->size(), 2U);
    // The search must leave no trace of the swaps it considers, neither on the board nor in the
    // turn count.
    EXPECT_EQ(swap.Picture(), "RGRR");
    EXPECT_EQ(swap.game().turnCounter().turnCount, 0);

    PlayedBoard tap("G r1 @", {.refills = false});
    EXPECT_EQ(tap.state().availablePlayerAction().primaryTargetId, GetId(*tap.At({2, 0})));
    EXPECT_EQ(tap.state().availablePlayerAction().secondaryTargetId, -1);
    EXPECT_FALSE(tap.state().availablePlayerAction().matchedElementIds);
}

TEST(BoardSearch, ABoardWithoutAMoveIsShuffledAndAHopelessOneFails) {
    PlayedBoard board("R G B Y/B Y R G/R G B Y/c2 Vh1 r1 r1", {.refills = false});
    // The 14 characters are the three upper rows with their two slashes. The V under `h1` is
    // checked apart, as it must keep its cell.
    EXPECT_NE(board.Picture().substr(0, 14), "RGBY/BYRG/RGBY");
    EXPECT_EQ(board.At({1, 3})->color().value, ElementColor::Violet);
    EXPECT_TRUE(board.state().hasAvailablePlayerAction());
    EXPECT_EQ(board.gameState(), GameState::Playing);

    // Three crystals of three colours match in no order, so a shuffle can't help.
    PlayedBoard hopeless("R G B", {.refills = false});
    EXPECT_EQ(hopeless.gameState(), GameState::Failed);
}

}  // namespace
}  // namespace calverin
