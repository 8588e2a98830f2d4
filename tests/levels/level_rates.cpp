// Lets the bot play the levels on the rules alone, without boosters, and prints how often it wins and how many moves it
// needs: what a level's moves are set from. Fails for a level that it never wins, or that stalls or logs an error.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/text.h"
#include "game_harness/board_bot.h"
#include "game_harness/test_board.h"
#include "game_harness/test_texts.h"
#include "harness/test_files.h"
#include "match3/level/file/level_text.h"

namespace calverin {
namespace {

constexpr int kMovesToSpare = 90;
constexpr int kNeverWon = kMovesToSpare + 1;

/// Plays with moves to spare, so that one game answers for every number of moves.
int MovesNeeded(LevelData level, int seed) {
    level.movesCount = kMovesToSpare;
    TestBoard board(PrintLevelText(level), {.seed = seed});
    int needed = 0;
    while (IsBoardWaitingForMove(board.contexts) && board.movesLeft() > 0) {
        needed = std::max(needed, kMovesToSpare - board.movesLeft() + 1);
        const BotMove move = RankMoves(board.contexts).at(0);
        if (!(move.isTap() ? board.Tap(move.source) : board.Swap(move.source, move.target))) {
            throw Exception(fmt::format("the board does not come to rest with seed {}", seed));
        }
    }
    if (!board.log.errors.empty()) {
        throw Exception(fmt::format("seed {}: {}", seed, board.log.errors.front()));
    }
    const bool isWon = board.goalRemaining(0) <= 0 && (level.goals.size() < 2 || board.goalRemaining(1) <= 0);
    return isWon ? needed : kNeverWon;
}

bool RateLevel(const Path& file, int games, bool untilWon) {
    const LevelData level = ParseLevelText(ReadFile(file));
    std::vector<int> needed;
    int wins = 0;
    for (int seed = 1; seed <= games && !(untilWon && wins > 0); ++seed) {
        needed.push_back(MovesNeeded(level, seed));
        wins += needed.back() <= level.movesCount;
    }
    std::sort(needed.begin(), needed.end());
    const auto neededToWin = [&](std::size_t percent) { return needed[(needed.size() - 1) * percent / 100]; };
    fmt::print("{:5} {:10} {:5} {:4}% {:9} {:5} {:5} {:5}\n", level.level, EnumName(level.difficulty), level.movesCount,
               100 * wins / needed.size(), neededToWin(33), neededToWin(50), neededToWin(75), neededToWin(100));
    return wins > 0;
}

}  // namespace
}  // namespace calverin

int main(int argc, char** argv) {
    using namespace calverin;
    CLI::App app("Prints how often the bot wins each level, and the moves that it needs to win a share of its games.");
    std::vector<Path> files;
    int games = 40;
    bool untilWon = false;
    app.add_option("file", files, "Level sources; all of the game's by default")->check(CLI::ExistingFile);
    app.add_option("--games", games, "Games a level")->check(CLI::Range(1, 10'000));
    app.add_flag("--until-won", untilWon, "Leave a level at the first win");
    CLI11_PARSE(app, argc, argv);

    if (files.empty()) {
        files.assign(std::filesystem::directory_iterator(SourcePath("content/levels")), {});
        std::sort(files.begin(), files.end());
    }
    const TestTexts texts;
    fmt::print("level difficulty moves  wins  for 33%   50%   75%  100%\n");
    bool areAllWon = true;
    for (const Path& file : files) {
        try {
            areAllWon &= RateLevel(file, games, untilWon);
        } catch (const std::exception& error) {
            fmt::print("{}: {}\n", file.filename().string(), error.what());
            areAllWon = false;
        }
    }
    return areAllWon ? 0 : 1;
}
