// A board drawn as text, played by the real rules without a scene.
//
//   TestBoard board("moves 5 / collect 3 Red Crystal / R R G R / G Y R B");
//   board.Swap({2, 1}, {2, 0});
//
// The text is that of docs/levels.md, with a slash for a line break. Unless it says otherwise, the level has 99 moves
// and a goal that cannot be reached.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task.h"
#include "game_harness/log_capture.h"
#include "match3/level/running_board.h"
#include "match3/model/contexts.h"
#include "match3/model/level/game_params.h"

namespace calverin {

class BoardSurroundings;
class IFinishGameHandler;

/// In the marks of the level text, rows parted by " / ".
std::string MainLayerText(const GameContext& game);

Ref<IGameParams> MakeGameParams(std::string_view text, std::vector<BoosterType> selectedBoosters = {});
/// The same of a level as read, with its goals and bonus made as the game makes them.
Ref<IGameParams> MakeGameParams(const LevelData& data, std::vector<BoosterType> selectedBoosters = {});

/// What the board has told the world outside.
struct BoardEvents {
    struct Finish {
        Ref<IFinishGameHandler> handler;
        int moves = 0;
        int bonusCoins = 0;
        FinishGameReason reason = FinishGameReason::None;
    };

    int swaps = 0;
    int stateChanges = 0;
    int idleNotices = 0;
    int comboActivations = 0;
    int boostersActivated = 0;
    int boostersSpent = 0;
    int boostersCancelled = 0;
    /// The number of each offer of extra moves.
    std::vector<int> offers;
    std::optional<Finish> finish;
};

class TestBoard {
public:
    static constexpr int kBoosterMoves = 3;
    static constexpr int kBoosterBombs = 2;
    static constexpr int kBonusMoves = 2;
    static constexpr int kLevelCoins = 50;
    static constexpr int kHardMultiplier = 3;
    /// For each combo of the bonus phase.
    static constexpr int kComboCoins = 5;

    struct Options {
        int seed = 1;
        std::vector<BoosterType> boosters = {};
        /// Whether to go on to `Playing` and let the board settle; else it is only built.
        bool play = true;
        std::map<std::type_index, SystemMaker> replacements = {};
        /// A set that outlives the board, as the game's does from one attempt to the next; else the board's own.
        Contexts* contexts = nullptr;
    };

    explicit TestBoard(std::string_view text)
        : TestBoard(text, {.seed = 1, .boosters = {}, .play = true, .replacements = {}}) {}
    TestBoard(std::string_view text, const Options& options);
    ~TestBoard();

    void Step(int frames = 1);
    /// Runs until the board has been at rest for a while; false if it never is.
    bool Settle();
    /// From `Starting` to a settled board in `Playing`.
    void Begin();

    /// The player's inputs, after which the board settles.
    bool Swap(Position source, Position target);
    bool Tap(Position cell);

    /// Closes the add-moves window, after buying that many moves, or makes it fail.
    void CloseOffer(int boughtMoves = 0);
    /// The same, but leaves the board in motion.
    void AnswerOffer(int boughtMoves = 0);
    void FailOffer();

    GameState gameState() const { return state.gameState().current; }
    int movesLeft() const;
    int goalRemaining(int index = 0) const;
    /// The active main-layer element, or null.
    GameEntity* At(Position cell) const;
    int Count(const ecs::Matcher<GameEntity>& matcher) { return game.GetGroup(matcher).count(); }
    std::string Text() const;

    RunningBoard& running() { return *_board; }
    const LevelScope& level() const { return _board->level(); }

    LogCapture log;
    BoardEvents events;

private:
    std::unique_ptr<Contexts> _ownContexts;

public:
    Contexts& contexts;
    GameContext& game = contexts.game;
    StateContext& state = contexts.state;
    InputContext& input = contexts.input;

private:
    Ref<IGameParams> _params;
    Ref<BoardSurroundings> _surroundings;
    Ref<IDependencyContrainer> _container;
    Ref<IGameplayHistoryController> _history;
    std::optional<RunningBoard> _board;
};

}  // namespace calverin
