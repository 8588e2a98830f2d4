/*
 * Builds a playable level from a short text and drives it frame by frame without a view.
 * MakeGameParams turns the text into goals and level data, and the constructor joins them with
 * BoardSurroundings and SceneStandIn into a running board. Moves enter as input entities, after
 * which Settle steps until nothing changes. Offers are answered through the window that the
 * surroundings keep. MainLayerText writes the field back as text to compare with.
 */
#include "game_harness/test_board.h"

#include <algorithm>

#include "core/injection/dependency_container.h"
#include "economy/inventory/inventory_item.h"
#include "game_harness/board_surroundings.h"
#include "game_harness/scene_stand_in.h"
#include "match3/level/file/level_text.h"
#include "match3/level/game_factory.h"
#include "match3/level/gameplay_history.h"
#include "match3/level/goal_data.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// Settle wants this many quiet frames in a row, and gives up after the larger number below.
constexpr int kRestFrames = 12;
constexpr int kStallFrames = 20000;

// Makes goals and bonuses as plain models. MakeGameParams needs nothing else, so creating a
// gameplay throws.
class PlainModelFactory final : public IGameFactory {
public:
    Ref<IColorElementGoal> CreateColorElementGoal(ElementColor color, int count, ElementType elementType,
                                                  GoalType goalType) override {
        return Make<ColorElementGoal>(goalType, elementType, color, count);
    }
    Ref<IElementGoal> CreateElementGoal(GoalType goalType, ElementType elementType, int count) override {
        return Make<ElementGoal>(goalType, elementType, count);
    }
    Ref<IAccumulativeBonus> CreateAccumulativeBonus(const AccumulativeBonusData& data) override {
        return Make<AccumulativeBonus>(data);
    }
    Ref<IGameplay> CreateGameplay(Ref<IGameParams>, Ref<IGame>, Ref<IGameplayTriggerStorage>,
                                  PlayLevelParams) override {
        throw NotImplementedException();
    }
};

// The first match wins, so the order of the checks matters. A casket with 3 crystals whose colour
// name starts with R gives "sR3", a crate with health 2 gives "c2", and a crystal gives just its
// colour's initial. An element without a mark of its own becomes ".".
std::string MarkOf(const GameEntity& element) {
    if (element.hasCasket()) {
        return Concat('s', EnumName(element.color().value)[0], element.casket().numCrystals);
    }
    if (element.isCrate() || element.isRock()) {
        return Concat(element.isCrate() ? 'c' : 'r', element.health().value);
    }
    if (element.isCrystal()) {
        return Concat(EnumName(element.color().value)[0]);
    }
    switch (GetComboType(element)) {
        case ComboType::Line:
            return element.lineCombo().effectAxis == Axis2D::Horizontal ? "-" : "|";
        case ComboType::Bomb:
            return "@";
        case ComboType::Dynamite:
            return "!";
        case ComboType::Rainbow:
            return "*";
        default:
            return element.isButton() ? "u" : element.isKey() ? "k" : ".";
    }
}

}  // namespace

Ref<IGameParams> MakeGameParams(std::string_view text, std::vector<BoosterType> selectedBoosters) {
    std::string lines(text);
    // A slash stands for a line break, so that a whole level fits into one string.
    std::replace(lines.begin(), lines.end(), '/', '\n');
    for (const std::string_view setting : {"level 1", "moves 99", "collect 999 Rock"}) {
        // The search is for the first word with its space: a text with "moves 5" contains "moves
        // ", so "moves 99" is not added. A missing setting goes in front of the text.
        if (lines.find(setting.substr(0, setting.find(' ') + 1)) == std::string::npos) {
            lines = Concat(setting, '\n', lines);
        }
    }
    return MakeGameParams(ParseLevelText(lines), std::move(selectedBoosters));
}

Ref<IGameParams> MakeGameParams(const LevelData& data, std::vector<BoosterType> selectedBoosters) {
    const auto factory = Make<PlainModelFactory>();
    return Make<GameParams>(
        CreateGoals(data.goals, *factory), data, std::move(selectedBoosters), Make<ModelList<Ref<IInventoryBooster>>>(),
        Make<ModelList<Ref<IInventoryBooster>>>(),
        data.accumulativeBonus ? factory->CreateAccumulativeBonus(*data.accumulativeBonus) : nullptr);
}

