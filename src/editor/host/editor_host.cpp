/*
 * Plays one level file with the game's own engine, container and controllers, but with editor
 * versions of the player, services, analytics, windows and level ending. Setup reads the file,
 * starts the engine, binds the container, sets the controllers up, runs the start-up tasks and
 * starts the level, in that order, since each stage uses what the one before has made. Nothing
 * advances by itself: the host steps the engine until a wait is over, and PlayFor steps it during
 * play. The finish task reports back to the host, which ends PlayFor. Teardown also clears the
 * process-wide state that the host has set.
 */
#include "editor/host/editor_host.h"

#include "app/composition/behaviours.h"
#include "app/composition/composition_root.h"
#include "app/composition/connections.h"
#include "app/engine/engine_bindings.h"
#include "app/engine/init_reference_provider.h"
#include "app/model/application.h"
#include "app/options/options_object.h"
#include "app/startup/application_controller.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/steps/scene_steps.h"
#include "app/startup/steps/startup_load_assets_task.h"
#include "core/feature/common_task_factory.h"
#include "core/log.h"
#include "economy/economy_bindings.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_controller.h"
#include "economy/products/product_storage_controller.h"
#include "editor/match3_analytics.h"
#include "editor/match3_dependency_container.h"
#include "editor/match3_gameplay_factory.h"
#include "editor/match3_player.h"
#include "editor/match3_services.h"
#include "editor/match3_task_factories.h"
#include "editor/match3_views.h"
#include "game/level/game_controller_impl.h"
#include "game/level/level_flow_bindings.h"
#include "localization/localization_controller.h"
#include "localization/localization_manager.h"
#include "match3/level/file/level_file.h"
#include "match3/level/gameplay.h"
#include "match3/level/running_level_bindings.h"
#include "match3/model/contexts.h"
#include "match3/view/board_view_bindings.h"
#include "outward/analytics/analytics.h"
#include "outward/outward_bindings.h"
#include "platform/scene/scene.h"
#include "presentation/view_bindings.h"
#include "presentation/views/view.h"
#include "resources/path_resolver.h"
#include "resources/path_resolver_provider.h"
#include "resources/resource_bindings.h"
#include "resources/startup/startup_resource_tasks.h"
#include "story/chapter/chapter_bindings.h"
#include "story/chapter/location.h"
#include "story/chapter/location_controller.h"
#include "story/scene/scene_view_bindings.h"
#include "support/diagnostics/diagnostic_bindings.h"
#include "support/diagnostics/diagnostic_controller.h"
#include "support/log/loggers.h"
#include "support/performance/performance_controller.h"
#include "support/pool/game_object_pool.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/screens/screen_hosts.h"
#include "ui/framework/ui_framework_bindings.h"

namespace calverin::editor {
namespace {

/// Long enough for the bundles and for a level's preloader, at 60 frames a second.
constexpr int kStartupFrames = 60 * 120;

/// Drops every event, the loading of bundles too.
class EditorAnalyticsDispatcher final : public Match3AnalyticsEventDispatcher {
public:
    void BundlesLoaded(const std::string& /*filePath*/, int /*attempts*/) override {}
};

/// Tells the host how the level ended. The board stays as it was at the end.
class EditorFinishTask final : public Match3TaskBase {
public:
    EditorFinishTask(EditorHost& host, bool isWon, int moves) : _host(host), _isWon(isWon), _moves(moves) {}

private:
    // Runs while the engine is being stepped, so PlayFor sees the outcome before it would take
    // another step.
    void DoExecute() override {
        _host.OnLevelFinished(_isWon, _moves);
        Succeed();
    }
    LogSection defaultLogSection() const override { return LogSection::Gameplay; }

    EditorHost& _host;
    bool _isWon;
    int _moves;
};

// Winning and losing make the same task with a different flag, so the game's own completion and
// failure flows don't run. BuildContainer registers this factory under two interfaces, for the
// game's tasks and for the play animation tasks.
class EditorGameTaskFactory final : public Match3GameTaskFactory {
public:
    using Inject = Deps<IDependencyInjection, EditorHost>;
    EditorGameTaskFactory(IDependencyInjection& dependencyInjection, EditorHost& host)
        : Match3GameTaskFactory(dependencyInjection), _host(host) {}

