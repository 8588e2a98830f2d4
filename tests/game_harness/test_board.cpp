#include "game_harness/test_board.h"

#include <algorithm>

#include "app/options/options.h"
#include "core/error_handler.h"
#include "core/injection/dependency_container.h"
#include "economy/inventory/inventory_item.h"
#include "game/level/game_factory.h"
#include "game/level/game_ui_controller.h"
#include "game_harness/scene_stand_in.h"
#include "match3/level/file/level_text.h"
#include "match3/level/gameplay_history.h"
#include "match3/level/goal_data.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/finish_callbacks.h"
#include "support/diagnostics/update_metadata.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

constexpr int kRestFrames = 12;
constexpr int kStallFrames = 20000;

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

class OfferWindowTask final : public Task {
public:
    using Task::Fail;
    using Task::Succeed;

private:
    void DoExecute() override {}
};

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
    std::replace(lines.begin(), lines.end(), '/', '\n');
    for (const std::string_view setting : {"level 1", "moves 99", "collect 999 Rock"}) {
        if (lines.find(setting.substr(0, setting.find(' ') + 1)) == std::string::npos) {
            lines = Concat(setting, '\n', lines);
        }
    }
    const LevelData data = ParseLevelText(lines);
    const auto factory = Make<PlainModelFactory>();
    return Make<GameParams>(
        CreateGoals(data.goals, *factory), data, std::move(selectedBoosters), Make<ModelList<Ref<IInventoryBooster>>>(),
        Make<ModelList<Ref<IInventoryBooster>>>(),
        data.accumulativeBonus ? factory->CreateAccumulativeBonus(*data.accumulativeBonus) : nullptr);
}

/// Everything that the rules expect of the application.
class TestBoard::Surroundings final : public IGameplayOptions,
                                      public IRewardOptions,
                                      public IApplyBooster,
                                      public IAddMovesOffer,
                                      public IGameplayFinisher,
                                      public IErrorHandler,
                                      public IMetadataUpdater {
public:
    explicit Surroundings(BoardEvents& events) : _events(events) {}

    int passiveBoosterMovesCount() const override { return kBoosterMoves; }
    int passiveBoosterBombsCount() const override { return kBoosterBombs; }
    int accumulativeBonusMovesCount() const override { return kBonusMoves; }
    int hintDelayMilliseconds() const override { return 0; }
    int unlockBoosterPrizeCount() const override { return 0; }

    int coinsPerLevel() const override { return kLevelCoins; }
    int coinsLevelDifficultyMultiplier() const override { return kHardMultiplier; }
    int starsLevelDifficultyMultiplier() const override { return kHardMultiplier; }
    int bonusCoinsActivationBomb() const override { return kComboCoins; }
    int bonusCoinsActivationLine() const override { return kComboCoins; }
    int bonusCoinsActivationRainbow() const override { return kComboCoins; }
    int bonusCoinsActivationDynamite() const override { return kComboCoins; }

    void Activated() override { ++_events.boostersActivated; }
    void ApplyBooster() override { ++_events.boostersSpent; }
    void CancelBooster() override { ++_events.boostersCancelled; }

    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList>, int showNum) override {
        _events.offers.push_back(showNum);
        return offerWindow = Make<OfferWindowTask>();
    }

    void FinishGame(Ref<IFinishGameHandler> handler, int moves, int bonusCoins, FinishGameReason reason) override {
        _events.finish = {std::move(handler), moves, bonusCoins, reason};
    }

    void HandleError(Ref<Error>, DidComplete onComplete, bool) override { onComplete(Result()); }
    void UpdateUserMetadata(std::span<const DiagnosticCustomMetadata>) override {}
    void Dispose() override {}

    Ref<OfferWindowTask> offerWindow;

private:
    BoardEvents& _events;
};

TestBoard::TestBoard(std::string_view text, const Options& options)
    : _params(MakeGameParams(text, options.boosters)),
      _surroundings(Make<Surroundings>(events)),
      _container(Make<DependencyContainer>()),
      _history(Make<GameplayHistoryController>()) {
    SUpdateMetadata::SetDiagnosticController(_surroundings);
    _container->BindTo<IAddMovesOffer>(_surroundings).BindTo<IErrorHandler>(_surroundings);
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
    _board->Stop();
    events.finish.reset();
    contexts.Reset();
}

void TestBoard::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _board->Update();
    }
}

bool TestBoard::Settle() {
    int framesAtRest = 0;
    for (int frame = 0; frame < kStallFrames && framesAtRest < kRestFrames; ++frame) {
        const GameState before = gameState();
        Step();
        framesAtRest = game.isFieldIdle() && gameState() == before ? framesAtRest + 1 : 0;
    }
    return framesAtRest == kRestFrames;
}

void TestBoard::Begin() {
    Step(2);
    state.setReadyGameStateIntent(true);
    Settle();
}

bool TestBoard::Swap(Position source, Position target) {
    input.CreateEntity().AddSwapInput({source, target});
    return Settle();
}

bool TestBoard::Tap(Position cell) {
    input.CreateEntity().AddTouch(cell);
    return Settle();
}

bool TestBoard::UseBooster(BoosterType type, Position cell) {
    if (!_board->activateBooster()->ActivateBooster(type)) {
        return false;
    }
    Step();
    return Tap(cell);
}

void TestBoard::CloseOffer(int boughtMoves) {
    if (boughtMoves > 0) {
        state.CreateEntity().AddAdditionalMoves(boughtMoves);
    }
    _surroundings->offerWindow->Succeed();
    Settle();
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
    std::vector<std::string> rows;
    for (int y = 0; y < game.field().height; ++y) {
        std::vector<std::string> marks;
        for (int x = 0; x < game.field().width; ++x) {
            const GameEntity* element = At({x, y});
            marks.push_back(element ? MarkOf(*element) : IsSpaceInPosition(game, {x, y}) ? "_" : "o");
        }
        rows.push_back(Join(marks, " "));
    }
    return Join(rows, " / ");
}

}  // namespace calverin
