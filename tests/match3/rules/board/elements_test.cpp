#include "match3/rules/board/played_board.h"

namespace calverin {
namespace {

TEST(BoardGravity, FallsPastHolesThroughPortalsAndIntoShadows) {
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
    PlayedBoard board("o _ o/o o o/r1 o r1\nportal 0,2 2,0\ncolors 0 0 100 0 0 0", {.searches = false});
    EXPECT_EQ(board.Picture().substr(0, 3), "Y_.");
    EXPECT_EQ(board.Picture().substr(8), "rYr");
}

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

TEST(BoardElements, AKeyLeavesAtTheLowestCellOfItsColumn) {
    PlayedBoard board("k k/o r1/_ o", kStillBoard);
    EXPECT_EQ(board.Picture(), ".k/.r/_.");
}

TEST(BoardElements, AStatuetteIsFreedByItsLastGlass) {
    PlayedBoard board("|g1 |g1\nstatuette 0,0 2x1 Left", kStillBoard);
    const GameGroup parts = board.game().GetGroup(GameMatcher::Statuette);
    board.SetOff({0, 0});
    EXPECT_EQ(parts.count(), 2);
    board.SetOff({1, 0});
    EXPECT_TRUE(parts.empty());
}

TEST(BoardElements, AnEmptiedCasketRecoloursWhatItCanAndRecovers) {
    PlayedBoard board("sR4 G r1 B r1 Yi1 r1 R", kStillBoard);
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(board.Picture(), "sGrBrYrR");
        board.TakeBooster(BoosterType::Hammer);
        board.Tap({0, 0});
    }
    EXPECT_EQ(board.Picture(), "sRrRrYrR");
    EXPECT_EQ(board.At({0, 0})->health().value, 3);
    EXPECT_EQ(board.game().GetGroup(GameMatcher::Crystal).count(), 4);
}

TEST(BoardElements, ABeltMovesOneCellAfterEachTurn) {
    PlayedBoard board("R Gi1 B |\nbelt clockwise 0,0 to 2,0", kStillBoard);
    board.SetOff({3, 0});
    EXPECT_EQ(board.Picture(), "BRG.");
    EXPECT_TRUE(GetCoverElementAtPos(board.game(), {2, 0}));
    EXPECT_FALSE(board.state().isConveyorActive());
}

}  // namespace
}  // namespace calverin