    Ref<ITask> CreateCompleteLevel(FinishedGame finished) override {
        return Make<EditorFinishTask>(_host, true, finished.moves);
    }
    Ref<ITask> CreateFailLevelTask(FinishedGame finished) override {
        return Make<EditorFinishTask>(_host, false, finished.moves);
    }
    /// A level that failed to start or to end: the play task, or the host, reports it.
    Ref<ITask> CreateAbandonLevel(Ref<Error> /*error*/) override { return Make<Match3AutoSucceedTask>(); }

private:
    EditorHost& _host;
};

/// The field is fitted again whenever its structure changes.
class EditorGameplayFactory final : public Match3GameplayFactory {
public:
    using Match3GameplayFactory::Match3GameplayFactory;

    PipelineVariant CreatePipelineVariant() override {
        // Starts from the base factory's variant and swaps a single system, so changes to the base
        // pipeline reach the editor too.
        PipelineVariant variant = Match3GameplayFactory::CreatePipelineVariant();
        variant.Replace<FieldPositionSystem, EditorFieldPositionSystem>();
        return variant;
    }
};

/// Every level's file is the one that the editor was given.
class EditorPathResolver final : public IPathResolver {
public:
    using Inject = Deps<IOptionsController, IResourceVariantController, IApplicationManager, IPathResolverProvider,
                        EditorSettings>;
    EditorPathResolver(IOptionsController& options, IResourceVariantController& variants,
                       IApplicationManager& application, IPathResolverProvider& provider, EditorSettings& settings)
        : _origin(Make<PathResolver>(options, variants, application, provider)), _levelFile(settings.levelFile) {}

