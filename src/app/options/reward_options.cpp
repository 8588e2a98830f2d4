/*
 * Picks the coins for a combo and the star multiplier for a level out of the options, and throws
 * on a value that has no case.
 */
#include "app/options/reward_options.h"

namespace calverin {

int GetCoinsByComboType(const IRewardOptions& options, ComboType comboType) {
    switch (comboType) {
        case ComboType::Line:
            return options.bonusCoinsActivationLine();
        case ComboType::Bomb:
            return options.bonusCoinsActivationBomb();
        case ComboType::Rainbow:
            return options.bonusCoinsActivationRainbow();
        case ComboType::Dynamite:
            return options.bonusCoinsActivationDynamite();
        default:
            // Must not return: no value follows it for the caller.
            ThrowInvalidEnum("comboType", comboType);
    }
}

int GetStarMultiplierByLevelDifficulty(const IRewardOptions& options, LevelDifficulty value) {
    switch (value) {
        case LevelDifficulty::Normal:
            return 1;
        case LevelDifficulty::Hard:
        // Hard and Hardest share one multiplier: with 3 in the options both give 3.
        case LevelDifficulty::Hardest:
            return options.starsLevelDifficultyMultiplier();
        default:
            ThrowInvalidEnum("value", value);
    }
}

}  // namespace calverin
