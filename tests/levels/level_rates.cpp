// Lets the bot play the levels on the rules alone, without boosters, at its best, as a newcomer and as a top-down
// player, and prints how often each wins and how many moves the first two need: what a level's moves are set from.
// Fails for a level that the expert never wins, or that stalls or logs an error, and with `--check`, for one whose
// rates fall short of what docs/levels.md asks.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>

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
constexpr int kNeverWon = std::numeric_limits<int>::max();

/// What the levels are set by, as docs/levels.md has it: the least share of games, in percent, that each bot must win;
/// 0 where nothing is asked of it. On a level that `isStep` marks, the newcomer wins at least a third of what it wins
/// on the two levels beside it, on average, so that its rate falls by steps and no level stands as a wall.
struct Rule {
    int expert = 0;
    int casual = 0;
    int topDown = 0;
    bool isStep = false;
};

/// The first hard level past the twentieth, which new players met as a wall, keeps a floor of its own.
constexpr int kFirstHardLevel = 24;

Rule RuleOf(const LevelData& level) {
    if (level.level <= 10) {
        return {.casual = 90, .topDown = 80};
    }
    if (level.level <= 20) {
        return {.casual = 70, .topDown = 50};
    }
    return {.expert = level.difficulty == LevelDifficulty::Normal ? 50 : 20,
            .casual = level.level == kFirstHardLevel ? 20 : 0,
            .isStep = true};
}

/// Plays with `moves`, and when they are to spare, one game answers for every number of moves up to them. The
/// newcomer's choices come from a generator of its own, so that they do not change what the board brings.
int MovesNeeded(LevelData level, int seed, BotSkill skill, int moves) {
    level.movesCount = moves;
    TestBoard board(PrintLevelText(level), {.seed = seed});
    RandomGenerator chance(seed);
    int needed = 0;
    while (IsBoardWaitingForMove(board.contexts) && board.movesLeft() > 0) {
        needed = std::max(needed, moves - board.movesLeft() + 1);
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
    /// To win that share of the games: a number of moves, or "-" where the games played did not show it.
    std::string NeededToWin(std::size_t percent) const {
        const int moves = needed[(needed.size() - 1) * percent / 100];
        return moves == kNeverWon ? "-" : fmt::format("{}", moves);
    }
};

/// `untilWon` leaves at the first win; `onlyTheLevelsMoves` plays no moves to spare.
struct Run {
    int games = 100;
    bool untilWon = false;
    bool onlyTheLevelsMoves = false;
};

Rate RateBot(const LevelData& level, BotSkill skill, const Run& run) {
    Rate rate;
    const int moves = run.onlyTheLevelsMoves ? level.movesCount : std::max(level.movesCount, kMovesToSpare);
    for (int seed = 1; seed <= run.games && !(run.untilWon && rate.wins > 0); ++seed) {
        rate.needed.push_back(MovesNeeded(level, seed, skill, moves));
        rate.wins += rate.needed.back() <= level.movesCount;
    }
    std::sort(rate.needed.begin(), rate.needed.end());
    return rate;
}

/// The share of won games, or "-" for a bot that did not play.
std::string Percent(const std::optional<Rate>& rate) {
    return rate ? fmt::format("{}%", rate->percent()) : "-";
}

std::string NeededToWin(const std::optional<Rate>& rate, std::size_t percent) {
    return rate ? rate->NeededToWin(percent) : "-";
}

/// A line for a bot whose rate falls short of what the level's rule asks of it.
std::optional<std::string> ShortOfRule(const LevelData& level, const char* bot, const std::optional<Rate>& rate,
                                       int asked) {
    if (!rate || rate->wins * 100 >= asked * static_cast<int>(rate->needed.size())) {
        return std::nullopt;
    }
    return fmt::format("level {}: the {} wins {}% of its games, short of {}%", level.level, bot, rate->percent(),
                       asked);
}

/// The newcomer's rates of the levels checked so far, by number, so that a level that stands beside two others is
/// played once however many ask for it.
class NewcomerRates {
public:
    explicit NewcomerRates(const Run& run) : _run(run) {}

    const Rate& Of(const LevelData& level) {
        const auto found = _rates.find(level.level);
        return found != _rates.end()
                   ? found->second
                   : _rates.emplace(level.level, RateBot(level, BotSkill::Casual, _run)).first->second;
    }

    /// The rate of the level numbered `number` in the folder of `file`, or nothing where there is no such level.
    std::optional<Rate> Beside(const Path& file, int number) {
        if (!_rates.contains(number)) {
            const Path neighbour = file.parent_path() / fmt::format("{:03}.level", number);
            if (!std::filesystem::exists(neighbour)) {
                return std::nullopt;
            }
            _rates.emplace(number, RateBot(ParseLevelText(ReadFile(neighbour)), BotSkill::Casual, _run));
        }
        return _rates.at(number);
    }

private:
    const Run& _run;
    std::map<int, Rate> _rates;
};

/// A line for a level on which the newcomer wins less than a third of what it wins, on average, beside it.
std::optional<std::string> ShortOfStep(const Path& file, const LevelData& level, const Rate& casual,
                                       NewcomerRates& rates) {
    std::vector<int> numbers;
    int wins = 0;
    int games = 0;
    for (const int number : {level.level - 1, level.level + 1}) {
        if (const std::optional<Rate> neighbour = rates.Beside(file, number)) {
            numbers.push_back(number);
            wins += neighbour->wins;
            games += static_cast<int>(neighbour->needed.size());
        }
    }
    // Of the same number of games, the level's share is at least a third of the neighbours' average share.
    const int played = static_cast<int>(casual.needed.size());
    if (numbers.empty() || 3 * casual.wins * games >= wins * played) {
        return std::nullopt;
    }
    return fmt::format(
        "level {}: the newcomer wins {}% of its games, under a third of the {}% that it wins on level{} {}",
        level.level, casual.percent(), 100 * wins / games, numbers.size() > 1 ? "s" : "", fmt::join(numbers, " and "));
}

/// Leaving at the first win only shows that the level can be won, so the newcomer and the top-down player, whose rates
/// it would not give, stay out. A check plays only the bots that the level's rule asks something of.
bool RateLevel(const Path& file, const Run& run, bool check, NewcomerRates& rates) {
    const LevelData level = ParseLevelText(ReadFile(file));
    const Rule rule = RuleOf(level);
    const auto rate = [&](BotSkill skill, bool isAsked, bool plays) {
        return plays && (!check || isAsked) ? std::optional(RateBot(level, skill, run)) : std::nullopt;
    };
    const std::optional<Rate> expert = rate(BotSkill::Expert, rule.expert > 0, true);
    const std::optional<Rate> casual =
        check && rule.isStep ? std::optional(rates.Of(level)) : rate(BotSkill::Casual, rule.casual > 0, !run.untilWon);
    const std::optional<Rate> topDown = rate(BotSkill::TopDown, rule.topDown > 0, !run.untilWon);
    fmt::print("{:5} {:10} {:5} {:>5} {:>9} {:>5} {:>5} {:>5}", level.level, EnumName(level.difficulty),
               level.movesCount, Percent(expert), NeededToWin(expert, 33), NeededToWin(expert, 50),
               NeededToWin(expert, 75), NeededToWin(expert, 100));
    if (!run.untilWon) {
        fmt::print(" {:>7} {:>9} {:>5} {:>8}", Percent(casual), NeededToWin(casual, 70), NeededToWin(casual, 90),
                   Percent(topDown));
    }
    fmt::print("\n");
    bool isPassed = !expert || expert->wins > 0;
    for (const auto& [bot, played, asked] :
         {std::tuple("expert", expert, rule.expert), std::tuple("newcomer", casual, rule.casual),
          std::tuple("top-down player", topDown, rule.topDown)}) {
        if (const std::optional<std::string> line = check ? ShortOfRule(level, bot, played, asked) : std::nullopt) {
            fmt::print("{}\n", *line);
            isPassed = false;
        }
    }
    if (const std::optional<std::string> line =
            check && rule.isStep ? ShortOfStep(file, level, *casual, rates) : std::nullopt) {
        fmt::print("{}\n", *line);
        isPassed = false;
    }
    std::fflush(stdout);
    return isPassed;
}

}  // namespace
}  // namespace calverin

