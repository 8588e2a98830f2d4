/*
 * Drives the level editor's implementations of the game's interfaces directly, without setting up
 * a whole editor. Each test builds its subject with Make and hands in lambdas that store the
 * answer in a local, which is read straight after the call, so a subject that answered later would
 * fail. Where the editor offers no behaviour, the test expects a thrown refusal and often checks
 * its text as well. Factories get their bindings through an injection component, which is given
 * its container before the factory is made. The small classes between the tests feed in fixed
 * answers and times, or record what the board's pipeline does with them.
 */
#include <gtest/gtest.h>

#include "economy/inventory/player_inventory.h"
#include "editor/match3_dependency_container.h"
#include "editor/match3_gameplay_factory.h"
#include "editor/match3_player.h"
#include "editor/match3_services.h"
#include "editor/match3_task_factories.h"
#include "editor/match3_tasks.h"
#include "editor/match3_views.h"
#include "editor/refusals.h"
#include "game_harness/log_capture.h"
#include "game_harness/test_board.h"
#include "match3/rules/course/game_state_machine.h"
#include "match3/view/animation/gameplay_animation_manager.h"
#include "match3/view/animation/systems/playback.h"
#include "presentation/animation/tween/tween_manager.h"
#include "resources/asset.h"

namespace calverin::editor {
namespace {

// The key the container tests bind under. Its full name, anonymous namespace included, is part of
// the log text expected below, so renaming or moving it breaks that test.
class IGreeter : public virtual Object {
public:
    virtual std::string Greet() const = 0;
};
// Plain and Replaced differ only in the text they return, so the greeting tells which binding a
// resolve has used.
class Plain final : public IGreeter {
public:
    std::string Greet() const override { return "plain"; }
};
class Replaced final : public IGreeter {
public:
    std::string Greet() const override { return "replaced"; }
};

TEST(Match3DependencyContainer, TheFirstBindingWinsAndOnlySingletonsAreReplaced) {
    const auto container = Make<Match3DependencyContainer>();
    container->ReplaceSingleton<IGreeter, Replaced>();
    // The replacement was registered before the type had any binding, and these two bindings must
    // neither displace it nor add entries: after three registrations boundTypes() still holds one
    // type. The two equal resolves show that the replacement is shared like the singleton it
    // stands in for.
    container->BindSingleton<IGreeter, Plain>().BindSingleton<IGreeter, Plain>();
    EXPECT_EQ(container->Shared<IGreeter>().Greet(), "replaced");
    EXPECT_EQ(container->Resolve<IGreeter>(), container->Resolve<IGreeter>());
    EXPECT_EQ(container->boundTypes().size(), 1u);

    // BindTo makes no singleton binding, so a replacement registered earlier for the same type
    // must have no effect on it.
    const auto perResolve = Make<Match3DependencyContainer>();
    perResolve->ReplaceSingleton<IGreeter, Replaced>();
    perResolve->BindTo<IGreeter, Plain>();
    EXPECT_EQ(perResolve->Resolve<IGreeter>()->Greet(), "plain");

    // Here the order is reversed. Nothing has been resolved when the replacement arrives, so it is
    // the existing binding, not an instance already made, that keeps it out.
    const auto late = Make<Match3DependencyContainer>();
    late->BindSingleton<IGreeter, Plain>();
    late->ReplaceSingleton<IGreeter, Replaced>();
    EXPECT_EQ(late->Shared<IGreeter>().Greet(), "plain");
}

TEST(Match3DependencyContainer, AFailedResolveNamesWhatIsBound) {
    // Has to exist before the failing resolves, since the lines they log are compared at the end.
    const LogCapture log;
    const auto empty = Make<Match3DependencyContainer>();
    EXPECT_THROW(empty->Resolve<IGreeter>(), InvalidOperationException);
    const auto bound = Make<Match3DependencyContainer>();
    bound->BindTo<IGreeter, Plain>();
    // IGreeter is bound, but not as a singleton, and Shared must refuse that even though the type
    // is known. That is why the second log line names the very type that was asked for.
    EXPECT_THROW(bound->Shared<IGreeter>(), InvalidOperationException);
    // One line for each failure, in order. The empty container still logs the prefix with its
    // trailing space.
    EXPECT_EQ(log.infos,
              (std::vector<std::string>{"Bindings: ", "Bindings: calverin::editor::(anonymous namespace)::IGreeter"}));
}

TEST(Match3AutoSucceedTask, SucceedsAtOnceAndIsReadyForWhoeverListens) {
    const auto task = Make<Match3AutoSucceedTask>();
    std::vector<std::string> events;
    // An empty listener must be accepted without a crash and without adding an event.
    task->AddEventListener(nullptr);
    task->AddEventListener([&events](const std::string& name) { events.push_back(name); });
    // Execute has not run yet, so the event must come from adding the listener. Otherwise a
    // listener that joins late would wait for it in vain.
    EXPECT_EQ(events, std::vector<std::string>{"Ready"});
    std::optional<TaskResult> result;
    task->Execute([&result](const TaskResult& done) { result = done; });
    // Fails if Execute returned without calling back, and stops the test before the empty optional
    // is dereferenced below.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->error());
    EXPECT_FALSE(result->data());
}

TEST(Match3GameService, NumbersGamesAndAnswersWithinTheCall) {
    const auto service = Make<Match3GameService>();
    std::vector<int> ids;
    const DidCompleteWith<PlayerGameData> collect = [&ids](const ResultOf<PlayerGameData>& game) {
        ids.push_back(game.value().id);
    };
    const Ref<IGameParams> params = MakeGameParams("G R");
    service->StartGame(*params, collect);
    // A start that nobody listens to must be accepted and must not use up a number: the three
    // starts give the ids 1 and 2, not 1 and 3.
    service->StartGame(*params, nullptr);
    service->StartGame(*params, collect);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));

