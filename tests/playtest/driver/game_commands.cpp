#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <set>

#include "app/activity/user_activity_controller.h"
#include "app/input/input_controller.h"
#include "app/model/application.h"
#include "app/startup/application_controller.h"
#include "economy/inventory/player_inventory.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "game/level/game_controller.h"
#include "game_harness/board_bot.h"
#include "game_harness/test_board.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay.h"
#include "match3/model/contexts.h"
#include "match3/model/level/game_params.h"
#include "match3/model/level/goal.h"
#include "match3/model/queries/state_queries.h"
#include "match3/view/scene/game_view.h"
#include "platform/assets/asset.h"
#include "platform/iso/iso_world.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_component.h"
#include "playtest/driver/commands.h"
#include "playtest/driver/screen.h"
#include "presentation/animation/animated.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/animated/animated_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "story/chapter/location.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/mission.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/dialog/dialog_controller.h"
#include "support/pool/auto_poolable_pool.h"
#include "support/pool/game_object_pool.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin::playtest {

namespace {

Json DescribeState(const Session& session) {
    const auto& application = session.Shared<IApplicationController>();
    const auto& ui = session.Shared<IUIController>();
    Json windows = Json::Array();
    Json top;
    for (const Ref<UIWindow>& window : session.Shared<IWindowController>().openedWindows()) {
        windows.Append(ToText(window->window()));
        top = window->state() == PopupState::Opened ? ToText(window->window()) : Json();
    }
    return Json::Record({
        {"application", ToText(application.state())},
        {"session", application.application()->sessionNum()},
        {"runType", ToText(application.application()->runType())},
        {"screen", ToText(ui.currentScreen())},
        {"preloader", ui.isPreloaderActive()},
        {"windows", windows},
        {"window", top},
        {"cutScene", session.Shared<IInvestigationController>().cutSceneState() == CutSceneState::Started},
        {"dialog", session.Shared<IDialogController>().isDialogShowing()},
        {"idle", session.Shared<IUserActivityController>().currentState() == UserActivityState::Idle},
        {"locationInput", session.Shared<IInputController>().enabled()},
        {"eventInput", session.Shared<IInputController>().isEventInputEnabled()},
        {"timeScale", session.engine().time().timeScale()},
    });
}

Json DescribePlayer(const IPlayer& player) {
    Json boosters = Json::Record({});
    for (const BoosterType type : EnumValues<BoosterType>()) {
        if (const Ref<IInventoryBooster> booster =
                type != BoosterType::None ? player.inventory()->GetBooster(type) : nullptr) {
            boosters.Set(ToText(type), booster->count());
        }
    }
    return Json::Record({
        {"level", player.level()},
        {"coins", player.cash()},
        {"stars", player.stars()},
        {"lives", player.lives()->count()},
        {"unlimitedLives", player.lives()->isUnlimited()},
        {"unlimitedLeft", player.lives()->isUnlimited() ? player.lives()->unlimitedTimer()->valueSeconds() : 0},
        {"boosters", boosters},
        {"mouseName", player.mouseName()},
        {"introShowed", player.introShowed()},
    });
}

Json DescribeStory(const IInvestigation& investigation) {
    Json missions = Json::Array();
    for (const Ref<IMission>& mission : investigation.GetAvailableMissions()) {
        missions.Append(mission->num());
    }
    return Json::Record({
        {"season", investigation.seasonChapter().season},
        {"chapter", investigation.seasonChapter().chapter},
        {"state", ToText(investigation.state())},
        {"progress", investigation.progressPct()},
        {"missions", missions},
        {"location", investigation.currentLocation() ? investigation.currentLocation()->uid() : Json()},
    });
}

Json DescribeBoard(const IGameplay& gameplay) {
    const Contexts& contexts = Contexts::sharedInstance();
    Json goals = Json::Array();
    for (const Ref<IGoal>& goal : *gameplay.gameParams()->goals()) {
        goals.Append(goal->countRemaining());
    }
    return Json::Record({
        {"state", ToText(gameplay.state())},
        {"paused", gameplay.isPaused()},
        {"waiting", !gameplay.isPaused() && IsBoardWaitingForMove(contexts)},
        {"turns", gameplay.turnCount()},
        {"moves", contexts.state.hasMovesState() ? GetAvailableMovesCount(contexts.state, contexts.game) : Json()},
        {"goals", goals},
    });
}

Json Vec3ToJson(const Vec3& value) {
    return Json::Record({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

/// The compass point of the screen toward which a character looks, as a location's points name it.
std::string CompassOf(IsoDirection direction) {
    static constexpr std::array<std::string_view, 8> kCompass = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    return direction == IsoDirection::None
               ? ""
               : std::string(
                     kCompass[IsoDirectionUtil::GetAngle(direction) / IsoDirectionUtil::kAngleBetweenDirections]);
}

/// How opaque a sprite draws: the alpha of the tint that the renderer gives it, 0 while it is off or has no sprite.
double DrawnAlpha(const SpriteRenderer& sprite) {
    if (!sprite.isActiveAndEnabled() || !sprite.sprite()) {
        return 0;
    }
    return double{platform::TintOf({.material = sprite.sharedMaterial().get(), .tint = sprite.color()}).a};
}

/// Every active object below the location's "SceneView", by its path there, with its place in the world and, for one
/// that the iso world sorts, its box in tiles, and for one with a sprite, how opaque that draws.
void DescribeSceneObjects(const SceneObject& object, const std::string& path, Json& found) {
    for (const Ref<SceneObject>& child : object.children()) {
        if (child->isActiveSelf()) {
            const std::string childPath = path.empty() ? child->name() : path + "/" + child->name();
            const Vec3 place = child->position();
            Json described = Json::Record({{"path", childPath}, {"x", place.x}, {"y", place.y}});
            if (const Ref<IsoObject> box = child->GetComponent<IsoObject>(); box && box->isActiveAndEnabled()) {
                described.Set("iso", Vec3ToJson(box->position())).Set("size", Vec3ToJson(box->size()));
            }
            if (const Ref<IIsoCharacterView> character = child->GetComponent<IIsoCharacterView>()) {
                described.Set("facing", CompassOf(character->isoDirection()));
            }
            if (const Ref<SpriteRenderer> sprite = child->GetComponent<SpriteRenderer>()) {
                described.Set("alpha", DrawnAlpha(*sprite));
            }
            found.Append(std::move(described));
            DescribeSceneObjects(*child, childPath, found);
        }
    }
}

std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = 1;
    for (const Ref<SceneObject>& child : object.children()) {
        count += CountBelow(*child);
    }
    return count;
}

/// The objects of the audio sources that wait, switched off, below the audio manager for the next sound: the pool
/// never shrinks, and so holds as many as have ever played at once.
std::size_t IdleSoundObjects(SceneObject& manager) {
    std::size_t count = 0;
    if (const Ref<SceneObject> sounds = manager.Find("Audio")) {
        for (const Ref<SceneObject>& source : sounds->children()) {
            if (!source->isActiveSelf()) {
                count += CountBelow(*source);
            }
        }
    }
    return count;
}

/// Objects of the pool's idle views, each once, by class: their scene objects, the behaviours on those and the
/// skeleton and animation state of each skeleton behaviour (`held`), and what a view makes on its first play and keeps
/// while it lives (`played`): its skeletal director, the skeleton animation that the director plays on, and the track
/// that the view's skeleton last played.
struct PooledCounts {
    std::map<std::string, std::size_t> held;
    std::map<std::string, std::size_t> played;
    std::set<const Object*> seen;

    void Count(const Object* object, std::map<std::string, std::size_t>& counts) {
        if (object && seen.insert(object).second) {
            ++counts[QualifiedName(typeid(*object))];
        }
    }

    void CountBelow(const SceneObject& object) {
        Count(&object, held);
        for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
            Count(behaviour.get(), held);
            if (const auto* skeletal = dynamic_cast<const SkeletonComponent*>(behaviour.get())) {
                if (const Ref<AnimationState>& state = skeletal->state()) {
                    Count(state.get(), held);
                    Count(state->skeleton().get(), held);
                    Count(state->current().get(), played);
                }
            }
            if (const auto* view = dynamic_cast<const AnimatedView*>(behaviour.get())) {
                if (const Ref<SkeletalDirector>& director = view->directorIfMade()) {
                    Count(director.get(), played);
                    Count(director->currentSkeletonAnimation().get(), played);
                }
            }
        }
        for (const Ref<SceneObject>& child : object.children()) {
            CountBelow(*child);
        }
    }
};

Json ToJson(const std::map<std::string, std::size_t>& counts) {
    Json record = Json::Record();
    for (const auto& [name, count] : counts) {
        record.Set(name, count);
    }
    return record;
}

double HeapInUseBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The heap that the pools hold idle: the objects that wait in the pool of tasks and animations, the views parked
/// below the field (`parked`, if any), with all that they own, and the entities that the board's contexts keep between
/// levels, as many as the largest level has made, to use again. A copy of the process drops them and tells what is in
/// use without them, so that the game keeps its pools as they are.
double PoolsIdleBytes(const Session& session, const Ref<SceneObject>& parked) {
    int channel[2];
    if (pipe(channel) != 0) {
        throw InvalidOperationException(Concat("No pipe to measure the pools: ", std::strerror(errno)));
    }
    const double withIdle = HeapInUseBytes();
    const pid_t copy = fork();
    if (copy == 0) {
        close(channel[0]);
        if (auto* tasks = dynamic_cast<AutoPoolablePool*>(&session.Shared<IAutoPoolablePool>())) {
            tasks->Dispose();
        }
        if (parked) {
            for (const Ref<SceneObject>& view : std::vector(parked->children())) {
                view->DestroyImmediate();
            }
        }
        session.Shared<IGameObjectPool>().Dispose();
        DropSharedContexts();
        const double withoutIdle = HeapInUseBytes();
        const bool told =
            write(channel[1], &withoutIdle, sizeof withoutIdle) == static_cast<ssize_t>(sizeof withoutIdle);
        _exit(told ? 0 : 1);
    }
    close(channel[1]);
    // A copy that is stuck fails the run within a minute rather than holding it for ever.
    constexpr int kCopyDeadlineMilliseconds = 60'000;
    pollfd answer{channel[0], POLLIN, 0};
    double withoutIdle = 0;
    const bool told = copy > 0 && poll(&answer, 1, kCopyDeadlineMilliseconds) == 1 &&
                      read(channel[0], &withoutIdle, sizeof withoutIdle) == static_cast<ssize_t>(sizeof withoutIdle);
    close(channel[0]);
    if (copy > 0) {
        if (!told) {
            kill(copy, SIGKILL);
        }
        waitpid(copy, nullptr, 0);
    }
    if (!told) {
        throw InvalidOperationException("The copy of the game that measures the pools told nothing.");
    }
    return withIdle - withoutIdle;
}

/// What is alive: every `Object`, and those of each class; the objects of the scene, active or not, of them those below
/// the board's field or in the layers of the windows, open or kept for the next opening, or the idle audio sources, and
/// of those in the field the idle views that its pool keeps, with the objects that they hold and have made
/// by class (see `PooledCounts`); the objects that wait in the pool of tasks and animations, by class; the game's heap
/// in use, of it what the two pools hold idle, and the process's resident memory. The heap in use is what the
/// allocator has handed out, the large blocks that it maps on their own among it, and none of what it holds free. It
/// leaves out what the driver keeps: its log lies outside the heap, and the script's values are collected and their
/// bytes taken off (not the allocator's few bytes of bookkeeping for each that is left).
Json DescribeMemory(const Session& session, ScriptInterpreter& script) {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    // Before the answer takes any room.
    const std::size_t scriptBytes = script.CollectGarbage();
    const double heapBytes = HeapInUseBytes() - static_cast<double>(scriptBytes);
    std::size_t sceneObjects = 0;
    std::size_t fieldObjects = 0;
    std::size_t pooledObjects = 0;
    PooledCounts pooled;
    Ref<SceneObject> parked;
    std::size_t windowObjects = 0;
    std::size_t idleSoundObjects = 0;
    for (const Ref<SceneObject>& root : session.engine().scene().roots()) {
        sceneObjects += CountBelow(*root);
        if (root->name() == "AudioManager") {
            idleSoundObjects += IdleSoundObjects(*root);
        }
        for (const char* layer : {"UI/Windows", "UI/WindowsUnderCover"}) {
            if (const Ref<SceneObject> windows = root->Find(layer)) {
                windowObjects += CountBelow(*windows);
            }
        }
        if (const Ref<SceneObject> field = root->Find("GameView/FieldContainer/Field")) {
            fieldObjects += CountBelow(*field);
            if (const Ref<SceneObject> pool = field->Find("Pool")) {
                parked = pool;
                pooledObjects += CountBelow(*pool) - 1;
                for (const Ref<SceneObject>& view : pool->children()) {
                    pooled.CountBelow(*view);
                }
            }
        }
    }
    std::map<std::string, std::size_t> waiting;
    if (const auto* tasks = dynamic_cast<const AutoPoolablePool*>(&session.Shared<IAutoPoolablePool>())) {
        tasks->ForEachIdle([&](const IAutoPoolable& object) { ++waiting[QualifiedName(typeid(object))]; });
    }
    const double idleBytes = PoolsIdleBytes(session, parked);
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages >> pages;
    return Json::Record({
        {"objects", Object::liveCount()},
        {"byClass", ToJson(Object::liveCountsByClass())},
        {"sceneObjects", sceneObjects},
        {"fieldObjects", fieldObjects},
        {"windowObjects", windowObjects},
        {"idleSoundObjects", idleSoundObjects},
        {"pooledObjects", pooledObjects},
        {"pooledByClass", ToJson(pooled.held)},
        {"playedByClass", ToJson(pooled.played)},
        {"waitingByClass", ToJson(waiting)},
        {"heapMB", heapBytes / kMegabyte},
        {"idleMB", idleBytes / kMegabyte},
        {"residentMB", static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte},
    });
}

Json CellToJson(Position cell) {
    return Json::Record({{"x", cell.x}, {"y", cell.y}});
}

}  // namespace

void AddGameCommands(Commands& commands, Session& session) {
    commands.AddQuery("State", [&](Arguments) { return DescribeState(session); });
    commands.AddQuery("SceneObjects", [&](Arguments) {
        Json found = Json::Array();
        for (const Ref<SceneObject>& view : FindShown(session, "SceneView")) {
            DescribeSceneObjects(*view, "", found);
        }
        return found;
    });
    // The location's camera: where it stands and how much it sees, in world units, and the borders of its view.
    commands.AddQuery("LocationCamera", [&](Arguments) {
        const Ref<ISceneView>& scene = session.Shared<ISceneViewController>().view();
        const Ref<ILocationCamera> camera = scene ? scene->locationCamera() : nullptr;
        if (!camera) {
            return Json();
        }
        Json borders = Json::Array();
        for (const Vec2 point : camera->moveBorders()) {
            borders.Append(Json::Record({{"x", point.x}, {"y", point.y}}));
        }
        const Vec3 place = camera->position();
        return Json::Record({{"x", place.x},
                             {"y", place.y},
                             {"size", camera->orthographicSize()},
                             {"aspect", camera->aspect()},
                             {"zoom", camera->zoom()},
                             {"borders", borders}});
    });
    commands.AddQuery("Memory", [&](Arguments) { return DescribeMemory(session, commands.interpreter()); });
    // The assets still decoded, in use or only kept for the next load.
    commands.AddQuery("ResidentAssets", [](Arguments) {
        Json paths = Json::Array();
        for (const std::string& path : Assets().ResidentPaths()) {
            paths.Append(path);
        }
        return paths;
    });
    commands.AddQuery("Playing", [&](Arguments a) {
        for (const Ref<SceneObject>& object : FindShown(session, a[0].AsText())) {
            if (const Ref<IAnimated> animated = object->GetComponent<IAnimated>()) {
                const std::string name = animated->currentAnimationName();
                return name.empty() ? Json() : Json(name);
            }
        }
        return Json();
    });
    commands.AddQuery("Player",
                      [&](Arguments) { return DescribePlayer(*session.Shared<IPlayerController>().current()); });
    commands.AddQuery("Story", [&](Arguments) {
        const Ref<IInvestigation>& investigation = session.Shared<IInvestigationController>().investigation();
        return investigation ? DescribeStory(*investigation) : Json();
    });

    commands.AddQuery("Board", [&](Arguments) {
        const Ref<IGameplay> gameplay = session.Shared<IGameController>().gameplay();
        return gameplay && gameplay->state() != GameState::None ? DescribeBoard(*gameplay) : Json();
    });
    commands.AddQuery("BoardText", [](Arguments) { return MainLayerText(Contexts::sharedInstance().game); });
    commands.AddQuery("Cell", [&](Arguments a) {
        const BoardBot bot(Contexts::sharedInstance(), *session.Shared<IGameViewController>().view(), {});
        return PointToJson(bot.ScreenPointOf({a[0].AsInt(), a[1].AsInt()}));
    });
    commands.AddQuery("RankMoves", [](Arguments) {
        Json moves = Json::Array();
        for (const BotMove& move : RankMoves(Contexts::sharedInstance())) {
            moves.Append(Json::Record({{"from", CellToJson(move.source)}, {"to", CellToJson(move.target)}}));
        }
        return moves;
    });
}

}  // namespace calverin::playtest
