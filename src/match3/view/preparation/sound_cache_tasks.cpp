/*
 * Works out which sounds a level can play, loads them step by step, and clears them again from the
 * same source. GetGameplaySounds picks by the level's elements, bonus and boosters, or returns the
 * sounds of all of them when given null, which is how the cleanup covers a level it knows nothing
 * about. The preload task starts one load in each step and succeeds once the steps are done and no
 * load is running. The cleanup task needs no setup and asks for a resource cleanup after its
 * steps.
 */
#include "match3/view/preparation/sound_cache_tasks.h"

#include <algorithm>

#include "match3/model/level/game_params.h"
#include "match3/view/preparation/preparation_tasks.h"
#include "platform/audio/audio_clip.h"
#include "resources/cleanup_controller.h"
#include "resources/resource_controller.h"

namespace calverin {
namespace {

std::vector<SoundEffect> GetCommonSounds() {
    using enum SoundEffect;
    return {OutOfMoves,
            LevelFailed,
            LineComboApply,
            BombComboApply,
            DynamiteComboApply,
            RainbowComboApply,
            Swap,
            SwapBack,
            ElementFall1,
            ElementFall2,
            ElementFall3,
            UnavailableAction,
            BonusMoveActivationFly,
            BonusMoveActivationReplace,
            SuperComboLineDynamiteApply,
            SuperComboDynamiteDynamiteApply,
            CrystalMatchDestroy,
            SuperComboRainbowPlusApply,
            SuperComboLineLineApply,
            SuperComboLineBombApply,
            CreateLineCombo,
            CreateBombCombo,
            CreateRainbowCombo,
            CreateDynamiteCombo,
            ShowLevelGoals,
            ShowLevelComplete,
            HideLevelComplete,
            CoinToWallet,
            ShowLevelCompleteReward,
            LevelCompleteRewardConsume,
            HideLevelGoals,
            SuperComboRainbowRainbowApply};
}

std::vector<SoundEffect> GetElementSounds(ElementType type) {
    switch (type) {
        case ElementType::Chain:
            return {SoundEffect::ChainLoseHealth, SoundEffect::ChainDestroy};
        case ElementType::Crate:
            return {SoundEffect::CrateLoseHealth, SoundEffect::CrateDestroy};
        case ElementType::Key:
            return {SoundEffect::KeyDestroy};
        case ElementType::Ice:
            return {SoundEffect::IceLoseHealth, SoundEffect::IceDestroy};
        default:
            return {};
    }
}

std::vector<ElementType> GetElementTypes(const IGameParams* gameParams) {
    if (!gameParams) {
        // Must name each type that has sounds in GetElementSounds. A type added there but not here
        // would be loaded for a level and then missed by the cleanup.
        return {ElementType::Ice, ElementType::Key, ElementType::Crate, ElementType::Chain};
    }
    std::vector<ElementType> types;
    for (const ElementData& element : gameParams->levelData().elements) {
        // Keeps the first of each type, so a level with 40 crates asks for the two crate sounds
        // once.
        if (std::find(types.begin(), types.end(), element.type) == types.end()) {
            types.push_back(element.type);
        }
    }
    return types;
}

}  // namespace

std::vector<SoundEffect> GetGameplaySounds(const IGameParams* gameParams) {
    using enum SoundEffect;
    std::vector<SoundEffect> sounds = GetCommonSounds();
    for (const ElementType type : GetElementTypes(gameParams)) {
        const std::vector<SoundEffect> own = GetElementSounds(type);
        sounds.insert(sounds.end(), own.begin(), own.end());
    }
    if (!gameParams || gameParams->accumulativeBonus()) {
        sounds.insert(sounds.end(), {AccumulativeBonusAddLightnings, AccumulativeBonusProgress,
                                     AccumulativeBonusActivation, AccumulativeBonusApply, AccumulativeBonusMovesApply});
    }
    const struct {
        SoundEffect sound;
        BoosterType booster;
        bool (*isInPlay)(const IGameParams&, BoosterType);
    } boosterSounds[] = {
        {BoosterBombsApply, BoosterType::Bombs, IsBoosterSelected},
        {BoosterRainbowApply, BoosterType::Rainbow, IsBoosterSelected},
        {BoosterMovesApply, BoosterType::Moves, IsBoosterSelected},
        {HammerBoosterApply, BoosterType::Hammer, HasBooster},
        {BoosterExplosiveApply, BoosterType::Explosive, HasBooster},
    };
    for (const auto& [sound, booster, isInPlay] : boosterSounds) {
        // The null test has to come first, since both checks take the parameters by reference.
        if (!gameParams || isInPlay(*gameParams, booster)) {
            sounds.push_back(sound);
        }
    }
    return sounds;
}

void PreloadGameplaySoundsTask::Setup(Ref<IGameParams> gameParams) {
    _gameParams = Require(std::move(gameParams), "gameParams");
    SetupComplete();
}

void PreloadGameplaySoundsTask::DoExecute() {
    // Before Setup the parameters are null, which GetGameplaySounds would take as a request for
    // the sounds of any level, so the base is not started until setup is complete.
    if (CheckIsSetupCompletedOrFail()) {
        GameplayServiceSoundTaskBase::DoExecute();
    }
}

void PreloadGameplaySoundsTask::DoInterrupt() {
    // Lowered before the loads are interrupted, so that a load reporting back meanwhile cannot
    // make SucceedIfLoaded finish the task.
    _allExecutorsCompleted = false;
    _tasks->Interrupt();
}

std::vector<Action> PreloadGameplaySoundsTask::GetExecutor() {
    std::vector<Action> steps;
    for (const SoundEffect sound : GetGameplaySounds(_gameParams.get())) {
        steps.emplace_back([this, sound] { Load(sound); });
    }
    return steps;
}

void PreloadGameplaySoundsTask::Load(SoundEffect sound) {
    // Counted before the load is started: if it completed within Execute, the callback would
    // otherwise take the count below zero.
    ++_runningLoads;
    _tasks->Execute(_resourceController.CreateLoadResource<AudioClip>(Asset::SoundEffect(sound)),
                    Bind<&PreloadGameplaySoundsTask::OnPreloadSoundsComplete>(this));
}

void PreloadGameplaySoundsTask::AllExecutorsCompleted() {
    _allExecutorsCompleted = true;
    SucceedIfLoaded();
}

void PreloadGameplaySoundsTask::OnPreloadSoundsComplete(const TaskResult& result) {
    // A result that arrives after the task has ended is dropped.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(Concat("Preload gameplay sounds failed with error: ", result.error()));
    }
    // A failed load lowers the count like a good one, so a missing sound cannot hold up the level.
    --_runningLoads;
    SucceedIfLoaded();
}

void PreloadGameplaySoundsTask::SucceedIfLoaded() {
    // Neither condition is enough alone. After the first of 40 steps its load may end and bring
    // the count to 0 with 39 sounds still to start, and after the last step some loads may still
    // be running. The steps and the loads both call this, so whichever ends last completes the
    // task.
    if (_allExecutorsCompleted && _runningLoads == 0) {
        Succeed();
    }
}

std::vector<Action> CleanupGameplaySoundsTask::GetExecutor() {
    std::vector<Action> steps;
    // Null widens the list to any level, so the cleanup does not depend on which elements or
    // boosters were in play.
    for (const SoundEffect sound : GetGameplaySounds(nullptr)) {
        steps.emplace_back([this, sound] { _resourceController.ClearSoundEffect(sound); });
    }
    return steps;
}

void CleanupGameplaySoundsTask::AllExecutorsCompleted() {
    // Comes after the sounds have been cleared. The task succeeds without waiting for the cleanup
    // to finish.
    _cleanupController.RequestCleanup();
    Succeed();
}

}  // namespace calverin