    bool isUsed = false;
    service->UseBooster(BoosterType::Hammer, [&isUsed](const Result& result) { isUsed = !result.error(); });
    EXPECT_TRUE(isUsed);

    // Caught by hand because the message is compared too, which EXPECT_THROW cannot do. The
    // ADD_FAILURE covers the case in which nothing is thrown.
    try {
        service->FinishGame(1, 0, 0, FinishGameReason::Complete, 0, nullptr);
        ADD_FAILURE() << "FinishGame was not refused";
    } catch (const NotImplementedException& refusal) {
        EXPECT_STREQ(refusal.what(), "Level editor doesn't need this functionality");
    }
    EXPECT_THROW(service->TakeDailyBonus(nullptr), NotImplementedException);
}

/// Answers every request for products with the one result it was given.
class AnswerProducts final : public IInfoServiceTaskFactory, public Disposable {
public:
    explicit AnswerProducts(Result answer) : _answer(std::move(answer)) {}

    // The type is ignored, so a request for boosters and one for coin packs get the same list. The
    // info service test depends on that to tell its own changes from the catalogue's.
    Ref<ITask> CreateLoadProducts(PurchaseItemType /*type*/) override { return Make<Answer>(_answer); }
    Ref<ITask> CreateLoadSavedGameData() override { return Make<Answer>(_answer); }
    Ref<ITask> CreateRefuseSavedGame(std::string /*cause*/) override { return Make<Answer>(_answer); }

private:
    class Answer final : public Task {
    public:
        explicit Answer(Result answer) : _answer(std::move(answer)) {}

    private:
        // Ends the task within the execution itself, so whoever runs it has the answer without
        // stepping anything. An error decides the outcome: the data is passed on only when there
        // is none.
        void DoExecute() override { _answer.error() ? Fail(_answer.error()) : Succeed(_answer.data()); }
        Result _answer;
    };

    Result _answer;
};

