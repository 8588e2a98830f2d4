// A player for tests and for tuning levels. At its best it looks one move ahead, prefers what serves the goals, and
// plays with the pointer; as a newcomer it plays as one does in the first levels. It changes nothing in the contexts,
// and draws from no generator of the game.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "match3/model/entities_fwd.h"
#include "match3/model/position.h"

namespace calverin {

class IGameView;
class IRandomGenerator;

/// A swap or, with both cells the same, the double tap on a combo.
struct BotMove {
    Position source;
    Position target;
    float score = 0;
    /// Crystals of one colour line up, whatever else goes off.
    bool isMatch = false;
    /// The match takes what a goal wants: a crystal of its colour, what lies under or beside the line, or the cells
    /// below a key.
    bool servesGoal = false;
    /// A combo goes off: tapped, or swapped with a crystal or another combo.
    bool firesCombo = false;

    bool isTap() const { return source == target; }
};

/// How well the bot plays. `Expert` takes the best move that it sees. `Casual` is a player in the first minutes: it
/// takes a match that a goal wants where it sees one, else any match, at random, without looking ahead or caring for
/// combos. `TopDown` is a player who does not aim at all: it sets off any combo on the board first, else takes the
/// first match that it sees, scanning from the top row.
///
/// Reading order, as `TopDown` scans: the cells row by row from the top, each row from left to right. A swap stands
/// where the first of its two cells does, the left or the upper one; of the two swaps from one cell, the one with the
/// right neighbour comes before the one with the cell below.
///
/// A combo on the board fired first: while any move sets off a combo, `TopDown` makes no match but sets off the combo
/// that comes first in reading order, by a double tap where a tap sets it off (a rocket, a bomb, a dynamite), else by
/// the first swap in reading order that sets it off (a prism, with a crystal or a combo beside it). Otherwise it takes
/// the first swap in reading order that makes a match.
enum class BotSkill { Expert, Casual, TopDown };

/// Whether the level is in `Playing`, with the board at rest, a move found and the field taking gestures.
bool IsBoardWaitingForMove(const Contexts& contexts);

/// Every move that the rules would accept on a board at rest, the best first.
std::vector<BotMove> RankMoves(const Contexts& contexts);

/// The move of a player of that skill on a board at rest, or nothing when the rules accept none. Only `Casual` draws
/// from `chance`.
std::optional<BotMove> ChooseMove(const Contexts& contexts, BotSkill skill, IRandomGenerator& chance);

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
