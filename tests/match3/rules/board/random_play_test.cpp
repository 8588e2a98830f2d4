#include "match3/rules/board/played_board.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

constexpr int kGames = 20;
constexpr const char* kEveryElement =
    ". . k . _ . u ./"
    ". @ . . . . * ./"
    ". .i2 . .h1 . . ! ./"
    ". . . . . . . ./"
    ". .w2 . c2 . .< . ./"
    ".g1 .g2 . . sB4 . .^ -/"
    ". . r1 . . . . ./"
    ". . . . . _ . .\n"
    "statuette 0,5 2x1 Left\nportal 0,7 7,0\nbelt clockwise 1,3 to 5,3\ncolors 25 25 25 25 0 0\nbonus Dynamite 6";

/// Mostly the move that the search found; now and then a booster, or any swap while the board is still moving.
/// When the moves run out, more are bought now and then, with combos or without.
std::string PlayAtRandom(int seed, int moves, std::string_view settings = "") {
    PlayedBoard board(Concat(kEveryElement, settings), {.seed = seed});
    RandomGenerator player(seed);
    const auto anyCell = [&] { return Position{player.Next(8), player.Next(8)}; };
    const auto cellOf = [&](int id) { return Require(board.game().GetEntityWithId(id), "element")->position().value; };

    std::size_t offersAnswered = 0;
    for (int move = 0; move < moves && !testing::Test::HasFailure(); ++move) {
        if (board.gameState() == GameState::OutOfMoves) {
            EXPECT_EQ(board.events().offers.size(), offersAnswered + 1);
            ++offersAnswered;
            const int bought = player.Next(3);
            board.CloseOffer(bought == 0 ? 0 : 2,
                             bought == 2 ? std::vector{ComboType::Bomb, ComboType::Rainbow} : std::vector<ComboType>{});
            continue;
        }
        if (board.gameState() != GameState::Playing) {
            break;
        }
        const AvailablePlayerActionComponent hint = board.state().availablePlayerAction();
        if (player.Next(6) == 0) {
            board.TakeBooster(player.NextFlag() ? BoosterType::Hammer : BoosterType::Explosive);
            board.Touch(anyCell());
        } else if (hint.secondaryTargetId < 0) {
            board.SetOff(cellOf(hint.primaryTargetId));
        } else {
            board.Drag(cellOf(hint.primaryTargetId), cellOf(hint.secondaryTargetId));
        }
        for (int hurried = player.Next(4); hurried > 0; --hurried) {
            for (int wait = player.Next(1, 8); wait > 0; --wait) {
                board.Step();
            }
            if (board.isInputOpen()) {
                const Position cell = anyCell();
                board.Drag(cell, cell + (player.NextFlag() ? Position::right() : Position::down()));
            }
        }
        board.Settle();
    }
    EXPECT_NE(board.gameState(), GameState::BoosterActivating);
    return board.Picture();
}

TEST(BoardRandomPlay, NeverErrsStallsOrDoublesACell) {
    // With --gtest_random_seed=N, another batch of games.
    const int first = GTEST_FLAG_GET(random_seed) * kGames;
    for (int seed = first; seed < first + kGames && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayAtRandom(seed, 25);
    }
}

TEST(BoardRandomPlay, RunsOutOfMovesOrWinsWithoutErrorsOrStalls) {
    const int first = GTEST_FLAG_GET(random_seed) * kGames;
    for (int seed = first; seed < first + kGames && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayAtRandom(seed, 40, "\nmoves 4\ncollect 20 Green Crystal");
    }
}

TEST(BoardRandomPlay, TheSameSeedAndInputsGiveTheSameBoard) {
    const std::string first = PlayAtRandom(100, 10);
    EXPECT_EQ(PlayAtRandom(100, 10), first);
    EXPECT_NE(PlayAtRandom(101, 10), first);
}

}  // namespace
}  // namespace calverin
