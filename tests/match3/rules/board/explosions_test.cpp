/*
 * Checks which cells combos and boosters clear by comparing the letters of a settled board with
 * the expected picture. The shape tests put the target at {5, 4}, the centre of an 11 by 9 field
 * of rocks, so a struck cell shows as a dot and nothing drops in to hide it. One-row boards then
 * cover colours, buttons, covers and refused targets. The booster tests also read the state or the
 * events, because the picture alone can't tell whether a booster was spent.
 */
#include "match3/rules/board/played_board.h"
#include "platform/ecs/group_watcher.h"

namespace calverin {
namespace {

/// Rocks neither fall nor match, so what is left of them shows the shape of an explosion.
std::string AmongRocks(const std::string& middle, const std::string& right = "r1") {
    // Eleven rocks, as wide as the middle row: five, then `middle` at x = 5, `right` at x = 6, and
    // four more. Four such rows above put the middle one at y = 4.
    const std::string rocks = "r1 r1 r1 r1 r1 r1 r1 r1 r1 r1 r1/";
    std::string half;
    for (int row = 0; row < 4; ++row) {
        half += rocks;
    }
    return half + "r1 r1 r1 r1 r1 " + middle + " " + right + " r1 r1 r1 r1/" + half.substr(0, half.size() - 1);
}

/// The picture that has these rows down to its middle one, and their mirror image below.
std::string Mirrored(std::vector<std::string> rows) {
    // Built outwards from the last row, which appears once: {a, b, c} starts as c, becomes b/c/b
    // and then a/b/c/b/a. Five rows give the nine of AmongRocks. The list must not be empty, as
    // back() is read first.
    std::string picture = rows.back();
    for (auto row = rows.rbegin() + 1; row != rows.rend(); ++row) {
        picture = *row + "/" + picture + "/" + *row;
    }
    return picture;
}

const std::string kRocks = "rrrrrrrrrrr";
const std::string kCleared = "...........";
// From the centre outwards the rows are 7, 7, 5 and 3 cells wide, a reach of three. The `!` combo,
// the explosive booster and a pair of `@` share this shape.
const std::string kRadius3 = Mirrored({kRocks, "rrrr...rrrr", "rrr.....rrr", "rr.......rr", "rr.......rr"});

TEST(BoardExplosions, EachComboStrikesItsShape) {
    const std::string column = "rrrrr.rrrrr";
    const std::pair<const char*, std::string> cases[] = {
        {"-", Mirrored({kRocks, kRocks, kRocks, kRocks, kCleared})},
        {"|", Mirrored({column, column, column, column, column})},
        {"@", Mirrored({kRocks, kRocks, "rrrr...rrrr", "rrr.....rrr", "rrr.....rrr"})},
        {"!", kRadius3},
    };
    for (const auto& [combo, after] : cases) {
        PlayedBoard board(AmongRocks(combo), kStillBoard);
        board.SetOff({5, 4});
        EXPECT_EQ(board.Picture(), after) << combo;
    }
}

TEST(BoardExplosions, EachSuperComboStrikesItsShapeAroundWhereTheMovedComboEnds) {
    const std::string column = "rrrrr.rrrrr";
    const std::string band = "rrrr...rrrr";
    // Reach grows with the pair: `@@` gets 3 cells far, `!@` 4 and `!!` 5, so its tips fall
    // outside the nine rows. Two flat lines still make a cross. `-` with `!` is the `!@` shape
    // joined with three full rows and three full columns.
    const struct {
        const char* first;
        const char* second;
        std::string after;
    } cases[] = {
        {"-", "-", Mirrored({column, column, column, column, kCleared})},
        {"@", "|", Mirrored({band, band, band, kCleared, kCleared})},
        {"-", "!", Mirrored({band, "rrr.....rrr", "rr.......rr", kCleared, kCleared})},
        {"@", "@", kRadius3},
        {"!", "@", Mirrored({band, "rrr.....rrr", "rr.......rr", "r.........r", "r.........r"})},
        {"!", "!", Mirrored({"rrr.....rrr", "rr.......rr", "r.........r", kCleared, kCleared})},
        {"*", "*", Mirrored({kCleared, kCleared, kCleared, kCleared, kCleared})},
    };
    for (const auto& [first, second, after] : cases) {
        PlayedBoard board(AmongRocks(first, second), kStillBoard);
        // The second combo moves from x = 6 to x = 5, and the expected shapes are centred on
        // column 5, where it ends.
        board.Swap({6, 4}, {5, 4});
        EXPECT_EQ(board.Picture(), after) << first << second;
    }
}

TEST(BoardExplosions, ARainbowTakesOneColourOrTurnsItIntoItsPartner) {
    // Swapped with Y, the rainbow clears cells 0, 1 and 3. With `@`, the G at 5 becomes a bomb
    // that clears 3 to 7; the rock left at 2 shows that the partner, by then at 0, had no blast of
    // its own. With `!`, the G at 2 reaches as far as 5.
    const std::pair<const char*, const char*> cases[] = {
        {"* Y R Y R G R", "..R.RGR"},
        {"* @ r1 r1 r1 G r1 r1 r1 R r1 r1", "..r.....rRrr"},
        {"* ! G r1 r1 r1 r1 R", "......rR"},
    };
    for (const auto& [text, after] : cases) {
        PlayedBoard board(text, kStillBoard);
        board.Swap({0, 0}, {1, 0});
        EXPECT_EQ(board.Picture(), after) << text;
    }

    PlayedBoard lines("* - B G G", kStillBoard);
    const GameGroup fired =
        lines.game().GetGroup(AllOf(GameMatcher::LineCombo, GameMatcher::ComboActivate, GameMatcher::Collected));
    // Has to exist before the swap, since it counts what joins the group from then on. The count
    // of 2 matches the two G crystals.
    ecs::Observer observer({fired, ecs::GroupEvent::Added});
    lines.Swap({0, 0}, {1, 0});
    EXPECT_EQ(observer.count(), 2);
}

TEST(BoardExplosions, ButtonsStopLinesAndHitsSetOffAllCombosButRainbows) {
    // The first line passes the gap `_`, removes the button `u` and ends there, so the last rock
    // stays. In the second row the line would also end at `u`; the cleared rock at 4 shows that
    // `@` went off too, while the rainbow between them stays.
    const std::pair<const char*, const char*> cases[] = {
        {"- r1 _ u r1", ".._.r"},
        {"- * @ u r1 r1", ".*...r"},
    };
    for (const auto& [text, after] : cases) {
        PlayedBoard board(text, kStillBoard);
        board.SetOff({0, 0});
        EXPECT_EQ(board.Picture(), after) << text;
    }
}

TEST(BoardExplosions, ARainbowWithNothingToStrikeDoesNotStopTheFall) {
    PlayedBoard board("u/*", kStillBoard);
    // Set by hand, so no swap partner gives a colour, and there is no crystal on the board to pick
    // one from. The rainbow must still go, or `u` could not drop into its cell.
    board.At({0, 1})->setComboActivate(true);
    board.Settle();
    EXPECT_EQ(board.Picture(), "./u");
}

TEST(BoardBoosters, StrikeAndAreSpentWithoutAMove) {
    const std::pair<BoosterType, std::string> cases[] = {
        {BoosterType::Hammer, Mirrored({kRocks, kRocks, kRocks, kRocks, "rrrrr.rrrrr"})},
        {BoosterType::Explosive, kRadius3},
    };
    for (const auto& [type, after] : cases) {
        for (const bool targetVanishes : {false, true}) {
            PlayedBoard board(AmongRocks("r1"), kStillBoard);
            board.TakeBooster(type);
            board.Touch({5, 4});
            board.Step();
            // One pass after the touch the target is still on the board. Marking it destroyed here
            // must change neither the picture nor the counts, so the strike can't depend on its
            // target surviving.
            board.At({5, 4})->setDestroyed(targetVanishes);
            board.Settle();
            EXPECT_EQ(board.Picture(), after);
            EXPECT_EQ(board.gameState(), GameState::Playing);
            EXPECT_EQ(board.state().activeBoosterCounter().value, 1);
            EXPECT_EQ(board.game().turnCounter().turnCount, 0);
        }
    }
}

TEST(BoardBoosters, StrikeTheirTargetOnceOrAreCancelledUnspent) {
    // What is left shows a single hit: ice of 2 keeps 1, and `c2` still stands. In `- r1 r2` the
    // hammer sets off the line, and a second strike would have taken `r2` as well. A rainbow or an
    // empty cell `o` is no target, so the booster is cancelled and the board stays as it was.
    const struct {
        const char* board;
        BoosterType type;
        const char* after;
        bool isSpent;
        int coverHealth;
    } cases[] = {
        {"R G B", BoosterType::Hammer, ".GB", true, 0},     {"Ri2 G B", BoosterType::Hammer, "RGB", true, 1},
        {"- r1 r2", BoosterType::Hammer, "..r", true, 0},   {"c2 R G", BoosterType::Explosive, "c..", true, 0},
        {"* R G", BoosterType::Hammer, "*RG", false, 0},    {"* R G", BoosterType::Explosive, "*RG", false, 0},
        {"o R G", BoosterType::Explosive, ".RG", false, 0},
    };
    for (const auto& [text, type, after, isSpent, coverHealth] : cases) {
        SCOPED_TRACE(Concat(text, " ", type));
        PlayedBoard board(text, kStillBoard);
        board.TakeBooster(type);
        board.Tap({0, 0});
        EXPECT_EQ(board.Picture(), after);
        const GameEntity* cover = GetCoverElementAtPos(board.game(), {0, 0});
        EXPECT_EQ(cover ? cover->health().value : 0, coverHealth);
        EXPECT_EQ(board.gameState(), GameState::Playing);
        EXPECT_EQ(board.events().boostersSpent, isSpent ? 1 : 0);
        EXPECT_EQ(board.events().boostersCancelled, isSpent ? 0 : 1);
        EXPECT_EQ(board.state().hasActiveBoosterCounter(), isSpent);
    }
}

TEST(BoardBoosters, EachSpendCountsThoughTwoComeInOnePass) {
    PlayedBoard board("R G B", kStillBoard);
    board.TakeBooster(BoosterType::Hammer);
    // Both requests exist before the next pass runs, so the rules meet them together and must
    // count 2, not 1.
    board.game().CreateEntity().setSpendBooster(true);
    board.game().CreateEntity().setSpendBooster(true);
    board.Settle();
    EXPECT_EQ(board.state().activeBoosterCounter().value, 2);
    EXPECT_EQ(board.events().boostersSpent, 2);
    EXPECT_EQ(board.gameState(), GameState::Playing);
}

TEST(BoardBoosters, ATapOutsideTheFieldAfterAValidTargetCancelsNothing) {
    PlayedBoard board("R G B", kStillBoard);
    board.TakeBooster(BoosterType::Hammer);
    board.Touch({1, 0});
    board.Step();
    board.input().CreateEntity().setOutsideTouch(true);
    board.Settle();
    EXPECT_EQ(board.Picture(), "R.B");
    EXPECT_EQ(board.events().boostersCancelled, 0);
    EXPECT_EQ(board.state().activeBoosterCounter().value, 1);
}

TEST(BoardBoosters, AreCancelledUnspentByAnInvalidTarget) {
    PlayedBoard board("* R G", kStillBoard);
    board.TakeBooster(BoosterType::Hammer);
    board.Tap({0, 0});
    EXPECT_EQ(board.gameState(), GameState::Playing);

    // The target is valid when it is touched, and is hit later in the same pass.
    board.TakeBooster(BoosterType::Hammer);
    DirectHit(*board.At({1, 0}));
    board.Tap({1, 0});
    EXPECT_EQ(board.gameState(), GameState::Playing);
    EXPECT_FALSE(board.state().hasActiveBoosterCounter());
}

TEST(BoardBoosters, PassiveOnesAddMovesAndReplaceCrystalsBeforePlay) {
    PlayedBoard board("R G B Yi1 r1", kStillBoard);
    StateContext& state = board.state();
    state.SetPassiveBoosterMoves(3);
    state.setPassiveBoosterRainbow(true);
    state.SetPassiveBoosterBombs(2);
    // The constructor has already brought the board into play, so the state is put back by hand to
    // let the passive boosters run.
    state.ReplaceGameState(GameState::PassiveBoosters, GameState::Ready);
    board.Settle();

    std::string picture = board.Picture();
    // The test leaves open which crystal becomes which combo, so the first three marks are sorted,
    // `*` before `@`. One rainbow and two bombs use up the three free crystals; the Y under ice
    // and the rock are passed over.
    std::sort(picture.begin(), picture.begin() + 3);
    EXPECT_EQ(picture, "*@@Yr");
    EXPECT_EQ(state.movesState().addedCount, 3);
    EXPECT_EQ(board.gameState(), GameState::Playing);
}

}  // namespace
}  // namespace calverin
