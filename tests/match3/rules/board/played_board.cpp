/*
 * Drives a TestBoard and turns broken invariants into test failures. Step runs one pass and checks
 * that no cell is held twice; Settle repeats it until the field rests and then demands a clean
 * log. The player actions place their input or request first and end in one of these two. An
 * ASSERT only leaves the function it stands in, so Settle also looks for fatal failures raised
 * inside Step.
 */
#include "match3/rules/board/played_board.h"

#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/rules/gravity/generation.h"
#include "match3/rules/swap/move_search.h"

namespace calverin {
namespace {

TestBoard::Options BoardOptionsOf(PlayOptions options) {
    // Stands in for a system that is switched off; replacements are looked up by the system's
    // type.
    const SystemMaker nothing = [](const LevelScope&) { return Make<ecs::System>(); };
    TestBoard::Options result{.seed = options.seed, .contexts = options.contexts};
    if (!options.refills) {
        result.replacements[typeid(FillEntryLinesSystem)] = nothing;
    }
    if (!options.searches) {
        result.replacements[typeid(FindAvailablePlayerActionsFeature)] = nothing;
    }
    return result;
}

// Lists the entities with a component that affects the field, so that a stall message names what
// may still be going on.
template <class E>
std::string DescribeBusy(ecs::Context<E>& context) {
    std::string text;
    for (const E& entity : context.GetGroup(AnyImplOf(context, IAffectFieldComponent))) {
        text += "\n" + entity.ToString();
    }
    return text;
}

// The lambda holds a view, not a copy, so the text must outlive it. The callers pass literals.
auto EndsWith(std::string_view end) {
    return [end](std::string_view line) { return line.ends_with(end); };
}

auto Containing(std::string_view part) {
    return [part](std::string_view line) { return line.find(part) != std::string_view::npos; };
}

}  // namespace

PlayedBoard::PlayedBoard(std::string_view text, PlayOptions options) : _board(text, BoardOptionsOf(options)) {
    // Tests begin with a board at rest. With the search on, a shuffle or even a failed level may
    // already lie behind it.
    Settle();
}

bool PlayedBoard::isInputOpen() {
    // An idle field is not required, so a swap can come while elements still move. A belt closes
    // the input from the moment its activation is queued.
    return IsPlayingState(state()) && !state().isShuffle() && !state().isConveyorActive() &&
           state().GetGroup(ActionTypeMatcher(ActionType::ConveyorActivate)).empty();
}

std::string PlayedBoard::Picture() const {
    std::string picture;
    char previous = ' ';
    for (const char mark : _board.Text()) {
        // Keeps a character only when a space precedes it, so `Ri2` gives R. As `previous` starts
        // as a space, the first mark counts too.
        if (std::exchange(previous, mark) == ' ') {
            picture += mark == 'o' ? '.' : mark;
        }
    }
    return picture;
}

std::string PlayedBoard::Dump() const {
    std::string text =
        Concat(gameState(), ", ", _board.movesLeft(), " moves left, offers ", _board.events.offers.size(),
               _board.events.finish ? Concat(", finished ", _board.events.finish->reason) : "");
    for (const GameEntity& entity : _board.game.GetEntities()) {
        text += "\n" + entity.ToString();
    }
    return text;
}

void PlayedBoard::Step() {
    _board.Step();
    for (const GameEntity& element : game().GetGroup(AllOf(GameMatcher::MainLayer, GameMatcher::Position))) {
        if (IsActiveFieldElement(element)) {
            // At returns one element for a cell, so if two active ones share it, at least one of
            // them fails here.
            ASSERT_EQ(At(element.position().value), &element) << "a second element in its cell: " << element.ToString();
        }
    }
}

void PlayedBoard::Settle() {
    constexpr int kRestPasses = 8;
    constexpr int kStallPasses = 3000;
    int passesAtRest = 0;
    for (int pass = 0; passesAtRest < kRestPasses && !testing::Test::HasFatalFailure(); ++pass) {
        ASSERT_LT(pass, kStallPasses) << "stalled at " << _board.Text() << DescribeBusy(game())
                                      << DescribeBusy(state());
        Step();
        // The rest has to last eight passes in a row: one busy pass after seven idle ones starts
        // the count again at 0.
        passesAtRest = game().isFieldIdle() ? passesAtRest + 1 : 0;
    }
    ASSERT_EQ(_board.Count(GameMatcher::Hit), 0) << "a hit outlived its pass at " << _board.Text();
    // A test board has no level-complete window.
    std::erase_if(_board.log.warnings, EndsWith("] Required level complete view not found."));
    ASSERT_EQ(_board.log.errors, std::vector<std::string>{});
    ASSERT_EQ(_board.log.warnings, std::vector<std::string>{});
}

void PlayedBoard::Drag(Position from, Position to) {
    _board.input.ReplaceDrag({from, to});
    Step();
    // The pass may have used up the drag. If not, it is removed here so that later passes don't
    // see it again.
    if (_board.input.hasDrag()) {
        _board.input.RemoveDrag();
    }
}

void PlayedBoard::Tap(Position cell) {
    Touch(cell);
    Settle();
}

void PlayedBoard::Swap(Position from, Position to) {
    Drag(from, to);
    Settle();
}

void PlayedBoard::SetOff(Position combo) {
    // The first tap selects the combo and the second sets it off.
    Tap(combo);
    Tap(combo);
}

void PlayedBoard::CloseOffer(int boughtMoves, const std::vector<ComboType>& boughtCombos) {
    // The bonuses are created before the offer is answered, so they are in place when the level
    // goes on.
    for (const ComboType type : boughtCombos) {
        StateEntity& bonus = state().CreateEntity();
        bonus.AddBonus(type);
        bonus.AddAction({ActionType::Bonus, -1});
    }
    _board.AnswerOffer(boughtMoves);
    Settle();
}

void PlayedBoard::FailOffer() {
    _board.FailOffer();
    // The error handler has had the failure; the rules log it as well.
    std::erase_if(_board.log.errors, Containing("] ShowAddMoves failed: "));
    // Comes after the clean-up, because Settle fails on any line left in the error log.
    Settle();
}

void PlayedBoard::TakeBooster(BoosterType type) {
    ASSERT_TRUE(_board.running().activateBooster()->ActivateBooster(type));
    Settle();
}

}  // namespace calverin
