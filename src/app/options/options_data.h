// The record of the configuration asset, with the value that each field has when the asset does not set it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/exceptions.h"

namespace platform {
class FieldList;
}

namespace calverin {

struct CommunityData {
    static void DescribeFields(FieldList& fields);

    /// Also selects the icon.
    int communityId = 0;
    std::string localizedTitleKey;
    std::string localizedDescKey;
    std::string url;
};

struct OptionsData {
    static void DescribeFields(FieldList& fields);

    int startCash = 0;
    int livesMax = 5;
    int lifeTimeRestoreSeconds = 300;
    std::uint16_t nextChapterStars = 1;

    int passiveBoosterMovesCount = 5;
    int passiveBoosterBombsCount = 2;
    int accumulativeBonusMovesCount = 3;
    int hintDelayMilliseconds = 5000;
    int unlockBoosterPrizeCount = 2;

    int maxLevel = 0;
    int seasonsCount = 0;
    std::vector<int> lastSeasonChapterNum;

    int coinsPerLevel = 50;
    int coinsLevelDifficultyMultiplier = 2;
    int starsLevelDifficultyMultiplier = 2;
    int bonusCoinsActivationBomb = 2;
    int bonusCoinsActivationLine = 1;
    int bonusCoinsActivationRainbow = 2;
    int bonusCoinsActivationDynamite = 3;

    std::string supportUrl;
    std::string applicationIosUrl;
    std::string applicationAndroidUrl;
    /// Must be given, but may be empty.
    std::optional<std::vector<CommunityData>> communities;
    std::string assetsBaseUrl;

    int delaySecondsForUpdateFirstReturningNotifies = 600;
    int delaySecondsForUpdateCommonReturningNotifies = 3600;
    std::vector<int> firstReturningNotifyTimeHours;
    std::vector<int> commonReturningNotifyTimeDays;

    int enigmaPlayPeriodHours = 24;
    int dailyBonusLevel = 3;
};

}  // namespace calverin