TEST(Match3InfoService, MakesEveryBoosterAvailableAndPassesFailuresOn) {
    ListResponseData<ProductData> products;
    // The booster goes in first because the checks below read index 0 as BoosterData, and std::get
    // would throw on the coin pack.
    products.list.push_back({.data = BoosterData{BoosterType::Hammer, 8}});
    products.list.push_back({.data = CoinPackData{}});
    // The service is handed the queue and the catalogue dereferenced, so these locals keep both
    // alive while it is used.
    const auto queue = Make<SaveRequestQueue>();
    const auto catalogue = Make<AnswerProducts>(Result::Success(products));
    const auto service = Make<Match3InfoService>(*queue, *catalogue);

    std::optional<ResultOf<ListResponseData<ProductData>>> boosters;
    service->LoadProducts(PurchaseItemType::Booster, [&boosters](const auto& answer) { boosters = answer; });
    ASSERT_TRUE(boosters && !boosters->error());
    // The hammer went in with level 8 and must come out with 0, the change made for a Booster
    // request.
    EXPECT_EQ(std::get<BoosterData>(boosters->value().list.at(0).data).availabilityLevel, 0);
    std::optional<ResultOf<ListResponseData<ProductData>>> coins;
    service->LoadProducts(PurchaseItemType::CoinPack, [&coins](const auto& answer) { coins = answer; });
    // The coin request reaches the same catalogue, so index 0 is the hammer again. Level 8 here
    // proves two things: a request of another type is passed on unchanged, and the earlier Booster
    // request did not write its 0 into the catalogue's own list.
    EXPECT_EQ(std::get<BoosterData>(coins->value().list.at(0).data).availabilityLevel, 8);

    const auto failure = Make<Error>("Tolvo.Calverin.Service", 5, "No catalogue");
    const auto broken = Make<AnswerProducts>(Result(failure));
    std::optional<Result> failed;
    // The service is a temporary that the test does not hold beyond this statement, so the answer
    // has to arrive within the call.
    Make<Match3InfoService>(*queue, *broken)->LoadProducts(PurchaseItemType::Booster, [&failed](const auto& answer) {
        failed = answer;
    });
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->error(), failure);
}

TEST(Match3Player, NeverRunsOutOfLivesOrBoosters) {
    const auto player = Make<Match3Player>();
    // The setter must be accepted yet change nothing that can be read: 0 goes in and 999 comes
    // out.
    player->lives()->setCount(0);
    EXPECT_EQ(player->lives()->count(), 999);
    const Ref<IInventoryBooster> hammer = player->inventory()->GetBooster(BoosterType::Hammer);
    // Writes one less, as using up a hammer would. The count read afterwards must still be 99.
    hammer->SetCount(hammer->count() - 1);
    EXPECT_EQ(hammer->count(), 99);
    EXPECT_TRUE(player->isFirstEnter());
    EXPECT_THROW(player->UnlockBooster(BoosterType::Hammer), NotImplementedException);
}

TEST(Match3WindowController, ShowsNothingAndMakesThePopupsReadyAtOnce) {
    const auto windows = Make<Match3WindowController>();
    EXPECT_TRUE(windows->isSetupCompleted());
    EXPECT_EQ(windows->resourceVariant(), ResourceVariant::None);
    EXPECT_FALSE(windows->CreateWindow(Asset::Prefab("Prefabs/UI/Windows/Stars/StarsPopupWindow", false),
                                       BoundType::Of<Object>()));
    EXPECT_FALSE(windows->HasOpenedWindows());
    // Counts from before the preparation and the refused calls until the end of the test, so an
    // event raised by one of them on its way to the refusal would show up as well.
    int changes = 0;
    windows->OpenedWindowsChanged.Add([&changes] { ++changes; });

    bool isPrepared = false;
    windows->CreatePrepareWindows({}, true)->Execute(
        [&isPrepared](const TaskResult& result) { isPrepared = !result.error(); });
    EXPECT_TRUE(isPrepared);

    const HoldKey owner(std::string("owner"));
    // Each entry pairs a label with a call that must be refused. Dispose is among them, so code
    // that holds this controller cannot tear it down by calling it.
    ExpectRefused({
        {"IsWindowOpened", [&] { windows->IsWindowOpened(nullptr); }},
        {"ShowWindow(task)", [&] { windows->ShowWindow(Ref<ITask>(Make<Match3AutoSucceedTask>())); }},
        {"ShowWindow(window)", [&] { windows->ShowWindow(Ref<UIWindow>()); }},
        {"CloseWindow", [&] { windows->CloseWindow(nullptr); }},
        {"ShowAlert", [&] { windows->ShowAlert("text", "title", {}, false, AlertIconType::None); }},
        {"ShowErrorAlert(text)", [&] { windows->ShowErrorAlert("text", true, AlertIconType::None); }},
        {"ShowErrorAlert(error)",
         [&] { windows->ShowErrorAlert(Make<Error>("Tolvo.Calverin.UI", 1, "broken"), true); }},
        {"CreateShowComplexAlert", [&] { windows->CreateShowComplexAlert({.text = "text"}); }},
        {"AddCoverState", [&] { windows->AddCoverState(owner, CoverMode::Partial, "test"); }},
        {"RemoveCoverState", [&] { windows->RemoveCoverState(owner, "test"); }},
        {"Dispose", [&] { windows->Dispose(); }},
    });
    EXPECT_EQ(changes, 0);
}

