// The options model. It is filled once, and announces no change.
#pragma once

#include "app/options/options_controller.h"
#include "app/options/options_data.h"
#include "core/feature/factory.h"

namespace calverin {

class ICommunityFactory;

// Keeps the record whole and reads from it on request. The `_isLoaded` test in the number
// accessors is needed because an untouched record already holds working defaults, which would
// otherwise pass for loaded values.
class Options final : public Model, public IOptions {
public:
    explicit Options(ICommunityFactory& communityFactory) : _communityFactory(communityFactory) {}

    int startCash() const override { return _isLoaded ? _data.startCash : 0; }
    // Before loading this gives 0, although the untouched record holds 5. After a record that
    // leaves the field out, it gives 5.
    int livesMax() const override { return _isLoaded ? _data.livesMax : 0; }
    int lifeTimeRestoreSeconds() const override { return _isLoaded ? _data.lifeTimeRestoreSeconds : 0; }
    std::uint16_t nextChapterStars() const override { return _isLoaded ? _data.nextChapterStars : 0; }
    int passiveBoosterMovesCount() const override { return _isLoaded ? _data.passiveBoosterMovesCount : 0; }
    int passiveBoosterBombsCount() const override { return _isLoaded ? _data.passiveBoosterBombsCount : 0; }
    int accumulativeBonusMovesCount() const override { return _isLoaded ? _data.accumulativeBonusMovesCount : 0; }
    int hintDelayMilliseconds() const override { return _isLoaded ? _data.hintDelayMilliseconds : 0; }
    int unlockBoosterPrizeCount() const override { return _isLoaded ? _data.unlockBoosterPrizeCount : 0; }
    int maxLevel() const override { return _isLoaded ? _data.maxLevel : 0; }
    int seasonsCount() const override { return _isLoaded ? _data.seasonsCount : 0; }
    // Needs no `_isLoaded` test, since the untouched record's list is empty anyway. The same holds
    // for the other lists and the addresses. The reference points into `_data`, so its content
    // changes with the next `Update`.
    const std::vector<int>& lastSeasonChapterNum() const override { return _data.lastSeasonChapterNum; }
    int coinsPerLevel() const override { return _isLoaded ? _data.coinsPerLevel : 0; }
    int coinsLevelDifficultyMultiplier() const override { return _isLoaded ? _data.coinsLevelDifficultyMultiplier : 0; }
    int starsLevelDifficultyMultiplier() const override { return _isLoaded ? _data.starsLevelDifficultyMultiplier : 0; }
    int bonusCoinsActivationBomb() const override { return _isLoaded ? _data.bonusCoinsActivationBomb : 0; }
    int bonusCoinsActivationLine() const override { return _isLoaded ? _data.bonusCoinsActivationLine : 0; }
    int bonusCoinsActivationRainbow() const override { return _isLoaded ? _data.bonusCoinsActivationRainbow : 0; }
    int bonusCoinsActivationDynamite() const override { return _isLoaded ? _data.bonusCoinsActivationDynamite : 0; }
    const std::string& supportUrl() const override { return _data.supportUrl; }
    // The Android address serves as the application's page; the record's iOS address is not
    // exposed by this model.
    const std::string& applicationUrl() const override { return _data.applicationAndroidUrl; }
    const std::string& assetsBaseUrl() const override { return _data.assetsBaseUrl; }
    int delaySecondsForUpdateFirstReturningNotifies() const override {
        return _isLoaded ? _data.delaySecondsForUpdateFirstReturningNotifies : 0;
    }
    int delaySecondsForUpdateCommonReturningNotifies() const override {
        return _isLoaded ? _data.delaySecondsForUpdateCommonReturningNotifies : 0;
    }
    const std::vector<int>& firstReturningNotifyTimeHours() const override {
        return _data.firstReturningNotifyTimeHours;
    }
    const std::vector<int>& commonReturningNotifyTimeDays() const override {
        return _data.commonReturningNotifyTimeDays;
    }
    int enigmaPlayPeriodHours() const override { return _isLoaded ? _data.enigmaPlayPeriodHours : 0; }
    // The one number whose value before loading is not 0. It goes from 1 to the record's value, 3
    // by default.
    int dailyBonusLevel() const override { return _isLoaded ? _data.dailyBonusLevel : 1; }
    // These are the models made in `Update`, not the record's entries, so their order is that of
    // the record.
    const std::vector<Ref<ICommunity>>& communities() const override { return _communities; }
    std::vector<PrizeData> dailyBonusPrizes() const override;

    /// A community that is refused leaves the options as they were.
    void Update(const OptionsData& data) override;

    std::string ToString() const override;

private:
    // Held by reference and not owned, so the community factory must outlive this model, which
    // uses it in each `Update`.
    ICommunityFactory& _communityFactory;
    // Keeps the raw community entries too, beside the models made from them.
    OptionsData _data;
    std::vector<Ref<ICommunity>> _communities;
    // Set by the first `Update` and never cleared, so the accessors don't fall back to 0
    // afterwards.
    bool _isLoaded = false;
};

// Lets the controller create the model without knowing its class or its need for a community
// factory.
class OptionsFactory final : public Factory, public IOptionsFactory {
public:
    using Inject = Deps<ICommunityFactory>;
    explicit OptionsFactory(ICommunityFactory& communityFactory) : _communityFactory(communityFactory) {}

    // Each call makes a new, unfilled model. The controller calls it once per `Setup` and keeps
    // the result.
    Ref<IOptions> CreateOptions() override { return Make<Options>(_communityFactory); }

private:
    // Only passed on to the models, which keep the same reference. It must therefore outlive them,
    // and not just this factory.
    ICommunityFactory& _communityFactory;
};

}  // namespace calverin
