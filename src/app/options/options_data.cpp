/*
 * Binds the names used in the configuration asset to the members of the two records. A field that
 * the asset leaves out keeps the default from the header, and `CheckOptions` later judges the
 * result. A new option needs a member with a default, a line here and an accessor in the model,
 * and a check if its range matters.
 */
#include "app/options/options_data.h"

#include "platform/scene/fields.h"

namespace calverin {

void CommunityData::DescribeFields(FieldList& fields) {
    fields.Add("communityId", &CommunityData::communityId);
    // Holds the key of a text, not the wording itself, and is marked as naming a "text". The
    // description key below is treated the same way.
    fields.Add("localizedTitleKey", &CommunityData::localizedTitleKey).Names("text");
    fields.Add("localizedDescKey", &CommunityData::localizedDescKey).Names("text");
    fields.Add("url", &CommunityData::url);
}

void OptionsData::DescribeFields(FieldList& fields) {
    fields.Add("startCash", &OptionsData::startCash);
    // Left out, this stays 5 and the restore time below stays 300 seconds, which both pass the
    // checks.
    fields.Add("livesMax", &OptionsData::livesMax);
    fields.Add("lifeTimeRestoreSeconds", &OptionsData::lifeTimeRestoreSeconds);
    // The member is an unsigned 16-bit number, unlike the plain `int` options around it.
    fields.Add("nextChapterStars", &OptionsData::nextChapterStars);
    fields.Add("passiveBoosterMovesCount", &OptionsData::passiveBoosterMovesCount);
    fields.Add("passiveBoosterBombsCount", &OptionsData::passiveBoosterBombsCount);
    fields.Add("accumulativeBonusMovesCount", &OptionsData::accumulativeBonusMovesCount);
    fields.Add("hintDelayMilliseconds", &OptionsData::hintDelayMilliseconds);
    fields.Add("unlockBoosterPrizeCount", &OptionsData::unlockBoosterPrizeCount);
    // The default of 0 passes the check, so a record without this field is accepted with no
    // levels.
    fields.Add("maxLevel", &OptionsData::maxLevel);
    fields.Add("seasonsCount", &OptionsData::seasonsCount);
    fields.Add("lastSeasonChapterNum", &OptionsData::lastSeasonChapterNum);
    fields.Add("coinsPerLevel", &OptionsData::coinsPerLevel);
    fields.Add("coinsLevelDifficultyMultiplier", &OptionsData::coinsLevelDifficultyMultiplier);
    fields.Add("starsLevelDifficultyMultiplier", &OptionsData::starsLevelDifficultyMultiplier);
    fields.Add("bonusCoinsActivationBomb", &OptionsData::bonusCoinsActivationBomb);
    fields.Add("bonusCoinsActivationLine", &OptionsData::bonusCoinsActivationLine);
    fields.Add("bonusCoinsActivationRainbow", &OptionsData::bonusCoinsActivationRainbow);
    fields.Add("bonusCoinsActivationDynamite", &OptionsData::bonusCoinsActivationDynamite);
    // The default is empty, which the check refuses, so the asset has to give this address. The
    // same goes for `applicationAndroidUrl`.
    fields.Add("supportUrl", &OptionsData::supportUrl);
    fields.Add("applicationIosUrl", &OptionsData::applicationIosUrl);
    fields.Add("applicationAndroidUrl", &OptionsData::applicationAndroidUrl);
    // Optional, so that a missing list can be told from an empty one. The list's elements are
    // described by `CommunityData::DescribeFields`.
    fields.Add("communities", &OptionsData::communities);
    fields.Add("assetsBaseUrl", &OptionsData::assetsBaseUrl);
    // In seconds: the default of 600 is ten minutes, and the 3600 of the common delay below is one
    // hour.
    fields.Add("delaySecondsForUpdateFirstReturningNotifies",
               &OptionsData::delaySecondsForUpdateFirstReturningNotifies);
    fields.Add("delaySecondsForUpdateCommonReturningNotifies",
               &OptionsData::delaySecondsForUpdateCommonReturningNotifies);
    fields.Add("firstReturningNotifyTimeHours", &OptionsData::firstReturningNotifyTimeHours);
    fields.Add("commonReturningNotifyTimeDays", &OptionsData::commonReturningNotifyTimeDays);
    fields.Add("enigmaPlayPeriodHours", &OptionsData::enigmaPlayPeriodHours);
    // A record without this field gives 3, while a model that has no record yet reports 1.
    fields.Add("dailyBonusLevel", &OptionsData::dailyBonusLevel);
}

}  // namespace calverin
