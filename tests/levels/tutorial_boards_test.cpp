// The levels that a tutorial plays on, played as its steps ask. A step that asks for a swap cannot be skipped, and
// nothing shuffles the board meanwhile, so the board must allow that swap whatever the refill brings.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/files.h"
#include "core/models/model_list.h"
#include "game_harness/test_board.h"
#include "game_harness/test_texts.h"
#include "harness/test_files.h"
#include "match3/model/level/goal.h"
#include "match3/model/queries/entity_queries.h"
#include "tutorial/model/tutorial_data_provider.h"

namespace calverin {
namespace {

constexpr int kSeeds = 150;

/// What a step asks the player to do on the board.
struct BoardStep {
    enum Kind { Swap, ActivateCombo } kind;
    Position from;
    Position to;
    /// The combo that stands in the pair of an `ActivateCombo`.
    ComboType combo = ComboType::None;
};

/// The combo that a tutorial shows the player how to make.
ComboType ComboOf(std::string_view tutorialId) {
    const std::pair<std::string_view, ComboType> combos[] = {
        {"ComboLine", ComboType::Line}, {"ComboBomb", ComboType::Bomb}, {"ComboRainbow", ComboType::Rainbow}};
    for (const auto& [id, combo] : combos) {
        if (id == tutorialId) {
            return combo;
        }
    }
    return ComboType::None;
}

struct LevelTutorials {
    int level = 0;
    std::vector<std::string> ids;
    std::vector<BoardStep> steps;
};

std::optional<int> LevelOf(const TutorialData& tutorial) {
    for (const TutorialRequirement& requirement : tutorial.requirements) {
        if (const auto* level = std::get_if<TutorialRequiredGameLevel>(&requirement)) {
            return level->level;
        }
    }
    return std::nullopt;
}

/// The cells of the step's swap are those of its block with the hand.
std::optional<BoardStep> BoardStepOf(const TutorialStepData& step) {
    const bool isSwap =
        step.completeCondition && std::holds_alternative<TutorialCompleteOnSwapTrigger>(*step.completeCondition);
    const bool isCombo = step.completeCondition &&
                         std::holds_alternative<TutorialCompleteOnComboActivateTrigger>(*step.completeCondition);
    if (!isSwap && !isCombo) {
        return std::nullopt;
    }
    for (const TutorialPiece& piece : step.pieces) {
        const auto* block = std::get_if<TutorialHighlightCellBlock>(&piece);
        if (block && block->arrowAnimation != TutorialAnimationId::None) {
            const auto cell = [](Vec2 point) { return Position{static_cast<int>(point.x), static_cast<int>(point.y)}; };
            return BoardStep{isSwap ? BoardStep::Swap : BoardStep::ActivateCombo, cell(block->max), cell(block->min)};
        }
    }
    ADD_FAILURE() << "a step that asks for a swap shows no pair of cells";
    return std::nullopt;
}

/// In the order in which they run.
std::vector<LevelTutorials> TutorialsOnTheBoard() {
    const TestTexts texts;
    std::vector<LevelTutorials> levels;
    for (const TutorialData& tutorial : CreateTutorialTable()) {
        const std::optional<int> level = LevelOf(tutorial);
        if (!level) {
            continue;
        }
        auto found =
            std::find_if(levels.begin(), levels.end(), [&](const LevelTutorials& l) { return l.level == *level; });
        if (found == levels.end()) {
            found = levels.insert(levels.end(), {*level, {}, {}});
        }
        found->ids.push_back(tutorial.tutorialId);
        for (const TutorialStepData& step : tutorial.steps) {
            if (std::optional<BoardStep> boardStep = BoardStepOf(step)) {
                boardStep->combo = ComboOf(tutorial.tutorialId);
                found->steps.push_back(*boardStep);
            }
        }
    }
    return levels;
}

std::string LevelText(int level) {
    return ReadFile(SourcePath(fmt::format("content/levels/{:03}.level", level)));
}

ComboType ComboAt(const TestBoard& board, Position cell) {
    const GameEntity* element = board.At(cell);
    return element ? GetComboType(*element) : ComboType::None;
}

/// The colour of the crystal that a prism in the pair would be swapped with, if it is a crystal.
std::optional<ElementColor> PartnerColorOfPrism(const TestBoard& board, const BoardStep& step) {
    const GameEntity* partner = board.At(ComboAt(board, step.from) == ComboType::Rainbow ? step.to : step.from);
    return partner && partner->hasColor() ? std::optional(partner->color().value) : std::nullopt;
}

bool IsGoalColor(const TestBoard& board, ElementColor color) {
    const auto& goals = *board.state.goals().current;
    return std::any_of(goals.begin(), goals.end(), [color](const Ref<IGoal>& goal) {
        const auto ofColor = TryAs<IColorElementGoal>(goal);
        return ofColor && ofColor->color() == color;
    });
}

/// Plays the steps as the tutorial runs them: no shuffle, and the fall held while a step waits for the swap.
void PlayTutorialSteps(const LevelTutorials& tutorials, int seed, std::vector<BoosterType> boosters) {
    TestBoard board(LevelText(tutorials.level), {.seed = seed, .boosters = std::move(boosters), .play = false});
    board.state.ReplaceTutorial(false);
    board.Begin();
    ASSERT_EQ(board.gameState(), GameState::Playing);
    for (const BoardStep& step : tutorials.steps) {
        const std::string where = Concat("level ", tutorials.level, ", seed ", seed, ", swap ", step.from, "-", step.to,
                                         ", board ", board.Text());
        if (step.kind == BoardStep::ActivateCombo) {
            // Whatever joined the match would have made another combo, and a second one in the pair would merge with
            // it into a super-combo, which ends no step.
            const std::pair pair{ComboAt(board, step.from), ComboAt(board, step.to)};
            ASSERT_TRUE(pair == std::pair(step.combo, ComboType::None) ||
                        pair == std::pair(ComboType::None, step.combo))
                << "only a " << EnumName(step.combo) << " combo in the pair: " << where;
            // A prism shown off on a colour that no goal wants would be a prism wasted.
            if (step.combo == ComboType::Rainbow) {
                const std::optional<ElementColor> color = PartnerColorOfPrism(board, step);
                ASSERT_TRUE(color && IsGoalColor(board, *color))
                    << "a crystal of a goal's colour by the prism: " << where;
            }
        }
        const int moves = board.movesLeft();
        const int activations = board.events.comboActivations;
        board.state.ReplaceTutorial(true);
        board.input.CreateEntity().AddSwapInput({step.from, step.to});
        for (int frame = 0; frame < 60 && board.events.swaps == 0; ++frame) {
            board.Step();
        }
        board.state.ReplaceTutorial(false);
        ASSERT_TRUE(board.Settle()) << where;
        ASSERT_EQ(board.movesLeft(), moves - 1) << "the swap to be made: " << where;
        if (step.kind == BoardStep::ActivateCombo) {
            ASSERT_GT(board.events.comboActivations, activations) << "the combo to go off: " << where;
        }
        // The first tutorial explains a line of three, and a combo that its swap made would come unexplained.
        if (tutorials.ids.front() == "Match3") {
            ASSERT_EQ(board.Text().find_first_of("-|@!*"), std::string::npos)
                << "only lines of three: " << where << ", after the swap " << board.Text();
        }
        board.events.swaps = 0;
    }
    EXPECT_EQ(board.gameState(), GameState::Playing) << "level " << tutorials.level << " outlasts its tutorials";
    EXPECT_EQ(board.log.errors, std::vector<std::string>{}) << "level " << tutorials.level << ", seed " << seed;
}

TEST(TutorialBoards, EverySwapThatATutorialAsksForCanBeMadeWhateverTheRefill) {
    for (const LevelTutorials& tutorials : TutorialsOnTheBoard()) {
        if (tutorials.steps.empty()) {
            continue;
        }
        for (int seed = 1; seed <= kSeeds; ++seed) {
            ASSERT_NO_FATAL_FAILURE(PlayTutorialSteps(tutorials, seed, {}));
        }
    }
}

// The start window may replace crystals with combos, which must leave those of the swap alone.
TEST(TutorialBoards, PreGameBoostersLeaveTheSwapOfATutorialAlone) {
    for (const LevelTutorials& tutorials : TutorialsOnTheBoard()) {
        if (tutorials.steps.empty() || tutorials.level < 12) {
            continue;
        }
        for (int seed = 1; seed <= kSeeds / 3; ++seed) {
            ASSERT_NO_FATAL_FAILURE(
                PlayTutorialSteps(tutorials, seed, {BoosterType::Bombs, BoosterType::Rainbow, BoosterType::Moves}));
        }
    }
}

}  // namespace
}  // namespace calverin