// Contexts given in the options are used as they are; otherwise the board makes and owns its own.
TestBoard::TestBoard(std::string_view text, const Options& options)
    : contexts(options.contexts ? *options.contexts : *(_ownContexts = std::make_unique<Contexts>())),
      _params(MakeGameParams(text, options.boosters)),
      _surroundings(Make<BoardSurroundings>(events)),
      _container(Make<DependencyContainer>()),
      _history(Make<GameplayHistoryController>()) {
    SUpdateMetadata::SetDiagnosticController(_surroundings);
    _container->BindTo<IAddMovesOffer>(_surroundings).BindTo<IErrorHandler>(_surroundings);
    // The surroundings play several roles at once here. The triggers capture `this` to count into
    // `events`, so the TestBoard must stay at one address while the board runs.
    _board.emplace(BoardSetup{.contexts = contexts,
                              .random = Make<RandomGenerator>(options.seed),
                              .params = *_params,
                              .playLevelParams = {},
                              .gameplayOptions = *_surroundings,
                              .rewardOptions = *_surroundings,
                              .triggers = {[this] { ++events.swaps; }, [this] { ++events.stateChanges; },
                                           [this] { ++events.idleNotices; }, [this] { ++events.comboActivations; }},
                              .history = *_history,
                              .applyBooster = *_surroundings,
                              .finisher = *_surroundings,
                              .container = *_container});
    _board->Start({.replacements = options.replacements,
                   .sceneSubstitute = [](const LevelScope& level) { return Make<SceneStandIn>(level); }});
    if (options.play) {
        Begin();
    }
}

TestBoard::~TestBoard() {
    // The systems stop before the contexts they work on are emptied. The reset also empties
    // contexts that came from the options.
    _board->Stop();
    events.finish.reset();
    contexts.Reset();
}

void TestBoard::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _board->Update();
    }
}

// Steps until the board has been at rest for kRestFrames in a row. A frame counts if the field is
// idle after it and the game state is the same as before it; any other frame sets the count back
// to zero. After 11 quiet frames and one change, 12 more are needed.
bool TestBoard::Settle() {
    int framesAtRest = 0;
    for (int frame = 0; frame < kStallFrames && framesAtRest < kRestFrames; ++frame) {
        const GameState before = gameState();
        Step();
        framesAtRest = game.isFieldIdle() && gameState() == before ? framesAtRest + 1 : 0;
    }
    // False means that the frames ran out before the board came to rest.
    return framesAtRest == kRestFrames;
}

void TestBoard::Begin() {
    Step(2);
    // Begin drops the answer of Settle, so a test that cares whether the start came to rest has to
    // settle again.
    state.setReadyGameStateIntent(true);
    Settle();
}

bool TestBoard::Swap(Position source, Position target) {
    input.CreateEntity().AddSwapInput({source, target});
    // True says that the board came to rest, not that the swap was accepted.
    return Settle();
}

bool TestBoard::Tap(Position cell) {
    input.CreateEntity().AddTouch(cell);
    return Settle();
}

void TestBoard::CloseOffer(int boughtMoves) {
    AnswerOffer(boughtMoves);
    Settle();
}

void TestBoard::AnswerOffer(int boughtMoves) {
    if (boughtMoves > 0) {
        // The moves are in the state before the window ends, so whatever goes on from its end can
        // find them. With zero the window closes without a purchase.
        state.CreateEntity().AddAdditionalMoves(boughtMoves);
    }
    // No frame is stepped here, which lets a test look at the board right after the answer;
    // CloseOffer settles as well.
    _surroundings->offerWindow->Succeed();
}

void TestBoard::FailOffer() {
    _surroundings->offerWindow->Fail(Make<Error>(CommonErrorCode::kDomain, CommonErrorCode::UNKNOWN));
    Settle();
}

int TestBoard::movesLeft() const {
    return GetAvailableMovesCount(state, game);
}

int TestBoard::goalRemaining(int index) const {
    return _params->goals()->at(index)->countRemaining();
}

GameEntity* TestBoard::At(Position cell) const {
    return GetMainLayerElementAtPos(game, cell);
}

std::string TestBoard::Text() const {
    return MainLayerText(game);
}

// Rows run from y = 0 and are joined by " / ", with a space between cells. A cell without an
// element is "_" where IsSpaceInPosition holds and "o" elsewhere, so a field of 3 by 2 may read
// "c1 . _ / * r2 o".
std::string MainLayerText(const GameContext& game) {
    std::vector<std::string> rows;
    for (int y = 0; y < game.field().height; ++y) {
        std::vector<std::string> marks;
        for (int x = 0; x < game.field().width; ++x) {
            const GameEntity* element = GetMainLayerElementAtPos(game, {x, y});
            marks.push_back(element ? MarkOf(*element) : IsSpaceInPosition(game, {x, y}) ? "_" : "o");
        }
        rows.push_back(Join(marks, " "));
    }
    return Join(rows, " / ");
}

}  // namespace calverin
