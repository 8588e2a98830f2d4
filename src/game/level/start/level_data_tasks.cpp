/*
 * Reads a level's file in two ways. PreGameTask loads the file of one level and layer, passes the
 * loaded resource to the game controller, and builds from a copy of its data the goals, the
 * optional bonus and the game params that become its result. PrepareLevelDataTask loads the file
 * of the player's next level, gives it to the same controller method, and treats a failed load as
 * a success with a log entry. Both run the load as a child task and go on in its callback.
 */
#include "game/level/start/level_data_tasks.h"

#include "app/options/options_controller.h"
#include "economy/inventory/player_inventory.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "game/level/game_controller.h"
#include "localization/lang.h"
#include "match3/level/game_factory.h"
#include "match3/level/goal_data.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/game_params.h"
#include "resources/resource_controller.h"

namespace calverin {

// Levels count from 1, and a layer must be chosen. A bad argument throws before SetupComplete, so
// the task does not count as set up.
void PreGameTask::Setup(Ref<IPlayerInventory> inventory, int level, LevelDataLayer levelDataLayer) {
    if (level < 1) {
        throw ArgumentOutOfRangeException("level");
    }
    if (levelDataLayer == LevelDataLayer::None) {
        throw ArgumentOutOfRangeException("levelDataLayer");
    }
    _inventory = Require(std::move(inventory), "inventory");
    _level = level;
    _levelDataLayer = levelDataLayer;
    SetupComplete();
}

void PreGameTask::DoExecuteIfSetup() {
    try {
        // Creating or starting the load may throw here, while a load that fails later reports
        // through the callback. Both ways end in LEVEL_DATA_LOAD_FAILED.
        ExecuteChildTask(_resourceController.CreateLoadResource<LevelData>(Asset::LevelData(_level, _levelDataLayer)),
                         Bind<&PreGameTask::OnLevelDataLoaded>(this));
    } catch (const std::exception&) {
        SafeFailWithException(GameErrorCode::LEVEL_DATA_LOAD_FAILED, "Load level data failed",
                              Lang::gameErrorLevelDataLoadFailedMsg);
    }
}

void PreGameTask::OnLevelDataLoaded(const TaskResult& result) {
    if (!CheckResultOrFail(result, GameErrorCode::LEVEL_DATA_LOAD_FAILED, "Load level data failed",
                           Lang::gameErrorLevelDataLoadFailedMsg)) {
        return;
    }
    const auto resource = result.data().As<Ref<IResource<LevelData>>>();
    // A load without an error can still bring a resource that is not loaded, so this check has to
    // come before its data is read.
    if (!IsResourceLoaded(resource)) {
        FailWith(GameErrorCode::LEVEL_DATA_LOAD_FAILED, GetReason("Level data is null"),
                 Lang::gameErrorLevelDataLoadFailedMsg);
        return;
    }
    _gameController.CaptureLevelDataIfRequired(resource, _levelDataLayer);

    // This is a copy, so the correction below leaves the resource that the controller was offered
    // as it was loaded. A file for level 12 that says 11 is logged and then played as level 12.
    LevelData levelData = resource->data();
    if (levelData.level != _level) {
        LogError(Concat("Invalid level file! (levelData.level = ", levelData.level, ", level = ", _level, ")"));
        levelData.level = _level;
    }
    CreateGameParams(std::move(levelData));
}

template <class Step>
bool PreGameTask::Attempt(int code, std::string_view failure, const ILocalizedString& message, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        FailWithException(code, GetReason(failure, "OnLevelDataLoaded"), message);
        return false;
    }
}

// The steps are joined by &&, so the first one that throws fails the task under its own code and
// the later ones do not run. A level without an accumulative bonus passes the second step with a
// null bonus.
void PreGameTask::CreateGameParams(LevelData levelData) {
    std::vector<Ref<IGoal>> goals;
    Ref<IAccumulativeBonus> bonus;
    Ref<GameParams> gameParams;
    const auto createGoals = [&] { goals = CreateGoals(levelData.goals, _gameFactory); };
    const auto createBonus = [&] {
        if (levelData.accumulativeBonus) {
            bonus = _gameFactory.CreateAccumulativeBonus(*levelData.accumulativeBonus);
        }
    };
    const auto createParams = [&] {
        // Goals, level data and bonus are moved out here, so this step must stay the last:
        // createGoals and createBonus still read levelData.
        gameParams = Make<GameParams>(std::move(goals), std::move(levelData), std::vector<BoosterType>(),
                                      _inventory->activeBoosters(), _inventory->passiveBoosters(), std::move(bonus));
    };
    if (Attempt(GameErrorCode::GOALS_CREATION_FAILED, "Goal creation failed", Lang::gameErrorGoalsCreationFailedMsg,
                createGoals) &&
        Attempt(GameErrorCode::ACCUMULATIVE_BONUS_CREATION_FAILED, "Accumulative bonus creation failed",
                Lang::gameErrorAccumulativeBonusCreationFailedMsg, createBonus) &&
        Attempt(GameErrorCode::LEVEL_DATA_LOAD_FAILED, "Level data is invalid", Lang::gameErrorLevelDataLoadFailedMsg,
                createParams)) {
        // The params get the address of the inventory's own selection, together with its owner,
        // instead of a copy.
        gameParams->ShareSelectedBoosters({_inventory.owner(), &_inventory->selectedBoosters()});
        Succeed(gameParams);
    }
}

void PrepareLevelDataTask::DoExecute() {
    int level = 0;
    // Without a next level there is nothing to load ahead, which counts as success.
    if (!GetNextLevel(*_playerController.current(), *_optionsController.options(), level)) {
        Succeed();
        return;
    }
    ExecuteChildTask(_resourceController.CreateLoadResource<LevelData>(Asset::LevelData(level)),
                     Bind<&PrepareLevelDataTask::OnLevelDataLoaded>(this));
}

void PrepareLevelDataTask::OnLevelDataLoaded(const TaskResult& result) {
    // The load may answer after this task has ended, and then there is nothing left to complete.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(Concat("Prepare level data failed: ", result.error()));
    } else {
        _gameController.CaptureLevelDataIfRequired(result.data().As<Ref<IResource<LevelData>>>(),
                                                   LevelDataLayer::Default);
    }
    Succeed();
}

}  // namespace calverin
