// A player for tests and for tuning levels. It looks one move ahead, prefers what serves the goals, and plays with the
// pointer. It changes nothing in the contexts, and draws from no generator of the game.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "match3/model/entities_fwd.h"
#include "match3/model/position.h"

namespace calverin {

class IGameView;

/// A swap or, with both cells the same, the double tap on a combo.
struct BotMove {
    Position source;
    Position target;
    float score = 0;

    bool isTap() const { return source == target; }
};

/// Whether the level is in `Playing`, with the board at rest and a move found.
bool IsBoardWaitingForMove(const Contexts& contexts);

/// Every move that the rules would accept on a board at rest, the best first.
std::vector<BotMove> RankMoves(const Contexts& contexts);

class BoardBot {
public:
    /// Gestures in screen pixels; each runs the frames that it takes.
    struct Pointer {
        std::function<void(Vec2 position)> click;
        std::function<void(Vec2 from, Vec2 to)> drag;
    };

    BoardBot(const Contexts& contexts, const IGameView& view, Pointer pointer)
        : _contexts(contexts), _view(view), _pointer(std::move(pointer)) {}

    /// Plays the best move if the board waits for one, and returns it.
    std::optional<BotMove> PlayBestMove();
    void Play(const BotMove& move);

    Vec2 ScreenPointOf(Position cell) const;

private:
    const Contexts& _contexts;
    const IGameView& _view;
    Pointer _pointer;
};

}  // namespace calverin
