/*
 * Builds the board's scene once per fixture, then plays any number of levels in it. The
 * constructor binds the services, instantiates the game view, fills the view pool and registers a
 * host that passes each frame to the current board. Starting a level first stops the one before,
 * which clears the events, the panel records and the contexts they share. The remaining methods
 * wait for the board to rest or inspect the views it has put into the scene.
 */
#include "game_harness/board_scene_fixture.h"

#include <cstdlib>

#include "app/engine/update_manager.h"
#include "app/input/input_controller.h"
#include "app/settings/local_settings.h"
#include "core/trigger.h"
#include "game/level/game_task_factory.h"
#include "game_harness/board_panels.h"
#include "game_harness/board_surroundings.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay_error_handler.h"
#include "match3/level/gameplay_history.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/board_view_bindings.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/preparation/preparation_tasks.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "platform/render/render_system.h"
#include "presentation/animation/tween/tween_manager.h"
#include "presentation/audio/audio_bindings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/scene/camera/camera_behaviour.h"
#include "presentation/view_bindings.h"
#include "presentation/views/input_view.h"
#include "support/pool/game_object_pool.h"
#include "support/prefab/prefab_component.h"
#include "support/prefab/prefab_controller.h"
#include "support/random/random_generator.h"

namespace calverin {

/// The level flow and the tutorial, as far as the board's scene sees them.
class BoardSceneFixture::Host final : public IGameViewController,
                                      public IFieldOutsideArea,
                                      public TriggerSource,
                                      public IInputBlocker,
                                      public ILocationCameraProvider,
                                      public IUpdatable {
public:
    // Runs while the fixture is still under construction, so it may keep the reference but not use
    // it.
    explicit Host(BoardSceneFixture& fixture) : _fixture(fixture) {}

    Ref<IGameView> view() const override { return _fixture._gameView; }
    void SetupGameView(Ref<IGameView>) override { throw NotImplementedException(); }
    // The same `goalsWindow` decides in `Play` whether the goals are skipped, so a test has to set
    // it before it starts the level.
    Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList>) override { return _fixture.goalsWindow; }
    Ref<ITask> CreateStartLevelWindow(Ref<IGameParams>, StartGameState) override { return nullptr; }
    Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList>, bool, bool) override { return nullptr; }
    Ref<ITask> CreateShowBoosterPurchase(Ref<IBoosterProduct>, Ref<IGameParams>) override { return nullptr; }
    Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct>) override { return nullptr; }

    void InterceptOutside(IFieldSurface*) override {}
    bool CheckBlockPosition(const Vec3&) const override { return false; }
    Ref<Camera> FindLocationCamera() const override { return nullptr; }

    void Update() override {
        // The host stays registered between levels, when there is no board to update.
        if (_fixture._board) {
            _fixture._board->Update();
        }
    }

    const Ref<LocalSettings> settings = Make<LocalSettings>();

private:
    BoardSceneFixture& _fixture;
};

BoardSceneFixture::BoardSceneFixture(EngineOptions engineOptions)
    : ResourceFixture(std::move(engineOptions)),
      _surroundings(Make<BoardSurroundings>(events)),
      _host(Make<Host>(*this)) {
    BindApplication();
    // `BindApplication` has run by now, and the panels are bound before the view is instantiated.
    panels = Make<BoardPanels>(*scene().Create("Panels"));
    container().BindTo<IBoardHost>(panels);
    BindBoardViews(container());
    SetupGameplayViewFactory(container());

    _gameView = Shared<IPrefabController>().Instantiate<IGameView>(
        Asset::Prefab(std::string(IGameView::kTemplate), false), scene().Create("Game"));
    // `fieldView` dereferences `_gameView`, so this cannot move above the instantiation. The pool
    // gets its place in the field before the task below fills it.
    Shared<IGameObjectPool>().Setup(fieldView().elementPool());
    Await(container().Resolve<GameplayFillAutoPoolablePoolTask>());
    Shared<IUpdateManager>().RegisterForUpdate(_host);
}

BoardSceneFixture::~BoardSceneFixture() {
    // The level stops first, while the panels and contexts that it clears still exist. The host is
    // then taken off the updates, since a later frame would reach through it into a destroyed
    // fixture.
    StopLevel();
    Shared<IUpdateManager>().CancelUpdate(_host);
}

// One surroundings object and one host answer for several interfaces, so what a test sets on
// either is seen through all of its bindings.
void BoardSceneFixture::BindApplication() {
    SUpdateMetadata::SetDiagnosticController(_surroundings);
    container()
        .BindTo<IAddMovesOffer>(_surroundings)
        .BindTo<IErrorHandler>(_surroundings)
        .BindTo<IGameViewController>(_host)
        .BindTo<IFieldOutsideArea>(_host)
        .BindTo<IAudioManager>(scene().Create("AudioManager")->AddComponent<EngineAudioManager>())
        .BindSingleton<IGameplayErrorHandler, GameplayErrorHandler>()
        .BindSingleton<IGameplayHistoryController, GameplayHistoryController>()
        .BindSingleton<IPlayAnimationTaskFactory, GameTaskFactory>();
    BindAudio(container());
    SetupAudioController(container(), *_host->settings);
    BindAnimations(container());
    Shared<ITweenManager>().Initialize();
    Shared<IInputController>().Setup(scene().Create("Input")->AddComponent<InputView>(), *_host, *_host);
}