    std::string GetPath(const Asset& asset) const override {
        return asset.type() == AssetType::LevelData ? _levelFile.string() : _origin->GetPath(asset);
    }
    std::string GetPathForPrologue(const Asset& asset, bool isNewPrologue) const override {
        return asset.type() == AssetType::LevelData ? _levelFile.string()
                                                    : _origin->GetPathForPrologue(asset, isNewPrologue);
    }
    std::optional<std::string> GetRemoteFileToCheck(std::string_view path) const override {
        return _origin->GetRemoteFileToCheck(path);
    }

private:
    Ref<IPathResolver> _origin;
    Path _levelFile;
};

/// An empty place in the scene stands for the location that a level leaves and comes back to.
class EditorLocationStage final : public ILocationScreenHost {
public:
    // Made on the first request and kept, so every caller gets the same pair. The members are
    // mutable because the interface asks for the stage through a const method.
    ScreenStage locationStage() const override {
        if (!_view) {
            const Ref<SceneObject> place = Engine::Current().scene().Create("EditorLocation");
            _view = place->AddComponent<View>();
            _camera = place->CreateChild("Camera")->AddComponent<View>();
        }
        return {_view, _camera};
    }

private:
    mutable Ref<IDisplayBehaviour> _view;
    mutable Ref<IDisplayBehaviour> _camera;
};

// For steps that take arguments through Setup. Those without any are resolved directly in StartUp.
template <class T, class... Args>
Ref<ITask> CreateStep(IDependencyContrainer& container, Args&&... args) {
    const Ref<T> task = container.Resolve<T>();
    task->Setup(std::forward<Args>(args)...);
    return task;
}

}  // namespace

// Every fault of the file, whether it can't be read, can't be parsed or has unusable content,
// comes out as a HostError whose message can be shown as it is.
LevelData ReadLevelFile(const Path& file) {
    std::string bytes;
    try {
        // The size limit applies while reading, before anything is parsed.
        bytes = ReadNamedFile(file, SimpleBinaryFormatter::kMaxFileBytes);
    } catch (const IoException& failure) {
        throw HostError(failure.message());
    }
    LevelData level;
    try {
        level = SimpleBinaryFormatter::Deserialize(bytes);
    } catch (const FormatException& error) {
        throw HostError(Concat(file.string(), " is not a level file: ", error.message()));
    }
    if (level.fieldWidth <= 0 || level.fieldHeight <= 0) {
        throw HostError(Concat(file.string(), " has no board"));
    }
    // Start gives the player the level before this one, so 1 is the lowest number that works: it
    // makes the player's level 0, while 0 would make it -1.
    if (level.level < 1) {
        throw HostError(Concat(file.string(), " has no level number"));
    }
    return level;
}

// An empty string means that the level can be played; otherwise it is the message of the fault.
// The file is read in full, but no engine is needed.
std::string CheckLevelFile(const Path& file) {
    try {
        ReadLevelFile(file);
        return {};
    } catch (const HostError& fault) {
        return fault.message();
    }
}

EditorHost::EditorHost(EngineOptions engineOptions) : _engineOptions(std::move(engineOptions)) {}

// Does nothing more after a failed Setup, because the teardown takes each thing out as it disposes
// of it.
EditorHost::~EditorHost() {
    DoManagedDispose();
}

IDependencyContrainer& EditorHost::container() const {
    return *_container;
}

void EditorHost::Setup(const EditorSettings& settings) {
    // Read before the try block and before any engine exists, so a bad file leaves nothing to take
    // down.
    const LevelData level = ReadLevelFile(settings.levelFile);
    try {
        Start(settings, level.level);
    } catch (...) {
        // The engine is one a process, and the container holds this host: neither may outlive the failure.
        DoManagedDispose();
        throw;
    }
}

void EditorHost::Start(const EditorSettings& settings, int levelNumber) {
    _engine = std::make_unique<Engine>(_engineOptions);
    // Comes before the scene is loaded, because the scene's components, such as the
    // InitReferenceProvider looked up below, are of the game's own types.
    RegisterGameBehaviours(_engine->behaviours());
    const Ref<SceneLoad> load = _engine->scene().LoadAsync("Start");
    // No load object at all means that the scene wasn't found, which is reported as missing
    // content and not as a wait that ran out.
    if (!load) {
        throw HostError(Concat("There is no game content in ", _engine->options().contentFolder, "."));
    }
    StepUntil([&load] { return load->isDone(); }, kStartupFrames, "the start scene");
    _references = _engine->scene().FindComponent<InitReferenceProvider>();
    if (!_references) {
        throw HostError("The start scene has no references for the game.");
    }
    BuildContainer(settings);
    SetupControllers();
    // The level played is the one after the player's.
    _container->Shared<IPlayerController>().current()->setLevel(levelNumber - 1);
    StartUp();
    StartLevel();
}

void EditorHost::BuildContainer(const EditorSettings& settings) {
    _container = Make<Match3DependencyContainer>();
    _container->ReplaceSingleton<IPlayerController, Match3PlayerController>()
        .ReplaceSingleton<IIntroRecord, Match3PlayerController>()
        .ReplaceSingleton<INotifyEnabledRecord, Match3PlayerController>()
        .ReplaceSingleton<IGameService, Match3GameService>()
        .ReplaceSingleton<IInfoService, Match3InfoService>()
        .ReplaceSingleton<IAnalyticsEventDispatcher, EditorAnalyticsDispatcher>()
        .ReplaceSingleton<IAnalyticsController, Match3AnalyticsController>()
        .ReplaceSingleton<IGameplayFactory, EditorGameplayFactory>()
        .ReplaceSingleton<IAnimationTimeProvider, Match3FixedAnimationTimeProvider>()
        .ReplaceSingleton<IGameTaskFactory, EditorGameTaskFactory>()
        .ReplaceSingleton<IPlayAnimationTaskFactory, EditorGameTaskFactory>()
        .ReplaceSingleton<IGameUITaskFactory, Match3GameUITaskFactory>()
        .ReplaceSingleton<IPathResolver, EditorPathResolver>()
        .ReplaceSingleton<ILocationScreenHost, EditorLocationStage>()
        .ReplaceSingleton<IWindowController, Match3WindowController>();

    const auto injection = Make<DependencyInjectionComponent>(&BindGame);
    _injection = injection;
    injection->SetupContainers(*_container);
    // The container gets its own copy, so the caller's settings needn't outlive Setup. Only the
    // seed and the level file are carried over.
    const auto held = Make<EditorSettings>();
    held->seed = settings.seed;
    // Made absolute now, so that a later change of the working directory can't point the path
    // resolver at another file.
    held->levelFile = std::filesystem::absolute(settings.levelFile);
    // The same settings object is bound under both types, so the code that knows only
    // Match3Settings and the editor's path resolver read the same values. The host itself is bound
    // because the game task factory asks for it.
    _container->BindTo<EditorHost, EditorHost>(Self(this))
        .BindTo<Match3Settings, EditorSettings>(held)
        .BindTo<EditorSettings, EditorSettings>(held)
        .BindTo<IOptionsObject, IOptionsObject>(_references->optionsObject())
        .BindTo<HostedGameView, HostedGameView>(Make<HostedGameView>())
        .BindSingleton<IPathResolverProvider, EditorPathResolverProvider>();
    // Comes last, once the settings, the host and the scene's options object are bound, so that
    // whatever is resolved from here on can find them.
    injection->SetupDependencies();
}

// The controllers that a level needs, in the order of the game's own set-up; the story, the save, the notifications
// and the social network are left out.
void EditorHost::SetupControllers() {
    IDependencyContrainer& c = *_container;
    // A logger that is already set stays in use. The flag records that this host has set its own,
    // so the teardown removes only that one.
    if (!ULog::GetLogger()) {
        ULog::SetLogger(Make<MainLogger>(c.Resolve<IDiagnosticController>()));
        _ownsLogger = true;
    }
    SAnalytics::SetEventDispatcher(c.Resolve<IAnalyticsEventDispatcher>());
    CreateApplication(c);

    ConnectDiagnostics(c);
    SetupSceneViewController(c);
    ConnectInput(c, *_references);
    SetupSettingsController(c);
    ConnectAudio(c);
    ConnectUI(c, *_references);
    SetupTimeController(c);
    SetupLocationController(c);
    // The editor's window controller shows no window and has nothing to set up.
    SetupEntityController(c);
    SetupResourceController(c);
    SetupPrefabController(c);
    SetupOptionsController(c);
    SetupLivesController(c);
    SetupInventoryController(c);
    SetupPrizeController(c);
    SetupAnimationController(c);
    SetupLocalizationController(c);
    SetupCameraController(c);
    // Follows the set-up of lives and inventory, whose controllers it is given.
    c.Shared<Match3PlayerController>().Setup(c.Shared<ILivesController>(), c.Shared<IInventoryController>());
    SetupPurchaseController(c);
    SetupProductStorageController(c);
    SetupGameplayViewFactory(c);
    SetupGameController(c);
    SetupGameUIController(c);
    SetupGameplayHistoryController(c);
    SetupPerformanceController(c);
    SetupCleanupController(c);
    SetupGameStatController(c);
}

// Builds the whole sequence first and runs it afterwards. Whatever depends on the result of an
// earlier step must therefore be a step itself and can't be worked out while the sequence is being
// built.
void EditorHost::StartUp() {
    IDependencyContrainer& c = *_container;
    auto& common = c.Shared<ICommonTaskFactory>();
    const Ref<ITaskSequence> startup = common.CreateSequence();
    startup->Add(c.Shared<IPerformanceController>().CreateSetupQuality());
    startup->Add(CreateStep<StartupDetermineResourceVariantTask>(
        c, c.Shared<IPerformanceController>().currentPerformance().reducedValue));
    startup->Add(c.Shared<ILocalizationController>().CreateStartupLocalizationLoadTask());
    startup->Add(c.Resolve<StartupLoadOptionsTask>());
    startup->Add(c.Resolve<StartupFillAutoPoolablePoolTask>());
    startup->Add(c.Resolve<StartupLoadAssetsTask>());
    startup->Add(CreateStep<StartupInitializeUITask>(c, _references->uiContainer()));
    // The game controller keeps the board's view as the host of the game screen; the level's view controller is the
    // editor's, made with that view.
    const auto gameView = Make<StartupInitializeGameViewTask>(c.Shared<GameController>(), c.Shared<IPrefabController>(),
                                                              c.Shared<IGameObjectPool>());
    gameView->Setup(_references->commonContainer());
    startup->Add(gameView);
    // Wrapped in a call because the game controller has a view only after the step before has run.
    // Asking for it while the sequence is being built would be too early.
    startup->Add(common.CreateCall([&c] {
        c.BindTo<IGameViewController, Match3GameViewController>(
            Make<Match3GameViewController>(c.Shared<GameController>().view()));
    }));
    startup->Add(c.Shared<IUIController>().CreateTranslate());
    // Only the boosters are loaded, not the other kinds of product.
    startup->Add(c.Shared<IProductStorageController>().CreateLoadProducts(PurchaseItemType::Booster));

    // Stays empty until the sequence ends, whether well or badly, so having a value is the sign to
    // stop stepping and the value itself tells which it was.
    std::optional<TaskResult> outcome;
    startup->Execute([&outcome](const TaskResult& result) { outcome = result; });
    StepUntil([&outcome] { return outcome.has_value(); }, kStartupFrames, "the start-up");
    if (outcome->error()) {
        throw HostError(Concat("The editor could not start: ", outcome->error()));
    }
    // Reached only after the whole sequence has succeeded, since an error has thrown above.
    c.Shared<IUIController>().OnApplicationStarted();
    // The board's background is the default one, which a place without a scene of its own asks for.
    c.Shared<ILocationController>().setCurrentLocation(
        Make<Location>("EditorLocation", std::vector<std::string>{"EditorLocation"}));
}

// Returns once the play task has ended, which leaves the level ready for PlayFor to step. Frames
// spent here don't count towards those given to PlayFor.
void EditorHost::StartLevel() {
    std::optional<TaskResult> started;
    Make<Match3PlayTask>(_container->Shared<IGameController>())->Execute([&started](const TaskResult& result) {
        started = result;
    });
    StepUntil([&started] { return started.has_value(); }, kStartupFrames, "the start of the level");
    if (started->error()) {
        throw HostError(Concat("The level could not start: ", started->error()->description()));
    }
}

// Stops early when the level ends, so the call may take fewer steps than asked for. Playing as the
// answer means that the frames ran out first, and a further call goes on from there. Once the
// level is over, or with no frames, it takes no step and returns the outcome as it stands.
EditorOutcome EditorHost::PlayFor(int frames) {
    for (int frame = 0; frame < frames && _outcome == EditorOutcome::Playing; ++frame) {
        _engine->Step();
    }
    return _outcome;
}

// The report reads, for instance, "Won after 1 move" or "Lost after 12 moves".
void EditorHost::OnLevelFinished(bool isWon, int moves) {
    _outcome = isWon ? EditorOutcome::Won : EditorOutcome::Lost;
    _report = Concat(isWon ? "Won" : "Lost", " after ", moves, moves == 1 ? " move" : " moves");
    ULog::Info(_report);
}

// The condition is tested before the first step and again after the last one. With a limit of 2
// the order is test, step, test, step, test, throw, so something already done costs no frame. Each
// wait in Setup has the full kStartupFrames to itself, 60 * 120 = 7200 steps, and the text in what
// completes the message.
void EditorHost::StepUntil(const std::function<bool()>& isDone, int frames, std::string_view what) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == frames) {
            throw HostError(Concat("The editor waited in vain for ", what, "."));
        }
        _engine->Step();
    }
}

// May be called at any stage of a set-up and more than once: each part is skipped if it was never
// made or is already gone.
void EditorHost::DoManagedDispose() {
    // The member is emptied before the disposal, so a call that comes back in here meanwhile finds
    // no container. It also ends the mutual hold between host and container.
    if (const Ref<Match3DependencyContainer> container = std::exchange(_container, nullptr)) {
        // Has to come before the container's own disposal, since the controller is fetched from
        // it.
        container->Shared<IApplicationController>().Dispose();
        container->Dispose();
    }
    _injection = nullptr;
    if (const Ref<InitReferenceProvider> references = std::exchange(_references, nullptr)) {
        references->Dispose();
    }
    // What follows is shared by the whole process, so a host that never started an engine must
    // leave it alone.
    if (_engine) {
        // Tasks are abandoned while the engine still exists, before the things they may use are
        // taken away.
        Task::AbandonRunning();
        if (std::exchange(_ownsLogger, false)) {
            ULog::SetLogger(nullptr);
        }
        SAnalytics::ResetEventDispatcher();
        LocalizationManager::SetLocalizationManager(nullptr);
        _engine.reset();
        // Dropped last, when the engine and what lived in it are gone.
        DropSharedContexts();
    }
}

}  // namespace calverin::editor
