// Lets the bot play the levels on the rules alone, without boosters, at its best, as a newcomer and as a top-down
// player, and prints how often each wins and how many moves the first two need: what a level's moves are set from.
// Fails for a level that the expert never wins, or that stalls or logs an error.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/text.h"
#include "game_harness/board_bot.h"
#include "game_harness/test_board.h"
#include "game_harness/test_texts.h"
#include "harness/test_files.h"
#include "match3/level/file/level_text.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

constexpr int kMovesToSpare = 150;
constexpr int kNeverWon = kMovesToSpare + 1;

/// Plays with moves to spare, so that one game answers for every number of moves. The newcomer's choices come from a
/// generator of its own, so that they do not change what the board brings.
int MovesNeeded(LevelData level, int seed, BotSkill skill) {
    level.movesCount = kMovesToSpare;
    TestBoard board(PrintLevelText(level), {.seed = seed});
    RandomGenerator chance(seed);
    int needed = 0;
    while (IsBoardWaitingForMove(board.contexts) && board.movesLeft() > 0) {
        needed = std::max(needed, kMovesToSpare - board.movesLeft() + 1);
        const BotMove move = ChooseMove(board.contexts, skill, chance).value();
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

/// The moves that a bot needs in each game, fewest first.
struct Rate {
    std::vector<int> needed;
    int wins = 0;

    int percent() const { return static_cast<int>(100 * wins / needed.size()); }
    /// To win that share of the games.
    int NeededToWin(std::size_t percent) const { return needed[(needed.size() - 1) * percent / 100]; }
};

Rate RateBot(const LevelData& level, BotSkill skill, int games, bool untilWon) {
    Rate rate;
    for (int seed = 1; seed <= games && !(untilWon && rate.wins > 0); ++seed) {
        rate.needed.push_back(MovesNeeded(level, seed, skill));
        rate.wins += rate.needed.back() <= level.movesCount;
    }
    std::sort(rate.needed.begin(), rate.needed.end());
    return rate;
}

/// Leaving at the first win only shows that the level can be won, so the newcomer, whose rate it would not give, stays
/// out.
bool RateLevel(const Path& file, int games, bool untilWon) {
    const LevelData level = ParseLevelText(ReadFile(file));
    const Rate expert = RateBot(level, BotSkill::Expert, games, untilWon);
    fmt::print("{:5} {:10} {:5} {:4}% {:9} {:5} {:5} {:5}", level.level, EnumName(level.difficulty), level.movesCount,
               expert.percent(), expert.NeededToWin(33), expert.NeededToWin(50), expert.NeededToWin(75),
               expert.NeededToWin(100));
    if (!untilWon) {
        const Rate casual = RateBot(level, BotSkill::Casual, games, false);
        const Rate topDown = RateBot(level, BotSkill::TopDown, games, false);
        fmt::print(" {:6}% {:9} {:5} {:7}%", casual.percent(), casual.NeededToWin(70), casual.NeededToWin(90),
                   topDown.percent());
    }
    fmt::print("\n");
    std::fflush(stdout);
    return expert.wins > 0;
}

}  // namespace
}  // namespace calverin

int main(int argc, char** argv) {
    using namespace calverin;
    CLI::App app(
        "Prints how often the bot wins each level at its best, as a newcomer and as a top-down player, and the moves "
        "that the first two need to win a share of their games.");
    std::vector<Path> files;
    int games = 100;
    bool untilWon = false;
    app.add_option("file", files, "Level sources; all of the game's by default")->check(CLI::ExistingFile);
    app.add_option("--games", games, "Games a level")->check(CLI::Range(1, 10'000));
    app.add_flag("--until-won", untilWon, "Leave a level at the first win, and let only the bot at its best play");
    CLI11_PARSE(app, argc, argv);

    if (files.empty()) {
        files.assign(std::filesystem::directory_iterator(SourcePath("content/levels")), {});
        std::sort(files.begin(), files.end());
    }
    const TestTexts texts;
    fmt::print("level difficulty moves  wins  for 33%   50%   75%  100% casual  for 70%   90% top-down\n");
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
