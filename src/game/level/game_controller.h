// The owner of the running level, and the way to start the next one.
#pragma once

#include "core/feature/controller.h"
#include "match3/model/game_state.h"
#include "match3/model/level/play_level_params.h"
#include "resources/asset_type.h"

namespace calverin {

class IGameplay;
class ITrigger;
struct LevelData;
template <class Data>
class IResource;

class IGameController : public virtual IController {
public:
    // These outlast the levels, so one subscription serves for all of them.
    virtual Ref<ITrigger> swapTrigger() = 0;
    virtual Ref<ITrigger> stateTrigger() = 0;
    virtual Ref<ITrigger> fieldIdleTrigger() = 0;
    virtual Ref<ITrigger> comboActivateTrigger() = 0;

    /// Empty between levels. A second one is refused.
    virtual Ref<IGameplay> gameplay() const = 0;
    virtual void setGameplay(Ref<IGameplay> value) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isFieldIdle() const = 0;
    virtual GameState gameState() const = 0;

    /// Plays the next level, or tells the player that there is none.
    virtual void ClaimPlay() = 0;
    /// A level that `Play` was asked for is on its way in: its lives and start windows, the switch of the screen.
    virtual bool isStartingLevel() const = 0;
    /// Starts the next level, one at a time: while another is on its way in, or runs and is not the lost one that asks
    /// for its replay, it starts nothing, calls nothing back and gives false.
    virtual bool Play(PlayLevelParams playLevelParams, TaskDidExecuteCallback onComplete = nullptr) = 0;
    /// Starts the next level without its start window.
    virtual Ref<ITask> CreatePlayLevel(bool skipGoals) = 0;
    /// The player's request to leave the running level.
    virtual void ExitLevel() = 0;

    virtual void OnTutorialStarted() = 0;
    virtual void OnTutorialCompleted() = 0;
    virtual void OnTutorialStepStarted() = 0;
    virtual void OnTutorialStepCompleted() = 0;

    virtual bool CheckIfAnimationRunning(int animationId) const = 0;
    virtual bool CheckPlayingLevel(int level) const = 0;

    virtual Ref<ITask> CreateCleanupGameplayOnLeaveScreen() = 0;
    /// Drops the cached file of the player's stored level.
    virtual void CleanupOnLeave() = 0;
    /// Keeps the file if it is that of the next level.
    virtual void CaptureLevelDataIfRequired(const Ref<IResource<LevelData>>& resource, LevelDataLayer levelLayer) = 0;
};

}  // namespace calverin
