/*
 * Builds the start data of a level attempt and checks it on the way in. Wrong numbers or a wrong
 * count of goals end the constructor with an exception before any model is made. After that the
 * getters hand out what was stored, until disposal lets go of the models.
 */
#include "match3/model/level/game_params.h"

#include "match3/model/level/goal.h"
#include "support/random/probability_set.h"

namespace calverin {

// Only this reading turns `None` into `Normal`; `levelData().difficulty` still holds `None`.
LevelDifficulty IGameParams::difficulty() const {
    const LevelDifficulty given = levelData().difficulty;
    return given == LevelDifficulty::None ? LevelDifficulty::Normal : given;
}

GameParams::GameParams(std::vector<Ref<IGoal>> goals, LevelData levelData, std::vector<BoosterType> selectedBoosters,
                       Ref<InventoryBoosterList> activeBoosters, Ref<InventoryBoosterList> passiveBoosters,
                       Ref<IAccumulativeBonus> accumulativeBonus)
    : _levelData(std::move(levelData)),
      _selectedBoosters(std::make_shared<std::vector<BoosterType>>(std::move(selectedBoosters))),
      _accumulativeBonus(std::move(accumulativeBonus)),
      _activeBoosters(std::move(activeBoosters)) {
    constexpr std::size_t kMaxGoals = 2;
    if (_levelData.movesCount < 1 || _levelData.level < 1) {
        throw ArgumentOutOfRangeException("levelData");
    }
    if (goals.empty() || goals.size() > kMaxGoals) {
        throw ArgumentOutOfRangeException("goals");
    }
    // Passed through a check, while the active list above is stored as it comes.
    _passiveBoosters = Require(std::move(passiveBoosters), "passiveBoosters");
    _goals = Make<ModelList<Ref<IGoal>>>(std::move(goals));
    // Without a set in the level data the member stays null, which stands for an even draw.
    if (_levelData.colorProbabilitySet) {
        _colorProbabilitySet = Make<ProbabilitySet>(*_levelData.colorProbabilitySet);
    }
}

std::string GameParams::ToString() const {
    return Concat("GameParams{levelNum=", levelNum(), ", movesCount=", movesCount(),
                  ", skipActivateUnspentMoves=", skipActivateUnspentMoves(),
                  ", selectedBoosters=", Join(selectedBoosters(), ", "),
                  ", accumulativeBonus=", _accumulativeBonus ? ToText(_accumulativeBonus) : "", "}");
}

// The level data stays, so `levelNum()` and `ToString()` still answer after this.
void GameParams::DoManagedDispose() {
    _activeBoosters = nullptr;
    _passiveBoosters = nullptr;
    _goals = nullptr;
    _accumulativeBonus = nullptr;
}

}  // namespace calverin
