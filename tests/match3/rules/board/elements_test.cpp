/*
 * Plays whole boards written as text and compares the picture they settle into. Rows are separated
 * by a slash, and the lines after the grid add portals, belts, colours or goals. PlayedBoard takes
 * the text with a set of options, such as refills, searches and a seed, and tests then swap, tap
 * or set off cells before reading Picture or the entities. In a picture a dot is an empty cell, so
 * gaps show what was removed or has moved.
 */
#include "match3/rules/board/played_board.h"

namespace calverin {
namespace {

TEST(BoardGravity, FallsPastHolesThroughPortalsAndIntoShadows) {
    // In "R c1/G o" the cell under c1 cannot be filled from above, so R slides into it diagonally.
    // In "R o/G o" nothing slides, as that column is open. With such a cell on both sides, R goes
    // left. In the portal case G passes from (0, 1) to (1, 2) and falls on to (1, 3), and R
    // follows it to (1, 2).
    const std::pair<const char*, const char*> cases[] = {
        {"R/G/o/o", "././R/G"},       {"R/_/o", "./_/R"},
        {"R o/G o", "R./G."},         {"R c1/G o", ".c/GR"},
        {"c1 R c1/o G o", "c.c/RG."}, {"R Bh1/G o", ".B/GR"},
        {"R c1</G o", "Rc/G."},       {"R/o^", "R/."},
        {"R o/o^ o", "R./.."},        {"R B/G r1/r1 o/r1 o\nportal 0,1 1,2", ".B/.r/rR/rG"},
    };
    for (const auto& [text, after] : cases) {
        EXPECT_EQ(PlayedBoard(text, kStillBoard).Picture(), after) << text;
    }
}

TEST(BoardGravity, IceFallsWithItsCrystal) {
    PlayedBoard board("Ri1/o/o", kStillBoard);
    EXPECT_TRUE(GetCoverElementAtPos(board.game(), {0, 2}));
}

TEST(BoardGravity, RefillsEveryColumnThatNoPortalFeeds) {
    // The colour weights allow a single colour, so each refilled cell reads Y. The third column
    // starts at the portal's exit, and its top cell must stay empty because r1 blocks the portal's
    // other end.
    PlayedBoard board("o _ o/o o o/r1 o r1\nportal 0,2 2,0\ncolors 0 0 100 0 0 0", {.searches = false});
    EXPECT_EQ(board.Picture().substr(0, 3), "Y_.");
    // A row takes three characters and a slash, so index 8 is where the third row starts. The
    // middle row is left unchecked.
    EXPECT_EQ(board.Picture().substr(8), "rYr");
}

// A dot in the input asks for a random crystal, while a dot in the picture is a gap. With refills
// off, a match made by the starting colours would leave gaps, so their absence proves there was
// none.
TEST(BoardGravity, RandomCellsStartWithoutAMatch) {
    for (int seed = 0; seed < 10; ++seed) {
        PlayedBoard board(". . . . ./. . . . ./. . . . ./. . . . .\ncolors 34 33 33 0 0 0",
                          {.refills = false, .searches = false, .seed = seed});
        for (GameEntity& crystal : board.game().GetGroup(GameMatcher::Crystal)) {
            MatchDemand(crystal);
        }
        board.Settle();
        EXPECT_EQ(board.Picture().find('.'), std::string::npos) << board.Picture();
    }
}

TEST(BoardGravity, ACellThatKeptCrystalsHemInIsDrawnAgainWithThem) {
    // Only red keeps the middle cell out of a line, and two reds below it may have been kept before it is drawn.
    for (int seed = 0; seed < 40 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayedBoard board(". . G . ./. . G . ./Y Y . V V/. . . . ./. . . . .\ncolors 25 25 25 25 0 0",
                          {.refills = false, .searches = false, .seed = seed});
        for (GameEntity& crystal : board.game().GetGroup(GameMatcher::Crystal)) {
            MatchDemand(crystal);
        }
        board.Settle();
        EXPECT_EQ(board.Picture().find('.'), std::string::npos) << board.Picture();
    }
}

TEST(BoardElements, AKeyLeavesAtTheLowestCellOfItsColumnUnlessThatLeadsOnThroughAPortal) {
    // In the first board the left key drops to (0, 1), the lowest cell above a hole, and leaves,
    // while the right one is held up by r1. In the second the lowest cell leads into a portal, so
    // the key waits there.
    const std::pair<const char*, const char*> cases[] = {
        {"k k/o r1/_ o", ".k/.r/_."},
        {"k r1/o r1\nportal 0,1 1,0", ".r/kr"},
    };
    for (const auto& [text, after] : cases) {
        EXPECT_EQ(PlayedBoard(text, kStillBoard).Picture(), after) << text;
    }
}

TEST(BoardElements, AStatuetteIsFreedByItsLastGlass) {
    PlayedBoard board("|g1 |g1\nstatuette 0,0 2x1 Left", kStillBoard);
    const GameGroup parts = board.game().GetGroup(GameMatcher::Statuette);
    board.SetOff({0, 0});
    // The statuette covers both cells, so clearing one glass must free neither part.
    EXPECT_EQ(parts.count(), 2);
    board.SetOff({1, 0});
    EXPECT_TRUE(parts.empty());
}

TEST(BoardElements, AnEmptiedCasketRecoloursWhatItCanAndRecovers) {
    // The r1 cells keep the crystals apart, so the recoloured reds never line up and vanish.
    PlayedBoard board("sR4 G r1 B r1 Yi1 r1 R", kStillBoard);
    for (int hit = 0; hit < 3; ++hit) {
        // Checked before each of the three hits, so the first two are shown to change nothing. The
        // third turns G and B red but leaves the Y under ice.
        EXPECT_EQ(board.Picture(), "sGrBrYrR");
        board.TakeBooster(BoosterType::Hammer);
        board.Tap({0, 0});
    }
    EXPECT_EQ(board.Picture(), "sRrRrYrR");
    EXPECT_EQ(board.At({0, 0})->health().value, 3);
    // Still four, so crystals were recoloured in place and none was added.
    EXPECT_EQ(board.game().GetGroup(GameMatcher::Crystal).count(), 4);
}

TEST(BoardElements, ACasketsRequestWithoutACrystalToRecolourIsDroppedEvenIfItsOwnIsGone) {
    PlayedBoard board("sR4 r1", kStillBoard);
    StateEntity& request = board.state().CreateEntity();
    request.AddAction({ActionType::CasketCrystalGenerate, GetId(*board.At({0, 0}))});
    request.AddSelectTarget(SelectTargetType::Default);
    request.AddSource(999);
    // The request counts against the field being idle, so if it were kept without a target the
    // final check would fail.
    request.setFieldIdleAffect(true);
    board.Settle();
    EXPECT_TRUE(board.game().isFieldIdle());
}

TEST(BoardElements, ABeltCarriesOnlyWhatStandsOnItsPlates) {
    // In the first case the belt turns one step: B wraps from the last cell to the first and R
    // moves from 0 to 1, with the empty cell carried along. In the third, B stands outside the
    // belt and stays.
    const struct {
        const char* board;
        int combo;
        const char* after;
    } cases[] = {
        {"R o B |\nbelt clockwise 0,0 to 2,0", 3, "BR.."},
        {"R G B Y |\nbelt clockwise 0,0 to 2,0", 4, "BRGY."},
        {"R G | B\nbelt clockwise 0,0 1,0", 2, "GR.B"},
    };
    for (const auto& [text, combo, after] : cases) {
        PlayedBoard board(text, kStillBoard);
        board.SetOff({combo, 0});
        EXPECT_EQ(board.Picture(), after) << text;
    }
}

TEST(BoardElements, ABeltStandsStillOnceTheGoalsAreMet) {
    PlayedBoard board("G G R G B Y\nbelt clockwise 4,0 5,0\nno-finale\ncollect 3 Green Crystal", kStillBoard);
    // Lines up three greens and meets the goal. Had the belt turned afterwards, its two cells
    // would read YB rather than BY.
    board.Swap({2, 0}, {3, 0});
    EXPECT_EQ(board.gameState(), GameState::Finished);
    EXPECT_EQ(board.Picture(), "...RBY");
}

TEST(BoardElements, ABeltMovesOneCellAfterEachTurn) {
    PlayedBoard board("R Gi1 B |\nbelt clockwise 0,0 to 2,0", kStillBoard);
    board.SetOff({3, 0});
    EXPECT_EQ(board.Picture(), "BRG.");
    // The ice started on cell 1, so the belt moves a cover together with its crystal.
    EXPECT_TRUE(GetCoverElementAtPos(board.game(), {2, 0}));
    EXPECT_FALSE(board.state().isConveyorActive());
}

TEST(BoardReplacements, BoughtCombosTakeCrystalsThatNoGoalWantsAndTheRestWait) {
    PlayedBoard board("R G R B R\ncollect 9 Red Crystal", kStillBoard);
    // Three bonuses compete for two cells, since the goal wants the reds and just G and B are
    // free.
    for (const ComboType type : {ComboType::Bomb, ComboType::Rainbow, ComboType::Line}) {
        StateEntity& bonus = board.state().CreateEntity();
        bonus.AddBonus(type);
        bonus.AddAction({ActionType::Bonus, -1});
    }
    board.Settle();
    std::string picture = board.Picture();
    EXPECT_EQ(Concat(picture[0], picture[2], picture[4]), "RRR");
    std::string placed{picture[1], picture[3]};
    // Which combo lands on which cell is not fixed, so the two are sorted before comparing.
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, "*@") << picture;
    // The bonus without a cell is kept, and it must not stop the field from becoming idle.
    EXPECT_EQ(board.state().GetGroup(StateMatcher::Bonus).count(), 1);
    EXPECT_TRUE(board.game().isFieldIdle());
}

}  // namespace
}  // namespace calverin
