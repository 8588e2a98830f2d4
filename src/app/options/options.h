// The balance and content constants of the game. Until start-up has loaded them, numbers read 0 (`dailyBonusLevel` 1),
// and texts and lists read empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/models/model.h"

namespace calverin {

class ICommunity;
struct OptionsData;
struct PrizeData;

// The options are split into groups, so that a feature can depend on just the numbers it uses.
// `IOptions` joins the groups again.
class IGameplayOptions : public virtual Object {
public:
    virtual int passiveBoosterMovesCount() const = 0;
    virtual int passiveBoosterBombsCount() const = 0;
    virtual int accumulativeBonusMovesCount() const = 0;
    // In milliseconds, while other times here are in seconds, hours or days, as their names say.
    virtual int hintDelayMilliseconds() const = 0;
    virtual int unlockBoosterPrizeCount() const = 0;
};

// The extent of the content, in levels, seasons and chapters.
class IContentOptions : public virtual Object {
public:
    virtual int maxLevel() const = 0;
    virtual int seasonsCount() const = 0;
    /// By the season's number minus 1.
    virtual const std::vector<int>& lastSeasonChapterNum() const = 0;
};

// The record check wants both multipliers above 0 and `coinsPerLevel` at 0 or more. The bomb,
// line, rainbow and dynamite bonuses are taken as given.
class IRewardOptions : public virtual Object {
public:
    virtual int coinsPerLevel() const = 0;
    virtual int coinsLevelDifficultyMultiplier() const = 0;
    virtual int starsLevelDifficultyMultiplier() const = 0;
    virtual int bonusCoinsActivationBomb() const = 0;
    virtual int bonusCoinsActivationLine() const = 0;
    virtual int bonusCoinsActivationRainbow() const = 0;
    virtual int bonusCoinsActivationDynamite() const = 0;
};

class ICommunityOptions : public virtual Object {
public:
    virtual const std::string& supportUrl() const = 0;
    /// The store page.
    virtual const std::string& applicationUrl() const = 0;
    // `Update` replaces the whole list, so don't keep iterators or references to its elements
    // across it.
    virtual const std::vector<Ref<ICommunity>>& communities() const = 0;
};

class IAssetOptions : public virtual Object {
public:
    /// Ends in "/".
    virtual const std::string& assetsBaseUrl() const = 0;
};

// The two delays are in seconds, but the time lists are in hours for the first notifies and in
// days for the common ones.
class INotifyOptions : public virtual Object {
public:
    virtual int delaySecondsForUpdateFirstReturningNotifies() const = 0;
    virtual int delaySecondsForUpdateCommonReturningNotifies() const = 0;
    virtual const std::vector<int>& firstReturningNotifyTimeHours() const = 0;
    virtual const std::vector<int>& commonReturningNotifyTimeDays() const = 0;
};

class IEnigmaOptions : public virtual Object {
public:
    virtual int enigmaPlayPeriodHours() const = 0;
};

// The groups derive virtually from `Object`, so they share a single `Object` here.
class IOptions : public virtual IModel,
                 public IGameplayOptions,
                 public IContentOptions,
                 public IRewardOptions,
                 public ICommunityOptions,
                 public IAssetOptions,
                 public INotifyOptions,
                 public IEnigmaOptions {
public:
    virtual int startCash() const = 0;
    virtual int livesMax() const = 0;
    virtual int lifeTimeRestoreSeconds() const = 0;
    // 16 bits wide, so at most 65535.
    virtual std::uint16_t nextChapterStars() const = 0;
    virtual int dailyBonusLevel() const = 0;
    // Returned by value, unlike the other lists, and built anew for each call. Callers need the
    // full `PrizeData`, which is only declared here.
    virtual std::vector<PrizeData> dailyBonusPrizes() const = 0;

    // Replaces all the values together, including those that the record left at their defaults. It
    // makes no range checks itself; `OptionsController::SetOptions` does so before calling it.
    virtual void Update(const OptionsData& data) = 0;
};

}  // namespace calverin
