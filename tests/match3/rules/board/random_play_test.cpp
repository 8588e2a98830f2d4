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
/// The same elements elsewhere: cells that start empty, a portal into a column that has no entry, a belt of combos.
constexpr const char* kEveryElementAgain =
    ". k . o o . u ./"
    ". . | . . ! . ./"
    ".h2 . .w1 . .i1 . * ./"
    "_ . . . . . . _/"
    ". . .< c1 . r2 . @/"
    ". . . . . . . ./"
    ". .g2 .g2 . sR5 . .g1 .^/"
    ". . . . - . . .\n"
    "statuette 1,6 2x1 Right\nportal 3,7 4,0\nbelt 5,1 to 6,1 to 6,2 to 5,2\ncolors 20 20 20 20 20 0\nbonus Moves 5";
constexpr const char* kBoards[] = {kEveryElement, kEveryElementAgain};

/// Mostly the move that the search found; now and then a booster, or any swap while the board is still moving.
/// When the moves run out, more are bought now and then, with combos or without, or the window fails.
std::string PlayAtRandom(std::string_view level, int seed, int moves, std::string_view settings = "",
                         Contexts* contexts = nullptr) {
    PlayedBoard board(Concat(level, settings), {.seed = seed, .contexts = contexts});
    RandomGenerator player(seed);
    const FieldComponent field = board.game().field();
    const auto anyCell = [&] { return Position{player.Next(field.width), player.Next(field.height)}; };
    const auto cellOf = [&](int id) { return Require(board.game().GetEntityWithId(id), "element")->position().value; };

    std::size_t offersAnswered = 0;
    for (int move = 0; move < moves && !testing::Test::HasFailure(); ++move) {
        if (board.gameState() == GameState::OutOfMoves) {
            EXPECT_EQ(board.events().offers.size(), offersAnswered + 1);
            ++offersAnswered;
            const int bought = player.Next(4);
            if (bought == 3) {
                board.FailOffer();
            } else {
                board.CloseOffer(bought == 0 ? 0 : 2, bought == 2 ? std::vector{ComboType::Bomb, ComboType::Rainbow}
                                                                  : std::vector<ComboType>{});
            }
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
    // A level that has left play has ended, rather than come to rest on its way out.
    const GameState state = board.gameState();
    EXPECT_TRUE(state == GameState::Playing || (board.events().finish && state == GameState::Finished) ||
                (board.events().finish && state == GameState::Failed))
        << EnumName(state);
    return board.Dump();
}

TEST(BoardRandomPlay, NeverErrsStallsOrDoublesACell) {
    // With --gtest_random_seed=N, another batch of games.
    const int first = GTEST_FLAG_GET(random_seed) * kGames;
    for (int seed = first; seed < first + kGames && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayAtRandom(kBoards[seed % 2], seed, 25);
    }
}

TEST(BoardRandomPlay, RunsOutOfMovesOrWinsWithoutErrorsOrStalls) {
    const int first = GTEST_FLAG_GET(random_seed) * kGames;
    for (int seed = first; seed < first + kGames && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayAtRandom(kBoards[seed % 2], seed, 40, "\nmoves 4\ncollect 20 Green Crystal");
    }
}

TEST(BoardRandomPlay, TheSameSeedAndInputsGiveTheSameBoardAlsoAfterAnotherAttempt) {
    constexpr std::string_view kToTheEnd = "\nmoves 6\ncollect 20 Green Crystal";
    for (const std::string_view level : kBoards) {
        const std::string first = PlayAtRandom(level, 100, 40, kToTheEnd);
        EXPECT_EQ(PlayAtRandom(level, 100, 40, kToTheEnd), first);
        EXPECT_NE(PlayAtRandom(level, 101, 40, kToTheEnd), first);

        // As in the game, one set of contexts serves attempt after attempt, the first of them cut off in mid-move.
        Contexts contexts;
        PlayAtRandom(level, 101, 3, "", &contexts);
        EXPECT_EQ(PlayAtRandom(level, 100, 40, kToTheEnd, &contexts), first);
    }
}

}  // namespace
}  // namespace calverin