TEST(Match3GameViewController, NeedsAView) {
    try {
        // The view is checked at construction, and the exception has to name the parameter.
        // Reading that name is the reason for the catch.
        Make<Match3GameViewController>(nullptr);
        ADD_FAILURE() << "an empty view was taken";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.paramName(), "view");
    }
}

TEST(Match3GameplayFactory, AFixedSeedRepeatsTheLevelsChance) {
    const auto container = Make<Match3DependencyContainer>();
    const auto injection = Make<DependencyInjectionComponent>();
    injection->SetupContainers(*container);
    const auto factory = Make<Match3GameplayFactory>(*injection);
    const auto settings = Make<Match3Settings>();
    // Binds this very object, and its seed is set only after the factory has been made.
    // CreateGenerator therefore has to look the settings up when it is called.
    container->BindTo<Match3Settings, Match3Settings>(settings);

    // Zero must count as a fixed seed like any other, not as a sign that none was given.
    settings->seed = 0;
    const Ref<IRandomGenerator> first = factory->CreateGenerator();
    EXPECT_EQ(first->seed(), 0);
    const Ref<IRandomGenerator> second = factory->CreateGenerator();
    // The draws are taken in pairs, one from each generator. Each must start afresh from the seed:
    // one generator shared by both would hand out successive values, and the pairs would differ.
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(first->Next(0, 1000), second->Next(0, 1000));
    }
}

/// A quarter of a second a frame.
class QuarterSecondClock final : public IAnimationTimeProvider {
public:
    // A quarter is exact in binary floating point, so the recorded advances can be compared with
    // == and need no tolerance.
    float deltaTimeSeconds() const override { return 0.25f; }
    float realtimeSinceStartupSeconds() const override { return 0; }
};

/// What the board's clock has advanced the tweens and the skeletons by.
class AdvanceRecorder final : public Disposable, public ITweenManager, public IGameplayAnimationManager {
public:
    void Initialize() override {}
    bool IsPlaying(const Ref<Tween>& /*tween*/) const override { return false; }
    void Play(const Ref<Tween>& /*tween*/, const Action& /*onComplete*/) override {}
    void Kill(const Ref<Tween>& /*tween*/) override {}
    // Keeps each advance separately instead of a sum, so a test sees how often the clock ran as
    // well as by how much.
    void ManualUpdate(float deltaTimeSeconds) override { tweens.push_back(deltaTimeSeconds); }
    void RegisterAnimation(Ref<IManualUpdateAnimation> /*animatedView*/) override {}
    void UnregisterAnimation(const Ref<IManualUpdateAnimation>& /*animatedView*/) override {}
    void ScheduleUpdate(float deltaTimeSeconds) override { skeletons.push_back(deltaTimeSeconds); }
    void ClearRegisteredAnimations() override {}

    std::vector<float> tweens;
    std::vector<float> skeletons;
};

/// Counts the passes in which the game's switch of the game state has intents to apply.
class CountingSwitch final : public GameStateSwitchSystem {
public:
    // The counter is held by reference and belongs to CountingStates, which must outlive this
    // system.
    CountingSwitch(const LevelScope& level, int& switches) : GameStateSwitchSystem(level), _switches(switches) {}

private:
    // Counts first and then runs the game's own switch, so the board still changes state as usual
    // while it is being observed.
    void DoExecute(const StateEntities& intents) override {
        ++_switches;
        GameStateSwitchSystem::DoExecute(intents);
    }

    int& _switches;
};

class CountingStates final : public Match3GameStateSystemFactory {
public:
    using Match3GameStateSystemFactory::Match3GameStateSystemFactory;

    // Passes the factory's own counter to each system it makes, so the count covers all of them
    // together.
    Ref<ecs::System> CreateGameStateSwitch(const LevelScope& level) override {
        return Make<CountingSwitch>(level, switches);
    }