int main(int argc, char** argv) {
    using namespace calverin;
    CLI::App app(
        "Prints how often the bot wins each level at its best, as a newcomer and as a top-down player, and the moves "
        "that the first two need to win a share of their games.");
    std::vector<Path> files;
    Run run;
    bool check = false;
    app.add_option("file", files, "Level sources; all of the game's by default")->check(CLI::ExistingFile);
    app.add_option("--games", run.games, "Games a level")->check(CLI::Range(1, 10'000));
    CLI::Option* untilWon = app.add_flag("--until-won", run.untilWon,
                                         "Leave a level at the first win, and let only the bot at its best play");
    app.add_flag("--check", check,
                 "Fail for a level that a bot wins less often than docs/levels.md asks, and play no moves beyond the "
                 "level's own")
        ->excludes(untilWon);
    CLI11_PARSE(app, argc, argv);
    run.onlyTheLevelsMoves = check;

    if (files.empty()) {
        files.assign(std::filesystem::directory_iterator(SourcePath("content/levels")), {});
        std::sort(files.begin(), files.end());
    }
    const TestTexts texts;
    fmt::print("level difficulty moves  wins  for 33%   50%   75%  100% casual  for 70%   90% top-down\n");
    bool arePassed = true;
    NewcomerRates rates(run);
    for (const Path& file : files) {
        try {
            arePassed &= RateLevel(file, run, check, rates);
        } catch (const std::exception& error) {
            fmt::print("{}: {}\n", file.filename().string(), error.what());
            arePassed = false;
        }
    }
    return arePassed ? 0 : 1;
}
