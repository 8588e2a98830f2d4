/*
 * Copies the level's parameters into the state context in one pass, then turns the selected
 * boosters into a flag or into counts taken from the gameplay options.
 */
#include "match3/rules/course/initialize_game_params_system.h"

#include "app/options/options.h"
#include "match3/model/level/game_params.h"

namespace calverin {

void InitializeGameParamsSystem::Initialize() {
    StateContext& state = _level.state;
    const IGameParams& params = _level.params;
    state.SetLevel(params.levelNum());
    state.SetGoals({params.goals()});
    // `outOfMovesCount` is not named here, so it starts from its default; `ApplyOutOfMovesSystem`
    // raises it with each offer.
    state.SetMovesState({.count = params.movesCount()});
    state.setActivateMovesBonus(!params.skipActivateUnspentMoves());
    if (params.colorProbabilitySet()) {
        state.CreateEntity().AddColorProbability({params.colorProbabilitySet()});
    }
    for (const BoosterType booster : params.selectedBoosters()) {
        AddPassiveBooster(booster);
    }
}

// Other kinds have no effect, and a kind listed twice sets the same value again.
void InitializeGameParamsSystem::AddPassiveBooster(BoosterType booster) {
    if (booster == BoosterType::Rainbow) {
        _level.state.setPassiveBoosterRainbow(true);
    } else if (booster == BoosterType::Moves) {
        _level.state.ReplacePassiveBoosterMoves(_level.gameplayOptions.passiveBoosterMovesCount());
    } else if (booster == BoosterType::Bombs) {
        _level.state.ReplacePassiveBoosterBombs(_level.gameplayOptions.passiveBoosterBombsCount());
    }
}

}  // namespace calverin