void BoardSceneFixture::Play(std::string_view text, const TestBoard::Options& boardOptions) {
    // Clears what the previous level left in the shared contexts before the new board is built on
    // them.
    StopLevel();
    _params = MakeGameParams(text, boardOptions.boosters);
    PlayLevelParams playLevelParams;
    // With no goals window to show, the level goes past that step.
    playLevelParams.skipGoals = !goalsWindow;
    // The generator is made anew from the seed for each level, so random draws start from the same
    // point when a level is played again.
    _board.emplace(BoardSetup{.contexts = contexts,
                              .random = Make<RandomGenerator>(boardOptions.seed),
                              .params = *_params,
                              .playLevelParams = playLevelParams,
                              .gameplayOptions = *_surroundings,
                              .rewardOptions = *_surroundings,
                              .triggers = {},
                              .history = Shared<IGameplayHistoryController>(),
                              .applyBooster = *_surroundings,
                              .finisher = *_surroundings,
                              .container = container()});
    _board->Start({.replacements = boardOptions.replacements, .sceneSubstitute = nullptr});
    // With `play` off the board is started but no frames are run here, which leaves the opening of
    // the level to the test.
    if (boardOptions.play) {
        Step(2);
        contexts.state.setReadyGameStateIntent(true);
        StepUntil([this] { return gameState() == GameState::Playing; });
        // Waits for the field to come to rest as well, as the state alone does not tell that.
        Settle();
    }
}

// Does nothing without a board, so `Play` and the destructor can both call it at any time. The
// board is stopped before the contexts are reset, and destroyed last.
void BoardSceneFixture::StopLevel() {
    if (_board) {
        _board->Stop();
        events = {};
        // Assigned in place: the panel components hold a pointer to this record, which stays
        // valid.
        panels->record = {};
        panels->window = nullptr;
        contexts.Reset();
        _board.reset();
    }
}

bool BoardSceneFixture::Settle() {
    // Rest has to last this many frames in a row, so a short pause between two steps of the board
    // does not pass for the end.
    constexpr int kRestFrames = 12;
    constexpr double kStallSeconds = 60;
    int framesAtRest = 0;
    return StepUntil(
        [&] {
            // One busy frame starts the count again: after 11 frames at rest and a busy one, 12
            // more are needed. The view has to be quiet too, since the model may be idle while
            // something is still moving on screen.
            framesAtRest = contexts.game.isFieldIdle() && !contexts.view.isFieldViewActive() ? framesAtRest + 1 : 0;
            return framesAtRest == kRestFrames;
        },
        kStallSeconds);
}

Vec2 BoardSceneFixture::ScreenPointOf(Position cell) const {
    return Vec2(_gameView->gameCamera()->WorldToScreenPoint(fieldView().FieldPointToView(cell)));
}

void BoardSceneFixture::SavePicture(std::string_view name) {
    // Without the variable no picture is taken, so calls may stay in tests. With the folder
    // `shots` and the name `start`, the picture goes to `shots/start.png`.
    if (const char* folder = std::getenv("CALVERIN_SHOTS")) {
        engine().Get<RenderSystem>().SavePicture(Concat(folder, "/", name, ".png"));
    }
}

IFieldView& BoardSceneFixture::fieldView() const {
    return *_gameView->fieldView();
}

Ref<SceneObject> BoardSceneFixture::ViewAt(Position cell) {
    return GetView(GetMainLayerElementAtPos(contexts.game, cell), contexts.view);
}

// Counts the direct children of six containers, not what is nested in them. The field's
// `elementPool` is not among them, so views resting directly in it are left out.
int BoardSceneFixture::CountViewsInUse() const {
    const IFieldView& field = fieldView();
    int count = 0;
    for (const Ref<SceneObject>& parent :
         {field.structureContainer(), field.substrateContainer(), field.mainLayerContainer(), field.coverContainer(),
          field.animationContainer(), _gameView->uiAnimationContainer()}) {
        count += static_cast<int>(parent->children().size());
    }
    return count;
}

// Walks the whole scene, not just the field, so it also finds views that were moved under some
// other parent.
std::vector<std::string> BoardSceneFixture::PooledViewsOut() {
    const IGameObjectPool& pool = Shared<IGameObjectPool>();
    std::vector<std::string> out;
    // A lambda cannot call itself by name, so it is passed to itself as `self`.
    const auto visit = [&](const auto& self, const Ref<SceneObject>& object) -> void {
        const Ref<PrefabComponent> link = object->GetComponent<PrefabComponent>();
        // Lists what came from a prefab asset and is not reported as released by the pool.
        // Destroyed objects and those without a prefab link are passed over.
        if (!object->isDestroyed() && link && link->asset() && !pool.CheckRelease(object)) {
            out.push_back(Concat(object->name(), " under ", object->parent() ? object->parent()->name() : "nothing"));
        }
        // Children are visited whether or not the parent was listed, so a pooled view inside
        // another gets an entry of its own.
        for (const Ref<SceneObject>& child : object->children()) {
            self(self, child);
        }
    };
    for (const Ref<SceneObject>& root : scene().roots()) {
        visit(visit, root);
    }
    return out;
}

}  // namespace calverin