    int switches = 0;
};

class CountingGameplayFactory final : public Match3GameplayFactory {
public:
    using Match3GameplayFactory::Match3GameplayFactory;

    Ref<Match3GameStateSystemFactory> CreateGameStateSystemFactory() override { return states; }

    // Empty until a test sets it. The override above returns it as it is, so it has to be set
    // before the pipeline variant is created.
    Ref<CountingStates> states;
};

TEST(Match3GameplayFactory, TheBoardRunsOnTheEditorsClockAndSwitchOfTheGameState) {
    const auto container = Make<Match3DependencyContainer>();
    const auto injection = Make<DependencyInjectionComponent>();
    injection->SetupContainers(*container);
    container->BindSingleton<IAnimationTimeProvider, QuarterSecondClock>();
    const auto factory = Make<CountingGameplayFactory>(*injection);
    factory->states = Make<CountingStates>(*injection);
    const PipelineVariant variant = factory->CreatePipelineVariant();

    // The variant's replacements go into the board's pipeline. A board that reaches Playing with a
    // count above zero shows that the state changes really went through the counting switch.
    TestBoard board("R R G B V / B Y R V A / V A B Y B", {.replacements = variant.replacements});
    EXPECT_EQ(board.gameState(), GameState::Playing);
    EXPECT_GT(factory->states->switches, 0);

    // The board is one without a scene, which has no animations of its own to advance.
    const auto recorder = Make<AdvanceRecorder>();
    // One object is bound under both interfaces before the system is built, so that the system
    // finds the recorder when it looks for its managers.
    board.level().container.BindTo<ITweenManager>(recorder).BindTo<IGameplayAnimationManager>(recorder);
    // Builds the replacement for AnimationUpdateSystem by hand and runs it once; at() throws if
    // the variant has none. One run must advance the tweens and the skeletons once each, by the
    // clock's 0.25.
    variant.replacements.at(typeid(AnimationUpdateSystem))(board.level())->Execute();
    EXPECT_EQ(recorder->tweens, std::vector<float>{0.25f});
    EXPECT_EQ(recorder->skeletons, std::vector<float>{0.25f});
}

TEST(Match3TaskFactories, ReadyWhatTheGamePreparesAtOnceAndRefuseWhatTheEditorLacks) {
    const LogCapture log;
    const auto container = Make<Match3DependencyContainer>();
    const auto injection = Make<DependencyInjectionComponent>();
    injection->SetupContainers(*container);
    const auto gameTasks = Make<Match3GameTaskFactory>(*injection);
    const auto uiTasks = Make<Match3GameUITaskFactory>(*injection);

    // The names only label failures. Null is passed for two of the arguments, so creating and
    // running those tasks must not depend on them.
    const std::pair<std::string, Ref<ITask>> atOnce[] = {
        {"CreateGameplayFillAutoPoolablePool", gameTasks->CreateGameplayFillAutoPoolablePool()},
        {"CreatePreloadGameplaySounds", gameTasks->CreatePreloadGameplaySounds(nullptr)},
        {"CreateCleanupGameplaySounds", gameTasks->CreateCleanupGameplaySounds()},
        {"CreateInitGameplayStaticsTask", gameTasks->CreateInitGameplayStaticsTask()},
        {"CreatePrepareLevelData", gameTasks->CreatePrepareLevelData()},
        {"CreateShowAddMovesWindow", uiTasks->CreateShowAddMovesWindow(nullptr, 1)},
    };
    for (const auto& [name, task] : atOnce) {
        std::optional<TaskResult> result;
        task->Execute([&result](const TaskResult& done) { result = done; });
        ASSERT_TRUE(result) << name;
        EXPECT_FALSE(result->error()) << name;
        EXPECT_FALSE(result->data()) << name;
    }

    // Neither is a level-editor refusal: each is a plain "not implemented".
    ExpectRefused(
        {
            {"CreatePurchaseBooster", [&] { uiTasks->CreatePurchaseBooster(nullptr, nullptr); }},
            {"CreateShowLevelCompletedWindow", [&] { uiTasks->CreateShowLevelCompletedWindow(nullptr, 1, 0); }},
        },
        NotImplementedException().what());
}

}  // namespace
}  // namespace calverin::editor
